// The alpha-beta search and its evaluation, and playing a chosen move.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "search/board.h"

int evaluate_side(const int32_t *grid, int side);
int eval_noise();
int alpha_beta(int32_t *grid, int alpha, int beta, int depth, int side);
search_move *choose_move(search_move *out, const piece_record *pieces);

extern int64_t search_nodes;       // alpha_beta calls so far, leaves included
extern int32_t search_root_score;  // the best value of the last choose_move
// Where choose_move takes its seed: the clock in the game; the analysis tool
// and the tests put a fixed seed here.
extern unsigned (*search_seed_source)();
// Nonzero: the search checks after every unmake_move and at every leaf that
// its material counters agree with the grid, and aborts if not.
extern int search_self_check;

int noise_from_rand(int r);
int search_counters_agree(const int32_t *grid);
int button_for_kind(int kind);
void play_search_move(const search_move *m);
