// The joystick button map and the questions the screens ask of it.
#include "screen/buttons.h"
#include "screen/globals.h"

// The buttons each job has always had.
const uint32_t button_defaults[BUTTON_JOBS] = {
    0x0f,     // confirm: 0, 1, 2, 3
    1u << 4,  // turn left
    1u << 5,  // turn right
    1u << 7,  // take back
    1u << 6,  // back
    1u << 6,  // quit
    1u << 8,  // hint
    0,        // redo: only a button the player maps
};


// Whether joystick button `button` does `job`.
int button_does(int job, int button)
{
    if (job < 0 || job >= BUTTON_JOBS || button < 0 || button >= BUTTON_NUMBERS)
        return 0;
    return (button_map[job] >> button) & 1;
}

// The lowest-numbered button of a job, or -1 when it has none: the one
// button of a job where a screen answers to one alone (as the options
// screen has always answered to button 0 only).
int first_button(int job)
{
    for (int b = 0; b < BUTTON_NUMBERS; b++)
        if (button_does(job, b))
            return b;
    return -1;
}

// Every job back to its old buttons.
void reset_buttons()
{
    for (int job = 0; job < BUTTON_JOBS; job++)
        button_map[job] = button_defaults[job];
}
