// The rules layer's shared state, defined once here and declared in
// rules/globals.h.
#include "rules/globals.h"

#include <string.h>

panel_button command_buttons[NUM_BUTTONS];  // laid out by layout_panel

int32_t segments_x[BEAM_POINTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t segments_y[BEAM_POINTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The tail is set to -1 by the first clear_beam; no shot yet.
shot_state beam_shot = {{0}, {0}, false, {SHOT_NONE, -1, -1}};

// Puts the beam back as the program starts: no path, no tail, no shot. The
// panel keeps its place on the screen, which start-up lays out once.
// Changes segments_x, segments_y and beam_shot.
void reset_rules_state()
{
    for (int i = 0; i < BEAM_POINTS; i++)
        segments_x[i] = segments_y[i] = -1;
    memset(&beam_shot, 0, sizeof beam_shot);
    beam_shot.last = shot_end{SHOT_NONE, -1, -1};
}
