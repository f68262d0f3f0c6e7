// Which joystick button does what. Handhelds number their buttons
// differently, so each job has a set of buttons, read from the options file
// (the defaults are the numbers the game has always used).
#pragma once

#include <stdint.h>

#include "screen/button_jobs.h"

extern const uint32_t button_defaults[BUTTON_JOBS];

int button_does(int job, int button);
int first_button(int job);
void reset_buttons();
