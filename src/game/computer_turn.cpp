// The computer's turn: its move chosen by the search, played on the piece
// table like a human move, and the turn finished as a human turn is. The
// computer plays red, or blue when the player has taken red.
#include "core/state.h"
#include "game/history.h"
#include "game/options.h"
#include "game/turn.h"
#include "rules/model.h"
#include "screen/sound.h"
#include "search/level.h"
#include "search/search.h"
#include "search/turned.h"

int32_t computer_side = RED;  // the side the computer plays in one-player play

// The side the computer plays in a new game: the one the player has not
// taken.
int side_for_computer()
{
    return option_value[OPTION_PLAYER_SIDE] == 1 ? BLUE : RED;
}

// The computer's move at the strength the player chose (option_value[OPTION_LEVEL],
// whose values are the search's levels), for the side it plays.
static search_move *choose_computer_move(search_move *out)
{
    return choose_move_for_side(out, game_pieces, computer_side, option_value[OPTION_LEVEL]);
}

// Chooses and plays the computer's move, fires its laser and hands the
// turn to the player. Changes game_pieces, selected_piece, player_turn and
// game_phase.
int computer_turn()
{
    search_move m;
    choose_computer_move(&m);
    note_turn_start(1);
    play_search_move(&m);
    play_sound(m.kind == CLOCKWISE || m.kind == COUNTERCLOCK ? SOUND_TURN : SOUND_STEP);
    end_turn(TURN_DRAW_BEFORE_HANDOVER);
    return 1;
}

// What the computer's turn does to the game state, without the drawing:
// the move played, red's laser fired over the piece table, the turn handed
// to blue. Changes game_pieces, selected_piece, player_turn and game_phase,
// and leaves the beam path cleared.
void play_computer_reply(const search_move *m)
{
    note_turn_start(1);
    play_search_move(m);
    player_turn = computer_side;
    end_turn(TURN_NO_DRAWING);
}
