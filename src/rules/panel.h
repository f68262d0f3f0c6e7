// The command panel: ten buttons, one per move kind, whose states say which
// steps and turns the selected piece may make. It lies off screen and serves
// only as the table of allowed moves; the rules themselves are in
// rules/model.h, and the panel's place on the screen in screen/panel_layout.h.
#pragma once

#include <stdint.h>

#include "rules/board_facts.h"

enum { BUTTON_OFF = 3, BUTTON_ON = 4 };
#define NUM_BUTTONS 10

struct panel_button {
    int32_t x;       // screen column of the top-left corner
    int32_t y;       // screen row of the top-left corner
    int32_t state;   // BUTTON_OFF or BUTTON_ON
    int32_t kind;    // the move_kind the button stands for
    uint8_t pressed; // nothing sets it; kept for the pressed images
};

int reset_panel();
int update_panel(int index);
int panel_button_at(int px, int py);

// The panel itself, declared after the types it is made of.
#include "rules/globals.h"
