// The history of finished turns, for taking them back.
#include "game/globals.h"
#include "game/history.h"

#include <string.h>

#include "screen/globals.h"
#include "screen/turn_buttons.h"

// Forgets every turn: a new game cannot be taken back into the last one.
// Changes turn_log.history_oldest and turn_log.history_count.
void clear_history()
{
    turn_log.history_oldest = 0;
    turn_log.history_count = 0;
    turn_log.redo_count = 0;
}

// Copies the position just before a move is applied, with what the screen
// marks now. The move is applied before its turn ends, so this is the last
// moment the old position can still be seen. Changes turn_log.turn_start.
void note_turn_start(int by_computer)
{
    memcpy(turn_log.turn_start.pieces, game_pieces, sizeof turn_log.turn_start.pieces);
    turn_log.turn_start.player_turn = player_turn;
    turn_log.turn_start.game_phase = game_phase;
    turn_log.turn_start.mark = play_marks.last_move_mark;
    turn_log.turn_start.by_computer = by_computer;
}

// Adds the position in turn_log.turn_start as the newest turn; a full ring
// drops its oldest turn to make room. Changes turn_log.
void remember_turn()
{
    // A new move leaves the turns taken back behind for good.
    turn_log.redo_count = 0;
    int32_t slot = (turn_log.history_oldest + turn_log.history_count) % HISTORY_TURNS;
    turn_log.turn_history[slot] = turn_log.turn_start;
    if (turn_log.history_count < HISTORY_TURNS)
        turn_log.history_count++;
    else
        turn_log.history_oldest = (turn_log.history_oldest + 1) % HISTORY_TURNS;
}

// The remembered turn `back` places before the newest (0: the newest).
static const history_entry &turn_back(int back)
{
    int newest = turn_log.history_oldest + turn_log.history_count - 1;
    return turn_log.turn_history[(newest - back) % HISTORY_TURNS];
}

// The position on the board now, with its marks, before a take-back of
// `turns` turns undoes it: what redo puts back. Changes turn_log's redo stack.
static void keep_for_redo(int turns)
{
    if (turn_log.redo_count >= HISTORY_TURNS)
        return;
    history_entry &e = turn_log.redo_position[turn_log.redo_count];
    memcpy(e.pieces, game_pieces, sizeof e.pieces);
    e.player_turn = player_turn;
    e.game_phase = game_phase;
    e.mark = play_marks.last_move_mark;
    e.by_computer = 0;
    turn_log.redo_turns[turn_log.redo_count++] = turns;
}

// Puts a remembered position on the board with its marks and nothing
// selected. Keys left up for a piece no longer selected would swallow the
// next touch on the board as a touch that only puts them away, so they go
// too. Changes game_pieces, player_turn, game_phase, selected_piece and the marks.
static void put_back(const history_entry &e)
{
    memcpy(game_pieces, e.pieces, sizeof game_pieces);
    player_turn = e.player_turn;
    game_phase = e.game_phase;
    play_marks.last_move_mark = e.mark;
    selected_piece = -1;
    play_marks.turn_buttons_for = -1;
}

// Plays the last turns taken back once more: the position they left comes
// back as it was, with its marks, and the history holds them again (a
// take-back only shortens it, and no move has been made since). Returns the
// number of turns put back, 0 when there is nothing to redo. Changes
// game_pieces, player_turn, game_phase, selected_piece, the marks, the
// history and its redo stack.
int redo_turn()
{
    if (turn_log.redo_count == 0)
        return 0;
    int n = --turn_log.redo_count;
    put_back(turn_log.redo_position[n]);
    turn_log.history_count += turn_log.redo_turns[n];
    return turn_log.redo_turns[n];
}

// Takes back the last finished turn: the pieces, the captured ones included,
// their facings, the side to move and the marks come back as they were, and
// nothing is selected, so touch play's turn keys go too. In one-player play the computer's reply goes together
// with the human move before it, so the human is to move again; a reply whose
// human move was forgotten stays, as the start of the game does. Returns 1
// when a turn was taken back. Changes game_pieces, player_turn, game_phase,
// selected_piece, play_marks.turn_buttons_for, play_marks.last_move_mark and the history.
int take_back_turn()
{
    if (turn_log.history_count == 0)
        return 0;
    int turns = (single_player && turn_back(0).by_computer) ? 2 : 1;
    if (turn_log.history_count < turns)
        return 0;
    keep_for_redo(turns);
    put_back(turn_back(turns - 1));
    turn_log.history_count -= turns;
    return 1;
}
