// The computer's search: four plies of alpha-beta on the search board,
// scored by material plus a random amount at every leaf.
#include "search/globals.h"
#include "search/search.h"

#include <stdio.h>
#include <stdlib.h>

#include "search/movegen.h"
#include "search/search_laser.h"
#include "search/search_ops.h"
#include "search/search_random.h"

#define WIN 999999            // a struck pharaoh; also the root's window
#define ROOT_START (-1000000) // below every value a move can get
#define ANUBIS_VALUE 25000
#define PYRAMID_VALUE 75000
#define EDGE_BONUS 5000       // once, for a pyramid in the side's own edge column
#define ROOT_DEPTH 3          // plies below each root move
#define ROOT_KILLERS 4        // the root's depth index: nothing is stored there

// The material of one side on any grid: 25000 per anubis, 75000 per pyramid
// and 5000 once for a pyramid in its own edge column. Any side but blue is red.
int evaluate_side(const int32_t *grid, int side)
{
    int sign = side == BLUE ? 1 : -1;
    int edge_row = side == BLUE ? 10 : 1;
    int score = 0;
    bool edge = false;
    for (int row = 1; row <= 10; row++)
        for (int col = 1; col <= 8; col++) {
            int c = grid[10 * row + col] * sign;
            if (is_anubis_code(c)) {
                score += ANUBIS_VALUE;
            } else if (is_pyramid_code(c)) {
                score += PYRAMID_VALUE;
                if (row == edge_row)
                    edge = true;
            }
        }
    return score + (edge ? EDGE_BONUS : 0);
}

// Turns one value of rand() into the random part of a leaf score: a multiple
// of 10 from 0 to 40000.
int noise_from_rand(int r)
{
    return (int)((double)r * 4001.0 * (1.0 / 2147483648.0)) * 10;
}

// The random amount added to every leaf score.
int eval_noise()
{
    return noise_from_rand(rand());
}

// Red's material minus blue's from the counters the search keeps, the same
// value as evaluate_side(grid, 1) - evaluate_side(grid, 2).
static inline int counted_balance()
{
    return search_material.balance + (search_material.edge_pyramids[0] > 0 ? EDGE_BONUS : 0) -
           (search_material.edge_pyramids[1] > 0 ? EDGE_BONUS : 0);
}

// True when the counters hold what a recount of the grid gives, and so the
// balance that evaluate_side finds.
int search_counters_agree(const int32_t *grid)
{
    search_material_counts saved = search_material;
    recount_material(grid);
    search_material_counts real = search_material;
    search_material = saved;
    return saved.balance == real.balance &&
           saved.edge_pyramids[0] == real.edge_pyramids[0] &&
           saved.edge_pyramids[1] == real.edge_pyramids[1] &&
           counted_balance() == evaluate_side(grid, RED) - evaluate_side(grid, BLUE);
}

// Stops the program when the counters have drifted from the grid; only the
// test suites switch this on.
static void check_counters(const int32_t *grid, const char *where)
{
    if (!search_counters_agree(grid)) {
        search_material_counts kept = search_material;
        recount_material(grid);
        fprintf(stderr,
                "search material counters drifted %s: balance %d, edge pyramids %d/%d kept; "
                "%d, %d/%d on the grid\n",
                where, kept.balance, kept.edge_pyramids[0], kept.edge_pyramids[1],
                search_material.balance, search_material.edge_pyramids[0],
                search_material.edge_pyramids[1]);
        abort();
    }
}

// Where the random amounts come from: rand() itself, or the same sequence
// drawn inline (choose_move hands the inline state back to the library).
struct rand_draws {
    static inline int next() { return rand(); }
};
struct inline_draws {
    static inline int next() { return libc_random_next(search_random); }
};

// A leaf: its random amount, drawn first, plus the material. Counted as a
// node like every other call of alpha_beta. CHECK is search_self_check,
// fixed for the whole search so that the game's search never tests it.
template <class Draws, bool CHECK>
static inline int leaf_value(const int32_t *grid)
{
    search_nodes++;
    int noise = noise_from_rand(Draws::next());
    if (CHECK)
        check_counters(grid, "at a leaf");
    return noise + counted_balance();
}

// One node of the search, on counters that match the grid. The level above
// the leaves scores them in place rather than calling itself once more.
// The moves are those generate_moves lists, in its order, but each piece's
// moves are made only when the search gets to them: most nodes cut off
// after a few moves and never need the rest of the list.
template <class Draws, bool CHECK>
static int search_node(int32_t *grid, int alpha, int beta, int depth, int side)
{
    // Step 1: a leaf.
    if (depth == 0)
        return leaf_value<Draws, CHECK>(grid);
    search_nodes++;

    // Step 2: this level's laser record; its moves come as they are tried.
    laser_hit hit = {0, 0, 0, 0};

    // Step 3: the value starts at the bound of the side to move.
    bool red = side == RED;
    int v = red ? alpha : beta;

    // Step 4: every move in order, cutting off as soon as the window closes.
    // Returns true at a cut-off, with the move stored as a killer.
    auto tried = [&](int row, int col, int code, int kind) __attribute__((always_inline)) {
        int cell = 10 * row + col;
        if (do_listed_move(grid, cell, code, kind)) {
            hit.code = 0;
            fire_search_laser(grid, side, &hit);
            int h = hit.code;
            if (red) {
                if (h == CODE_PHARAOH)
                    v = v > WIN ? v : WIN;
                else if (h == -CODE_PHARAOH)
                    v = v > -WIN ? v : -WIN;
                else if (h >= 0) {
                    int s = depth == 1 ? leaf_value<Draws, CHECK>(grid)
                                       : search_node<Draws, CHECK>(grid, v, beta, depth - 1, BLUE);
                    v = v > s ? v : s;
                }
            } else {
                if (h == CODE_PHARAOH)
                    v = v < WIN ? v : WIN;
                else if (h == -CODE_PHARAOH)
                    v = v < -WIN ? v : -WIN;
                else if (h <= 0) {
                    int s = depth == 1 ? leaf_value<Draws, CHECK>(grid)
                                       : search_node<Draws, CHECK>(grid, alpha, v, depth - 1, RED);
                    v = v < s ? v : s;
                }
            }
            undo_listed_move(grid, cell, code, kind, hit);
            if (CHECK)
                check_counters(grid, "after unmake_move");
        }
        if (red ? v >= beta : v <= alpha) {
            store_killer(row, col, code, kind, depth);
            return true;
        }
        return false;
    };

    // Step 4a: the killers valid here, as generate_moves would list them.
    search_move killer[2];
    int killers = 0;
    for (int k = 0; k < 2; k++) {
        const search_move &m = k_moves[depth].slot[k];
        if (m.row != NO_MOVE && killer_is_valid(grid, m.row, m.col, m.code, m.kind))
            killer[killers++] = m;
    }
    for (int k = 0; k < killers; k++)
        if (tried(killer[k].row, killer[k].col, killer[k].code, killer[k].kind))
            return v;

    // Step 4b: the pieces of the side in the scan order, each with its moves
    // in the order of generate_moves; a step's target is read just before
    // the step is tried, from the grid as it is after every move is taken back.
    int sign = red ? -1 : 1;
    for (int row = 1; row <= 10; row++)
        for (int col = 1; col <= 8; col++) {
            int cell = 10 * row + col, code = grid[cell], m = code * sign;
            if (m <= CODE_EMPTY || m > CODE_LAST)
                continue;
            if (m == CODE_SPHYNX_COLUMN) {
                if (tried(row, col, code, COUNTERCLOCK))
                    return v;
                continue;
            }
            if (m == CODE_SPHYNX_ROW) {
                if (tried(row, col, code, CLOCKWISE))
                    return v;
                continue;
            }
            bool scarab = is_scarab_code(m);
            if (m != CODE_PHARAOH && tried(row, col, code, CLOCKWISE))
                return v;
            if (m >= CODE_ANUBIS && tried(row, col, code, COUNTERCLOCK))
                return v;
            for (int kind = 0; kind < 8; kind++) {
                int t = grid[cell + step_offset[kind]];
                if ((t == 0 || (scarab && exchangeable(t))) && tried(row, col, code, kind))
                    return v;
            }
        }
    // Step 5: no move closed the window.
    return v;
}

// The score of a position from red's side, searched `depth` plies deep with
// `side` to move. Counts every call, leaves included, in search_nodes. The
// random amounts are rand()'s.
int alpha_beta(int32_t *grid, int alpha, int beta, int depth, int side)
{
    recount_material(grid);
    return search_self_check ? search_node<rand_draws, true>(grid, alpha, beta, depth, side)
                             : search_node<rand_draws, false>(grid, alpha, beta, depth, side);
}

// The root's search of every red move, with the random amounts from Draws.
template <class Draws, bool CHECK>
static int root_search(const search_move *list)
{
    int best = 0, max = ROOT_START;
    laser_hit hit = {0, 0, 0, 0};
    for (int i = 0; list[i].row != NO_MOVE; i++) {
        const search_move &m = list[i];
        hit.code = 0;
        hit.struck = 0;
        if (!make_move(game_board, m.row, m.col, m.code, m.kind))
            continue;
        search_laser(game_board, RED, &hit);
        int h = hit.code;
        if (h == CODE_PHARAOH) {
            if (max < WIN) {
                max = WIN;
                best = i;
            }
        } else if (h == -CODE_PHARAOH) {
            if (max < -WIN) {
                max = -WIN;
                best = i;
            }
        } else if (h >= 0) {
            int s = search_node<Draws, CHECK>(game_board, -WIN, WIN, ROOT_DEPTH, BLUE);
            if (s > max) {
                max = s;
                best = i;
            }
        }
        unmake_move(game_board, m.row, m.col, m.code, m.kind, hit.row, hit.col, hit.code,
                    hit.struck);
        if (CHECK)
            check_counters(game_board, "after unmake_move");
    }
    search_root_score = max;
    return best;
}

// Chooses red's move for the position in `pieces` and writes it to `out`;
// NO_MOVE in every field when red has no move at all. The seed comes from
// search_seed_source(). Leaves the search board as built, and the root's
// best value in search_root_score.
search_move *choose_move(search_move *out, const piece_record *pieces)
{
    return choose_move_seeded(out, pieces, search_seed_source());
}

// choose_move with the random amounts seeded by `seed`.
search_move *choose_move_seeded(search_move *out, const piece_record *pieces, unsigned seed)
{
    // Steps 1-3: a fresh board, the random amounts seeded, no killers. The
    // amounts are drawn inline when that gives rand()'s own sequence; the
    // library is then left where rand() would have left it.
    build_search_board(pieces);
    bool inline_ok = inline_random_matches_rand();
    if (inline_ok)
        libc_random_seed(search_random, seed);
    else
        srand(seed);
    reset_killers();
    search_root_score = ROOT_START;

    // Step 4: red's moves.
    search_move list[MOVE_LIST_SIZE];
    generate_moves(game_board, list, RED, ROOT_KILLERS);

    // Step 5: nothing to play.
    if (list[0].row == NO_MOVE) {
        if (inline_ok)
            libc_random_hand_over(search_random);
        *out = list[0];
        return out;
    }

    // Steps 6-8: every root move with the full window; only a strictly
    // better value replaces the best, so the earliest of equals wins.
    int best = inline_ok ? (search_self_check ? root_search<inline_draws, true>(list)
                                              : root_search<inline_draws, false>(list))
                         : (search_self_check ? root_search<rand_draws, true>(list)
                                              : root_search<rand_draws, false>(list));
    if (inline_ok)
        libc_random_hand_over(search_random);
    *out = list[best];
    return out;
}
