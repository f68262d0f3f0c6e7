// Touch play. A touch on a square moves the cursor there and confirms, so a
// finger does what the cursor and Return do; touching the selected piece
// again brings up its two turn keys beside it.
#include "game/touch_play.h"

#include "core/state.h"
#include "game/actions.h"
#include "game/globals.h"
#include "screen/frame.h"
#include "screen/globals.h"
#include "screen/turn_buttons.h"

// The board square under a screen pixel, false for a pixel off the board.
static bool square_at(int px, int py, int *column, int *row)
{
    if (px < 10 || px >= 10 + 30 * BOARD_COLS || py < 0 || py >= 30 * BOARD_ROWS)
        return false;
    *column = (px - 10) / 30;
    *row = py / 30;
    return true;
}

// A touch in play, then the frame drawn for what it changed. While the turn
// keys are up a touch either presses one of them or only puts them away, so
// a stray touch never moves a piece. Changes cursor, selected_piece and
// play_marks.turn_buttons_for, and through a move the whole game state.
void handle_touch(const SDL_MouseButtonEvent &press)
{
    if (press.button != SDL_BUTTON_LEFT)
        return;
    int which = turn_button_at(press.x, press.y);
    if (play_marks.turn_buttons_for != -1) {
        // A turn the rules refuse leaves the keys up, greyed, for another try.
        if (which == -1)
            play_marks.turn_buttons_for = -1;
        else
            turn_selected(which);
        draw_frame(screen);
        return;
    }
    int column, row;
    if (!square_at(press.x, press.y, &column, &row))
        return;
    cursor[0] = column;
    cursor[1] = row;
    int touched = piece_at(column, row);
    int turns_before = game_play.turns_ended;
    if (touched != -1 && touched == selected_piece) {
        play_marks.turn_buttons_for = selected_piece;
    } else {
        confirm_cursor();
        // The cursor's confirm picks up the moved piece again once the
        // computer has replied; a finger means no piece until it touches
        // one, and a touch on a piece already selected would bring up
        // the turn keys instead of making the move it meant.
        if (game_play.turns_ended != turns_before)
            selected_piece = -1;
    }
    draw_frame(screen);
}
