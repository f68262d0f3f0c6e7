// The computer's search: four plies of alpha-beta on the search board,
// scored by material plus a random amount at every leaf.
#include "search/search.h"

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "search/movegen.h"
#include "search/search_laser.h"
#include "search/search_ops.h"

#define WIN 999999            // a struck pharaoh; also the root's window
#define ROOT_START (-1000000) // below every value a move can get
#define ANUBIS_VALUE 25000
#define PYRAMID_VALUE 75000
#define EDGE_BONUS 5000       // once, for a pyramid in the side's own edge column
#define ROOT_DEPTH 3          // plies below each root move
#define ROOT_KILLERS 4        // the root's depth index: nothing is stored there

int64_t search_nodes;
int32_t search_root_score;
int search_self_check;

// The game seeds each computer move with the clock, so two moves in the same
// second search alike.
static unsigned seed_from_clock()
{
    return (unsigned)time(NULL);
}
unsigned (*search_seed_source)() = seed_from_clock;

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
            if (c >= 6 && c <= 9) {
                score += ANUBIS_VALUE;
            } else if (c >= 10 && c <= 13) {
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

// A leaf: its random amount, drawn first, plus the material. Counted as a
// node like every other call of alpha_beta.
static inline int leaf_value(const int32_t *grid)
{
    search_nodes++;
    int noise = eval_noise();
    if (search_self_check)
        check_counters(grid, "at a leaf");
    return noise + counted_balance();
}

// One node of the search, on counters that match the grid. The level above
// the leaves scores them in place rather than calling itself once more.
static int search_node(int32_t *grid, int alpha, int beta, int depth, int side)
{
    // Step 1: a leaf.
    if (depth == 0)
        return leaf_value(grid);
    search_nodes++;

    // Step 2: this level's own moves and laser record.
    search_move list[MOVE_LIST_SIZE];
    laser_hit hit = {0, 0, 0, 0};
    generate_moves(grid, list, side, depth);

    // Step 3: the value starts at the bound of the side to move.
    bool red = side == RED;
    int v = red ? alpha : beta;

    // Step 4: every move in order, cutting off as soon as the window closes.
    for (const search_move *m = list; m->row != NO_MOVE; m++) {
        if (do_move(grid, m->row, m->col, m->code, m->kind)) {
            hit.code = 0;
            fire_search_laser(grid, side, &hit);
            int h = hit.code;
            if (red) {
                if (h == 3)
                    v = v > WIN ? v : WIN;
                else if (h == -3)
                    v = v > -WIN ? v : -WIN;
                else if (h >= 0) {
                    int s = depth == 1 ? leaf_value(grid) : search_node(grid, v, beta, depth - 1, BLUE);
                    v = v > s ? v : s;
                }
            } else {
                if (h == 3)
                    v = v < WIN ? v : WIN;
                else if (h == -3)
                    v = v < -WIN ? v : -WIN;
                else if (h <= 0) {
                    int s = depth == 1 ? leaf_value(grid) : search_node(grid, alpha, v, depth - 1, RED);
                    v = v < s ? v : s;
                }
            }
            undo_move(grid, m->row, m->col, m->code, m->kind, hit.row, hit.col, hit.code,
                      hit.struck);
            if (search_self_check)
                check_counters(grid, "after unmake_move");
        }
        if (red ? v >= beta : v <= alpha) {
            store_killer(m->row, m->col, m->code, m->kind, depth);
            return v;
        }
    }
    // Step 5: no move closed the window.
    return v;
}

// The score of a position from red's side, searched `depth` plies deep with
// `side` to move. Counts every call, leaves included, in search_nodes.
int alpha_beta(int32_t *grid, int alpha, int beta, int depth, int side)
{
    recount_material(grid);
    return search_node(grid, alpha, beta, depth, side);
}

// Chooses red's move for the position in `pieces` and writes it to `out`;
// NO_MOVE in every field when red has no move at all. Leaves the search
// board as built, and the root's best value in search_root_score.
search_move *choose_move(search_move *out, const piece_record *pieces)
{
    // Steps 1-3: a fresh board, the random amounts seeded, no killers.
    build_search_board(pieces);
    srand(search_seed_source());
    reset_killers();
    search_root_score = ROOT_START;

    // Step 4: red's moves.
    search_move list[MOVE_LIST_SIZE];
    generate_moves(game_board, list, RED, ROOT_KILLERS);

    // Step 5: nothing to play.
    if (list[0].row == NO_MOVE) {
        *out = list[0];
        return out;
    }

    // Steps 6-7: every root move with the full window; only a strictly
    // better value replaces the best, so the earliest of equals wins.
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
        if (h == 3) {
            if (max < WIN) {
                max = WIN;
                best = i;
            }
        } else if (h == -3) {
            if (max < -WIN) {
                max = -WIN;
                best = i;
            }
        } else if (h >= 0) {
            int s = search_node(game_board, -WIN, WIN, ROOT_DEPTH, BLUE);
            if (s > max) {
                max = s;
                best = i;
            }
        }
        unmake_move(game_board, m.row, m.col, m.code, m.kind, hit.row, hit.col, hit.code,
                    hit.struck);
        if (search_self_check)
            check_counters(game_board, "after unmake_move");
    }

    // Step 8.
    search_root_score = max;
    *out = list[best];
    return out;
}
