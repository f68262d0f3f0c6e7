// The killer moves: two moves per depth that cut the search off before,
// tried early at that depth again.
#pragma once

#include "search/grid.h"

#define KILLER_DEPTHS 6

struct killer_pair {
    search_move slot[2];
};
