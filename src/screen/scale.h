// A window N times the 320x240 screen. sdl12-compat enlarges the picture
// and maps touches back by itself; classic SDL 1.2 cannot, so there the game
// draws on a 320x240 surface of its own, every SDL_Flip of it enlarges it
// into the real window, and every touch is mapped back to 320x240 before the
// game sees it. With the moves so far beside the board the window is wider
// than the picture, on either library, and the game enlarges it itself.
#pragma once

#include <SDL.h>

#define SCREEN_WIDTH 320
#define SCREEN_HEIGHT 240
#define MAX_WINDOW_SCALE 4


int sdl_scales_itself();
void ask_sdl_for_square_pixels();
void ask_sdl_to_scale(int scale);
SDL_Surface *open_scaled_window(int scale, Uint32 flags, int beside);
void enlarge_surface(SDL_Surface *from, SDL_Surface *to, int scale);
int unscale_touches(const SDL_Event *event);

// Stands in for SDL_Flip in everything the game links (the build passes the
// linker --wrap=SDL_Flip); __real_SDL_Flip is SDL's own.
extern "C" int __wrap_SDL_Flip(SDL_Surface *surface);
extern "C" int __real_SDL_Flip(SDL_Surface *surface);
