// The game layer's shared state: the video surface, the joystick and the
// stick's reading of the current axis event. Defined in game/globals.cpp.
#pragma once

#include <SDL.h>
#include <stdint.h>

extern SDL_Surface *screen;    // the 320x240 16-bit video surface
extern SDL_Joystick *joy;      // joystick 0, or null
extern int32_t inputStates;    // low 8 bits: the stick direction of this axis event
extern int32_t prevState;      // the direction bit that last moved the cursor, 0 after the dead zone
extern int16_t positionX;      // horizontal axis value of the current axis event
extern int16_t positionY;      // vertical axis value of the current axis event
