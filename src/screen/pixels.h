// Pixel access, checked against the surface's size and depth.
#pragma once

#include <SDL.h>

Uint32 get_pixel32(SDL_Surface *surface, int x, int y);
void put_pixel32(SDL_Surface *surface, int x, int y, Uint32 value);
void put_pixel16(SDL_Surface *surface, int x, int y, Uint16 value);
