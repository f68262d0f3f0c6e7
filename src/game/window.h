// The game's window: as large and as full-screen as the options say.
#pragma once

#include <SDL.h>

void prepare_window();
SDL_Surface *open_window();
int desktop_scale(int screen_w, int screen_h);
int fullscreen_scale(int screen_w, int screen_h);
