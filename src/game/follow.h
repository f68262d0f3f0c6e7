// Following the action: the beam held on screen for a moment, and the
// squares of the last turn marked on every frame.
#pragma once

#define BEAM_HOLD_MS 600   // how long a finished beam stays up
#define HOLD_STEP_MS 10    // how often the pause looks for a press

void mark_move();
int hold_beam();
