// Where the command panel and its fire and save buttons lie on the screen:
// right of its edge, so drawing them shows nothing.
#pragma once

#include <SDL.h>

#include "rules/panel.h"

int layout_panel(int x0, int y0);
