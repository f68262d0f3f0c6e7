// The computer's turn: its move chosen by the search, played on the piece
// table like a human move, and the turn finished as a human turn is. The
// computer plays red, or blue when the player has taken red.
#include "game/computer_turn.h"

#include <string.h>

#include "core/state.h"
#include "game/background_search.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/options.h"
#include "game/player_side.h"
#include "game/turn.h"
#include "rules/model.h"
#include "screen/sound.h"
#include "screen/thinking.h"
#include "search/book.h"
#include "search/engine.h"
#include "search/globals.h"
#include "search/level.h"
#include "search/play_move.h"

// The level the player chose (play_options.value[OPTION_LEVEL], whose values are
// the search's levels).
static int chosen_level()
{
    int v = play_options.value[OPTION_LEVEL];
    static const int levels[] = {LEVEL_NORMAL, LEVEL_HARD, LEVEL_EXPERT, LEVEL_EASY};
    return v >= 0 && v < 4 ? levels[v] : LEVEL_NORMAL;
}

// The game's positions before this move, as the computer's side sees them,
// by their keys, oldest first.
static uint64_t earlier_keys[HARD_GAME_POSITIONS];
static int earlier_standing[HARD_GAME_POSITIONS];  // the pieces standing in each

// Fills earlier_keys with the positions of the game so far, so that the
// deeper levels see a position coming back as a draw, and returns how many.
// The levels play red, so for a computer on blue each position is keyed
// turned round.
static int tell_search_the_game()
{
    int count = turn_log.history_count;
    int first = count > HARD_GAME_POSITIONS ? count - HARD_GAME_POSITIONS : 0;
    int n = 0;
    for (int i = first; i < count; i++) {
        const history_entry &e =
            turn_log.turn_history[(turn_log.history_oldest + i) % HISTORY_TURNS];
        position p;
        memcpy(p.pieces, e.pieces, sizeof p.pieces);
        p.turn = e.player_turn;
        p.phase = e.game_phase;
        earlier_standing[n] = search_standing(p.pieces);
        earlier_keys[n++] = search_position_key(p, seats.computer_side);
    }
    return n;
}

// The computer's move at the strength the player chose, for the side it
// plays; the deeper levels play from the opening book while the game is in
// it. The deeper levels take seconds on a handheld, so the screen says
// first that the computer is thinking, and they search on a thread of their
// own while the hourglass turns, a way out ends the program at once and the
// menu in play opens; the other levels are quick and show nothing. Returns
// null when the player ended the game from that menu: there is no move.
static search_move *choose_computer_move(search_move *out)
{
    int level = chosen_level();
    seats.computer_level = play_options.value[OPTION_LEVEL];
    int earlier = 0;
    if (level_searches_long(level)) {
        earlier = tell_search_the_game();
        draw_thinking_mark(screen, player_turn);
    }
    position pos = current_position();
    pos.turn = seats.computer_side;
    int quiet = search_quiet_plies(earlier_standing, earlier, search_standing(pos.pieces));
    unsigned seed = search_seed_source();
    search_result from_book;
    if (book_result(pos, level, seed, &from_book)) {
        *out = from_book.move;
        return out;
    }
    if (!level_searches_long(level)) {
        *out = search_position(hard_shared_context, pos, level, earlier_keys, earlier, seed, 0, quiet).move;
        return out;
    }
    *out = search_in_background(pos, level, earlier_keys, earlier, seed, quiet).move;
    return background_search_given_up() ? NULL : out;
}

// Chooses and plays the computer's move, fires its laser and hands the
// turn to the player. Changes game_pieces, selected_piece, player_turn and
// game_phase. When the player ends the game from the menu while the
// computer thinks, no move is played and nothing changes: the choice waits
// for the winner check after the event (think_choice_waiting).
int computer_turn()
{
    search_move m;
    if (!choose_computer_move(&m))
        return 1;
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
    player_turn = seats.computer_side;
    end_turn(TURN_NO_DRAWING);
}
