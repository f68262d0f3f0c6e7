// The command panel: which steps and turns the selected piece may make, as
// the rules model says.
#include "rules/panel.h"

#include "rules/model.h"

// Switches every button off, as it is with nothing selected.
int reset_panel()
{
    for (int b = 0; b < NUM_BUTTONS; b++)
        command_buttons[b].state = BUTTON_OFF;
    return 0;
}

// Rebuilds the panel for the piece at `index`: every move it may make now is
// switched on. Button b stands for move_order[b]. Changes only the buttons'
// states.
int update_panel(int index)
{
    reset_panel();
    if (!moves_open())
        return 0;
    for (int b = 0; b < NUM_BUTTONS; b++)
        if (is_legal(index, move_order[b]))
            command_buttons[b].state = BUTTON_ON;
    return 0;
}

// The first button whose 31-pixel box holds the screen point; -1 for none.
int panel_button_at(int px, int py)
{
    for (int b = 0; b < NUM_BUTTONS; b++) {
        const panel_button &pb = command_buttons[b];
        if (pb.x <= px && px <= pb.x + 30 && pb.y <= py && py <= pb.y + 30)
            return b;
    }
    return -1;
}
