// Reading the events of play.
#pragma once

#include <SDL.h>

// What the loop does after one event.
enum { LOOP_GO_ON = 0, LOOP_LEAVE = 1, LOOP_RETURN = 2 };

void drop_queued_touches();
