// The squares of the last finished turn, outlined on every frame so that a
// player who looked away can still see what moved; what the beam did where
// it ended; and the grey flash of a move the rules refuse.
#pragma once

#include <SDL.h>
#include <stdint.h>

#define MARKED_SQUARES 2  // a swap moves two pieces, every other turn one

// The squares to outline and the side whose colour they get; count 0 marks
// nothing, which is how every frame looks unless the game sets a mark.
struct move_mark {
    int32_t count;
    int32_t side;
    int32_t x[MARKED_SQUARES];
    int32_t y[MARKED_SQUARES];
};

int draw_move_marks(SDL_Surface *surface);
int draw_shot_end(SDL_Surface *surface, int outcome, int x, int y);
int draw_refusal(SDL_Surface *surface, int x, int y);
