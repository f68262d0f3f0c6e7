// The game's globals seen as one position, and written back from one. Only
// the specified entry points that work on the globals call these.
#include "core/position.h"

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
