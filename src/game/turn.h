// The end of a turn, the same for the human, the computer and the analysis
// tool: the mover's laser, its beam, the hand-over to the other side.
#pragma once

#include "search/board.h"

// When the frame after the beam is drawn: the human's turn shows the new side
// to move at once, the computer's turn redraws before handing over, and the
// analysis tool draws nothing at all.
enum {
    TURN_DRAW_AFTER_HANDOVER = 0,
    TURN_DRAW_BEFORE_HANDOVER = 1,
    TURN_NO_DRAWING = 2
};

#include <stdint.h>

extern int32_t computer_side;  // RED, or BLUE when the one player plays red

int side_for_computer();
int computer_moves_first();
void end_turn(int drawing);
void finish_turn();
int computer_turn();
void play_computer_reply(const search_move *m);
