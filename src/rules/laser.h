// The game's laser: traced over the piece table after every move.
#pragma once

#include <stdint.h>

#define BEAM_POINTS 20

extern int32_t segments_x[BEAM_POINTS];  // beam path, board pixels; -1 past the end
extern int32_t segments_y[BEAM_POINTS];

// A beam may turn far more often than the 20 entries above can hold; the
// rest of its path follows on here, entry BEAM_POINTS onwards, so the whole
// beam can be drawn. A beam enters at most 320 squares and turns at most
// once in each, which bounds the entries it can need.
#define BEAM_TAIL_POINTS (2 * 320 + 4 - BEAM_POINTS)
extern int32_t beam_tail_x[BEAM_TAIL_POINTS];  // -1 past the end, like segments_x
extern int32_t beam_tail_y[BEAM_TAIL_POINTS];

// How the last shot ended, and on which square (x, y: a board square, or
// the first square off the board).
enum { SHOT_NONE = 0, SHOT_LEFT_BOARD, SHOT_REMOVED, SHOT_STOPPED };
struct shot_end {
    int32_t outcome;
    int32_t x, y;
};
extern shot_end last_shot;

int beam_point(int i, int32_t *x, int32_t *y);

int fire_laser();
int clear_beam();
