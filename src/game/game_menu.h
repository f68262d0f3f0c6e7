// The menu in play (with the game_menu option): continue, restart, another
// board, resign, help and the options. It opens while the computer thinks
// too, with only the entries that leave its search alone or end the game.
#pragma once

#include <SDL.h>

int run_game_menu();
int game_menu_choice(SDL_Surface *surface);

// What the menu opened while the computer thinks comes to, besides a quit.
enum { THINK_MENU_CLOSED = 0, THINK_MENU_ENDS_GAME = 1 };

int game_menu_while_thinking();
void end_game_chosen_while_thinking();
