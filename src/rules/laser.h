// The game's laser: traced over the piece table after every move.
#pragma once

#include <stdint.h>

#include "rules/globals.h"

int beam_point(int i, int32_t *x, int32_t *y);

int fire_laser();
int clear_beam();
