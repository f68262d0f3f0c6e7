// The easy level. It looks at red's move and, for each, only at whether
// one of blue's answers would strike red's pharaoh: so it strikes a pharaoh
// it can strike at once and never leaves its own open to a single move, but
// it neither sees a trap set one move further nor what else blue's answer
// would take; and every position it scores gets a random amount worth more
// than five pyramids, so it often gives material away. A beginner can beat it;
// it never plays a move the rules refuse.
#include "search/easy_search.h"

#include "search/globals.h"
#include "search/movegen.h"
#include "search/search.h"
#include "search/search_laser.h"
#include "search/search_random.h"

#define WIN 999999
#define ROOT_START (-1000000)
#define EASY_KILLERS 0  // no killers are stored, so the lists start with none

static libc_random easy_random;  // its own draws: rand() is left alone

// A random amount from 0 to 400000 in steps of 10.
static int easy_noise()
{
    return (int)((double)libc_random_next(easy_random) * EASY_NOISE_STEPS *
                 (1.0 / 2147483648.0)) * 10;
}

// The value of the position on game_board after red's move, blue to
// answer: -WIN when some answer of blue's strikes red's pharaoh, otherwise
// the material plus a random amount. What else blue could do is not looked
// at, so a piece left in the line of blue's laser is often lost.
static int after_red_move()
{
    search_move list[MOVE_LIST_SIZE];
    generate_moves(game_board, list, BLUE, EASY_KILLERS);
    bool exposed = false;
    for (int i = 0; !exposed && list[i].row != NO_MOVE; i++) {
        const search_move &m = list[i];
        if (!make_move(game_board, m.row, m.col, m.code, m.kind))
            continue;
        laser_hit hit = {0, 0, 0, 0};
        search_laser(game_board, BLUE, &hit);
        easy_nodes++;
        exposed = hit.code == -CODE_PHARAOH;
        unmake_move(game_board, m.row, m.col, m.code, m.kind, hit.row, hit.col, hit.code,
                    hit.struck);
    }
    if (exposed)
        return -WIN;
    return easy_noise() + evaluate_side(game_board, RED) - evaluate_side(game_board, BLUE);
}

// Chooses red's move for `pieces` at the easy level and writes it to `out`;
// NO_MOVE in every field when red has no move. The seed comes from
// search_seed_source(), as it does for the other levels. Leaves the search
// board as built.
search_move *choose_easy_move(search_move *out, const piece_record *pieces)
{
    return choose_easy_move_seeded(out, pieces, search_seed_source());
}

// choose_easy_move with its draws seeded by `seed`.
search_move *choose_easy_move_seeded(search_move *out, const piece_record *pieces, unsigned seed)
{
    // Step 1: a fresh board, the draws seeded, no killers.
    build_search_board(pieces);
    libc_random_seed(easy_random, seed);
    reset_killers();

    // Step 2: red's moves; nothing to play when there are none.
    search_move list[MOVE_LIST_SIZE];
    generate_moves(game_board, list, RED, EASY_KILLERS);
    *out = list[0];
    if (list[0].row == NO_MOVE)
        return out;

    // Step 3: every move, scored by blue's best answer; a move that strikes
    // blue's pharaoh wins outright, one that strikes a red piece gets no
    // value. The earliest of equal values is kept.
    int best = 0, max = ROOT_START;
    for (int i = 0; list[i].row != NO_MOVE; i++) {
        const search_move &m = list[i];
        if (!make_move(game_board, m.row, m.col, m.code, m.kind))
            continue;
        laser_hit hit = {0, 0, 0, 0};
        search_laser(game_board, RED, &hit);
        int s = hit.code == CODE_PHARAOH    ? WIN
                : hit.code == -CODE_PHARAOH ? -WIN
                : hit.code < 0              ? ROOT_START
                                            : after_red_move();
        unmake_move(game_board, m.row, m.col, m.code, m.kind, hit.row, hit.col, hit.code,
                    hit.struck);
        if (s > max) {
            max = s;
            best = i;
        }
    }
    search_root_score = max;
    *out = list[best];
    return out;
}
