// The box of the menu in play as a screen of its own: it shows the entries,
// with those it refuses greyed, and returns the one chosen; and the "Sure?"
// of the choices that end the game. What a choice does is the caller's.
#pragma once

#include <SDL.h>
#include <stdint.h>

int run_menu_box(SDL_Surface *surface, uint32_t refused, const char *heading);
bool menu_choice_ends_game(int choice);
bool menu_choice_sure();
