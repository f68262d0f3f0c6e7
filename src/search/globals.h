// The search layer's shared state: the normal level's board, its killers,
// its counters and its draws, and the easy level's count. Defined in
// search/globals.cpp and included by every source that uses it.
// The hard level's shared board and counters are here too, and the shared
// context of its search; their types are in search/hard_cells.h and
// search/hard_context.h.
#pragma once

#include <stdint.h>

#include "search/grid.h"
#include "search/hard_cells.h"
#include "search/hard_context.h"
#include "search/killers.h"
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

// The shared hard board: the board of the functions that take none, and
// the board choose_hard_move leaves as built. hard_cells, hard_key,
// hard_men and hard_count are its parts.
extern hard_grid hard_shared;
extern uint8_t (&hard_cells)[GRID_CELLS];  // its cells
extern uint64_t &hard_key;                 // Zobrist key of hard_cells
extern cell_set (&hard_men)[4];            // where each side's pieces stand (0: no side)
extern hard_tally &hard_count;             // the tallies of hard_cells
// The context of choose_hard_move and the game's own searches.
extern hard_context hard_shared_context;
extern int64_t hard_nodes;         // positions the hard level has visited, all moves
extern int32_t hard_root_score;    // the value of the last hard move, from red's side
extern int32_t hard_root_depth;    // the deepest iteration it finished
extern int32_t hard_root_choices;  // root moves the seed chose among last time
extern int64_t hard_root_finished;  // positions the last move's finished iterations searched
// Nonzero: after every move made and taken back the hard search checks that
// its keys, sets and tallies agree with the board, and aborts if not. Only
// the test suites switch this on.
extern int hard_self_check;

unsigned seed_from_clock();
void reset_search_state();
