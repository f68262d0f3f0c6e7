// Move generation for the search, with two killer moves per depth.
#pragma once

#include <stdint.h>

#include "search/board.h"
#include "search/killers.h"

#define NO_MOVE (-99)
// Room for every move a side can have: 26 pieces of at most 10 moves each,
// two killers and the end entry.
#define MOVE_LIST_SIZE 263

void generate_moves(const int32_t *grid, search_move *list, int side, int depth);
int killer_is_valid(const int32_t *grid, int row, int col, int code, int kind);
void store_killer(int row, int col, int code, int kind, int depth);
void reset_killers();
