// Applying one move to the piece table: a step, an exchange or a turn.
#include "rules/moves.h"

#include "core/state.h"
#include "rules/panel.h"

// Steps piece `index` by (dx, dy); a piece already on the target square
// takes the mover's old square. Changes the x and y of both.
int shift_piece(int dx, int dy, int index)
{
    piece_record &p = game_pieces[index];
    // The occupant must be found before the mover lands on its square.
    int other = piece_at(p.x + dx, p.y + dy);
    p.x += dx;
    p.y += dy;
    if (other >= 0) {
        game_pieces[other].x -= dx;
        game_pieces[other].y -= dy;
    }
    return 0;
}

// The square change of each step kind, indexed by move_kind 0-7.
static const int kind_offsets[8][2] = {
    {0, -1},  // UP
    {1, 0},   // RIGHT
    {0, 1},   // DOWN
    {-1, 0},  // LEFT
    {1, -1},  // UP_RIGHT
    {-1, -1}, // UP_LEFT
    {1, 1},   // DOWN_RIGHT
    {-1, 1},  // DOWN_LEFT
};

// Performs the move of button `button`'s kind on piece `index`, whatever the
// button's state: the computer's moves come through here unchecked.
int apply_button(int index, int button)
{
    int kind = command_buttons[button].kind;
    piece_record &p = game_pieces[index];
    if (kind >= UP && kind <= DOWN_LEFT)
        shift_piece(kind_offsets[kind][0], kind_offsets[kind][1], index);
    else if (kind == CLOCKWISE)
        p.facing = p.facing == 3 ? 0 : p.facing + 1;
    else if (kind == COUNTERCLOCK)
        p.facing = p.facing == 0 ? 3 : p.facing - 1;
    return 1;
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

// The step button for each cursor offset (dx + 1, dy + 1); -1 for the piece's
// own square.
static const int offset_buttons[3][3] = {
    // dx = -1, 0, 1
    {0, 1, 2},    // dy = -1
    {3, -1, 4},   // dy = 0
    {5, 6, 7},    // dy = 1
};

// Steps the selected piece onto the cursor square when that square is next
// to it and its button is on; 1 when it moved.
int move_to_cursor()
{
    const piece_record &p = game_pieces[selected_piece];
    int dx = cursor[0] - p.x, dy = cursor[1] - p.y;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
        return 0;
    int button = offset_buttons[dy + 1][dx + 1];
    if (button < 0 || command_buttons[button].state != BUTTON_ON)
        return 0;
    apply_button(selected_piece, button);
    return 1;
}
