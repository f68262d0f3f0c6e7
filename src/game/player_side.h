// Which colour the one player takes: the computer plays the other, red
// unless the player has taken red.
#pragma once

#include <stdint.h>


int side_for_computer();
