// Applying one move to the piece table: a step (or an exchange) or a turn.
#pragma once

int shift_piece(int dx, int dy, int index);
int apply_button(int index, int button);
int rotate_selected(int clockwise);
int move_to_cursor();
