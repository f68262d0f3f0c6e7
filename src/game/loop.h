// Start-up, the event loop and the mapping of keys, stick and buttons.
#pragma once

#include <SDL.h>
#include <stdint.h>

extern SDL_Surface *screen;    // the 320x240 16-bit video surface
extern SDL_Joystick *joy;      // joystick 0, or null
extern int32_t inputStates;    // low 8 bits: the stick direction of this axis event
extern int32_t prevState;      // the direction bit that last moved the cursor, 0 after the dead zone
extern int16_t positionX;      // horizontal axis value of the current axis event
extern int16_t positionY;      // vertical axis value of the current axis event

// The direction bits of inputStates.
enum {
    STICK_UP = 0x01, STICK_UP_RIGHT = 0x02, STICK_RIGHT = 0x04, STICK_DOWN_RIGHT = 0x08,
    STICK_DOWN = 0x10, STICK_DOWN_LEFT = 0x20, STICK_LEFT = 0x40, STICK_UP_LEFT = 0x80
};

// What the loop does after one event.
enum { LOOP_GO_ON = 0, LOOP_LEAVE = 1, LOOP_RETURN = 2 };

void stick_direction(int16_t x, int16_t y);

// The pieces of main, callable on their own so that tests can drive them.
int start_game();                          // -1: play starts; else the exit status
int run_loop();                            // the event loop; the exit status
int handle_event(const SDL_Event *event);  // LOOP_GO_ON, LOOP_LEAVE or LOOP_RETURN
int winner_check();                        // 1 when "Play again?" was declined
void begin_new_game();                     // nothing to take back, marked or selected
int options_from_title(SDL_Surface *surface);  // the title's Options button
int options_in_play(SDL_Surface *surface);     // the menu's Options entry
void reload_layout();                      // the layout being played, from its file
void confirm_cursor();                     // Return / buttons 0-3
void step_cursor(int direction);           // one wrapping cursor step, UP..LEFT
void turn_selected(int clockwise);         // l / r: a quarter turn, finished as a turn
