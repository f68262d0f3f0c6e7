// Drawing over a finished frame what the play aids and the replay show: a
// beam path drawn at once (not run step by step), and marks on squares.
#pragma once

#include <SDL.h>

#include "rules/laser.h"

// A colour and how much of it covers what lies under it (255: all).
struct aid_colour {
    Uint8 r, g, b, alpha;
};

void draw_beam_path(SDL_Surface *surface, aid_colour colour, int width);
void draw_trace_path(SDL_Surface *surface, const beam_trace &trace, aid_colour colour, int width);
void outline_square(SDL_Surface *surface, int x, int y, aid_colour colour, int inset,
                    int thickness);
void cross_square(SDL_Surface *surface, int x, int y, aid_colour colour);
void dot_square(SDL_Surface *surface, int x, int y, aid_colour colour, int radius);
void shade_box(SDL_Surface *surface, int x, int y, int w, int h, aid_colour colour);
