// Start-up: SDL, the video mode, the joystick, the title screens and the
// first frame of play.
#pragma once

#include <SDL.h>

int start_game();                              // -1: play starts; else the exit status
void begin_new_game();                         // nothing to take back, marked or selected
int options_from_title(SDL_Surface *surface);  // the title's Options button
