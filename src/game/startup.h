// Start-up: SDL, the video mode, the joystick, the title screens and the
// first frame of play.
#pragma once

#include <SDL.h>

int start_game();                              // -1: play starts; else the exit status
void begin_new_game();                         // nothing to take back, marked or selected
int options_from_title(SDL_Surface *surface);  // the title's Options button
int options_in_play(SDL_Surface *surface);     // the menu's Options entry
void reload_layout();                          // the layout being played, from its file
int back_to_title();                           // players and board chosen anew
int computer_moves_first();                    // a new or continued game opens with its move
