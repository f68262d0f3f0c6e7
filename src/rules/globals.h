// The rules layer's shared state, with the types it is made of: the command
// panel and the game's beam. Defined in rules/globals.cpp; rules/laser.h and
// rules/panel.h include this header, so every user of the panel or the beam
// sees it.
#pragma once

#include <stdint.h>

// The command panel's buttons.
enum { BUTTON_OFF = 3, BUTTON_ON = 4 };
#define NUM_BUTTONS 10

struct panel_button {
    int32_t x;       // screen column of the top-left corner
    int32_t y;       // screen row of the top-left corner
    int32_t state;   // BUTTON_OFF or BUTTON_ON
    int32_t kind;    // the move_kind the button stands for
    uint8_t pressed; // nothing sets it; kept for the pressed images
};

// The game's beam.
#define BEAM_POINTS 20

// A beam may turn far more often than the 20 entries of segments_x can
// hold; the rest of its path follows on in beam_shot's tail, entry
// BEAM_POINTS onwards, so the whole beam can be drawn. A beam enters at most
// 320 squares and turns at most once in each, which bounds the entries it
// can need.
#define BEAM_TAIL_POINTS (2 * 320 + 4 - BEAM_POINTS)

// How the last shot ended, and on which square (x, y: a board square, or
// the first square off the board).
enum { SHOT_NONE = 0, SHOT_LEFT_BOARD, SHOT_REMOVED, SHOT_STOPPED };
struct shot_end {
    int32_t outcome;
    int32_t x, y;
};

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
