// The event loop: one event at a time, each mapped from keys, the stick and
// the joystick buttons to the player's actions, and the winner check.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "game/events.h"

// The direction bits of inputStates.
enum {
    STICK_UP = 0x01, STICK_UP_RIGHT = 0x02, STICK_RIGHT = 0x04, STICK_DOWN_RIGHT = 0x08,
    STICK_DOWN = 0x10, STICK_DOWN_LEFT = 0x20, STICK_LEFT = 0x40, STICK_UP_LEFT = 0x80
};

void stick_direction(int16_t x, int16_t y);
int run_loop();                            // the event loop; the exit status
int handle_event(const SDL_Event *event);  // a LOOP_ value: what the loop does next
int winner_check();                        // 1 when "Play again?" was declined
