// The rules layer's shared state: the command panel and the game's beam.
// Defined in rules/globals.cpp; rules/laser.h and rules/panel.h include
// this header, so every user of the panel or the beam sees it.
#pragma once

#include <stdint.h>

#include "rules/laser.h"
#include "rules/panel.h"

extern panel_button command_buttons[NUM_BUTTONS];  // one button per move kind, in move_order

extern int32_t segments_x[BEAM_POINTS];  // beam path, board pixels; -1 past the end
extern int32_t segments_y[BEAM_POINTS];

// The rest of the last shot beyond segments_x/segments_y, and how it ended.
struct shot_state {
    int32_t tail_x[BEAM_TAIL_POINTS];  // -1 past the end, like segments_x
    int32_t tail_y[BEAM_TAIL_POINTS];
    bool tail_cleared;                 // the tail starts as zeros, not -1
    shot_end last;                     // how the last shot ended
};
extern shot_state beam_shot;

void reset_rules_state();
