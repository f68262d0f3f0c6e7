// Reading the events of play.
#pragma once

#include <SDL.h>

// What the loop does after one event: go on, end after this event's winner
// check (the window closed), return at once (Ctrl+C), or, when the player
// quit in a screen the event opened (the menu in play, help, the options),
// finish this event and then end as after a closed window or Ctrl+C.
enum { LOOP_GO_ON = 0, LOOP_LEAVE = 1, LOOP_RETURN = 2, LOOP_QUIT_WINDOW = 3, LOOP_QUIT_KEYS = 4 };

void drop_queued_touches();
