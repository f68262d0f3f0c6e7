// The squares of a turn that a frame outlines: what the screen keeps of the
// last finished turn.
#pragma once

#include <stdint.h>

#define MARKED_SQUARES 2  // a swap moves two pieces, every other turn one

// The squares to outline and the side whose colour they get; count 0 marks
// nothing, which is how every frame looks unless the game sets a mark.
struct move_mark {
    int32_t count;
    int32_t side;
    int32_t x[MARKED_SQUARES];
    int32_t y[MARKED_SQUARES];
};
