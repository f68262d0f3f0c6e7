// The search board's grid and the records its operations pass: the cells,
// the geometry that maps squares to cells, a move, a laser hit and the
// material counters. The types the search's shared state is made of, apart
// from the operations on them (search/board.h).
#pragma once

#include <stdint.h>

#include "rules/board_facts.h"

#define GRID_CELLS 120
#define BORDER 99

// The piece codes of the grid by magnitude: blue's codes are these, red's
// the same negated, and the magnitude alone tells the kind. A sphynx has
// only the two codes that point into the board from its corner; a scarab's
// code is its diagonal, so a scarab and the same scarab turned half round
// share one; the pharaoh's facing is not kept.
enum search_code {
    CODE_EMPTY = 0,
    CODE_SPHYNX_COLUMN = 1,  // a sphynx along its edge column: red DOWN, blue UP
    CODE_SPHYNX_ROW = 2,     // a sphynx along its edge row: red RIGHT, blue LEFT
    CODE_PHARAOH = 3,
    CODE_SCARAB_UP = 4,      // facing UP or DOWN
    CODE_SCARAB_RIGHT = 5,   // facing RIGHT or LEFT
    CODE_ANUBIS = 6,         // plus the facing: 6 UP to 9 LEFT
    CODE_PYRAMID = 10,       // plus the facing: 10 UP to 13 LEFT
    CODE_LAST = 13,          // the largest magnitude of a piece
    CODE_MAGNITUDES = 14,    // tables by magnitude have this many entries
};

// The kinds behind a code's magnitude m.
constexpr bool is_scarab_code(int m) { return m == CODE_SCARAB_UP || m == CODE_SCARAB_RIGHT; }
constexpr bool is_anubis_code(int m) { return m >= CODE_ANUBIS && m < CODE_PYRAMID; }
constexpr bool is_pyramid_code(int m) { return m >= CODE_PYRAMID && m <= CODE_LAST; }

// The grid's geometry, for every board the search keeps: each board column
// is one grid row and the board's rows run backwards inside it, so square
// (x, y) lies in grid row x + 1, column 8 - y, and rows 0 and 11 and
// columns 0 and 9 are the frame.
constexpr int grid_row(int x) { return x + 1; }
constexpr int grid_col(int y) { return 8 - y; }
constexpr int grid_cell(int x, int y) { return 10 * grid_row(x) + grid_col(y); }
constexpr int square_x(int row) { return row - 1; }
constexpr int square_y(int col) { return 8 - col; }
// The cell offset of a step kind (0-7): UP is +1, RIGHT +10.
constexpr int grid_step(int kind) { return 10 * kind_dx[kind] - kind_dy[kind]; }

// One move of the search.
struct search_move {
    int32_t row;   // grid row of the moving piece (x + 1)
    int32_t col;   // grid column of the moving piece (8 - y)
    int32_t code;  // its code before the move
    int32_t kind;  // a move_kind
};

// What the search laser struck.
struct laser_hit {
    int32_t row;
    int32_t col;
    int32_t code;
    int32_t struck;  // 1 when a piece was removed
};

// Counters that the search keeps up to date in make_move, unmake_move and
// search_laser, so that a leaf is scored without recounting 80 cells.
struct search_material_counts {
    int32_t balance;           // red's anubis and pyramids minus blue's
    int32_t edge_pyramids[2];  // red pyramids in column 0, blue ones in column 9
};

extern const int32_t step_offset[8];  // cell offset of each step kind
