// One image made ready for the 16-bit screen: what the screen keeps of each
// image it draws every frame.
#pragma once

#include <SDL.h>

// One image as it is drawn: from `source` (the handle it was made from),
// turned by `turn` quarter turns.
struct prepared_image {
    SDL_Surface *source;   // holds one reference, so no other image can take its address
    SDL_Surface *solid;    // screen format: the opaque pixels, all others clear
    SDL_Surface *picture;  // the turned 32-bit picture, read for its translucent pixels; null when it has none
    Uint32 masks[3];       // red, green and blue masks of the screen it was made for
    int turn;              // quarter turns 0-3 for a piece, NOT_TURNED for the rest
    int made;              // PREPARED_NONE, PREPARED_READY or PREPARED_FAILED
};
enum { PREPARED_NONE = 0, PREPARED_READY = 1, PREPARED_FAILED = 2 };
enum { NOT_TURNED = -1 };  // drawn as loaded: the board, the highlight and the cursor
