// The two turn keys that touch play shows on the board beside the selected
// piece: counter-clockwise on the left, clockwise on the right.
#pragma once

#include <SDL.h>
#include <stdint.h>

void load_turn_buttons();
int turn_button_column(int which);
int turn_button_at(int px, int py);
void draw_turn_buttons(SDL_Surface *surface);
