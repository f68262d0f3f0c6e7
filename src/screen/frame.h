// One complete frame of play and its parts: the board, the pieces and the
// (off-screen) command panel. Each only composes; the caller flips.
#pragma once

#include <SDL.h>

#include "core/position.h"

int draw_board(SDL_Surface *surface);
int draw_pieces(SDL_Surface *surface);
int draw_position_pieces(SDL_Surface *surface, const position &pos);
int draw_position(SDL_Surface *surface, const position &pos);
int draw_panel(SDL_Surface *surface);
int draw_frame(SDL_Surface *surface);
