// The moves so far beside the enlarged board: a column of the window right
// of the picture, drawn in the window's own pixels so that its words stay
// sharp at every scale. The game says what the lines are; this draws them,
// wrapped to the column, newest at the bottom.
#pragma once

#include <SDL.h>

#define MOVE_PANEL_WIDTH 100  // in 320x240 pixels: the window gives it scale times as many
#define MOVE_PANEL_ROWS 36    // rows of words a column shows at once, at every scale
#define MOVE_PANEL_MAX_ROWS 4000  // wrapped rows kept; older ones are not shown

int move_panel_wrap(const char *const *lines, int count, int scale);
int move_panel_row_count();
int draw_move_panel(SDL_Surface *window, const SDL_Rect &area, int scale,
                    const char *const *lines, int count, int back);
