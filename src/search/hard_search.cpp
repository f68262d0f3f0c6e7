// The hard level: iterative deepening principal variation search on the
// hard board, a transposition table keyed by Zobrist hashes, the table move,
// captures, killers and history first, a pass tried first by a side that
// stands well enough, a ply more for a side whose pharaoh is threatened, and
// a quiescence search over the moves whose laser strikes a piece, which
// keeps the values it finds in the same table. It stops
// after a fixed number of positions, never on a clock, so a move depends
// only on the position, the game's earlier positions and the seed.
#include "search/hard_search.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "search/hard_board.h"
#include "search/hard_eval.h"
#include "search/hard_ops.h"
#include "search/movegen.h"

#define MAX_PLY HARD_MAX_PLY
#define MAX_DEPTH 40
#define QUIESCE_PLIES 8
#define TABLE_SIZE (1u << HARD_TABLE_BITS)
#define THREAT_TABLE_BITS HARD_THREAT_BITS
// Root moves this close to the best are as good as the best: the seed
// chooses among them while every piece still stands. Six free squares next
// to a mirror, an eighth of a pyramid: wide enough that the openings vary.
// Once a piece has been taken the best move is played: a margin kept for the
// whole game gives away a few points a move, and measured against the level
// without a seed that cost about a tenth of the games' points (matches as
// in docs/engine.md).
#define VARIETY_MARGIN 12
// Late quiet moves are searched a ply shallower from this depth on, after
// this many moves of the node, and two plies shallower from the second
// depth on after the second number of moves.
#define REDUCE_FROM_DEPTH 3
#define REDUCE_AFTER_MOVES 4
#define REDUCE_MORE_FROM_DEPTH 5
#define REDUCE_MORE_AFTER_MOVES 12
// A side that is doing well enough standing still lets the other side move
// twice, this many plies shallower, from this depth on: when even that
// cannot bring it below beta, its own moves will not either.
#define NULL_MOVE_CUT 2
#define NULL_MOVE_FROM_DEPTH 3
// A node picks its best remaining move this many times; a node that has not
// cut off by then sorts the rest once.
#define PICKED_MOVES 3

// The order in which a node tries its moves, highest first.
enum : int32_t {
    ORDER_TABLE_MOVE = 1 << 29,       // the best move the table remembers
    ORDER_CAPTURE = 1 << 26,          // a shot that takes an enemy piece, plus 16 a point taken
    ORDER_KILLER = 1 << 25,           // the quiet move that cut off last at this ply
    ORDER_SECOND_KILLER = ORDER_KILLER - 1,
    ORDER_HISTORY_LIMIT = 1 << 24,    // history counts are halved beyond this
    ORDER_OWN_LOSS = -(1 << 26),      // a shot that takes one of the mover's pieces, less 16 a point
    ORDER_SKIPPED = -(1 << 30),       // never searched
};
// Every move ordered below the first killer may be searched a ply shallower
// when it comes late: the second killer, the history moves and own losses.
static inline bool may_reduce(int32_t order)
{
    return order < ORDER_KILLER;
}

enum { BOUND_UPPER = 1, BOUND_LOWER = 2, BOUND_EXACT = 3 };

typedef hard_table_entry table_entry;
typedef hard_threat_entry threat_entry;
typedef hard_listed_move listed_move;
typedef hard_move_set move_set;

// How many plies shallower the n-th move searched (from 0) of a node
// `depth` plies deep is searched: none for the first moves, captures and
// killers, one for late quiet moves, two for the latest of a deep node.
static inline int reduction(int depth, int searched, const listed_move &m)
{
    if (depth < REDUCE_FROM_DEPTH || searched < REDUCE_AFTER_MOVES || m.shot.cell || !may_reduce(m.order))
        return 0;
    return depth >= REDUCE_MORE_FROM_DEPTH && searched >= REDUCE_MORE_AFTER_MOVES ? 2 : 1;
}

// Stops the program when what the board keeps beside its cells has drifted
// from them; only runs when the test suites switch hard_self_check on.
static void check_board(hard_context &cx, const char *where)
{
    if (cx.board.key == hard_key_of_cells(cx.board) && hard_men_agree(cx.board) && hard_tally_agrees(cx.board))
        return;
    fprintf(stderr, "hard board drifted from its cells %s\n", where);
    abort();
}

// What make saves for unmake: everything the board keeps beside its cells
// that a move can change (key, sets and tallies), which is cheaper to copy
// back than to step back. No piece has side 3 and only red's and blue's
// pyramids and scarabs count as mirrors, so those sets never change.
struct saved_counts {
    uint64_t key;
    cell_set men[3];
    int32_t material[4];
    int32_t mobility[4];
    cell_set mirrors[2];   // red's and blue's
    cell_set pharaohs[3];
};

// Makes a listed move with its shot, saving what unmake copies back into `saved`.
static inline void make(hard_context &cx, const listed_move &m, saved_counts &saved)
{
    hard_grid &g = cx.board;
    saved.key = g.key;
    memcpy(saved.men, g.men, sizeof saved.men);
    memcpy(saved.material, g.count.material, sizeof saved.material);
    memcpy(saved.mobility, g.count.mobility, sizeof saved.mobility);
    memcpy(saved.mirrors, &g.count.mirrors[RED], sizeof saved.mirrors);
    memcpy(saved.pharaohs, g.count.pharaohs, sizeof saved.pharaohs);
    hard_play_inline(g, m.move);
    hard_take(g, m.shot);
    if (hard_self_check)
        check_board(cx, "after a move");
}

// Takes back a move made by make: the cells step back, the rest is copied back.
static inline void unmake(hard_context &cx, const listed_move &m, const saved_counts &saved)
{
    hard_grid &g = cx.board;
    if (m.shot.cell)
        g.cells[m.shot.cell] = m.shot.code;
    hard_unplay_inline<false>(g, m.move);
    g.key = saved.key;
    memcpy(g.men, saved.men, sizeof saved.men);
    memcpy(g.count.material, saved.material, sizeof saved.material);
    memcpy(g.count.mobility, saved.mobility, sizeof saved.mobility);
    memcpy(&g.count.mirrors[RED], saved.mirrors, sizeof saved.mirrors);
    memcpy(g.count.pharaohs, saved.pharaohs, sizeof saved.pharaohs);
    if (hard_self_check)
        check_board(cx, "after taking a move back");
}

// Adds a move with its shot to a set.
static inline void list_move(move_set &set, hard_move m, hard_shot s, bool touched)
{
    listed_move &l = set.at[set.count++];
    l.move = m;
    l.shot = s;
    l.touched = touched;
    l.order = 0;
}

// Starts the node at `ply`: none of its beams is known yet.
static inline void enter_node(hard_context &cx, int ply)
{
    hard_ply_beams &b = cx.beams[ply];
    b.of[0] = b.of[1] = nullptr;
    b.threats.pharaoh = 0;
    b.lines_of = 0;
    b.touch.known = false;
    b.touching_count = -1;
}

// Notes the move (0 for a pass) and shot searched from the node at `ply`,
// so that the node below knows which beams it changed.
static inline void leave_by(hard_context &cx, int ply, hard_move m, hard_shot s)
{
    cx.beams[ply].move = m;
    cx.beams[ply].shot = s;
}

// Stops the program when a beam record taken over from the node above is
// not the record of the beam as it stands; only runs when the test suites
// switch hard_self_check on.
static void check_beam(hard_context &cx, int side, const beam_record &r)
{
    beam_record fresh;
    hard_shot s = hard_record(cx.board, side, fresh);
    if (s.cell == r.shot.cell && s.code == r.shot.code && fresh.seen.bits[0] == r.seen.bits[0] &&
        fresh.seen.bits[1] == r.seen.bits[1])
        return;
    fprintf(stderr, "a beam record taken over from the node above is not the beam's\n");
    abort();
}

// The record of `side`'s beam in the position of the node at `ply`: the
// node above's when the move between changed none of the cells it looked
// at, since the beam then goes exactly as it went; else traced afresh.
static inline const beam_record &beam_of(hard_context &cx, int ply, int side)
{
    hard_ply_beams &here = cx.beams[ply];
    int s = side - 1;
    if (here.of[s])
        return *here.of[s];
    if (ply > 0) {
        const hard_ply_beams &up = cx.beams[ply - 1];
        const beam_record *r = up.of[s];
        if (r && !changes_beam(up.move, up.shot, *r)) {
            if (hard_self_check)
                check_beam(cx, side, *r);
            here.of[s] = r;
            return *r;
        }
    }
    hard_record(cx.board, side, here.own[s]);
    here.of[s] = &here.own[s];
    return here.own[s];
}

// True when `m` is a move the rules allow `side` now.
static bool is_legal(hard_context &cx, hard_move m, int side)
{
    int from = hard_from(m), c = cx.board.cells[from];
    if (c == 0 || c == HARD_BORDER || hard_side(c) != side)
        return false;
    hard_move moves[10];
    int n = (int)(hard_piece_moves(cx.board, from, side, moves, false) - moves);
    for (int i = 0; i < n; i++)
        if (moves[i] == m)
            return true;
    return false;
}

// True when the move that last struck the other pharaoh at this ply does so
// here too: the siblings of a node whose side can win at once mostly leave
// that strike open, and trying it costs one shot where looking for a win
// costs the shots of every move touching the beam. A node with a winning
// move is won whichever it finds, so this only finds it sooner.
static inline bool wins_again(hard_context &cx, int ply, int side)
{
    hard_move m = cx.winning[ply];
    if (!m)
        return false;
    const beam_record &beam = beam_of(cx, ply, side);
    if (!hard_touches(m, beam.seen) || !is_legal(cx, m, side))
        return false;
    return hard_winner_of(hard_shot_after(cx.board, m, side, beam)) == side;
}

// Fills `set` with every move of `side` and the shot after it, for the
// node at `ply`. Only the moves that touch a cell of the present beam need
// a shot of their own; the others leave the beam as it is. The node's first
// move found those shots already when it looked for them: they come in the
// same order. Returns the index of a move whose shot strikes the other
// side's pharaoh, or -1.
static int moves_and_shots(hard_context &cx, int ply, int side, move_set &set)
{
    const beam_record &beam = beam_of(cx, ply, side);
    const hard_ply_beams &found = cx.beams[ply];
    bool known = found.touching_count >= 0;
    int next = 0;
    hard_shot now = beam.shot;
    int win = -1;
    set.count = 0;
    if (known) {
        // The first move found every move touching the beam with its shot,
        // and none of them wins, nor does the beam as it stands.
        each_cell(cx.board.men[side], [&](int cell) {
            hard_move moves[10];
            int n = (int)(hard_piece_moves(cx.board, cell, side, moves, false) - moves);
            listed_move *at = &set.at[set.count];
            set.count += n;
            if (!sets_meet(hard_near.reach[cell], beam.seen)) {
                for (int i = 0; i < n; i++)
                    at[i] = listed_move{moves[i], now, 0, false};
                return;
            }
            for (int i = 0; i < n; i++) {
                bool touched = hard_touches(moves[i], beam.seen);
                if (touched && hard_self_check && (next >= found.touching_count || found.touching[next] != moves[i])) {
                    fprintf(stderr, "the moves touching the beam are not the first move's\n");
                    abort();
                }
                at[i] = listed_move{moves[i], touched ? found.touching_shots[next++] : now, 0, touched};
            }
        });
        return -1;
    }
    // A piece with no cell of the beam within a step cannot touch it.
    each_cell(cx.board.men[side], [&](int cell) {
        if (win >= 0)
            return;
        bool near = sets_meet(hard_near.reach[cell], beam.seen);
        hard_move moves[10];
        int n = (int)(hard_piece_moves(cx.board, cell, side, moves, false) - moves);
        for (int i = 0; i < n; i++) {
            bool touched = near && hard_touches(moves[i], beam.seen);
            hard_shot s = now;
            if (touched && known) {
                if (hard_self_check && (next >= found.touching_count || found.touching[next] != moves[i])) {
                    fprintf(stderr, "the moves touching the beam are not the first move's\n");
                    abort();
                }
                s = found.touching_shots[next++];
            } else if (touched) {
                s = hard_shot_after(cx.board, moves[i], side, beam);
            }
            list_move(set, moves[i], s, touched);
            if (hard_winner_of(s) == side) {
                win = set.count - 1;
                cx.winning[ply] = moves[i];
                return;
            }
        }
    });
    return win;
}

// What a shot takes from the other side (positive) or from the mover's own
// (negative); 0 when it strikes nothing.
static inline int victim(int side, hard_shot s)
{
    if (!s.cell)
        return 0;
    int v = hard_worth[hard_kind(s.code)] + 1;
    return hard_side(s.code) == side ? -v : v;
}

// The moves the quiescence search may want: only a move that changes the
// beam can strike another piece than it strikes now, so only the pieces
// next to the beam are listed, with their moves that touch it. When the
// beam strikes an enemy piece as it stands, the first two moves that leave
// it alone are listed too: every such move takes that piece, and two stand
// for the rest. Returns the index of a winning move, or -1.
static int capture_moves(hard_context &cx, int ply, int side, move_set &set)
{
    const beam_record &beam = beam_of(cx, ply, side);
    hard_shot now = beam.shot;
    bool strikes = victim(side, now) > 0;
    int win = -1, untouched = 0;
    set.count = 0;
    each_cell(cx.board.men[side], [&](int cell) {
        bool near = sets_meet(hard_near.reach[cell], beam.seen);
        if (win >= 0 || (!near && (!strikes || untouched >= 2)))
            return;
        // Once the two moves that leave the beam alone are listed, only
        // the moves that touch it are wanted.
        bool all = strikes && untouched < 2;
        hard_move moves[10];
        int n = (int)((all ? hard_piece_moves(cx.board, cell, side, moves, false)
                           : hard_moves_touching(cx.board, cell, side, beam.seen, moves)) - moves);
        for (int i = 0; i < n && win < 0; i++) {
            if (!near || (all && !hard_touches(moves[i], beam.seen))) {
                if (strikes && untouched < 2) {
                    list_move(set, moves[i], now, false);
                    untouched++;
                    if (hard_winner_of(now) == side)
                        win = set.count - 1;
                }
                continue;
            }
            hard_shot s = hard_shot_after(cx.board, moves[i], side, beam);
            list_move(set, moves[i], s, true);
            if (hard_winner_of(s) == side) {
                win = set.count - 1;
                cx.winning[ply] = moves[i];
            }
        }
    });
    return win;
}

// Brings the move with the highest order from index n on to index n.
static inline void pick(move_set &set, int n)
{
    int best = n;
    for (int i = n + 1; i < set.count; i++)
        if (set.at[i].order > set.at[best].order)
            best = i;
    if (best != n) {
        listed_move m = set.at[n];
        set.at[n] = set.at[best];
        set.at[best] = m;
    }
}

// Puts the moves from index n on in decreasing order, moves of equal order
// keeping theirs: once the first few moves of a node have not cut it off,
// one pass of sorting is cheaper than picking every move again. Each move
// is sorted as one number, its order above its place reversed, so that no
// two are equal and a plain sort keeps equal orders in their places.
static void sort_rest(move_set &set, int n)
{
    int count = set.count - n;
    if (count < 2)
        return;
    int64_t keys[HARD_MAX_MOVES];
    for (int i = 0; i < count; i++)
        keys[i] = (int64_t)set.at[n + i].order * 65536 + (65535 - i);
    std::sort(keys, keys + count, [](int64_t a, int64_t b) { return a > b; });
    listed_move was[HARD_MAX_MOVES];
    memcpy(was, &set.at[n], count * sizeof was[0]);
    for (int i = 0; i < count; i++)
        set.at[n + i] = was[65535 - (int)(keys[i] & 65535)];
}

// Wins are stored relative to the node, so that a win found at one ply
// reads right when the position comes back at another.
static inline int to_table(int v, int ply)
{
    return v >= HARD_WON ? v + ply : v <= -HARD_WON ? v - ply : v;
}

// A value read from the table, made relative to the root again at this ply.
static inline int from_table(int v, int ply)
{
    return v >= HARD_WON ? v - ply : v <= -HARD_WON ? v + ply : v;
}

// Counts a position; true once the move's budget is spent.
static inline bool out_of_nodes(hard_context &cx)
{
    if (++cx.nodes >= cx.node_limit && cx.may_stop)
        cx.stopped = true;
    else if ((cx.nodes & 255) == 0 && cx.interrupt && cx.interrupt->load(std::memory_order_relaxed))
        cx.stopped = true;  // nobody wants the move any more
    return cx.stopped;
}

// How much of a position's value counts after `quiet` plies in which no
// piece was taken, in 256ths: all of it for a while, then less and less.
static int quiet_share(int quiet)
{
    if (quiet <= HARD_QUIET_FROM)
        return 256;
    if (quiet >= HARD_QUIET_TO)
        return HARD_QUIET_WORTH;
    return 256 - (256 - HARD_QUIET_WORTH) * (quiet - HARD_QUIET_FROM) / (HARD_QUIET_TO - HARD_QUIET_FROM);
}

// What a draw by repetition costs red after `quiet` plies without a take:
// HARD_REPETITION_COST while the game moves, a gain of HARD_QUIET_DRAW once
// it has long stood still.
static int quiet_draw_cost(int quiet)
{
    int share = quiet_share(quiet);
    return (HARD_REPETITION_COST * share - HARD_QUIET_DRAW * (256 - share)) / 256;
}

// The plies without a take that lead to the node at `ply`: the game's and
// the line's, or none once the side behind at the root (either side, when
// level) has lost a piece on the line.
static inline int quiet_at(hard_context &cx, int ply)
{
    const int32_t *m = cx.board.count.material;
    bool taken = cx.trailer ? m[cx.trailer] < cx.root_material[cx.trailer]
                            : m[RED] + m[BLUE] < cx.root_material[RED] + cx.root_material[BLUE];
    return taken ? 0 : cx.quiet_plies + ply;
}

// The calm value v of `side`'s position at `ply` as it counts in a quiet
// game: the material lead the side held at the root fades, and so does
// everything beside the material, but a piece lost since the root counts in
// full, so a side ahead never gives its pieces away to a standstill.
static inline int quiet_value_of(hard_context &cx, int ply, int side, int v)
{
    if (cx.quiet_plies + ply <= HARD_QUIET_FROM)
        return v;
    int share = quiet_share(quiet_at(cx, ply));
    if (share == 256)
        return v;
    int other = side == RED ? BLUE : RED;
    const int32_t *m = cx.board.count.material;
    int material = m[side] - m[other];
    int lead = cx.root_material[side] - cx.root_material[other];
    return material - lead * (256 - share) / 256 + (v - material) * share / 256;
}

// The filter bit of a key.
static inline void filter_bit(uint64_t key, int *word, uint64_t *bit)
{
    *word = (int)((key >> 6) & 15);
    *bit = 1ull << (key & 63);
}

// True when the position `key` at `ply` stood earlier on the line (two,
// four, ... plies before, with the same side to move) or in the game.
static inline bool seen_before(hard_context &cx, uint64_t key, int ply)
{
    for (int p = ply - 2; p >= 0; p -= 2)
        if (cx.line_keys[p] == key)
            return true;
    int word;
    uint64_t bit;
    filter_bit(key, &word, &bit);
    if (!(cx.game_filter[word] & bit))
        return false;
    for (int i = 0; i < cx.game_key_count; i++)
        if (cx.game_keys[i] == key)
            return true;
    return false;
}

// Stops the program when the threat scan and trying every move of the other
// side disagree on how many strike `side`'s pharaoh on `pharaoh`; only runs
// when the test suites switch hard_self_check on.
static void check_threats(hard_context &cx, int side, int pharaoh)
{
    int attacker = side == RED ? BLUE : RED;
    if (!pharaoh || hard_trace<false>(cx.board, attacker, nullptr).cell == pharaoh)
        return;
    hard_move list[HARD_MAX_MOVES];
    int n = hard_generate_inline(cx.board, attacker, list, false), tried = 0;
    for (int i = 0; i < n; i++) {
        hard_play_inline<false>(cx.board, list[i]);
        tried += hard_trace<false>(cx.board, attacker, nullptr).cell == pharaoh;
        hard_unplay_inline<false>(cx.board, list[i]);
    }
    if (hard_threats(cx.board, attacker, pharaoh, HARD_MAX_MOVES) == tried)
        return;
    fprintf(stderr, "the threat scan found %d strikes where trying every move finds %d\n",
            hard_threats(cx.board, attacker, pharaoh, HARD_MAX_MOVES), tried);
    abort();
}

// True when move m (0: a pass) with the shot s after it changes a cell of `set`.
static inline bool changes_beam_cells(hard_move m, hard_shot s, const cell_set &set)
{
    return (m != 0 && hard_touches(m, set)) || (s.cell && set_has(set, s.cell));
}

// What the threats against `side`'s pharaoh on `pharaoh` cost, from the
// threat table when this move's search has already found them.
static inline int threat_cost(hard_context &cx, int ply, int side, int pharaoh)
{
    uint64_t key = cx.board.key ^ (side == BLUE ? HARD_BLUE_KEY : 0);
    threat_entry &e = cx.threats[key >> (64 - THREAT_TABLE_BITS)];
    if (e.key == key && e.generation == cx.generation)
        return e.cost;
    if (hard_self_check)
        check_threats(cx, side, pharaoh);
    int cost = 0;
    if (pharaoh && ply > 0) {
        // A sibling counted them on a board that differs from this one only
        // in the cells the two moves into them changed.
        hard_ply_beams &up = cx.beams[ply - 1];
        hard_threat_memo &memo = up.threats;
        if (memo.pharaoh == pharaoh && !changes_beam_cells(memo.move, memo.shot, memo.depends) &&
            !changes_beam_cells(up.move, up.shot, memo.depends)) {
            cost = memo.cost;
            if (hard_self_check &&
                cost != hard_threat_cost_on(cx.board, side, pharaoh, beam_of(cx, ply, side == RED ? BLUE : RED))) {
                fprintf(stderr, "the threats a sibling counted are not this position's\n");
                abort();
            }
        } else {
            const beam_record &beam = beam_of(cx, ply, side == RED ? BLUE : RED);
            if (beam.shot.cell == pharaoh) {
                cost = hard_threat_cost_noting(cx.board, side, pharaoh, beam, &memo.depends);
            } else {
                // The pharaoh's lines read only their own cells, so a
                // sibling's serve when the two moves changed none of them.
                if (up.lines_of != pharaoh || changes_beam_cells(up.lines_move, up.lines_shot, up.lines) ||
                    changes_beam_cells(up.move, up.shot, up.lines)) {
                    up.lines = hard_approaches(cx.board, pharaoh);
                    up.lines_move = up.move;
                    up.lines_shot = up.shot;
                    up.lines_of = (uint8_t)pharaoh;
                } else if (hard_self_check) {
                    cell_set fresh = hard_approaches(cx.board, pharaoh);
                    if (fresh.bits[0] != up.lines.bits[0] || fresh.bits[1] != up.lines.bits[1]) {
                        fprintf(stderr, "a sibling's approaches are not the pharaoh's\n");
                        abort();
                    }
                }
                cost = hard_threat_cost_along(cx.board, side, pharaoh, beam, up.lines, &memo.depends);
            }
            memo.move = up.move;
            memo.shot = up.shot;
            memo.cost = (int16_t)cost;
            memo.pharaoh = (uint8_t)pharaoh;
        }
    } else if (pharaoh) {
        cost = hard_threat_cost_on(cx.board, side, pharaoh, beam_of(cx, ply, side == RED ? BLUE : RED));
    }
    e.key = key;
    e.cost = (int16_t)cost;
    e.generation = cx.generation;
    return cost;
}

// The table entry of the position `key`, the side to move in the key.
static inline table_entry &entry_of(hard_context &cx, uint64_t key)
{
    return cx.table[key & (TABLE_SIZE - 1)];
}

// True when entry e is this move's entry for `key` and its value, read at
// `ply` into *s, settles a window from alpha to beta.
static inline bool settles(hard_context &cx, const table_entry &e, uint64_t key, int ply, int alpha, int beta, int *s)
{
    if (e.key != key || e.generation != cx.generation)
        return false;
    *s = from_table(e.score, ply);
    return e.bound == BOUND_EXACT || (e.bound == BOUND_LOWER && *s >= beta) ||
           (e.bound == BOUND_UPPER && *s <= alpha);
}

// Stores the value of a node with the depth it was searched to, and the
// bound the window from first_alpha to beta makes of it.
static inline void store(hard_context &cx, table_entry &e, uint64_t key, hard_move move, int v, int depth, int ply,
                         int first_alpha, int beta)
{
    e.key = key;
    e.move = move;
    e.score = (int16_t)to_table(v, ply);
    e.depth = (int8_t)depth;
    e.bound = v >= beta ? BOUND_LOWER : v > first_alpha ? BOUND_EXACT : BOUND_UPPER;
    e.generation = cx.generation;
}

static int quiet_value(hard_context &cx, int ply, int alpha, int beta, int side, int qply);

// The quiescence search of a position through the table: lines that reach
// the same position by other moves, at the horizon or after captures, find
// its quiet value there. Its entries have depth 0 and never take the place
// of this move's deeper ones, which hold a move to try first.
static int quiesce(hard_context &cx, int ply, int alpha, int beta, int side, int qply)
{
    if (out_of_nodes(cx))
        return 0;
    enter_node(cx, ply);
    uint64_t key = cx.board.key ^ (side == BLUE ? HARD_BLUE_KEY : 0);
    table_entry &e = entry_of(cx, key);
    int s;
    if (settles(cx, e, key, ply, alpha, beta, &s))
        return s;
    int v = quiet_value(cx, ply, alpha, beta, side, qply);
    if (!cx.stopped && (e.generation != cx.generation || e.depth == 0))
        store(cx, e, key, 0, v, 0, ply, alpha, beta);
    return v;
}

// The quiet value of a position: the evaluation when standing still is good
// enough, else the best of the moves whose shot strikes an enemy piece.
// Moves that leave the beam as it is all strike the same piece, so two of
// them stand for the rest. A capture leaves fewer pieces than any earlier
// position had, so no position here repeats one.
static int quiet_value(hard_context &cx, int ply, int alpha, int beta, int side, int qply)
{
    // The threats against the pharaoh cost the most to find; they are
    // looked for only when they can decide whether standing still will do.
    int pharaoh;
    int stand = quiet_value_of(cx, ply, side, hard_calm_value(cx.board, side, &pharaoh));
    if (stand - HARD_MAX_THREAT_COST >= beta)
        return stand - HARD_MAX_THREAT_COST;
    if (stand > alpha)
        stand -= threat_cost(cx, ply, side, pharaoh);
    if (stand >= beta || qply >= QUIESCE_PLIES || ply >= MAX_PLY - 1)
        return stand;
    move_set set;
    if (wins_again(cx, ply, side) || capture_moves(cx, ply, side, set) >= 0)
        return HARD_WIN - ply;
    if (stand > alpha)
        alpha = stand;
    int untouched = 0;
    for (int i = 0; i < set.count; i++) {
        listed_move &m = set.at[i];
        int v = victim(side, m.shot);
        bool keep = v > 0 && hard_kind(m.shot.code) != PHARAOH;
        if (keep && !m.touched)
            keep = untouched++ < 2;
        m.order = keep ? v : ORDER_SKIPPED;
    }
    int best = stand, other = side == RED ? BLUE : RED;
    for (int n = 0; n < set.count; n++) {
        pick(set, n);
        const listed_move &m = set.at[n];
        if (m.order == ORDER_SKIPPED)
            break;
        saved_counts saved;
        leave_by(cx, ply, m.move, m.shot);
        make(cx, m, saved);
        int v = -quiesce(cx, ply + 1, -beta, -alpha, other, qply + 1);
        unmake(cx, m, saved);
        if (cx.stopped)
            return 0;
        if (v > best) {
            best = v;
            if (v > alpha) {
                alpha = v;
                if (v >= beta)
                    break;
            }
        }
    }
    return best;
}

// Orders a node's moves: the table move, captures by what they take,
// killers, then quiet moves by history, and last the moves whose shot
// strikes one of the mover's own pieces. Moves that strike the mover's own
// pharaoh are never searched.
static void order_moves(hard_context &cx, move_set &set, int side, int ply, hard_move table_move)
{
    for (int i = 0; i < set.count; i++) {
        listed_move &l = set.at[i];
        hard_move m = l.move;
        int v = victim(side, l.shot);
        int32_t o;
        if (hard_winner_of(l.shot) != 0)
            o = ORDER_SKIPPED;  // a winning shot has already returned
        else if (m == table_move)
            o = ORDER_TABLE_MOVE;
        else if (v > 0)
            o = ORDER_CAPTURE + 16 * v;
        else if (v < 0)
            o = ORDER_OWN_LOSS + 16 * v;
        else if (m == cx.killers[ply][0])
            o = ORDER_KILLER;
        else if (m == cx.killers[ply][1])
            o = ORDER_SECOND_KILLER;
        else
            o = cx.history[side - 1][hard_from(m)][hard_move_kind(m)];
        l.order = o;
    }
}

// Remembers a quiet move that cut the search off.
static void reward(hard_context &cx, hard_move m, int side, int ply, int depth)
{
    if (cx.killers[ply][0] != m) {
        cx.killers[ply][1] = cx.killers[ply][0];
        cx.killers[ply][0] = m;
    }
    int32_t &h = cx.history[side - 1][hard_from(m)][hard_move_kind(m)];
    h += depth * depth;
    if (h > ORDER_HISTORY_LIMIT) {
        for (auto &bySide : cx.history)
            for (auto &byCell : bySide)
                for (int32_t &k : byCell)
                    k /= 2;
    }
}

static int search(hard_context &cx, int depth, int ply, int alpha, int beta, int side, bool pv);

// Stops the program when the touching moves taken from a sibling are not
// the ones this position has; only runs when the test suites switch
// hard_self_check on.
static void check_touching(hard_context &cx, int side, int ply, int count, bool win)
{
    const beam_record &beam = beam_of(cx, ply, side);
    const hard_ply_beams &here = cx.beams[ply];
    hard_move moves[HARD_MAX_MOVES];
    int n = 0;
    bool won = false, same = true;
    each_cell(cx.board.men[side], [&](int cell) {
        if (won || !sets_meet(hard_near.reach[cell], beam.seen))
            return;
        hard_move *end = hard_moves_touching(cx.board, cell, side, beam.seen, moves + n);
        for (; moves + n < end; n++) {
            hard_shot s = hard_shot_after(cx.board, moves[n], side, beam);
            if (n >= count || here.touching[n] != moves[n] || here.touching_shots[n].cell != s.cell ||
                here.touching_shots[n].code != s.code)
                same = false;
            won = won || hard_winner_of(s) == side;
        }
    });
    if (same && n == count && won == win)
        return;
    fprintf(stderr, "the touching moves taken from a sibling are not this position's\n");
    abort();
}

// Finds the moves of `side` touching the beam of the node at `ply`, with
// their shots, into the node's touching lists; *count and *win as first_move
// wants them (with *win set, the lists may stop short), *now the beam's own
// shot. Returns false when that shot strikes an enemy piece or a pharaoh,
// where the node lists every move instead. A sibling's moves are taken when
// its board differs only in cells they were not read from.
static bool touching_moves(hard_context &cx, int side, int ply, int *count, bool *win, hard_shot *now)
{
    hard_ply_beams &here = cx.beams[ply];
    hard_move *moves = here.touching;
    hard_shot *shots = here.touching_shots;
    hard_touch_memo *memo = ply > 0 ? &cx.beams[ply - 1].touch : nullptr;
    if (memo && memo->known && !changes_beam_cells(memo->move, memo->shot, memo->depends) &&
        !changes_beam_cells(cx.beams[ply - 1].move, cx.beams[ply - 1].shot, memo->depends)) {
        *now = memo->now;
        *count = memo->count;
        *win = memo->win;
        memcpy(moves, memo->moves, memo->count * sizeof moves[0]);
        memcpy(shots, memo->shots, memo->count * sizeof shots[0]);
        if (memo->win)
            cx.winning[ply] = memo->winner;
        if (hard_self_check)
            check_touching(cx, side, ply, *count, *win);
        return true;
    }
    // The move that won at this ply last is one shot, where finding the
    // moves is the shots of them all.
    if (wins_again(cx, ply, side)) {
        *count = 0;
        *win = true;
        return true;
    }
    const beam_record &beam = beam_of(cx, ply, side);
    *now = beam.shot;
    if (victim(side, *now) > 0 || hard_winner_of(*now) != 0)
        return false;
    // What the moves read: who stands around the beam, the squares their
    // steps can reach, and whatever their shots crossed.
    cell_set depends = hard_around(beam.seen), movers, on_beam;
    for (int w = 0; w < 2; w++) {
        movers.bits[w] = cx.board.men[side].bits[w] & depends.bits[w];
        on_beam.bits[w] = movers.bits[w] & beam.seen.bits[w];
    }
    // A piece on the beam lists every move, so every square around it
    // counts; one beside the beam only steps onto the beam's own cells.
    cell_set around_movers = hard_around(on_beam);
    depends.bits[0] |= around_movers.bits[0];
    depends.bits[1] |= around_movers.bits[1];
    int n = 0;
    bool won = false;
    hard_move winner = 0;
    each_cell(movers, [&](int cell) {
        if (won)
            return;
        hard_move *end = hard_moves_touching(cx.board, cell, side, beam.seen, moves + n);
        for (; moves + n < end; n++) {
            shots[n] = hard_shot_noting(cx.board, moves[n], side, beam, &depends);
            if (hard_winner_of(shots[n]) == side && !won) {
                won = true;
                winner = moves[n];
            }
        }
    });
    if (won)
        cx.winning[ply] = winner;
    *count = n;
    *win = won;
    if (memo) {
        memo->depends = depends;
        memo->move = cx.beams[ply - 1].move;
        memo->shot = cx.beams[ply - 1].shot;
        memo->now = *now;
        memo->win = won;
        memo->winner = winner;
        memo->count = n;
        memcpy(memo->moves, moves, n * sizeof moves[0]);
        memcpy(memo->shots, shots, n * sizeof shots[0]);
        memo->known = true;
    }
    return true;
}

// The move a node tries first, found without listing every move: when the
// beam as it stands strikes no enemy piece and no pharaoh, every capture
// and every win is a move that touches the beam, so those moves with their
// shots decide whether the table move, a capture or a killer comes first.
// Returns 1 with *first set, -1 when a move strikes the other pharaoh, and
// 0 when the node must list every move to know.
static int first_move(hard_context &cx, int side, int ply, hard_move table_move, listed_move *first)
{
    hard_ply_beams &here = cx.beams[ply];
    hard_move *moves = here.touching;
    hard_shot *shots = here.touching_shots;
    int count = 0;
    bool win = false;
    hard_shot now;
    if (!touching_moves(cx, side, ply, &count, &win, &now))
        return 0;
    if (win)
        return -1;
    here.touching_count = count;  // for the node's whole list, if it needs one
    // A move with its shot: its own when it touches the beam, else the beam's.
    auto listed = [&](hard_move m, int32_t order) {
        for (int i = 0; i < count; i++)
            if (moves[i] == m)
                return listed_move{m, shots[i], order, true};
        return listed_move{m, now, order, false};
    };
    if (table_move && is_legal(cx, table_move, side)) {
        *first = listed(table_move, ORDER_TABLE_MOVE);
        return hard_winner_of(first->shot) == 0;
    }
    int best = -1, best_v = 0;
    for (int i = 0; i < count; i++) {
        int v = victim(side, shots[i]);
        if (v > best_v && hard_winner_of(shots[i]) == 0) {
            best = i;
            best_v = v;
        }
    }
    if (best >= 0) {
        *first = listed_move{moves[best], shots[best], ORDER_CAPTURE + 16 * best_v, true};
        return 1;
    }
    for (int k = 0; k < 2; k++) {
        hard_move m = cx.killers[ply][k];
        if (!m || !is_legal(cx, m, side))
            continue;
        *first = listed(m, k == 0 ? ORDER_KILLER : ORDER_SECOND_KILLER);
        // a killer that now strikes one of the mover's own pieces is ordered
        // with its losses: the node lists them all
        return victim(side, first->shot) == 0 && hard_winner_of(first->shot) == 0;
    }
    return 0;
}

// True when a score is a win or a loss the search has seen.
static inline bool decided(int v)
{
    return v >= HARD_WON || v <= -HARD_WON;
}

// The value of a pass by the side to move, searched NULL_MOVE_CUT plies
// shallower with the window just below beta; at beta or above when the
// other side, moving twice, still cannot bring it below beta. A pass never
// follows a pass.
static int pass_value(hard_context &cx, int depth, int ply, int beta, int side)
{
    cx.passed = true;
    leave_by(cx, ply, 0, hard_shot{0, 0});
    int v = -search(cx, depth - 1 - NULL_MOVE_CUT, ply + 1, -beta, -beta + 1, side == RED ? BLUE : RED, false);
    cx.passed = false;
    return v;
}

// One node of the principal variation search, `side` to move, from its
// point of view. `pv` is false for the null windows that only test a bound.
static int search(hard_context &cx, int depth, int ply, int alpha, int beta, int side, bool pv)
{
    bool after_pass = cx.passed;
    cx.passed = false;
    // Step 1: a position seen before is a draw, which the computer (red)
    // takes only when it is clearly behind or the game has long stood
    // still; at the horizon only the moves that strike go on.
    uint64_t key = cx.board.key ^ (side == BLUE ? HARD_BLUE_KEY : 0);
    if (seen_before(cx, key, ply)) {
        int cost = quiet_draw_cost(quiet_at(cx, ply));
        return side == RED ? -cost : cost;
    }
    cx.line_keys[ply] = key;
    enter_node(cx, ply);
    if (depth <= 0 || ply >= MAX_PLY - 1)
        return quiesce(cx, ply, alpha, beta, side, 0);
    if (out_of_nodes(cx))
        return 0;

    // Step 2: the table, for its move and perhaps its value.
    table_entry &e = entry_of(cx, key);
    hard_move table_move = 0;
    if (e.key == key && e.generation == cx.generation) {
        table_move = e.move;
        int s;
        if (!pv && e.depth >= depth && settles(cx, e, key, ply, alpha, beta, &s))
            return s;
    }

    // Step 3: what standing still is worth. A side whose pharaoh the other
    // can strike with one move has few answers, and they are searched a ply
    // deeper (within twice the iteration's depth); a side that nothing
    // threatens and that stands at beta already tries a pass first.
    int pharaoh;
    int stand = quiet_value_of(cx, ply, side, hard_calm_value(cx.board, side, &pharaoh));
    int threat = threat_cost(cx, ply, side, pharaoh);
    stand -= threat;
    if (threat > 0 && ply < 2 * cx.iteration)
        depth++;
    if (!pv && threat == 0 && !after_pass && depth >= NULL_MOVE_FROM_DEPTH && stand >= beta &&
        !decided(beta)) {
        int v = pass_value(cx, depth, ply, beta, side);
        if (cx.stopped)
            return 0;
        if (v >= beta)
            return decided(v) ? beta : v;
    }

    // Step 4: the first move, from the moves that touch the beam when they
    // hold every capture; else every move with its shot. Striking the
    // other pharaoh wins now.
    move_set set;
    set.count = 0;
    listed_move first;
    int found = first_move(cx, side, ply, table_move, &first);
    if (found < 0)
        return HARD_WIN - ply;
    bool listed = found == 0;
    if (listed) {
        if (moves_and_shots(cx, ply, side, set) >= 0)
            return HARD_WIN - ply;
        order_moves(cx, set, side, ply, table_move);
    }

    // Step 5: the first move with the whole window, the others with a null
    // window, late quiet ones a ply shallower, searched again when they beat
    // it. A node that found its first move alone lists the rest only when
    // that move does not cut it off.
    int other = side == RED ? BLUE : RED;
    int best = -(HARD_WIN - ply), first_alpha = alpha, searched = 0;
    hard_move best_move = 0;
    for (int n = 0;; n++) {
        if (n == 1 && !listed) {
            moves_and_shots(cx, ply, side, set);  // no move wins: the touching moves hold every win
            order_moves(cx, set, side, ply, table_move);
            pick(set, 0);  // the first move again
            listed = true;
            if (hard_self_check && (set.at[0].move != first.move || set.at[0].order != first.order)) {
                fprintf(stderr, "the first move found alone is not the first of the list\n");
                abort();
            }
        }
        if (listed && n >= set.count)
            break;
        if (listed && n < PICKED_MOVES)
            pick(set, n);
        else if (listed && n == PICKED_MOVES)
            sort_rest(set, n);
        const listed_move &m = listed ? set.at[n] : first;
        if (m.order == ORDER_SKIPPED)
            break;
        saved_counts saved;
        leave_by(cx, ply, m.move, m.shot);
        make(cx, m, saved);
        int v;
        if (searched == 0) {
            v = -search(cx, depth - 1, ply + 1, -beta, -alpha, other, pv);
        } else {
            int r = reduction(depth, searched, m);
            bool late = r > 0;
            v = -search(cx, depth - 1 - r, ply + 1, -alpha - 1, -alpha, other, false);
            if (!cx.stopped && v > alpha && late)
                v = -search(cx, depth - 1, ply + 1, -alpha - 1, -alpha, other, false);
            if (!cx.stopped && pv && v > alpha && v < beta)
                v = -search(cx, depth - 1, ply + 1, -beta, -alpha, other, true);
        }
        unmake(cx, m, saved);
        if (cx.stopped)
            return 0;
        searched++;
        if (v > best) {
            best = v;
            best_move = m.move;
            if (v > alpha) {
                alpha = v;
                if (v >= beta) {
                    if (!m.shot.cell)
                        reward(cx, m.move, side, ply, depth);
                    break;
                }
            }
        }
    }

    // Step 6: what was learnt goes into the table.
    store(cx, e, key, best_move, best, depth, ply, first_alpha, beta);
    return best;
}

// Forgets everything one move's search learns, so that the next move depends
// on its own position only: the table's entries by a new generation (the
// table is cleared only when the tag comes round again), killers and
// history by clearing. Changes generation, table, killers and history.
static void forget(hard_context &cx)
{
    if (++cx.generation == 0) {
        memset(cx.table, 0, sizeof cx.table);
        memset(cx.threats, 0, sizeof cx.threats);
        cx.generation = 1;
    }
    memset(cx.killers, 0, sizeof cx.killers);
    memset(cx.winning, 0, sizeof cx.winning);
    memset(cx.history, 0, sizeof cx.history);
}

// Forgets the game's earlier positions in context cx: its next move is
// searched as if its position began the game. Changes its game keys and
// their filter.
void hard_forget_game(hard_context &cx)
{
    cx.game_key_count = 0;
    memset(cx.game_filter, 0, sizeof cx.game_filter);
}

// Adds a position of the game before the next move of context cx by its
// key, as hard_key_of gives it; a position the search meets again is a
// draw. Beyond HARD_GAME_POSITIONS the oldest are kept and the rest dropped.
void hard_add_game_key(hard_context &cx, uint64_t key)
{
    if (cx.game_key_count >= HARD_GAME_POSITIONS)
        return;
    cx.game_keys[cx.game_key_count++] = key;
    int word;
    uint64_t bit;
    filter_bit(key, &word, &bit);
    cx.game_filter[word] |= bit;
}

// What one root iteration learnt of each root move: its value when it lies
// within VARIETY_MARGIN of the best, else BELOW_MARGIN.
#define BELOW_MARGIN (-2 * HARD_WIN)

// The value below which a root move is no choice for the seed, when `best`
// is the best so far. A decided game leaves no margin.
static inline int margin_floor(hard_context &cx, int best)
{
    return best >= HARD_WON || best <= -HARD_WON ? best : best - cx.variety_margin;
}

// One iteration at the root: every root move searched `depth` plies deep,
// the best so far first. Each move is first tested against the margin below
// the best with a null window, and searched again with a wide one when it
// passes, so that every move within the margin gets its exact value in
// values[]. Returns the index of the best move, or -1 when the budget ran
// out before the first move was searched.
static int search_root(hard_context &cx, move_set &root, int depth, int32_t *values)
{
    int beta = HARD_WIN + 1, best = -1, best_value = -HARD_WIN - 1;
    for (int n = 0; n < root.count; n++) {
        const listed_move &m = root.at[n];
        saved_counts saved;
        leave_by(cx, 0, m.move, m.shot);
        make(cx, m, saved);
        int v, low = n == 0 ? -HARD_WIN - 1 : margin_floor(cx, best_value);
        if (n == 0) {
            v = -search(cx, depth - 1, 1, -beta, -low, BLUE, true);
        } else {
            v = -search(cx, depth - 1, 1, -low - 1, -low, BLUE, false);
            if (!cx.stopped && v > low)
                v = -search(cx, depth - 1, 1, -beta, -low, BLUE, true);
        }
        unmake(cx, m, saved);
        if (cx.stopped)
            break;
        values[n] = v > low ? v : BELOW_MARGIN;
        if (v > best_value) {
            best_value = v;
            best = n;
        }
    }
    return best;
}

// Scrambles the seed, so that neighbouring seeds choose unlike moves.
static inline uint64_t scramble(unsigned seed)
{
    return splitmix((uint64_t)seed * 0x2545f4914f6cdd1dull);
}

// The root move the seed chooses among those whose values lie within the
// margin of the best one's; root.at[0] holds the best, and is the choice
// when there is no margin. Sets root_choices.
static int seeded_choice(hard_context &cx, const move_set &root, const int32_t *values, int best_value, unsigned seed)
{
    cx.root_choices = 1;
    if (cx.variety_margin == 0)
        return 0;
    int low = margin_floor(cx, best_value), count = 0;
    int choices[HARD_MAX_MOVES];
    for (int n = 0; n < root.count; n++)
        if (values[n] != BELOW_MARGIN && values[n] >= low)
            choices[count++] = n;
    cx.root_choices = count > 0 ? count : 1;
    return count > 0 ? choices[scramble(seed) % (uint64_t)count] : 0;
}

// Puts root move `best` first, with its value, the others keeping their order.
static void lead_with(move_set &root, int32_t *values, int best)
{
    listed_move m = root.at[best];
    int32_t v = values[best];
    memmove(&root.at[1], &root.at[0], best * sizeof root.at[0]);
    memmove(&values[1], &values[0], best * sizeof values[0]);
    root.at[0] = m;
    values[0] = v;
}

// True while every piece of the table stands on the board: the opening,
// where the seed may vary the game.
static bool every_piece_stands(const piece_record *pieces)
{
    for (int i = 0; i < NUM_PIECES; i++)
        if (pieces[i].kind != 0 && pieces[i].x < 0)
            return false;
    return true;
}

// Chooses red's move for the position in `pieces` within `budget` positions
// with context cx and writes it to `out` (NO_MOVE in every field when red
// has no move); in the opening the seed chooses among the moves nearly as
// good as the best, and a position of the game added with hard_add_game_key
// counts as a draw; after cx.quiet_plies plies without a take (set by the
// caller), a lead that takes nothing fades and a draw becomes welcome.
// Reads and writes cx alone: leaves its board as built from the pieces, and
// its root_score, root_depth, root_finished and root_choices saying what it
// found.
search_move *hard_choose(hard_context &cx, search_move *out, const piece_record *pieces,
                         int64_t budget, unsigned seed)
{
    // Step 1: a fresh board and nothing remembered from earlier moves.
    hard_build(cx.board, pieces);
    forget(cx);
    cx.variety_margin = cx.exact_margin > 0           ? cx.exact_margin
                        : every_piece_stands(pieces) ? VARIETY_MARGIN
                                                     : 0;
    memcpy(cx.root_material, cx.board.count.material, sizeof cx.root_material);
    int lead = cx.root_material[RED] - cx.root_material[BLUE];
    cx.trailer = lead > 0 ? BLUE : lead < 0 ? RED : 0;
    cx.stopped = false;
    cx.may_stop = false;
    cx.node_limit = cx.nodes + budget;
    cx.root_depth = 0;
    cx.root_finished = 0;
    cx.root_choices = 1;
    cx.line_keys[0] = cx.board.key;

    // Step 2: red's moves; none, a win at once, or only losing ones decide.
    move_set &root = cx.root;
    enter_node(cx, 0);
    int win = moves_and_shots(cx, 0, RED, root);
    if (root.count == 0) {
        *out = search_move{NO_MOVE, NO_MOVE, NO_MOVE, NO_MOVE};
        cx.root_score = -HARD_WIN;
        return out;
    }
    if (win >= 0) {
        *out = hard_to_search_move(cx.board, root.at[win].move);
        cx.root_score = HARD_WIN;
        return out;
    }
    order_moves(cx, root, RED, 0, 0);
    int kept = 0;
    for (int n = 0; n < root.count; n++) {
        pick(root, n);
        if (root.at[n].order != ORDER_SKIPPED)
            kept = n + 1;
    }
    if (kept == 0) {
        *out = hard_to_search_move(cx.board, root.at[0].move);
        cx.root_score = -HARD_WIN;
        return out;
    }
    root.count = kept;

    // Step 3: deeper and deeper until the budget is spent or the game is
    // decided; the best move of each iteration leads the next.
    int32_t *values = cx.values, *finished = cx.finished;
    int best_score = 0;
    bool overtaken = false;  // the unfinished iteration found a better move
    for (int depth = 1; depth <= MAX_DEPTH; depth++) {
        cx.iteration = depth;
        int best = search_root(cx, root, depth, values);
        if (cx.stopped) {
            // An unfinished iteration counts only when another move beat
            // the best of the last one; then that move is played.
            if (best > 0) {
                best_score = values[best];
                lead_with(root, values, best);
                overtaken = true;
            }
            break;
        }
        best_score = values[best];
        lead_with(root, values, best);
        memcpy(finished, values, root.count * sizeof values[0]);
        cx.root_depth = depth;
        cx.root_finished = cx.nodes - (cx.node_limit - budget);
        cx.may_stop = true;
        if (best_score >= HARD_WON || best_score <= -HARD_WON)
            break;
    }

    // Step 4: the seed's choice among the best moves, in the normal level's terms.
    int chosen = overtaken ? 0 : seeded_choice(cx, root, finished, best_score, seed);
    cx.root_score = best_score;
    *out = hard_to_search_move(cx.board, root.at[chosen].move);
    return out;
}

// Chooses red's move with the shared context, as hard_choose does, and
// reports it in the shared globals: hard_cells and what is kept with it as
// built from the pieces, hard_nodes counting on, hard_root_score,
// hard_root_depth, hard_root_finished and hard_root_choices.
search_move *choose_hard_move(search_move *out, const piece_record *pieces, int64_t budget,
                              unsigned seed)
{
    hard_context &cx = hard_shared_context;
    int64_t before = cx.nodes;
    hard_choose(cx, out, pieces, budget, seed);
    hard_shared = cx.board;
    hard_nodes += cx.nodes - before;
    hard_root_score = cx.root_score;
    hard_root_depth = cx.root_depth;
    hard_root_finished = cx.root_finished;
    hard_root_choices = cx.root_choices;
    return out;
}

// Forgets the game's earlier positions in the shared context.
void hard_forget_game()
{
    hard_forget_game(hard_shared_context);
}

// Adds a position of the game before this move to the shared context, as
// the search sees it (red is the computer), with `side` to move. Changes
// hard_cells (every move's search builds its own board).
void hard_add_game_position(const piece_record *pieces, int side)
{
    hard_add_game_key(hard_position_key(pieces, side));
}

// Adds a position of the game by its key to the shared context.
void hard_add_game_key(uint64_t key)
{
    hard_add_game_key(hard_shared_context, key);
}
