// The menu in play (with the game_menu option): continue, restart, another
// board, resign, help and the options.
#pragma once

#include <SDL.h>

int run_game_menu();
int game_menu_choice(SDL_Surface *surface);
