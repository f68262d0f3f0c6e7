// One call for every level: the move a level plays in a position, with its
// score in one unit for all levels, the depth it reached and the positions
// it searched. The position is a value; nothing of the game's is read.
#pragma once

#include <stdint.h>

#include "core/position.h"
#include "search/board.h"
#include "search/hard_context.h"

// A score of the mover striking the other pharaoh (or being struck), now or
// by force; every other score lies far inside them.
#define SEARCH_WIN 1000000
#define SEARCH_LOSS (-SEARCH_WIN)

// What a search found.
struct search_result {
    search_move move;  // in the normal level's terms; NO_MOVE in every field when there is none
    int32_t score;     // hundredths of a pyramid from the mover's side, or SEARCH_WIN / SEARCH_LOSS
    int32_t depth;     // plies: the deepest finished iteration of the deeper levels
    int64_t nodes;     // positions searched
};

search_result search_position(hard_context &cx, const position &pos, int level,
                              const uint64_t *earlier, int earlier_count, unsigned seed,
                              int64_t budget, int quiet_plies = 0);
uint64_t search_position_key(const position &pos, int searcher);
int search_standing(const piece_record *pieces);
int search_quiet_plies(const int *standing, int count, int now);
int64_t level_budget(int level);
