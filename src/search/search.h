// The alpha-beta search, its evaluation, and the computer's turn.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "search/board.h"

int evaluate_side(const int32_t *grid, int side);
int eval_noise();
int alpha_beta(int32_t *grid, int alpha, int beta, int depth, int side);
search_move *choose_move(search_move *out, const piece_record *pieces);
int computer_turn();
