// What a cell of the hard level's board holds and the records its
// operations pass: a cell's code, a move, a set of cells, a shot and the
// tallies of a position. The types the search's shared state is made of,
// apart from the operations on them (search/hard_board.h).
#pragma once

#include <stdint.h>

#include "core/piece.h"
#include "search/grid.h"

// A cell holds 0 (empty), HARD_BORDER, or kind | facing << 3 | side << 5.
#define HARD_BORDER 0x7f
#define HARD_CODES 128
#define HARD_MAX_MOVES 264  // 26 pieces of at most 10 moves each, with room to spare

// The corner cells the two lasers fire from: (0, 0) and (9, 7).
#define RED_CORNER 18
#define BLUE_CORNER 101

constexpr int hard_kind(int c) { return c & 7; }
constexpr int hard_facing(int c) { return (c >> 3) & 3; }
constexpr int hard_side(int c) { return (c >> 5) & 3; }
inline int hard_code(int kind, int side, int facing) { return kind | (facing & 3) << 3 | (side & 3) << 5; }

// A move: the cell of the moving piece and its move_kind.
typedef uint16_t hard_move;
inline hard_move hard_pack(int cell, int kind) { return (hard_move)(cell | kind << 7); }
inline int hard_from(hard_move m) { return m & 127; }
inline int hard_move_kind(hard_move m) { return m >> 7; }

// A set of cells, one bit per cell: the cells a beam looks at, or the
// cells a side's pieces stand on.
struct cell_set {
    uint64_t bits[2];
};
inline bool set_has(const cell_set &b, int cell) { return (b.bits[cell >> 6] >> (cell & 63)) & 1; }
inline void set_add(cell_set &b, int cell) { b.bits[cell >> 6] |= 1ull << (cell & 63); }
inline void set_flip(cell_set &b, int cell) { b.bits[cell >> 6] ^= 1ull << (cell & 63); }
// True when two sets share a cell.
inline bool sets_meet(const cell_set &a, const cell_set &b)
{
    return ((a.bits[0] & b.bits[0]) | (a.bits[1] & b.bits[1])) != 0;
}

// What one shot struck: the cell (0 when nothing) and the code that stood there.
struct hard_shot {
    uint8_t cell;
    uint8_t code;
};

// The side that has won when a shot struck what `s` names, as find_winner
// decides it: a red pharaoh struck gives blue the game, any other pharaoh
// red. 0 while the game goes on.
inline int hard_winner_of(hard_shot s)
{
    if (!s.cell || hard_kind(s.code) != PHARAOH)
        return 0;
    return hard_side(s.code) == RED ? BLUE : RED;
}

// What the evaluation needs of a position, kept up to date as pieces come
// and go, so that a position is scored without visiting its pieces. Indexed
// by side (0: pieces of no side, which only stand in the way).
struct hard_tally {
    int32_t material[4];  // the worth of the side's pieces
    int32_t mobility[4];  // free squares next to its pyramids and scarabs, one per mirror
    cell_set mirrors[4];  // where its pyramids and scarabs stand
    cell_set pharaohs[4]; // where its pharaohs stand
};

// What pieces are worth to the hard level, by piece_kind.
extern const int hard_worth[8];

// A beam traced once with where it entered each cell it looked at, so that
// the shot after a move can start from the first cell the move changes: up
// to there the beam goes as it went.
struct beam_record {
    cell_set seen;
    int16_t order[GRID_CELLS];  // when the beam first reached the cell (0: the corner)
    uint8_t from[GRID_CELLS];   // the cell it came from then
    uint8_t dir[GRID_CELLS];    // and the direction it travelled
    uint8_t corner;
    hard_shot shot;             // what the beam strikes
};

// The hard level's board: the cells with what is kept beside them, so
// that a move, a shot and a score never visit the whole grid. Each search
// keeps its own (the search context's); the functions without a board
// argument work on the shared one of search/globals.h.
struct hard_grid {
    uint8_t cells[GRID_CELLS];
    uint64_t key;        // Zobrist key of the cells, red to move
    cell_set men[4];     // where each side's pieces stand (0: no side)
    hard_tally count;    // the tallies of the cells
};
