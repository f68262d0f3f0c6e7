// The search's own make, unmake and laser, inline so that its inner loop
// pays no calls. make_move, unmake_move and search_laser are these same
// bodies, so the search and the public operations cannot drift apart.
#pragma once

#include <stdint.h>

#include "rules/board_facts.h"
#include "search/grid.h"
#include "search/globals.h"

// What a quarter turn makes of a code's magnitude (0 to 13). The sphynx
// keeps to the two facings that point into the board from its corner, so a
// turn that would point it outwards leaves it as it was.
static constexpr int8_t turned_clockwise[CODE_MAGNITUDES] = {0, 1, 1, 3, 5, 4, 7, 8, 9, 6, 11, 12, 13, 10};
static constexpr int8_t turned_counter[CODE_MAGNITUDES] = {0, 2, 2, 3, 5, 4, 9, 6, 7, 8, 13, 10, 11, 12};

// Per cell, one bit per step kind that a piece of that side may not make
// from it: [0] red, [1] blue. Built from the game's forbidden squares.
struct refused_masks {
    uint8_t side[2][GRID_CELLS];
};

static constexpr refused_masks build_refused()
{
    refused_masks m{};
    for (int x = 0; x < BOARD_COLS; x++)
        for (int y = 0; y < BOARD_ROWS; y++) {
            m.side[0][grid_cell(x, y)] = (uint8_t)forbidden_kinds(RED, x, y);
            m.side[1][grid_cell(x, y)] = (uint8_t)forbidden_kinds(BLUE, x, y);
        }
    return m;
}

static constexpr refused_masks refused = build_refused();

// The piece kind and facing behind a code's magnitude (0 to 13): the
// sphynx's two codes point into the board from its corner (1 down or up,
// 2 right or left), a scarab's two codes are its two diagonals.
static constexpr int8_t code_kind[CODE_MAGNITUDES] = {
    0, SPHYNX, SPHYNX, PHARAOH, SCARAB, SCARAB,
    ANUBIS, ANUBIS, ANUBIS, ANUBIS, PYRAMID, PYRAMID, PYRAMID, PYRAMID,
};
static constexpr int8_t code_facing[CODE_MAGNITUDES] = {
    0, 0, 0, 0, UP, RIGHT, UP, RIGHT, DOWN, LEFT, UP, RIGHT, DOWN, LEFT,
};

// Per magnitude, whether a scarab may exchange squares with that code: the
// game's exchange rule for a scarab mover, which ignores the sides.
struct scarab_targets {
    bool may[CODE_MAGNITUDES];
};

static constexpr scarab_targets build_scarab_targets()
{
    scarab_targets t{};
    for (int m = 1; m < CODE_MAGNITUDES; m++)
        t.may[m] = may_exchange(SCARAB, RED, code_kind[m], BLUE);
    return t;
}

static constexpr scarab_targets scarab_swaps = build_scarab_targets();

// True for a code a scarab may exchange squares with: an anubis or a
// pyramid of either side.
static inline bool exchangeable(int target)
{
    unsigned m = (unsigned)(target < 0 ? -target : target);
    return m < CODE_MAGNITUDES && scarab_swaps.may[m];
}

// Material that a code adds to the balance, red positive and blue negative,
// indexed by code + 13: pyramids 75000, anubis 25000; pharaohs, scarabs and
// sphynxes weigh nothing.
static constexpr int32_t material_of[2 * CODE_LAST + 1] = {
    75000, 75000, 75000, 75000, 25000, 25000, 25000, 25000,  // red -13..-6
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                          // -5..5
    -25000, -25000, -25000, -25000, -75000, -75000, -75000, -75000,  // blue 6..13
};

// True for a code that the counters follow (every piece code, not the border).
static inline bool counted(int code)
{
    return (unsigned)(code + CODE_LAST) <= 2u * CODE_LAST;
}

// Per cell, which side's edge column it lies in: 0 red's (grid row 1,
// board column 0), 1 blue's (grid row 10, column 9), -1 neither.
struct edge_cells {
    int8_t side_of[GRID_CELLS];
};

static constexpr edge_cells build_edge_cells()
{
    edge_cells e{};
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int row = cell / 10, col = cell % 10;
        bool inner = col >= 1 && col <= 8;
        e.side_of[cell] = (int8_t)(inner && row == 1 ? 0 : inner && row == 10 ? 1 : -1);
    }
    return e;
}

static constexpr edge_cells edge = build_edge_cells();

// Which edge counter a pyramid on a cell feeds: 0 red's, 1 blue's, -1 none.
// Only a pyramid in its own side's edge column counts.
static inline int edge_slot(int code, int cell)
{
    int e = edge.side_of[cell];
    if (e < 0)
        return -1;
    bool pyramid = is_pyramid_code(e == 0 ? -code : code);
    return pyramid ? e : -1;
}

// Keeps the counters right when a code leaves one cell for another. Most
// steps stay out of both edge columns, or inside one, and change nothing.
static inline void counters_move(int code, int from, int to)
{
    if (edge.side_of[from] == edge.side_of[to])
        return;
    int a = edge_slot(code, from), b = edge_slot(code, to);
    if (a >= 0) search_material.edge_pyramids[a]--;
    if (b >= 0) search_material.edge_pyramids[b]++;
}

// Keeps the counters right when a code leaves the board (sign -1) or comes
// back (sign +1).
static inline void take_material(int code, int cell, int sign)
{
    if (!counted(code))
        return;
    search_material.balance += sign * material_of[code + CODE_LAST];
    int e = edge_slot(code, cell);
    if (e >= 0)
        search_material.edge_pyramids[e] += sign;
}

// The code a quarter turn makes of another; codes it does not know (the
// border, an empty cell) stay as they are.
static inline int turn_code(int code, int kind)
{
    int m = code < 0 ? -code : code;
    if (m > CODE_LAST)
        return code;
    int t = kind == CLOCKWISE ? turned_clockwise[m] : turned_counter[m];
    return code < 0 ? -t : t;
}

// True when the step `kind` (0-7) from cell s is closed to the side of `code`.
static inline int refuses_step(int code, int kind, int s)
{
    if (code == 0 || s < 0 || s >= GRID_CELLS)
        return 0;
    return (refused.side[code < 0 ? 0 : 1][s] >> kind) & 1;
}

// Makes one move of the search in place: a step (an exchange when the target
// is occupied) or a quarter turn. Returns 0 and changes nothing for a step
// onto a closed square or an unknown kind. The decision is taken from `code`
// alone; the caller guarantees it stands on the cell.
__attribute__((always_inline)) static inline int do_move(int32_t *grid, int row, int col, int code, int kind)
{
    int s = 10 * row + col;
    if ((unsigned)s >= GRID_CELLS)
        return 0;  // no such cell: nothing to move, and nothing may be written
    if (kind >= 0 && kind <= 7) {
        int t = s + step_offset[kind];
        if ((unsigned)t >= GRID_CELLS || refuses_step(code, kind, s))
            return 0;
        int kept = grid[t];
        grid[t] = code;
        grid[s] = kept;
        counters_move(code, s, t);
        counters_move(kept, t, s);
        return 1;
    }
    if (kind == CLOCKWISE || kind == COUNTERCLOCK) {
        grid[s] = turn_code(code, kind);
        return 1;
    }
    return 0;
}

// Takes back a move made by make_move and the laser shot after it. The
// struck piece goes back first: when the laser struck the mover on its
// target, the step back must find it there.
__attribute__((always_inline)) static inline void undo_move(int32_t *grid, int row, int col, int code, int kind,
                             int hit_row, int hit_col, int hit_code, int hit_struck)
{
    int h = 10 * hit_row + hit_col;
    if (hit_struck && (unsigned)h < GRID_CELLS) {
        grid[h] = hit_code;
        take_material(hit_code, h, +1);
    }
    int s = 10 * row + col;
    if ((unsigned)s >= GRID_CELLS)
        return;
    if (kind >= 0 && kind <= 7) {
        int t = s + step_offset[kind];
        if ((unsigned)t >= GRID_CELLS)
            return;
        int kept = grid[s];
        grid[s] = code;
        grid[t] = kept;
        counters_move(code, t, s);
        counters_move(kept, s, t);
    } else if (kind == CLOCKWISE || kind == COUNTERCLOCK) {
        grid[s] = code;
    }
}
// do_move for a move the search listed itself: a piece of the mover's on
// board cell s, and a step kind 0-7 or a quarter turn, so that no cell and
// no kind needs testing. The same result and the same changes as do_move.
__attribute__((always_inline)) static inline int do_listed_move(int32_t *grid, int s, int code, int kind)
{
    if (kind < 8) {
        if ((refused.side[code < 0 ? 0 : 1][s] >> kind) & 1)
            return 0;
        int t = s + step_offset[kind];
        int kept = grid[t];
        grid[t] = code;
        grid[s] = kept;
        counters_move(code, s, t);
        counters_move(kept, t, s);
        return 1;
    }
    grid[s] = turn_code(code, kind);
    return 1;
}

// undo_move for a move do_listed_move made, with the laser_hit the search
// laser filled after it (whose cell is always a board cell).
__attribute__((always_inline)) static inline void undo_listed_move(int32_t *grid, int s, int code, int kind,
                                                                   const laser_hit &hit)
{
    if (hit.struck) {
        int h = 10 * hit.row + hit.col;
        grid[h] = hit.code;
        take_material(hit.code, h, +1);
    }
    if (kind < 8) {
        int t = s + step_offset[kind];
        int kept = grid[s];
        grid[s] = code;
        grid[t] = kept;
        counters_move(code, t, s);
        counters_move(kept, s, t);
    } else {
        grid[s] = code;
    }
}

// What a beam travelling in one direction does at a piece, by the code's
// magnitude (0 to 13): a new direction 0-3, or one of these. The mirrors,
// the anubis's shield and the pharaoh are the game's; only the sphynx
// differs (see search/search.h): here it ends the beam.
enum { BEAM_ENDS = BEAM_HELD };

struct beam_outcomes {
    int8_t next[CODE_MAGNITUDES][4];
};

static constexpr beam_outcomes build_beam_outcome()
{
    beam_outcomes t{};
    for (int m = 0; m < CODE_MAGNITUDES; m++)
        for (int d = 0; d < 4; d++)
            t.next[m][d] = (int8_t)(code_kind[m] == SPHYNX ? BEAM_ENDS
                                                           : beam_at(code_kind[m], code_facing[m], d));
    return t;
}

static constexpr beam_outcomes beam_outcome = build_beam_outcome();

// Cell offsets of the four beam directions.
static constexpr int32_t beam_step[4] = {grid_step(UP), grid_step(RIGHT), grid_step(DOWN),
                                         grid_step(LEFT)};

// No beam that ends visits more than 80 cells in 4 directions; one that gets
// this far goes round for ever (a mirror on the laser square) and is cut off.
#define BEAM_MAX_VISITS 320

// Fires the laser of `side` (1 red, else blue) on the grid. The piece struck
// is set to 0 and reported in `hit` (struck 1); when nothing is struck only
// hit->struck is written, so the other fields keep what they held. Keeps
// search_material up to date. Always returns 0.
static inline int fire_search_laser(int32_t *grid, int side, laser_hit *hit)
{
    hit->struck = 0;
    int cell, dir;
    if (side == RED) {
        bool down = grid[18] == -CODE_SPHYNX_COLUMN;
        cell = down ? 17 : 28;
        dir = down ? DOWN : RIGHT;
    } else {
        bool up = grid[101] == CODE_SPHYNX_COLUMN;
        cell = up ? 102 : 91;
        dir = up ? UP : LEFT;
    }
    int step = beam_step[dir];
    for (int visits = 0; visits < BEAM_MAX_VISITS; visits++, cell += step) {
        int code = grid[cell];
        if (code == 0)
            continue;
        if (code == BORDER)
            return 0;
        int m = code < 0 ? -code : code;
        if (m > CODE_LAST)
            continue;  // not a piece: the beam goes on as over an empty cell
        int next = beam_outcome.next[m][dir];
        if (next < BEAM_ENDS) {
            dir = next;
            step = beam_step[dir];
            continue;
        }
        if (next == BEAM_ENDS)
            return 0;
        hit->row = cell / 10;
        hit->col = cell % 10;
        hit->code = code;
        hit->struck = 1;
        grid[cell] = 0;
        take_material(code, cell, -1);
        return 0;
    }
    return 0;
}
