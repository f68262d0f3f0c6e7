// Playing a move the search chose on the piece table, as the computer's
// turn does, through the same moves a player makes.
#pragma once

#include "search/board.h"

int button_for_kind(int kind);
int search_move_piece(const search_move *m);
void play_search_move(const search_move *m);
