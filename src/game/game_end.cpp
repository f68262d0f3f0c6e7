// The ends of a game that no fallen pharaoh decides, which only the menu
// option brings: a resignation and a draw by repetition.
#include "game/game_end.h"

#include <string.h>

#include "core/state.h"
#include "game/history.h"
#include "game/options.h"
#include "game/resume.h"

int32_t game_decided = 0;  // nothing decided but by the pharaohs

// Who has won: RED or BLUE, GAME_DRAWN, or -1 while the game goes on. A
// fallen pharaoh decides first; without the menu option nothing else can.
int game_result()
{
    int w = find_winner();
    if (w != -1)
        return w;
    return game_decided ? game_decided : -1;
}

// A position as the rules see it: what stands on each square, and who is
// to move. Which slot of the table a piece has does not matter.
struct position_key {
    uint8_t squares[BOARD_COLS * BOARD_ROWS];
    int32_t side_to_move;
};

// The key of a table and a side to move.
static position_key key_of(const piece_record *pieces, int32_t side_to_move)
{
    position_key k;
    memset(&k, 0, sizeof k);
    k.side_to_move = side_to_move;
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        if (p.x < 0 || p.x >= BOARD_COLS || p.y < 0 || p.y >= BOARD_ROWS)
            continue;
        k.squares[p.y * BOARD_COLS + p.x] = (uint8_t)(1 + ((p.kind & 7) << 4 | (p.side & 3) << 2 |
                                                           (p.facing & 3)));
    }
    return k;
}

// How often the position on the board, with the same side to move, has
// stood in this game, this time included (the history holds every position
// a turn started from).
int position_occurrences()
{
    position_key now = key_of(game_pieces, player_turn);
    int count = 1;
    for (int n = 0; n < history_count; n++) {
        const history_entry &e = turn_history[(history_oldest + n) % HISTORY_TURNS];
        position_key then = key_of(e.pieces, e.player_turn);
        if (memcmp(&now, &then, sizeof now) == 0)
            count++;
    }
    return count;
}

// After a finished turn, with the menu option on: a position standing for
// the third time with the same side to move draws the game, so two players
// (or two searches) cannot shuffle a piece back and forth for ever.
// Changes game_decided.
void note_repetition()
{
    if (!option_value[OPTION_GAME_MENU] || game_result() != -1)
        return;
    if (position_occurrences() >= REPETITIONS_FOR_DRAW) {
        game_decided = GAME_DRAWN;
        if (option_value[OPTION_RESUME])
            remove_resume_game();
    }
}
