// Applying one move to the piece table by the command panel's buttons: the
// computer's button, and the human's step and turn when the button is on.
// The moves themselves (shift_piece, apply_move) are the rules model's.
#pragma once

#include "rules/model.h"

int apply_button(int index, int button);
int rotate_selected(int clockwise);
int move_to_cursor();
