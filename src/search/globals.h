// The search layer's shared state: the normal level's board, its killers,
// its counters and its draws, and the easy level's count. Defined in
// search/globals.cpp and included by every source that uses it.
// The hard level keeps its board in search/hard_board.h and its counters in
// search/hard_search.h, next to the code that walks them.
#pragma once

#include <stdint.h>

#include "search/board.h"
#include "search/movegen.h"
#include "search/search_random.h"

extern int32_t game_board[GRID_CELLS];
extern search_material_counts search_material;  // kept in step with game_board

extern killer_pair k_moves[KILLER_DEPTHS];
extern int32_t killer_move_index[KILLER_DEPTHS];

extern int64_t search_nodes;       // alpha_beta calls so far, leaves included
extern int32_t search_root_score;  // the best value of the last choose_move
// Where choose_move takes its seed: the clock in the game; the analysis tool
// and the tests put a fixed seed here.
extern unsigned (*search_seed_source)();
// Nonzero: the search checks after every unmake_move and at every leaf that
// its material counters agree with the grid, and aborts if not.
extern int search_self_check;
extern libc_random search_random;  // the search's own draws

extern int64_t easy_nodes;  // positions the easy level has scored, all moves

unsigned seed_from_clock();
void reset_search_state();
