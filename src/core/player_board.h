// A board of the player's own as a position: read from boards/NAME.txt with
// the layout reader and checked, or checked and written there whole. Only a
// board the checks find nothing serious in is written: what the editor
// saves, every other reader of the format plays.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "core/board_check.h"
#include "core/position.h"

// What a board of the player's own is, as the list and the editor see it.
struct player_board {
    position start;         // the position it starts from
    int32_t layout;         // the built-in board its header names
    int32_t readable;       // 0: the file could not be read at all
    int32_t problem_count;  // the checks' problems, notes included
    board_problem first;    // the first serious one, when serious_found
    int32_t serious_found;  // 1: a problem that changes the game
};

int read_player_board(const char *path, player_board *out);
// Reads and checks the board at path into *out. Returns 0 when it can be
// played (read, and nothing serious), -1 otherwise.
int first_board_problem(const position &pos, board_problem *out);
// The checks of pos: writes the first serious problem, else the first
// note, into *out. Returns 1 for a serious one, 0 for a note, -1 for none.
void short_problem(const position &pos, const board_problem &problem, char *out, size_t size);
// The problem in a few words for one line of a small screen ("two red
// pharaohs", "blue's sphynx faces off the board").
int problem_square(const position &pos, const board_problem &problem, int *x, int *y);
// The square a problem is about into *x, *y; returns 0, or -1 for a
// problem of no one square.
int save_player_board(const char *name, const position &pos, int32_t layout);
// Writes pos as boards/NAME.txt, its header naming `layout`. Returns 0, or
// -1 for a board with a serious problem (errno EINVAL), a bad name, or a
// file that cannot be written (errno says why).
