// The hard level's own board: the same 12 x 10 grid as the search board, but
// every cell keeps the whole piece (kind, side and facing), so that its moves
// are exactly the command panel's and its laser exactly the game's.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "search/board.h"
#include "search/hard_cells.h"

void hard_build(hard_grid &g, const piece_record *pieces);
uint64_t hard_key_of_cells(const hard_grid &g);
bool hard_men_agree(const hard_grid &g);
hard_tally hard_recount(const hard_grid &g);
bool hard_tally_agrees(const hard_grid &g);
uint64_t hard_key_of(const piece_record *pieces, int side);
search_move hard_to_search_move(const hard_grid &g, hard_move m);
// The same on the shared board of search/globals.h.
void hard_build(const piece_record *pieces);
uint64_t hard_key_of_cells();
bool hard_men_agree();
hard_tally hard_recount();
bool hard_tally_agrees();
uint64_t hard_position_key(const piece_record *pieces, int side);
int hard_generate(int side, hard_move *list, bool every_turn);
hard_shot hard_fire(int side, cell_set *visited);
void hard_play(hard_move m);
void hard_unplay(hard_move m);
void hard_remove(hard_shot s);
void hard_restore(hard_shot s);
search_move hard_to_search_move(hard_move m);
