// Applying one move to the piece table through the command panel.
#include "rules/moves.h"

#include "core/state.h"
#include "rules/model.h"
#include "rules/panel.h"

// Performs the move of button `button`'s kind on piece `index`, whatever the
// button's state: the computer's moves come through here unchecked.
int apply_button(int index, int button)
{
    return apply_move(index, command_buttons[button].kind);
}

// Turns the selected piece when its turn button is on; 1 when it turned.
int rotate_selected(int clockwise)
{
    int button = clockwise ? 9 : 8;
    if (command_buttons[button].state != BUTTON_ON)
        return 0;
    apply_button(selected_piece, button);
    return 1;
}

// The step button whose kind moves a piece by (dx, dy); -1 for none (the
// piece's own square, or farther away).
static int button_for_offset(int dx, int dy)
{
    for (int b = 0; b < NUM_STEP_KINDS; b++)
        if (kind_dx[move_order[b]] == dx && kind_dy[move_order[b]] == dy)
            return b;
    return -1;
}

// Steps the selected piece onto the cursor square when that square is next
// to it and its button is on; 1 when it moved.
int move_to_cursor()
{
    const piece_record &p = game_pieces[selected_piece];
    int button = button_for_offset(cursor[0] - p.x, cursor[1] - p.y);
    if (button < 0 || command_buttons[button].state != BUTTON_ON)
        return 0;
    apply_button(selected_piece, button);
    return 1;
}
