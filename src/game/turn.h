// The end of a turn, the same for the human, the computer and a replay
// without drawing: the mover's laser, its beam, the hand-over to the other side.
#pragma once

// When the frame after the beam is drawn: the human's turn shows the new side
// to move at once, the computer's turn redraws before handing over, and a
// turn played without drawing draws nothing at all.
enum {
    TURN_DRAW_AFTER_HANDOVER = 0,
    TURN_DRAW_BEFORE_HANDOVER = 1,
    TURN_NO_DRAWING = 2
};

void end_turn(int drawing);
