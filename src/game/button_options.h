// The joystick button map in the options file: one line a job,
// `button_confirm=0,1,2,3`, the buttons that do it, by number.
#pragma once

int read_button_line(const char *text, long length, const char **name);
