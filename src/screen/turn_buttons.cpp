// The turn keys of touch play. They stand on the two squares beside the
// selected piece, in its row, so a finger never covers the piece it turns;
// at the board's edge both move to the side that has room, keeping
// counter-clockwise on the left.
#include "screen/globals.h"
#include "screen/turn_buttons.h"

#include "core/state.h"
#include "rules/model.h"
#include "screen/assets.h"


// Loads the four key pictures; only touch play needs them.
void load_turn_buttons()
{
    // Touch play may be turned on again in play; the keys are loaded once.
    if (turn_ccw_image)
        return;
    turn_ccw_image = load_image("data/turn_ccw.png");
    turn_cw_image = load_image("data/turn_cw.png");
    turn_ccw_off_image = load_image("data/turn_ccw_off.png");
    turn_cw_off_image = load_image("data/turn_cw_off.png");
}

// True while the keys belong on the board: shown for the piece that is
// still selected and still on the board.
static bool keys_up()
{
    if (play_marks.turn_buttons_for < 0 || play_marks.turn_buttons_for >= NUM_PIECES ||
        play_marks.turn_buttons_for != selected_piece)
        return false;
    return game_pieces[play_marks.turn_buttons_for].x >= 0;
}

// The board column of key `which` (0 counter-clockwise, 1 clockwise) for the
// piece the keys are shown for; the row is the piece's own.
int turn_button_column(int which)
{
    int x = game_pieces[play_marks.turn_buttons_for].x;
    if (x == 0)
        return 1 + which;
    if (x == BOARD_COLS - 1)
        return BOARD_COLS - 3 + which;
    return which == 0 ? x - 1 : x + 1;
}

// The key (0 counter-clockwise, 1 clockwise) whose square holds the screen
// pixel, or -1 when the keys are hidden or the pixel is on neither.
int turn_button_at(int px, int py)
{
    if (!keys_up())
        return -1;
    int row = game_pieces[play_marks.turn_buttons_for].y;
    for (int which = 0; which < 2; which++) {
        int left = 30 * turn_button_column(which) + 10, top = 30 * row;
        if (left <= px && px < left + 30 && top <= py && py < top + 30)
            return which;
    }
    return -1;
}

// Draws the two keys over the board, grey where the rules do not allow that
// turn now. Sets piece_loc.
void draw_turn_buttons(SDL_Surface *surface)
{
    if (!keys_up())
        return;
    bool ccw = moves_open() && is_legal(play_marks.turn_buttons_for, COUNTERCLOCK);
    bool cw = moves_open() && is_legal(play_marks.turn_buttons_for, CLOCKWISE);
    SDL_Surface *images[2] = {ccw ? turn_ccw_image : turn_ccw_off_image,
                              cw ? turn_cw_image : turn_cw_off_image};
    int row = game_pieces[play_marks.turn_buttons_for].y;
    for (int which = 0; which < 2; which++) {
        piece_loc.x = (Sint16)(30 * turn_button_column(which) + 11);
        piece_loc.y = (Sint16)(30 * row + 1);
        SDL_BlitSurface(images[which], NULL, surface, &piece_loc);
    }
}
