// What the player does on the board: cursor steps, confirming, quarter turns
// and taking a turn back, and the end of a human turn with the computer's
// reply. The keys, the stick, the buttons and touch play all come here.
#include "game/actions.h"

#include "core/state.h"
#include "game/computer_turn.h"
#include "game/events.h"
#include "game/follow.h"
#include "game/game_end.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/options.h"
#include "game/player_side.h"
#include "game/records.h"
#include "game/resume.h"
#include "game/turn.h"
#include "rules/moves.h"
#include "screen/frame.h"
#include "screen/globals.h"
#include "screen/sound.h"
#include "screen/turn_buttons.h"

// Moves the board cursor one square in a straight direction, wrapping round
// the edges so the stick and the arrows can reach every square quickly.
void step_cursor(int direction)
{
    switch (direction) {
    case UP:
        cursor[1] = cursor[1] == 0 ? BOARD_ROWS - 1 : cursor[1] - 1;
        break;
    case DOWN:
        cursor[1] = (cursor[1] + 1) % BOARD_ROWS;
        break;
    case RIGHT:
        cursor[0] = (cursor[0] + 1) % BOARD_COLS;
        break;
    case LEFT:
        cursor[0] = cursor[0] == 0 ? BOARD_COLS - 1 : cursor[0] - 1;
        break;
    }
}

// True when the cursor square touches the selected piece's square: a
// confirm there is meant as a step (or a swap).
static bool cursor_next_to_selection()
{
    const piece_record &p = game_pieces[selected_piece];
    int dx = cursor[0] - p.x, dy = cursor[1] - p.y;
    return (dx || dy) && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

// Confirm on the cursor square: move the selected piece there if the panel
// allows it, then select the piece standing there if it is the mover's. A
// step onto a neighbouring square that the rules refuse is shown as such,
// unless the confirm picks up another piece of the mover's instead.
void confirm_cursor()
{
    if (selected_piece != -1) {
        note_turn_start(0);
        if (move_to_cursor()) {
            play_sound(SOUND_STEP);
            finish_turn();
        } else if (cursor_next_to_selection()) {
            int there = piece_at(cursor[0], cursor[1]);
            if (there == -1 || game_pieces[there].side != player_turn)
                refuse_move(cursor[0], cursor[1]);
        }
    }
    // After a move in two-player play the piece under the cursor belongs to
    // the side that has just moved, so it stays unselected; after the
    // computer's reply it is the human's again and is picked up once more.
    int i = piece_at_pixel(30 * cursor[0] + 11, 30 * cursor[1] + 1);
    if (i != -1 && game_pieces[i].side == player_turn && i != selected_piece) {
        selected_piece = i;
        play_marks.turn_buttons_for = -1;
        draw_frame(screen);
    }
}

// A quarter turn of the selected piece, counter-clockwise (0) or clockwise
// (1), finished as a turn when the panel allows it.
void turn_selected(int clockwise)
{
    if (selected_piece == -1)
        return;
    note_turn_start(0);
    if (rotate_selected(clockwise)) {
        play_sound(SOUND_TURN);
        finish_turn();
    } else {
        refuse_move(game_pieces[selected_piece].x, game_pieces[selected_piece].y);
    }
}

// Takes the last turn back when the player has the undo option on; the
// saved game follows, so a resumed game starts where the player left it.
// The caller redraws.
void undo_turn()
{
    int remembered = turn_log.history_count;
    if (!play_options.value[OPTION_UNDO] || !take_back_turn())
        return;
    record_take_back(remembered - turn_log.history_count);
    if (play_options.value[OPTION_RESUME])
        save_resume_game();
}

// Plays the last turns taken back once more, when the player has the undo
// option on; the record and the saved game follow. The caller redraws.
void redo_undone_turn()
{
    if (!play_options.value[OPTION_UNDO])
        return;
    int turns = redo_turn();
    if (turns == 0)
        return;
    record_redo(turns);
    if (play_options.value[OPTION_RESUME])
        save_resume_game();
}

// Ends the turn of the side that has just moved, and in one-player play lets
// the computer reply at once. Once a pharaoh has fallen the game is decided:
// the computer makes no move, so the winner check that follows every event
// names the side that actually struck it.
void finish_turn()
{
    end_turn(TURN_DRAW_AFTER_HANDOVER);
    if (single_player != 0 && player_turn == seats.computer_side && game_result() == -1)
        computer_turn();
    // In touch play a touch made while the beam ran or the computer thought
    // was aimed at the old position; it must not land on the new one.
    if (play_options.value[OPTION_TOUCH_PLAY])
        drop_queued_touches();
}
