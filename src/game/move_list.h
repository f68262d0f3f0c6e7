// The moves so far, with the move_list option: a page opened by m in play
// (and from the menu in play) that lists the game's turns as the record
// writes them, newest at the bottom.
#pragma once

#include <SDL.h>

#define MOVE_LINE 128  // a line of the list, its number included

int moves_so_far(char (*lines)[MOVE_LINE], int max);
int move_list_screen(SDL_Surface *surface);
