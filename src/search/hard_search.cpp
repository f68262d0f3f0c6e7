// The hard level: iterative deepening principal variation search on the
// hard board, a transposition table keyed by Zobrist hashes, the table move,
// captures, killers and history first, and a quiescence search over the
// moves whose laser strikes a piece. It stops after a fixed number of
// positions, never on a clock, so a move depends only on the position.
#include "search/hard_search.h"

#include <string.h>

#include "search/hard_eval.h"
#include "search/hard_ops.h"
#include "search/movegen.h"

#define HARD_WIN 30000             // the side to move strikes the other pharaoh now
#define HARD_WON (HARD_WIN - 200)  // beyond this a score is a win the search has seen
#define MAX_PLY 96
#define MAX_DEPTH 40
#define QUIESCE_PLIES 8
#define TABLE_SIZE (1u << HARD_TABLE_BITS)

enum { BOUND_UPPER = 1, BOUND_LOWER = 2, BOUND_EXACT = 3 };

// One remembered position: its key, the best move found, and its value with
// the depth it was searched to and what kind of bound that value is.
struct table_entry {
    uint64_t key;
    hard_move move;
    int16_t score;
    int8_t depth;
    uint8_t bound;
};
static_assert(sizeof(table_entry) == 16, "16 bytes an entry");

static table_entry table[TABLE_SIZE];   // cleared at the start of every move
static hard_move killers[MAX_PLY][2];   // quiet moves that cut off, by ply
static int32_t history[2][GRID_CELLS][10];  // cut-offs by side, cell and kind

int64_t hard_nodes;
int32_t hard_root_score;
int32_t hard_root_depth;
static int64_t node_limit;  // hard_nodes at which this move's search ends
static bool may_stop;       // false until the first iteration is done
static bool stopped;        // the budget ran out: the iteration is abandoned

// A node's moves with the shot each one gets and its place in the order.
struct move_set {
    int count;
    hard_move move[HARD_MAX_MOVES];
    hard_shot shot[HARD_MAX_MOVES];
    uint8_t touched[HARD_MAX_MOVES];  // the move changes a cell of the beam
    int32_t order[HARD_MAX_MOVES];
};

// The order of a move that is not searched: one that strikes the mover's own
// pharaoh, and in the quiescence search one that strikes no enemy piece.
#define SKIPPED (-(1 << 30))

// Fills `set` with every move of `side` and the shot after it. Only the moves
// that touch a cell of the present beam need a shot of their own; the others
// leave the beam as it is. Returns the index of a move whose shot strikes the
// other side's pharaoh, or -1.
static int moves_and_shots(int side, move_set &set)
{
    beam_record beam;
    hard_shot now = hard_record(side, beam);
    set.count = hard_generate_inline(side, set.move, false);
    for (int i = 0; i < set.count; i++) {
        hard_move m = set.move[i];
        set.touched[i] = hard_touches(m, beam.seen);
        hard_shot s = set.touched[i] ? hard_shot_after(m, side, beam) : now;
        set.shot[i] = s;
        if (hard_winner_of(s) == side)
            return i;
    }
    return -1;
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

// Picks the move with the highest order from index n on and swaps it to n.
static inline void pick(move_set &set, int n)
{
    int best = n;
    for (int i = n + 1; i < set.count; i++)
        if (set.order[i] > set.order[best])
            best = i;
    if (best != n) {
        hard_move m = set.move[n];
        set.move[n] = set.move[best];
        set.move[best] = m;
        hard_shot s = set.shot[n];
        set.shot[n] = set.shot[best];
        set.shot[best] = s;
        uint8_t t = set.touched[n];
        set.touched[n] = set.touched[best];
        set.touched[best] = t;
        int32_t o = set.order[n];
        set.order[n] = set.order[best];
        set.order[best] = o;
    }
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
static inline bool out_of_nodes()
{
    if (++hard_nodes >= node_limit && may_stop)
        stopped = true;
    return stopped;
}

// The quiet value of a position: the evaluation when standing still is good
// enough, else the best of the moves whose shot strikes an enemy piece.
// Moves that leave the beam as it is all strike the same piece, so two of
// them stand for the rest.
static int quiesce(int ply, int alpha, int beta, int side, int qply)
{
    if (out_of_nodes())
        return 0;
    // The threats against the pharaoh cost the most to find; they are
    // looked for only when they can decide whether standing still will do.
    int pharaoh;
    int stand = hard_calm_value(side, &pharaoh);
    if (stand - HARD_MAX_THREAT_COST >= beta)
        return stand - HARD_MAX_THREAT_COST;
    if (stand > alpha)
        stand -= hard_threat_cost(side, pharaoh);
    if (stand >= beta || qply >= QUIESCE_PLIES || ply >= MAX_PLY - 1)
        return stand;
    move_set set;
    if (moves_and_shots(side, set) >= 0)
        return HARD_WIN - ply;
    if (stand > alpha)
        alpha = stand;
    int untouched = 0;
    for (int i = 0; i < set.count; i++) {
        int v = victim(side, set.shot[i]);
        bool keep = v > 0 && hard_kind(set.shot[i].code) != PHARAOH;
        if (keep && !set.touched[i])
            keep = untouched++ < 2;
        set.order[i] = keep ? v : SKIPPED;
    }
    int best = stand, other = side == RED ? BLUE : RED;
    for (int n = 0; n < set.count; n++) {
        pick(set, n);
        if (set.order[n] == SKIPPED)
            break;
        hard_play_inline(set.move[n]);
        hard_take(set.shot[n]);
        int v = -quiesce(ply + 1, -beta, -alpha, other, qply + 1);
        hard_put_back(set.shot[n]);
        hard_unplay_inline(set.move[n]);
        if (stopped)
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
static void order_moves(move_set &set, int side, int ply, hard_move table_move)
{
    for (int i = 0; i < set.count; i++) {
        hard_move m = set.move[i];
        hard_shot s = set.shot[i];
        int v = victim(side, s);
        int o;
        if (hard_winner_of(s) != 0)
            o = SKIPPED;  // a winning shot has already returned
        else if (m == table_move)
            o = 1 << 29;
        else if (v > 0)
            o = (1 << 26) + 16 * v;
        else if (v < 0)
            o = -(1 << 26) + 16 * v;
        else if (m == killers[ply][0])
            o = 1 << 25;
        else if (m == killers[ply][1])
            o = (1 << 25) - 1;
        else
            o = history[side - 1][hard_from(m)][hard_move_kind(m)];
        set.order[i] = o;
    }
}

// Remembers a quiet move that cut the search off.
static void reward(hard_move m, int side, int ply, int depth)
{
    if (killers[ply][0] != m) {
        killers[ply][1] = killers[ply][0];
        killers[ply][0] = m;
    }
    int32_t &h = history[side - 1][hard_from(m)][hard_move_kind(m)];
    h += depth * depth;
    if (h > (1 << 24)) {
        for (auto &bySide : history)
            for (auto &byCell : bySide)
                for (int32_t &k : byCell)
                    k /= 2;
    }
}

// One node of the principal variation search, `side` to move, from its
// point of view. `pv` is false for the null windows that only test a bound.
static int search(int depth, int ply, int alpha, int beta, int side, bool pv)
{
    // Step 1: at the horizon only the moves that strike go on.
    if (depth <= 0 || ply >= MAX_PLY - 1)
        return quiesce(ply, alpha, beta, side, 0);
    if (out_of_nodes())
        return 0;

    // Step 2: the table, for its move and perhaps its value.
    uint64_t key = hard_key ^ (side == BLUE ? HARD_BLUE_KEY : 0);
    table_entry &e = table[key & (TABLE_SIZE - 1)];
    hard_move table_move = 0;
    if (e.key == key) {
        table_move = e.move;
        int s = from_table(e.score, ply);
        if (!pv && e.depth >= depth &&
            (e.bound == BOUND_EXACT || (e.bound == BOUND_LOWER && s >= beta) ||
             (e.bound == BOUND_UPPER && s <= alpha)))
            return s;
    }

    // Step 3: the moves with their shots; striking the other pharaoh wins now.
    move_set set;
    if (moves_and_shots(side, set) >= 0)
        return HARD_WIN - ply;
    order_moves(set, side, ply, table_move);

    // Step 4: the first move with the whole window, the others with a null
    // window, late quiet ones a ply shallower, searched again when they beat it.
    int other = side == RED ? BLUE : RED;
    int best = -(HARD_WIN - ply), first_alpha = alpha, searched = 0;
    hard_move best_move = 0;
    for (int n = 0; n < set.count; n++) {
        pick(set, n);
        if (set.order[n] == SKIPPED)
            break;
        hard_move m = set.move[n];
        hard_shot s = set.shot[n];
        hard_play_inline(m);
        hard_take(s);
        int v;
        if (searched == 0) {
            v = -search(depth - 1, ply + 1, -beta, -alpha, other, pv);
        } else {
            bool late = depth >= 3 && searched >= 4 && !s.cell && set.order[n] < (1 << 25);
            int reduced = depth - 1 - (late ? 1 : 0);
            v = -search(reduced, ply + 1, -alpha - 1, -alpha, other, false);
            if (!stopped && v > alpha && late)
                v = -search(depth - 1, ply + 1, -alpha - 1, -alpha, other, false);
            if (!stopped && pv && v > alpha && v < beta)
                v = -search(depth - 1, ply + 1, -beta, -alpha, other, true);
        }
        hard_put_back(s);
        hard_unplay_inline(m);
        if (stopped)
            return 0;
        searched++;
        if (v > best) {
            best = v;
            best_move = m;
            if (v > alpha) {
                alpha = v;
                if (v >= beta) {
                    if (!s.cell)
                        reward(m, side, ply, depth);
                    break;
                }
            }
        }
    }

    // Step 5: what was learnt goes into the table.
    e.key = key;
    e.move = best_move;
    e.score = (int16_t)to_table(best, ply);
    e.depth = (int8_t)depth;
    e.bound = best >= beta ? BOUND_LOWER : best > first_alpha ? BOUND_EXACT : BOUND_UPPER;
    return best;
}

// Clears everything one move's search learns, so that the next move depends
// on its own position only. Changes table, killers and history.
static void forget()
{
    memset(table, 0, sizeof table);
    memset(killers, 0, sizeof killers);
    memset(history, 0, sizeof history);
}

// One iteration at the root: every root move searched `depth` plies deep,
// the best so far first. Returns the index of the best move, or -1 when the
// budget ran out before the first move was searched.
static int search_root(move_set &root, int depth, int *score)
{
    int alpha = -HARD_WIN - 1, beta = HARD_WIN + 1, best = -1;
    for (int n = 0; n < root.count; n++) {
        hard_move m = root.move[n];
        hard_shot s = root.shot[n];
        hard_play_inline(m);
        hard_take(s);
        int v;
        if (n == 0) {
            v = -search(depth - 1, 1, -beta, -alpha, BLUE, true);
        } else {
            v = -search(depth - 1, 1, -alpha - 1, -alpha, BLUE, false);
            if (!stopped && v > alpha)
                v = -search(depth - 1, 1, -beta, -alpha, BLUE, true);
        }
        hard_put_back(s);
        hard_unplay_inline(m);
        if (stopped)
            break;
        if (v > alpha) {
            alpha = v;
            best = n;
        }
    }
    *score = alpha;
    return best;
}

// Chooses red's move for the position in `pieces` within `budget` positions
// and writes it to `out` (NO_MOVE in every field when red has no move).
// Leaves hard_cells as built from the pieces; changes the table, killers,
// history, hard_nodes, hard_root_score and hard_root_depth.
search_move *choose_hard_move(search_move *out, const piece_record *pieces, int64_t budget)
{
    // Step 1: a fresh board and nothing remembered from earlier moves.
    hard_build(pieces);
    forget();
    stopped = false;
    may_stop = false;
    node_limit = hard_nodes + budget;
    hard_root_depth = 0;

    // Step 2: red's moves; none, a win at once, or only losing ones decide.
    static move_set root;
    int win = moves_and_shots(RED, root);
    if (root.count == 0) {
        *out = search_move{NO_MOVE, NO_MOVE, NO_MOVE, NO_MOVE};
        hard_root_score = -HARD_WIN;
        return out;
    }
    if (win >= 0) {
        *out = hard_to_search_move(root.move[win]);
        hard_root_score = HARD_WIN;
        return out;
    }
    order_moves(root, RED, 0, 0);
    int kept = 0;
    for (int n = 0; n < root.count; n++) {
        pick(root, n);
        if (root.order[n] != SKIPPED)
            kept = n + 1;
    }
    if (kept == 0) {
        *out = hard_to_search_move(root.move[0]);
        hard_root_score = -HARD_WIN;
        return out;
    }
    root.count = kept;

    // Step 3: deeper and deeper until the budget is spent or the game is
    // decided; the best move of each iteration leads the next.
    int best_score = 0;
    for (int depth = 1; depth <= MAX_DEPTH; depth++) {
        int score;
        int best = search_root(root, depth, &score);
        if (best >= 0) {
            best_score = score;
            hard_move m = root.move[best];
            hard_shot s = root.shot[best];
            memmove(&root.move[1], &root.move[0], best * sizeof root.move[0]);
            memmove(&root.shot[1], &root.shot[0], best * sizeof root.shot[0]);
            root.move[0] = m;
            root.shot[0] = s;
        }
        if (stopped)
            break;
        hard_root_depth = depth;
        may_stop = true;
        if (best_score >= HARD_WON || best_score <= -HARD_WON)
            break;
    }

    // Step 4: the move in the normal level's terms.
    hard_root_score = best_score;
    *out = hard_to_search_move(root.move[0]);
    return out;
}
