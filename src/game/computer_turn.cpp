// The computer's turn: red's move chosen by the search, played on the piece
// table like a human move, and the turn finished as a human turn is.
#include "core/state.h"
#include "game/history.h"
#include "game/options.h"
#include "game/turn.h"
#include "rules/model.h"
#include "screen/sound.h"
#include "search/level.h"
#include "search/search.h"

// Red's move at the strength the player chose (option_value[OPTION_LEVEL],
// whose values are the search's levels).
static search_move *choose_computer_move(search_move *out)
{
    int level = option_value[OPTION_LEVEL] == 1 ? LEVEL_HARD : LEVEL_NORMAL;
    return choose_move_at_level(out, game_pieces, level);
}

// Chooses and plays red's move, fires red's laser and hands the turn to
// blue. Changes game_pieces, selected_piece, player_turn and game_phase.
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
    player_turn = RED;
    end_turn(TURN_NO_DRAWING);
}
