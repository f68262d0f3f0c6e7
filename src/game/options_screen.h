// The options screen behind the title's Options button: a row per option,
// toggled by touch, Return or joystick button 0, saved when it closes.
#pragma once

#include <SDL.h>

int options_screen(SDL_Surface *surface);
void option_label(int option, char *out, int size);
const char *option_about(int option);
void save_changed_options(bool changed);
