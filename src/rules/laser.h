// The game's laser: traced over the piece table after every move.
#pragma once

#include <stdint.h>

#define BEAM_POINTS 20

// A beam may turn far more often than the 20 entries of segments_x can
// hold; the rest of its path follows on in beam_shot's tail, entry
// BEAM_POINTS onwards, so the whole beam can be drawn. A beam enters at most 320 squares and turns at most
// once in each, which bounds the entries it can need.
#define BEAM_TAIL_POINTS (2 * 320 + 4 - BEAM_POINTS)

// How the last shot ended, and on which square (x, y: a board square, or
// the first square off the board).
enum { SHOT_NONE = 0, SHOT_LEFT_BOARD, SHOT_REMOVED, SHOT_STOPPED };
struct shot_end {
    int32_t outcome;
    int32_t x, y;
};

int beam_point(int i, int32_t *x, int32_t *y);

int fire_laser();
int clear_beam();

// The beam itself, declared after the types it is made of.
#include "rules/globals.h"
