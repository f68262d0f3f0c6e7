// The two turn keys that touch play shows on the board beside the selected
// piece: counter-clockwise on the left, clockwise on the right.
#pragma once

#include <SDL.h>
#include <stdint.h>

extern int32_t turn_buttons_for;  // the piece they are shown for, -1 while hidden
extern SDL_Surface *turn_ccw_image, *turn_cw_image;          // the turn is allowed
extern SDL_Surface *turn_ccw_off_image, *turn_cw_off_image;  // it is not

void load_turn_buttons();
int turn_button_column(int which);
int turn_button_at(int px, int py);
void draw_turn_buttons(SDL_Surface *surface);
