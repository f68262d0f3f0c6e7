// The hard level: iterative deepening principal variation search on
// hard_cells, with a transposition table, a fixed node budget per move and a
// quiescence search over the moves whose laser strikes a piece.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "search/board.h"

#define HARD_NODE_BUDGET 150000  // positions per move: the same move on every machine
#define HARD_TABLE_BITS 19       // 2^19 entries of 16 bytes: 8 MiB

extern int64_t hard_nodes;       // positions the hard level has visited, all moves
extern int32_t hard_root_score;  // the value of the last hard move, from red's side
extern int32_t hard_root_depth;  // the deepest iteration it finished

search_move *choose_hard_move(search_move *out, const piece_record *pieces, int64_t budget);
