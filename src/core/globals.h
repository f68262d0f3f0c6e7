// The core layer's shared state: the piece table and the variables that say
// who moves, what is selected and where the cursor is. Defined in
// core/globals.cpp; core/state.h includes this header, so every user of the
// table sees it. The types are in core/piece.h.
#pragma once

#include <stdint.h>

#include "core/piece.h"

extern piece_record game_pieces[NUM_PIECES];  // index = the piece's identity
extern int32_t selected_piece;  // index of the selected piece, -1 for none
extern int32_t player_turn;     // the side to move
extern int32_t game_phase;      // MOVE or FIRE
extern int32_t layout_type;     // CLASSIC, HYPER or DEEP: what "Play again?" reloads
extern int32_t single_player;   // nonzero: the computer plays red
extern int32_t cursor[2];       // board cursor: column, then row

void reset_core_state();
