// The moves so far, with the move_list option: a page opened by m in play
// that lists the game's turns in words with the board's coordinates,
// newest at the bottom.
#pragma once

#include <SDL.h>

#define MOVE_LINE 80

int moves_so_far(char (*lines)[MOVE_LINE], int max);
int move_list_screen(SDL_Surface *surface);
