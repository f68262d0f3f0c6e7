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

void stick_direction(int16_t x, int16_t y);
void finish_turn();
