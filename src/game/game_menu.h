// The menu in play (with the game_menu option): continue, restart, another
// board, resign, help and the options. It opens while the computer thinks
// too, with only the entries that leave its search alone or end the game.
#pragma once

#include <SDL.h>

int run_game_menu();
int game_menu_choice(SDL_Surface *surface);
int end_game_chosen_while_thinking();  // LOOP_GO_ON, or LOOP_LEAVE: the title was left
