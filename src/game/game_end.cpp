// The ends of a game that no fallen pharaoh decides, which only the menu
// option brings: a resignation and a draw by repetition.
#include "game/game_end.h"

#include "core/state.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/options.h"
#include "game/records.h"
#include "game/resume.h"
#include "rules/position_key.h"

// Who has won: RED or BLUE, GAME_DRAWN, or -1 while the game goes on. A
// fallen pharaoh decides first; without the menu option nothing else can.
int game_result()
{
    int w = find_winner();
    if (w != -1)
        return w;
    return game_play.game_decided ? game_play.game_decided : -1;
}

// How often the position on the board, with the same side to move, has
// stood in this game, this time included (the history holds every position
// a turn started from).
int position_occurrences()
{
    position_key now = key_of(game_pieces, player_turn);
    int count = 1;
    for (int n = 0; n < turn_log.history_count; n++) {
        const history_entry &e =
            turn_log.turn_history[(turn_log.history_oldest + n) % HISTORY_TURNS];
        position_key then = key_of(e.pieces, e.player_turn);
        if (same_position(now, then))
            count++;
    }
    return count;
}

// True when a position standing for the third time draws: with the menu
// in play, which brought the rule, or with the rule on its own.
static bool repetition_draws()
{
    return play_options.value[OPTION_GAME_MENU] || play_options.value[OPTION_REPETITION_DRAW];
}

// After a finished turn, with the rule on: a position standing for the
// third time with the same side to move draws the game, so two players
// (or two searches) cannot shuffle a piece back and forth for ever.
// Changes game_play.game_decided.
void note_repetition()
{
    if (!repetition_draws() || game_result() != -1)
        return;
    if (position_occurrences() >= REPETITIONS_FOR_DRAW) {
        game_play.game_decided = GAME_DRAWN;
        record_end(RECORD_DRAWN);
        if (play_options.value[OPTION_RESUME])
            remove_resume_game();
    }
}
