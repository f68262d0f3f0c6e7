// The core layer's shared state, defined once here and declared in
// core/globals.h.
#include "core/globals.h"

#include <string.h>

piece_record game_pieces[NUM_PIECES];  // all zeros until a layout is loaded
int32_t selected_piece = -1;           // nothing selected
int32_t player_turn = BLUE;            // the side to move
int32_t game_phase = MOVE;             // MOVE or FIRE
int32_t layout_type = CLASSIC;         // the layout being played
int32_t single_player = 0;             // nonzero: the computer plays red
int32_t cursor[2] = {0, 0};            // board cursor: column, row

// Puts the table and the variables back to the values the program starts
// with: an empty table, nothing selected, blue to move, the classic layout,
// two players and the cursor home. Changes all of the core layer's state.
void reset_core_state()
{
    memset(game_pieces, 0, sizeof game_pieces);
    selected_piece = -1;
    player_turn = BLUE;
    game_phase = MOVE;
    layout_type = CLASSIC;
    single_player = 0;
    cursor[0] = cursor[1] = 0;
}
