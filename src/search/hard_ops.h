// The hard level's inner operations, inline so that its search pays no calls:
// the laser as the game traces it, the panel's moves, and making and taking
// back a move with its Zobrist key. hard_board.cpp exposes the same bodies.
#pragma once

#include <stdint.h>

#include "rules/panel.h"
#include "search/hard_board.h"
#include "search/search_ops.h"

// What a beam travelling in a direction does at a cell, by the cell's code:
// 0-3 the direction it goes on in (passing or turned), or one of these.
enum { HARD_BEAM_OFF = 4, HARD_BEAM_BLOCKED = 5, HARD_BEAM_STRIKES = 6 };

struct hard_beam_table {
    int8_t next[HARD_CODES][4];
};

// The game's laser: empty squares and sphynxes let the beam pass, pyramids
// mirror two sides, scarabs both faces, an anubis holds a beam entering
// through its face, everything else is struck.
static constexpr hard_beam_table build_hard_beam()
{
    constexpr int8_t pyramid[4][4] = {
        {LEFT, DOWN, HARD_BEAM_STRIKES, HARD_BEAM_STRIKES},
        {HARD_BEAM_STRIKES, UP, LEFT, HARD_BEAM_STRIKES},
        {HARD_BEAM_STRIKES, HARD_BEAM_STRIKES, RIGHT, UP},
        {RIGHT, HARD_BEAM_STRIKES, HARD_BEAM_STRIKES, DOWN},
    };
    constexpr int8_t scarab[2][4] = {{LEFT, DOWN, RIGHT, UP}, {RIGHT, UP, LEFT, DOWN}};
    hard_beam_table t{};
    for (int c = 0; c < HARD_CODES; c++)
        for (int d = 0; d < 4; d++) {
            int k = c & 7, f = (c >> 3) & 3;
            int8_t o = HARD_BEAM_STRIKES;
            if (c == 0 || k == 0 || k == SPHYNX)
                o = (int8_t)d;
            else if (c == HARD_BORDER)
                o = HARD_BEAM_OFF;
            else if (k == PYRAMID)
                o = pyramid[f][d];
            else if (k == SCARAB)
                o = scarab[f & 1][d];
            else if (k == ANUBIS && d == ((f + 2) & 3))
                o = HARD_BEAM_BLOCKED;
            t.next[c][d] = o;
        }
    return t;
}

static constexpr hard_beam_table hard_beam = build_hard_beam();

// Zobrist keys per cell and code. Codes that play alike share a key: a
// pharaoh's facing never matters, nor which of a scarab's two facings on the
// same diagonal it has.
struct hard_zobrist {
    uint64_t key[GRID_CELLS][HARD_CODES];
};

static constexpr uint64_t splitmix(uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The code a piece is keyed by: its facing dropped where it plays no part.
static constexpr int hard_key_code(int c)
{
    int k = c & 7;
    if (k == PHARAOH)
        return c & ~(3 << 3);
    if (k == SCARAB)
        return c & ~(2 << 3);
    return c;
}

static constexpr hard_zobrist build_hard_zobrist()
{
    hard_zobrist z{};
    for (int cell = 0; cell < GRID_CELLS; cell++)
        for (int c = 1; c < HARD_CODES; c++)
            z.key[cell][c] = c == HARD_BORDER ? 0 : splitmix((uint64_t)cell * HARD_CODES + hard_key_code(c));
    return z;
}

static constexpr hard_zobrist hard_zob = build_hard_zobrist();

// Blue to move is keyed apart from red to move.
#define HARD_BLUE_KEY 0x5bd1e9955bd1e995ull

// Fires the laser of `side` as the game does: from its corner in the facing
// of the piece standing there (no piece, no shot). Marks every cell the beam
// looks at in `visited` when given, the corner included, since any change to
// those cells may change the shot. Returns the struck cell and code, or cell
// 0 when nothing is struck; the board is not changed.
template <bool MARK>
static inline hard_shot hard_trace(const uint8_t *cells, int side, beam_cells *visited)
{
    int cell = side == RED ? RED_CORNER : BLUE_CORNER;
    int c = cells[cell];
    if (MARK) {
        visited->bits[0] = visited->bits[1] = 0;
        visited->bits[cell >> 6] |= 1ull << (cell & 63);
    }
    if (c == 0)
        return hard_shot{0, 0};
    int d = hard_facing(c);
    // A beam that ends visits each cell at most once from each side; only a
    // mirror on a corner sends one round for ever, and that one strikes nothing.
    for (int visits = 0; visits < 4 * GRID_CELLS; visits++) {
        cell += beam_step[d];
        c = cells[cell];
        if (MARK)
            visited->bits[cell >> 6] |= 1ull << (cell & 63);
        int o = hard_beam.next[c][d];
        if (o < HARD_BEAM_OFF) {
            d = o;
            continue;
        }
        if (o == HARD_BEAM_STRIKES)
            return hard_shot{(uint8_t)cell, (uint8_t)c};
        return hard_shot{0, 0};
    }
    return hard_shot{0, 0};
}

// The code after a quarter turn: only the facing changes.
static inline int hard_turned(int c, int kind)
{
    int f = (hard_facing(c) + (kind == CLOCKWISE ? 1 : 3)) & 3;
    return (c & ~(3 << 3)) | f << 3;
}

// Makes a move on the board and its key; a step onto a piece exchanges them.
static inline void hard_play_inline(uint8_t *cells, uint64_t &key, hard_move m)
{
    int s = hard_from(m), kind = hard_move_kind(m);
    int a = cells[s];
    if (kind < 8) {
        int t = s + step_offset[kind];
        int b = cells[t];
        key ^= hard_zob.key[s][a] ^ hard_zob.key[t][b] ^ hard_zob.key[s][b] ^ hard_zob.key[t][a];
        cells[t] = (uint8_t)a;
        cells[s] = (uint8_t)b;
    } else {
        int n = hard_turned(a, kind);
        key ^= hard_zob.key[s][a] ^ hard_zob.key[s][n];
        cells[s] = (uint8_t)n;
    }
}

// Takes back a move made by hard_play_inline.
static inline void hard_unplay_inline(uint8_t *cells, uint64_t &key, hard_move m)
{
    int s = hard_from(m), kind = hard_move_kind(m);
    if (kind < 8) {
        hard_play_inline(cells, key, m);  // an exchange is its own inverse
    } else {
        hard_play_inline(cells, key, hard_pack(s, kind == CLOCKWISE ? COUNTERCLOCK : CLOCKWISE));
    }
}

// Removes the struck piece (nothing for cell 0), or puts it back.
static inline void hard_take(uint8_t *cells, uint64_t &key, hard_shot s)
{
    if (s.cell) {
        cells[s.cell] = 0;
        key ^= hard_zob.key[s.cell][s.code];
    }
}
static inline void hard_put_back(uint8_t *cells, uint64_t &key, hard_shot s)
{
    if (s.cell) {
        cells[s.cell] = s.code;
        key ^= hard_zob.key[s.cell][s.code];
    }
}

// True when a piece of kind k and side `side` may step onto a cell holding
// `target`: an empty square, or an exchange the panel allows (a scarab with
// any pyramid or anubis; a pyramid or anubis, or any piece but a pharaoh or
// scarab, with a scarab of its own side).
static inline bool hard_may_enter(int k, int side, int target)
{
    if (target == 0)
        return true;
    if (target == HARD_BORDER)
        return false;
    int tk = hard_kind(target);
    if (tk == SCARAB && k != SCARAB && k != PHARAOH)
        return hard_side(target) == side;
    return k == SCARAB && (tk == PYRAMID || tk == ANUBIS);
}

// Appends every move the command panel allows the piece on `cell`. Without
// `every_turn`, a pharaoh's and a scarab's second turn are left out: they
// play exactly as the first.
static inline hard_move *hard_piece_moves(const uint8_t *cells, int cell, int side,
                                          hard_move *at, bool every_turn)
{
    int c = cells[cell], k = hard_kind(c);
    if (k == SPHYNX) {
        int f = hard_facing(c);
        *at++ = hard_pack(cell, (f == UP || f == DOWN) ? COUNTERCLOCK : CLOCKWISE);
        return at;
    }
    *at++ = hard_pack(cell, CLOCKWISE);
    if (every_turn || (k != PHARAOH && k != SCARAB))
        *at++ = hard_pack(cell, COUNTERCLOCK);
    unsigned closed = refused.side[side == RED ? 0 : 1][cell];
    for (int kind = 0; kind < 8; kind++)
        if (!((closed >> kind) & 1) && hard_may_enter(k, side, cells[cell + step_offset[kind]]))
            *at++ = hard_pack(cell, kind);
    return at;
}

// Every move of `side`, scanning the board like the normal level does.
static inline int hard_generate_inline(const uint8_t *cells, int side, hard_move *list,
                                       bool every_turn)
{
    hard_move *at = list;
    for (int row = 1; row <= 10; row++)
        for (int col = 1; col <= 8; col++) {
            int cell = 10 * row + col, c = cells[cell];
            if (c != 0 && hard_side(c) == side && hard_kind(c) != 0)
                at = hard_piece_moves(cells, cell, side, at, every_turn);
        }
    return (int)(at - list);
}

// True when a move changes a cell the beam looked at, so that the mover's
// shot after it may differ from the shot before it.
static inline bool hard_touches(hard_move m, const beam_cells &seen)
{
    int s = hard_from(m), kind = hard_move_kind(m);
    return beam_has(seen, s) || (kind < 8 && beam_has(seen, s + step_offset[kind]));
}
