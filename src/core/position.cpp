// A position as a value, and the piece table's look-ups asked of one.
#include "core/position.h"

#include "core/state.h"

// The game as it stands: game_pieces, player_turn and game_phase.
position current_position()
{
    position pos;
    for (int i = 0; i < NUM_PIECES; i++)
        pos.pieces[i] = game_pieces[i];
    pos.turn = player_turn;
    pos.phase = game_phase;
    return pos;
}

// Makes POS the game's position. Changes game_pieces, player_turn and
// game_phase; nothing else (the selection and the cursor stay).
void set_current_position(const position &pos)
{
    for (int i = 0; i < NUM_PIECES; i++)
        game_pieces[i] = pos.pieces[i];
    player_turn = pos.turn;
    game_phase = pos.phase;
}

// The index of the first piece of a position on a square; -1 for none.
int position_piece_at(const position &pos, int x, int y)
{
    return table_piece_at(pos.pieces, x, y);
}

// The kind of the piece of a position on a square; 0 for none.
int position_kind_at(const position &pos, int x, int y)
{
    int i = table_piece_at(pos.pieces, x, y);
    return i < 0 ? 0 : pos.pieces[i].kind;
}

// The winner of a position as find_winner decides it: -1 for none yet.
int position_winner(const position &pos)
{
    return table_winner(pos.pieces);
}
