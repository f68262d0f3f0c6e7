// The board's coordinates at its edge: the column letters a to j along the
// bottom row, the row numbers 1 to 8 (from the bottom) down the left
// column, each small in a corner of its square, as the analysis tool and
// the help name squares.
#pragma once

#include <SDL.h>

void draw_coordinates(SDL_Surface *surface);
void draw_coordinates_above_caption(SDL_Surface *surface);
