// What the player does on the board: cursor steps, confirming, quarter
// turns, taking a turn back, and finishing a human turn.
#pragma once

void step_cursor(int direction);    // one wrapping cursor step, UP..LEFT
void confirm_cursor();              // Return / buttons 0-3
void turn_selected(int clockwise);  // l / r: a quarter turn, finished as a turn
void undo_turn();
void redo_undone_turn();                   // u / Backspace / button 7, with undo on
void finish_turn();                 // the end of a human turn, and the reply
