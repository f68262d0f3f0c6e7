// The command panel: ten buttons, one per move kind, whose states say which
// steps and turns the selected piece may make. It lies off screen and serves
// only as the table of allowed moves; the rules themselves are in
// rules/model.h, and the panel's place on the screen in screen/panel_layout.h.
#pragma once

#include <stdint.h>

#include "rules/board_facts.h"
#include "rules/globals.h"

int reset_panel();
int update_panel(int index);
int panel_button_at(int px, int py);
