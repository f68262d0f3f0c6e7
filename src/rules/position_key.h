// A position as the rules see it, for telling whether one stood before:
// what stands on each square and who is to move. Which slot of the piece
// table a piece has does not matter.
#pragma once

#include <stdint.h>

#include "core/state.h"

#define REPETITIONS_FOR_DRAW 3  // the same position, same side to move, this often

struct position_key {
    uint8_t squares[BOARD_COLS * BOARD_ROWS];
    int32_t side_to_move;
};

position_key key_of(const piece_record *pieces, int32_t side_to_move);
bool same_position(const position_key &a, const position_key &b);
