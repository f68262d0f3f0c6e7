// The jobs a joystick button can have, each held by a set of buttons: the
// names the screen's shared button map is indexed by.
#pragma once

enum {
    BUTTON_CONFIRM = 0,  // select, step, press a menu button (0-3)
    BUTTON_TURN_LEFT,    // a counter-clockwise quarter turn (4)
    BUTTON_TURN_RIGHT,   // a clockwise quarter turn (5)
    BUTTON_UNDO,         // take the last turn back, with undo on (7)
    BUTTON_BACK,         // leave a menu screen for the one before (6)
    BUTTON_QUIT,         // leave the game at once, from the title or in play (6)
    BUTTON_HINT,         // ask for a hint, with hints on (8)
    BUTTON_REDO,         // play a turn taken back once more, with undo on (none)
    BUTTON_JOBS
};

#define BUTTON_NUMBERS 32  // buttons 0 to 31 can be named
