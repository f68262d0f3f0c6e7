// Turning a piece image, stored facing UP, to the way the piece faces.
#pragma once

#include <SDL.h>

SDL_Surface *rotate_surface(SDL_Surface *image, int quarter_turns);
