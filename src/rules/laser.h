// The game's laser: traced over the piece table after every move.
#pragma once

#include <stdint.h>

#define BEAM_POINTS 20

extern int32_t segments_x[BEAM_POINTS];  // beam path, board pixels; -1 past the end
extern int32_t segments_y[BEAM_POINTS];

int fire_laser();
int clear_beam();
