// The game layer's shared state, defined once here and declared in
// game/globals.h.
#include "game/globals.h"

SDL_Surface *screen = NULL;  // the video surface every frame is drawn on
SDL_Joystick *joy = NULL;    // joystick 0, kept open for the life of the game
int32_t inputStates = 0;     // the stick direction bit of the current axis event
int32_t prevState = 0;       // the bit that last moved the cursor; 0 after the dead zone
int16_t positionX = 0;       // axis 0 of the current axis event, 0 for other axes
int16_t positionY = 0;       // axis 1 of the current axis event, 0 for other axes
