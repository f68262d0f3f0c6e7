// The computer's colour in one-player play.
#include "game/globals.h"
#include "game/player_side.h"

#include "core/state.h"
#include "game/options.h"

// The side the computer plays in a new game: the one the player has not
// taken.
int side_for_computer()
{
    return play_options.value[OPTION_PLAYER_SIDE] == 1 ? BLUE : RED;
}
