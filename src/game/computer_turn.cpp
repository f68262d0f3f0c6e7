// The computer's turn: red's move chosen by the search, played on the piece
// table like a human move, and the turn finished as a human turn is.
#include "game/computer_turn.h"

#include "core/state.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/options.h"
#include "game/turn.h"
#include "rules/model.h"
#include "screen/sound.h"
#include "screen/thinking.h"
#include "search/hard_search.h"
#include "search/level.h"
#include "search/search.h"

// The level the player chose (option_value[OPTION_LEVEL], whose values are
// the search's levels).
static int chosen_level()
{
    int v = option_value[OPTION_LEVEL];
    return v == 1 ? LEVEL_HARD : v == 2 ? LEVEL_EXPERT : LEVEL_NORMAL;
}

// Gives the deeper levels the positions of the game so far, oldest first,
// so that they see a position coming back as a draw.
static void tell_search_the_game()
{
    hard_forget_game();
    int first = history_count > HARD_GAME_POSITIONS ? history_count - HARD_GAME_POSITIONS : 0;
    for (int i = first; i < history_count; i++) {
        const history_entry &e = turn_history[(history_oldest + i) % HISTORY_TURNS];
        hard_add_game_position(e.pieces, e.player_turn);
    }
}

// Red's move at the strength the player chose. The deeper levels take
// seconds on a handheld, so the screen says first that the computer is
// thinking; the normal level is quick and shows nothing.
static search_move *choose_computer_move(search_move *out)
{
    int level = chosen_level();
    if (level_searches_long(level)) {
        tell_search_the_game();
        draw_thinking_mark(screen, player_turn);
    }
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
