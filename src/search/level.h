// The computer opponent's levels: the game asks for red's move at one of them.
#pragma once

#include "core/state.h"
#include "search/board.h"

enum { LEVEL_NORMAL = 0, LEVEL_HARD = 1 };
enum { LEVEL_EASY = 2 };  // two plies and wide random amounts, for beginners

// red's move at a level; the seed comes from search_seed_source() like choose_move's
search_move *choose_move_at_level(search_move *out, const piece_record *pieces, int level);
