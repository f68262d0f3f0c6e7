// The squares of the last finished turn, outlined on every frame so that a
// player who looked away can still see what moved; what the beam did where
// it ended; and the grey flash of a move the rules refuse.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "screen/move_mark.h"

int draw_move_marks(SDL_Surface *surface);
int draw_shot_end(SDL_Surface *surface, int outcome, int x, int y);
int draw_refusal(SDL_Surface *surface, int x, int y);
