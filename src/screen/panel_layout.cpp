// Laying out the command panel on the screen, with the fire and save
// buttons drawn beside it.
#include "screen/globals.h"
#include "screen/panel_layout.h"


// Where each button sits in the panel, in button order (the kinds follow
// move_order): the eight steps on a 3x3 grid in the place of their
// direction, the turns below.
static const struct { int dx, dy; } button_places[NUM_BUTTONS] = {
    {0, 0},   {30, 0},  {60, 0},
    {0, 30},            {60, 30},
    {0, 60},  {30, 60}, {60, 60},
    {15, 90},           {45, 90},
};

// Places the ten buttons and the fire and save rectangles from the origin.
int layout_panel(int x0, int y0)
{
    for (int b = 0; b < NUM_BUTTONS; b++) {
        command_buttons[b].x = x0 + button_places[b].dx;
        command_buttons[b].y = y0 + button_places[b].dy;
        command_buttons[b].kind = move_order[b];
    }
    reset_panel();
    save_loc.x = 351;
    save_loc.y = 1;
    fire_loc.x = (Sint16)(x0 + 5);
    fire_loc.y = (Sint16)(y0 + 120);
    for (int b = 0; b < NUM_BUTTONS; b++)
        command_buttons[b].pressed = 0;
    return 0;
}
