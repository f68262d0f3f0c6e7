// The mark that says the computer is thinking: an hourglass in the strip
// beside the board on the side to move, drawn before a long search and gone
// with the next frame.
#pragma once

#include <SDL.h>

#define THINKING_MARK_TOP 108  // the hourglass's top row, mid-way down the strip

int draw_thinking_mark(SDL_Surface *surface, int side);
int draw_thinking_turned(SDL_Surface *surface, int side, int turned);
