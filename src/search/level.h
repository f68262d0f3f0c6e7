// The computer opponent's levels: the game asks for red's move at one of them.
#pragma once

#include "core/state.h"
#include "search/board.h"
#include "search/hard_search.h"

enum { LEVEL_NORMAL = 0, LEVEL_HARD = 1, LEVEL_EXPERT = 2 };

// The expert level is the hard level with four times its budget, for
// handhelds fast enough to spend it.
#define EXPERT_NODE_BUDGET (4 * HARD_NODE_BUDGET)

// red's move at a level; the seed comes from search_seed_source() like choose_move's
search_move *choose_move_at_level(search_move *out, const piece_record *pieces, int level);
bool level_searches_long(int level);
