// Copies of the game screen's images made once, ready for the 16-bit screen,
// so that a frame is a handful of plain blits instead of turning every piece
// and blending every image pixel by pixel anew.
#pragma once

#include <SDL.h>

#include "screen/prepared_image.h"

// The piece images, red then blue, by kind 1-5.
extern SDL_Surface **const piece_handles[2][5];

int prepare_images();
int prepared_ready(prepared_image *copy, SDL_Surface *image, int turn, SDL_Surface *surface);
int blit_prepared(prepared_image *copy, SDL_Surface *surface, SDL_Rect *at);
void blend_translucent(SDL_Surface *picture, SDL_Surface *surface, int x, int y);
void release_prepared(prepared_image *copy);
