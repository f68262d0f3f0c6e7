// The rules as a model of their own: which moves a piece may make, worked
// out from a position alone, and a whole turn played without drawing. The
// command panel, the analysis tool, touch play, the records, the aids and
// the tests all ask here; nothing needs a laid-out panel to know the rules.
//
// Every rule takes the position it works on (core/position.h). The forms
// without a position (is_legal, apply_move, hand_over, ...) are the same
// rules on the game's globals: game_pieces, player_turn and game_phase.
#pragma once

#include <stdint.h>

#include "core/position.h"
#include "core/state.h"
#include "rules/board_facts.h"
#include "rules/laser.h"

// A piece has at most ten moves, one of each kind; a side at most that for
// each of the 26 pieces.
#define MAX_SIDE_MOVES (NUM_PIECES * NUM_MOVE_KINDS)

// One move of one piece: its index in the piece table and a move_kind.
struct turn_move {
    int32_t piece;
    int32_t kind;
};

// On a position.
int position_is_legal(const position &pos, int piece, int kind);
// 1 when the piece may make the move by the pieces alone (the side to move
// and the phase not asked), as the command panel's buttons say.
int position_legal_moves(const position &pos, int piece, int *out);
// The kinds of the piece's legal moves into out (room for NUM_MOVE_KINDS),
// in move_order; returns how many.
int position_side_moves(const position &pos, int side, turn_move *out);
// Every legal move of side's pieces into out (room for MAX_SIDE_MOVES),
// piece by piece in table order; returns how many.
int position_allows(const position &pos, int piece, int kind);
// 1 when the side to move may play the move now: the piece is its own, the
// phase lets a piece move, and the move is legal.
void position_apply(position &pos, int piece, int kind);
// Makes the move whatever the rules say: a step (exchanging squares with a
// piece already on the target) or a quarter turn; other kinds do nothing.
void position_hand_over(position &pos);
// The other side is to move, in the phase where it may move.
int position_play_turn(position &pos, int piece, int kind, beam_trace *trace);
// A whole turn of pos.turn: the move (unchecked), its laser with the
// capture (path into trace when not null), the hand-over. Returns the
// piece the laser removed, -1 for none.
// position_fire (rules/laser.h) fires the laser alone.

// On the game's globals.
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
