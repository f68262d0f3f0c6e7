// A position as a value: everything the rules need to know about a game at
// one moment. The piece table, the side to move and the phase travel
// together, so a what-if, a replay step, a hint or a search can work on a
// copy of its own while the game's globals stay as they are.
#pragma once

#include <stdint.h>

#include "core/piece.h"

struct position {
    piece_record pieces[NUM_PIECES];  // index = the piece's identity
    int32_t turn;                     // the side to move: RED or BLUE
    int32_t phase;                    // MOVE or FIRE
};

position current_position();
void set_current_position(const position &pos);
// The game's globals seen as one position, and written back from one. Only
// the game's own entry points that work on the globals call these.

// The look-ups of the piece table asked of a position: the answers
// piece_at, kind_at and find_winner give for game_pieces.
int position_piece_at(const position &pos, int x, int y);
int position_kind_at(const position &pos, int x, int y);
int position_winner(const position &pos);
