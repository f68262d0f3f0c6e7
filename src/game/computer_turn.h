// The computer's turn: red's move chosen by the search and played as a
// human move is.
#pragma once

#include "search/board.h"

int computer_turn();
void play_computer_reply(const search_move *m);
