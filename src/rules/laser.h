// The game's laser: traced over the piece table after every move, or over
// any position for a what-if.
#pragma once

#include <stdint.h>

#include "core/position.h"
#include "rules/globals.h"

// Every point a beam can need: the path's 20 entries and the tail beyond.
#define TRACE_POINTS (BEAM_POINTS + BEAM_TAIL_POINTS)

// The whole path of one shot, in the beam path's board pixels (entry i as
// segments_x/segments_y and their tail would hold it), and how it ended.
struct beam_trace {
    int32_t count;  // entries written, from 0; the rest hold nothing
    int32_t x[TRACE_POINTS], y[TRACE_POINTS];
    shot_end end;
};

int position_fire(position &pos, beam_trace *trace);
// Fires the laser of pos.turn over pos: removes the piece it strikes on an
// unprotected face (x = y = -1) and returns its index, -1 for none. With a
// trace, the path and how the shot ended go there. Changes only pos.

int beam_point(int i, int32_t *x, int32_t *y);

int fire_laser();
int clear_beam();
