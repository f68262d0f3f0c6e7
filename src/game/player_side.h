// Which colour the one player takes: the computer plays the other, red
// unless the player has taken red.
#pragma once

#include <stdint.h>

extern int32_t computer_side;  // RED, or BLUE when the one player plays red

int side_for_computer();
