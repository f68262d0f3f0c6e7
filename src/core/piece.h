// One record of the piece table, the board's size and the names of the
// values a record and the game state hold: the types the core's shared state
// is made of, so that the header declaring that state needs nothing else.
#pragma once

#include <stdint.h>

#define NUM_PIECES 26  // the table never grows or shrinks
#define BOARD_COLS 10
#define BOARD_ROWS 8

enum piece_kind { SPHYNX = 1, PHARAOH = 2, PYRAMID = 3, SCARAB = 4, ANUBIS = 5 };
enum side { RED = 1, BLUE = 2 };
enum facing { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };
enum { MOVE = 1, FIRE = 2 };                   // game_phase
enum { CLASSIC = 0, HYPER = 1, DEEP = 2 };     // layout_type

// One piece; a captured piece keeps its slot with x = y = -1.
struct piece_record {
    int32_t x;       // column 0-9, -1 off the board
    int32_t y;       // row 0-7, -1 off the board
    int32_t kind;    // a piece_kind, 0 for an unused slot
    int32_t side;    // a side
    int32_t facing;  // a facing
};
