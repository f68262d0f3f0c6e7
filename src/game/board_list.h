// MORE BOARDS: the built-in boards and the player's own, paged, each with a
// small picture; one that the checks pass starts a game.
#pragma once

#include <SDL.h>

int board_list_from_layouts(SDL_Surface *surface);
int load_board_list();
int board_list_start(int index);
int board_list_handle(const SDL_Event &event, int *page, int *focus);
void offer_more_boards();

