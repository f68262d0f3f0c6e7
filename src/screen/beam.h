// The laser beam animation, drawn pixel by pixel over the current frame.
#pragma once

#include <SDL.h>

int draw_beam(SDL_Surface *surface);
