// What is wrong with a board, asked of a position: a stacked square, a
// sphynx out of its corner or facing off the board, a side without its
// pharaoh or with two, a piece in the column its side may never step into.
// The layout checker asks it of the board a file gives and adds the lines;
// the save, Continue and a board made in memory ask it directly.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "core/position.h"

// What a problem is about. The layout checker reports the fields a file
// does not set (BOARD_UNKNOWN_*) and the phase at the bytes where it reads
// them, so it leaves those codes out.
enum board_problem_code {
    BOARD_UNKNOWN_PIECE,    // a field holds no value the game knows
    BOARD_UNKNOWN_TURN,     // the side to move is neither red nor blue
    BOARD_UNKNOWN_PHASE,    // the phase is neither MOVE nor FIRE
    BOARD_FIRE_PHASE,       // no move is offered, so the game never goes on
    BOARD_STACKED,          // a second piece on a square
    BOARD_CORNER_TAKEN,     // another piece on a side's laser square
    BOARD_NO_SPHYNX,        // no sphynx of the side anywhere
    BOARD_SPHYNX_OFF,       // the side's sphynx is off the board
    BOARD_SPHYNX_AWAY,      // the side's sphynx stands on another square
    BOARD_PHARAOH_OFF,      // the side's pharaoh is off the board: the game is won
    BOARD_NO_PHARAOH,       // the side has no pharaoh
    BOARD_SPHYNX_FACES_OUT, // the sphynx faces off the board
    BOARD_SECOND,           // a second sphynx or pharaoh of one side
    BOARD_BARRED_COLUMN,    // a note: a piece in the column its side never steps into
};

// What BOARD_FIRE_PHASE says, which the layout checker says at the word.
extern const char board_fire_phase_text[];

#define BOARD_PROBLEM_TEXT 200
// One problem a piece at most, a few for the board as a whole and the
// corners, and a note a piece: never this many.
#define BOARD_PROBLEMS_MAX 128

struct board_problem {
    int32_t code;     // a board_problem_code
    int32_t piece;    // the entry it is about; -1 for the board as a whole
    int32_t serious;  // 1 when it changes the game; 0 for a note
    char text[BOARD_PROBLEM_TEXT];
};

// How a message names another entry ("the one on line 12", "entry 3").
typedef void (*entry_namer)(int piece, char *out, size_t size);

int check_position(const position &pos, board_problem *out, int max);
// Writes the problems of pos into out (at most max of them), in the order
// they are found, and returns how many there are in all. A field that holds
// no value the game knows takes part in no check that needs it: a piece of
// no known kind still stands on its square, but is no sphynx or pharaoh.
int check_position_named(const position &pos, entry_namer name, board_problem *out, int max);
// The same, with other entries named by `name`.
int first_serious_problem(const board_problem *problems, int count);
// The index of the first problem that changes the game; -1 for none.
