// Following the action: the beam held on screen for a moment with what it
// did at its end, the squares of the last turn marked on every frame, and
// a refused move flashed grey.
#pragma once

#define BEAM_HOLD_MS 600   // how long a finished beam stays up
#define HOLD_STEP_MS 10    // how often the pause looks for a press
#define REFUSAL_FLASH_MS 160  // how long a refused move's square stays grey
#define WIN_HOLD_MS 1000   // how long the winning beam stays up before the winner is named

void mark_move();
int hold_beam();
int hold_winning_beam();
void show_shot_end();
void refuse_move(int x, int y);
