// Playing a board of the player's own: the game's table set from it, and
// the start kept for "Play again?".
#include "game/played_board.h"
#include "game/globals.h"

#include <stdio.h>

#include "core/globals.h"

// Puts a board on the game's table to be played, and remembers it. Changes
// game_pieces, player_turn, game_phase, layout_type and played_board.
void play_own_board(const position &start, int32_t layout, const char *name)
{
    played_board.own = 1;
    played_board.start = start;
    played_board.layout = layout;
    snprintf(played_board.name, sizeof played_board.name, "%s", name);
    set_current_position(start);
    layout_type = layout;
}

// Puts the board being played back as it started, when it is the player's
// own: 1 then, 0 for a built-in board, which its file gives again.
int reload_own_board()
{
    if (!played_board.own)
        return 0;
    set_current_position(played_board.start);
    layout_type = played_board.layout;
    return 1;
}

// The next board comes from the title's choice.
void forget_own_board()
{
    played_board.own = 0;
    played_board.name[0] = '\0';
}
