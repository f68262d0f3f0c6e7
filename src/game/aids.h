// The learning aids, each an option that is off until the player turns it
// on: the laser guide (where the mover's laser would run if it fired now,
// or after the step or turn the cursor points at), the legal squares of the
// selected piece, and a hint (the hard level's move for the side to move).
// All of them are worked out on a copy: nothing fires, nothing moves.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "rules/laser.h"
#include "rules/model.h"

#define PREVIEW_POINTS (BEAM_POINTS + BEAM_TAIL_POINTS)
#define HINT_STRIP_RIGHT 10  // with touch play, a touch left of the board asks for one

// Where a shot would run and what it would remove.
struct shot_preview {
    int32_t x[PREVIEW_POINTS], y[PREVIEW_POINTS];  // the path as beam_point gives it
    int32_t points;                                // how many of them hold a point
    int32_t removed;                               // the piece it would remove, -1 for none
    int32_t removed_x, removed_y;                  // that piece's square
};

int preview_shot(int piece, int kind, shot_preview *out);
int guide_move(int *kind);
int ask_hint();
void clear_hint();
int aids_for_this_turn();
void draw_play_aids(SDL_Surface *surface);
void follow_aid_options();
