// The hard level's inner operations, inline so that its search pays no calls:
// the laser as the game traces it, the panel's moves, and making and taking
// back a move with its Zobrist key. hard_board.cpp exposes the same bodies.
#pragma once

#include <stdint.h>

#include "rules/board_facts.h"
#include "search/hard_cells.h"
#include "search/search_ops.h"

// What a beam travelling in a direction does at a cell, by the cell's code:
// 0-3 the direction it goes on in (passing or turned), or one of these.
enum { HARD_BEAM_OFF = 4, HARD_BEAM_BLOCKED = 5, HARD_BEAM_STRIKES = 6 };

struct hard_beam_table {
    int8_t next[HARD_CODES][4];
};

// The game's laser as the board's facts describe it, by whole cell code;
// the border ends a beam.
static constexpr hard_beam_table build_hard_beam()
{
    hard_beam_table t{};
    for (int c = 0; c < HARD_CODES; c++)
        for (int d = 0; d < 4; d++) {
            int o = c == HARD_BORDER ? HARD_BEAM_OFF : beam_at(c & 7, (c >> 3) & 3, d);
            t.next[c][d] = (int8_t)(o == BEAM_HELD ? HARD_BEAM_BLOCKED : o == BEAM_STRIKES ? HARD_BEAM_STRIKES : o);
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

// Scrambles a number into 64 well-mixed bits: one key per cell and code,
// made at compile time, so every build keys a position alike.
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

// The key of every code on every cell; the border is keyed 0, since it
// never moves.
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

// Per cell, the cell itself with the eight a step reaches: every cell a
// move of a piece there can change.
struct hard_neighbours {
    cell_set reach[GRID_CELLS];
    cell_set inner;  // the 80 squares of the board
};

// The neighbour sets of every board cell, worked out at compile time.
static constexpr hard_neighbours build_hard_neighbours()
{
    hard_neighbours n{};
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int row = cell / 10, col = cell % 10;
        if (row < 1 || row > 10 || col < 1 || col > 8)
            continue;
        n.inner.bits[cell >> 6] |= 1ull << (cell & 63);
        n.reach[cell].bits[cell >> 6] |= 1ull << (cell & 63);
        for (int kind = 0; kind < NUM_STEP_KINDS; kind++) {
            int t = cell + grid_step(kind);
            n.reach[cell].bits[t >> 6] |= 1ull << (t & 63);
        }
    }
    return n;
}

static constexpr hard_neighbours hard_near = build_hard_neighbours();

// The cells of a set moved `k` cells up or down the grid (0 < k < 64).
static inline cell_set set_up(const cell_set &s, int k)
{
    return cell_set{{s.bits[0] << k, s.bits[1] << k | s.bits[0] >> (64 - k)}};
}
static inline cell_set set_down(const cell_set &s, int k)
{
    return cell_set{{s.bits[0] >> k | s.bits[1] << (64 - k), s.bits[1] >> k}};
}

// The cells of a set and every cell a step from one: exactly the squares
// whose reach (hard_near) meets the set. A step off one edge of the grid
// lands on the frame or beyond the grid, where no piece stands.
static inline cell_set hard_around(const cell_set &s)
{
    cell_set a = set_up(s, 1), b = set_down(s, 1);
    cell_set row{{s.bits[0] | a.bits[0] | b.bits[0], s.bits[1] | a.bits[1] | b.bits[1]}};
    a = set_up(row, 10);
    b = set_down(row, 10);
    return cell_set{{row.bits[0] | a.bits[0] | b.bits[0], row.bits[1] | a.bits[1] | b.bits[1]}};
}

// Calls `visit(cell)` for every cell of a set, in increasing order: the
// order of the normal level's scan, board column by column.
template <typename Visit>
static inline void each_cell(const cell_set &set, Visit visit)
{
    for (int w = 0; w < 2; w++)
        for (uint64_t b = set.bits[w]; b; b &= b - 1)
            visit(64 * w + __builtin_ctzll(b));
}

// What a walk of the beam notes on its way: nothing, the cells it looks at,
// or with them when and whence it first reached each (a beam_record).
enum beam_notes { NOTE_NOTHING, NOTE_CELLS, NOTE_PATH };

// Walks a beam that leaves `cell` travelling `d` to where it ends: the one
// walk of the beam, for a shot, the cells it looks at (into *cells) or its
// record (into *path). The n-th cell it enters is its visit n.
template <int NOTES>
static inline hard_shot hard_walk(const hard_grid &g, int cell, int d, cell_set *cells,
                                  beam_record *path)
{
    // A beam that ends visits each cell at most once from each side, so it
    // meets at most that many pieces; only a mirror on a corner sends one
    // round for ever, and that one strikes nothing.
    int visits = 0;
    for (int legs = 1; legs <= 4 * GRID_CELLS; legs++) {
        int step = beam_step[d], c;
        // Empty squares let the beam straight through; the frame ends it.
        do {
            int prev = cell;
            cell += step;
            c = g.cells[cell];
            if (NOTES == NOTE_CELLS)
                set_add(*cells, cell);
            if (NOTES == NOTE_PATH && !set_has(path->seen, cell)) {
                set_add(path->seen, cell);
                path->order[cell] = (int16_t)(visits + 1);
                path->from[cell] = (uint8_t)prev;
                path->dir[cell] = (uint8_t)d;
            }
            if (NOTES == NOTE_PATH)
                visits++;
        } while (c == 0);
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

// Per cell and beam direction, the cells a beam leaving the cell that way
// crosses up to the frame, the frame cell included; and the frame itself.
struct hard_rays {
    cell_set ahead[GRID_CELLS][4];
    cell_set frame;
};

// The rays of every cell, worked out at compile time. A ray along a grid
// row stops at the row's end, so it never wraps into the next row.
static constexpr hard_rays build_hard_rays()
{
    hard_rays r{};
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int row = cell / 10, col = cell % 10;
        if (row == 0 || row == 11 || col == 0 || col == 9)
            r.frame.bits[cell >> 6] |= 1ull << (cell & 63);
        for (int d = 0; d < 4; d++) {
            int step = beam_step[d];
            for (int t = cell + step; t >= 0 && t < GRID_CELLS; t += step) {
                if ((step == 1 || step == -1) && t / 10 != row)
                    break;
                r.ahead[cell][d].bits[t >> 6] |= 1ull << (t & 63);
                int tr = t / 10, tc = t % 10;
                if (tr == 0 || tr == 11 || tc == 0 || tc == 9)
                    break;
            }
        }
    }
    return r;
}

static constexpr hard_rays hard_ray = build_hard_rays();

// The cells a beam cannot cross as if they were empty: every piece and the
// frame, as the sides' sets of the board g keep them.
static inline cell_set hard_occupied(const hard_grid &g)
{
    cell_set o;
    for (int w = 0; w < 2; w++)
        o.bits[w] = g.men[0].bits[w] | g.men[RED].bits[w] | g.men[BLUE].bits[w] | hard_ray.frame.bits[w];
    return o;
}

// The first cell of `occupied` a beam leaving `cell` travelling `d` meets:
// the empty squares before it let the beam straight through, so it is the
// next cell where anything can happen. UP and RIGHT run to higher cells.
static inline int hard_next_stop(const cell_set &occupied, int cell, int d)
{
    const cell_set &ray = hard_ray.ahead[cell][d];
    uint64_t lo = occupied.bits[0] & ray.bits[0], hi = occupied.bits[1] & ray.bits[1];
    if (d < DOWN)
        return lo ? __builtin_ctzll(lo) : 64 + __builtin_ctzll(hi);
    return hi ? 127 - __builtin_clzll(hi) : 63 - __builtin_clzll(lo);
}

// Follows a beam that leaves `cell` travelling `d` to where it ends, with
// MARK adding every cell it looks at to `visited`.
template <bool MARK>
static inline hard_shot hard_follow(const hard_grid &g, int cell, int d, cell_set *visited)
{
    return hard_walk<MARK ? NOTE_CELLS : NOTE_NOTHING>(g, cell, d, visited, nullptr);
}

// Fires the laser of `side` as the game does: from its corner in the facing
// of the piece standing there (no piece, no shot). Marks every cell the beam
// looks at in `visited` when MARK is set, the corner included, since any
// change to those cells may change the shot. Returns the struck cell and
// code, or cell 0 when nothing is struck; the board is not changed.
template <bool MARK>
static inline hard_shot hard_trace(const hard_grid &g, int side, cell_set *visited)
{
    int cell = side == RED ? RED_CORNER : BLUE_CORNER;
    int c = g.cells[cell];
    if (MARK) {
        visited->bits[0] = visited->bits[1] = 0;
        set_add(*visited, cell);
    }
    if (c == 0)
        return hard_shot{0, 0};
    return hard_follow<MARK>(g, cell, hard_facing(c), visited);
}

// The empty squares of the board.
static inline cell_set hard_empty_cells(const hard_grid &g)
{
    cell_set e;
    for (int w = 0; w < 2; w++)
        e.bits[w] = hard_near.inner.bits[w] &
                    ~(g.men[0].bits[w] | g.men[RED].bits[w] | g.men[BLUE].bits[w]);
    return e;
}

// The number of bits set in each byte value.
struct byte_counts {
    uint8_t of[256];
};

// Counts the bits of every byte value at compile time.
static constexpr byte_counts build_byte_counts()
{
    byte_counts t{};
    for (int i = 0; i < 256; i++)
        t.of[i] = (uint8_t)((i & 1) + ((i >> 1) & 1) + ((i >> 2) & 1) + ((i >> 3) & 1) +
                            ((i >> 4) & 1) + ((i >> 5) & 1) + ((i >> 6) & 1) + ((i >> 7) & 1));
    return t;
}

static constexpr byte_counts byte_bits = build_byte_counts();

// How many cells of `set` lie around the board square `cell`. The grid is
// ten cells wide, so the 23 cells from cell - 11 on hold all eight, at bits
// 0-2, 10, 12 and 20-22; they are gathered into one byte and counted there.
static inline int count_around(int cell, const cell_set &set)
{
    int s = cell - 11;  // a board square is never nearer the start
    uint64_t w = s < 64 ? (set.bits[0] >> s) | ((set.bits[1] << 1) << (63 - s)) : set.bits[1] >> (s - 64);
    uint32_t x = (uint32_t)w;
    return byte_bits.of[(x & 7) | ((x >> 7) & 8) | ((x >> 8) & 16) | ((x >> 15) & 0xe0)];
}

// True for the kinds whose free squares count as mobility.
static inline bool is_mirror(int k)
{
    return k == PYRAMID || k == SCARAB;
}

// Takes the piece `c` off `cell` in the sides' sets and, with COUNT, the
// tallies: the square it leaves is free again for the mirrors around it.
template <bool COUNT = true>
static inline void tally_lift(hard_grid &g, int cell, int c)
{
    int side = hard_side(c), k = hard_kind(c);
    hard_tally &t = g.count;
    set_flip(g.men[side], cell);
    if (COUNT)
        t.material[side] -= hard_worth[k];
    if (k == PHARAOH)
        set_flip(t.pharaohs[side], cell);
    if (side != 0 && is_mirror(k)) {
        set_flip(t.mirrors[side], cell);
        if (COUNT)
            t.mobility[side] -= count_around(cell, hard_empty_cells(g));
    }
    if (COUNT) {
        t.mobility[RED] += count_around(cell, t.mirrors[RED]);
        t.mobility[BLUE] += count_around(cell, t.mirrors[BLUE]);
    }
}

// Puts the piece `c` on the empty `cell` in the sides' sets and, with
// COUNT, the tallies.
template <bool COUNT = true>
static inline void tally_drop(hard_grid &g, int cell, int c)
{
    int side = hard_side(c), k = hard_kind(c);
    hard_tally &t = g.count;
    if (COUNT) {
        t.mobility[RED] -= count_around(cell, t.mirrors[RED]);
        t.mobility[BLUE] -= count_around(cell, t.mirrors[BLUE]);
        t.material[side] += hard_worth[k];
    }
    set_flip(g.men[side], cell);
    if (k == PHARAOH)
        set_flip(t.pharaohs[side], cell);
    if (side != 0 && is_mirror(k)) {
        set_flip(t.mirrors[side], cell);
        if (COUNT)
            t.mobility[side] += count_around(cell, hard_empty_cells(g));
    }
}

// The code after a quarter turn: only the facing changes.
static inline int hard_turned(int c, int kind)
{
    int f = (hard_facing(c) + (kind == CLOCKWISE ? 1 : 3)) & 3;
    return (c & ~(3 << 3)) | f << 3;
}

// Makes a move on the board; a step onto a piece exchanges the two. With
// FULL the key, the sides' cell sets and (with COUNT) the tallies follow;
// without FULL only the cells change, for a shot tried and taken back at
// once. A move taken back whose tallies were saved before it was made
// needs no COUNT.
template <bool FULL = true, bool COUNT = true>
static inline void hard_play_inline(hard_grid &g, hard_move m)
{
    int s = hard_from(m), kind = hard_move_kind(m);
    int a = g.cells[s];
    if (kind < 8) {
        int t = s + step_offset[kind];
        int b = g.cells[t];
        g.cells[t] = (uint8_t)a;
        g.cells[s] = (uint8_t)b;
        if (!FULL)
            return;
        g.key ^= hard_zob.key[s][a] ^ hard_zob.key[t][b] ^ hard_zob.key[s][b] ^ hard_zob.key[t][a];
        // Taking a step back, the source is the empty square.
        if (a)
            tally_lift<COUNT>(g, s, a);
        if (b)
            tally_lift<COUNT>(g, t, b);
        if (a)
            tally_drop<COUNT>(g, t, a);
        if (b)
            tally_drop<COUNT>(g, s, b);
    } else {
        int n = hard_turned(a, kind);
        g.cells[s] = (uint8_t)n;
        if (FULL)
            g.key ^= hard_zob.key[s][a] ^ hard_zob.key[s][n];
    }
}

// Takes back a move made by hard_play_inline.
template <bool FULL = true, bool COUNT = true>
static inline void hard_unplay_inline(hard_grid &g, hard_move m)
{
    int s = hard_from(m), kind = hard_move_kind(m);
    if (kind < 8)
        hard_play_inline<FULL, COUNT>(g, m);  // an exchange is its own inverse
    else
        hard_play_inline<FULL, COUNT>(g, hard_pack(s, kind == CLOCKWISE ? COUNTERCLOCK : CLOCKWISE));
}

// Removes the struck piece (nothing for cell 0).
static inline void hard_take(hard_grid &g, hard_shot s)
{
    if (s.cell) {
        g.cells[s.cell] = 0;
        g.key ^= hard_zob.key[s.cell][s.code];
        tally_lift(g, s.cell, s.code);
    }
}

// Puts a piece hard_take removed back where it stood (nothing for cell 0);
// the tallies only with COUNT.
template <bool COUNT = true>
static inline void hard_put_back(hard_grid &g, hard_shot s)
{
    if (s.cell) {
        g.cells[s.cell] = s.code;
        g.key ^= hard_zob.key[s.cell][s.code];
        tally_drop<COUNT>(g, s.cell, s.code);
    }
}

// True when a piece of kind k and side `side` may step onto a cell holding
// `target`: an empty square, or an exchange the rules allow.
static inline bool hard_may_enter(int k, int side, int target)
{
    if (target == 0)
        return true;
    return target != HARD_BORDER && may_exchange(k, side, hard_kind(target), hard_side(target));
}

// Appends every move the command panel allows the piece on `cell`. Without
// `every_turn`, a pharaoh's and a scarab's second turn are left out: they
// play exactly as the first.
static inline hard_move *hard_piece_moves(const hard_grid &g, int cell, int side, hard_move *at,
                                         bool every_turn)
{
    int c = g.cells[cell], k = hard_kind(c);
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
        if (!((closed >> kind) & 1) && hard_may_enter(k, side, g.cells[cell + step_offset[kind]]))
            *at++ = hard_pack(cell, kind);
    return at;
}

// Appends the moves of the piece on `cell` that change a cell of `seen`, in
// the order hard_piece_moves lists them: all of them when the piece stands
// on such a cell, else only its steps onto one.
static inline hard_move *hard_moves_touching(const hard_grid &g, int cell, int side,
                                            const cell_set &seen, hard_move *at)
{
    if (set_has(seen, cell))
        return hard_piece_moves(g, cell, side, at, false);
    int k = hard_kind(g.cells[cell]);
    if (k == SPHYNX)
        return at;
    unsigned closed = refused.side[side == RED ? 0 : 1][cell];
    for (int kind = 0; kind < 8; kind++) {
        int t = cell + step_offset[kind];
        if (!((closed >> kind) & 1) && set_has(seen, t) && hard_may_enter(k, side, g.cells[t]))
            *at++ = hard_pack(cell, kind);
    }
    return at;
}

// Every move of `side` (RED or BLUE), piece by piece in the normal level's
// scan order.
static inline int hard_generate_inline(const hard_grid &g, int side, hard_move *list, bool every_turn)
{
    hard_move *at = list;
    each_cell(g.men[side], [&](int cell) { at = hard_piece_moves(g, cell, side, at, every_turn); });
    return (int)(at - list);
}

// True when a move changes a cell of `seen`.
static inline bool hard_touches(hard_move m, const cell_set &seen)
{
    int s = hard_from(m), kind = hard_move_kind(m);
    return set_has(seen, s) || (kind < 8 && set_has(seen, s + step_offset[kind]));
}

// Traces the laser of `side` into `r` (only cells in r.seen are written)
// and returns its shot, which r keeps too.
static inline hard_shot hard_record(const hard_grid &g, int side, beam_record &r)
{
    int cell = side == RED ? RED_CORNER : BLUE_CORNER;
    r.corner = (uint8_t)cell;
    r.seen.bits[0] = r.seen.bits[1] = 0;
    set_add(r.seen, cell);
    r.order[cell] = 0;
    int c = g.cells[cell];
    r.shot = c == 0 ? hard_shot{0, 0} : hard_walk<NOTE_PATH>(g, cell, hard_facing(c), nullptr, &r);
    return r.shot;
}

// True when move m with the shot s after it changes a cell the beam of
// record r looked at: only then can that beam go otherwise. Move 0 is a
// pass, which changes nothing.
static inline bool changes_beam(hard_move m, hard_shot s, const beam_record &r)
{
    return (m != 0 && hard_touches(m, r.seen)) || (s.cell && set_has(r.seen, s.cell));
}

// The shot of `side` after move m, which touches the recorded beam; the
// board is as it was afterwards.
static inline hard_shot hard_shot_after(hard_grid &g, hard_move m, int side, const beam_record &r)
{
    int s = hard_from(m), kind = hard_move_kind(m);
    int first = set_has(r.seen, s) ? s : 0;
    if (kind < 8) {
        int t = s + step_offset[kind];
        if (set_has(r.seen, t) && (!first || r.order[t] < r.order[first]))
            first = t;
    }
    hard_play_inline<false>(g, m);
    hard_shot shot = first == r.corner ? hard_trace<false>(g, side, nullptr)
                                       : hard_follow<false>(g, r.from[first], r.dir[first], nullptr);
    hard_unplay_inline<false>(g, m);
    return shot;
}

// hard_shot_after that also adds every cell the new beam looks at after the
// move to *crossed (the cells before the first it changes are the record's).
static inline hard_shot hard_shot_noting(hard_grid &g, hard_move m, int side, const beam_record &r,
                                         cell_set *crossed)
{
    int s = hard_from(m), kind = hard_move_kind(m);
    int first = set_has(r.seen, s) ? s : 0;
    if (kind < 8) {
        int t = s + step_offset[kind];
        if (set_has(r.seen, t) && (!first || r.order[t] < r.order[first]))
            first = t;
    }
    hard_play_inline<false>(g, m);
    hard_shot shot;
    if (first == r.corner) {
        cell_set cells;
        shot = hard_trace<true>(g, side, &cells);
        crossed->bits[0] |= cells.bits[0];
        crossed->bits[1] |= cells.bits[1];
    } else {
        shot = hard_follow<true>(g, r.from[first], r.dir[first], crossed);
    }
    hard_unplay_inline<false>(g, m);
    return shot;
}

