// The rules as a model of their own: which moves a piece may make, worked
// out from the piece table alone, and a whole turn played without drawing.
// The command panel, the analysis tool, touch play and the tests all ask
// here; nothing needs a laid-out panel to know the rules.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "rules/board_facts.h"

// A piece has at most ten moves, one of each kind; a side at most that for
// each of the 26 pieces.
#define MAX_SIDE_MOVES (NUM_PIECES * NUM_MOVE_KINDS)

// One move of one piece: its index in game_pieces and a move_kind.
struct turn_move {
    int32_t piece;
    int32_t kind;
};

int is_legal(int piece, int kind);
int legal_moves(int piece, int *out);
int side_moves(int side, turn_move *out);
int moves_open();
int shift_piece(int dx, int dy, int index);
int apply_move(int piece, int kind);
void hand_over();
int removed_piece(const piece_record *before);
int close_turn();
int play_turn(int piece, int kind);
