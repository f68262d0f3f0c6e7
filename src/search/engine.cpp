// The levels behind one call. The levels play red, so blue's move is found
// on the position turned half round and turned back; the normal and easy
// levels search the one search board of search/globals.h (one such search at
// a time), the deeper levels the context they are given.
#include "search/engine.h"

#include "search/easy_search.h"
#include "search/globals.h"
#include "search/hard_board.h"
#include "search/hard_search.h"
#include "search/level.h"
#include "search/search.h"
#include "search/turned.h"

#define NORMAL_WIN 999999         // the normal level's struck pharaoh
#define NORMAL_PYRAMID 75000      // and its pyramid
#define NORMAL_DEPTH 4            // red's move and three plies below it
#define EASY_DEPTH 2              // red's move and blue's answers

// The positions a deeper level searches for `level` when the caller sets
// no budget of its own; 0 for the levels that search to a fixed depth.
int64_t level_budget(int level)
{
    return level == LEVEL_HARD ? HARD_NODE_BUDGET : level == LEVEL_EXPERT ? EXPERT_NODE_BUDGET : 0;
}

// A normal or easy level's value (75000 a pyramid, 999999 a win) in
// hundredths of a pyramid.
static int32_t from_normal_units(int v)
{
    if (v >= NORMAL_WIN)
        return SEARCH_WIN;
    if (v <= -NORMAL_WIN)
        return SEARCH_LOSS;  // also the root's start: no move got a value
    return (int32_t)(v * 100LL / NORMAL_PYRAMID);
}

// A deeper level's value (100 a pyramid already) with its wins made one.
static int32_t from_hard_units(int v)
{
    return v >= HARD_WON ? SEARCH_WIN : v <= -HARD_WON ? SEARCH_LOSS : v;
}

// Red's move in `pieces` at `level`.
static search_result search_red(hard_context &cx, const piece_record *pieces, int level,
                                const uint64_t *earlier, int earlier_count, unsigned seed,
                                int64_t budget, int quiet_plies)
{
    search_result r;
    if (level == LEVEL_HARD || level == LEVEL_EXPERT) {
        hard_forget_game(cx);
        for (int i = 0; i < earlier_count; i++)
            hard_add_game_key(cx, earlier[i]);
        cx.quiet_plies = quiet_plies;
        int64_t before = cx.nodes;
        hard_choose(cx, &r.move, pieces, budget > 0 ? budget : level_budget(level), seed);
        r.score = from_hard_units(cx.root_score);
        r.depth = cx.root_depth;
        r.nodes = cx.nodes - before;
        return r;
    }
    int64_t before = search_nodes + easy_nodes;
    if (level == LEVEL_EASY)
        choose_easy_move_seeded(&r.move, pieces, seed);
    else
        choose_move_seeded(&r.move, pieces, seed);
    r.score = from_normal_units(search_root_score);
    r.depth = level == LEVEL_EASY ? EASY_DEPTH : NORMAL_DEPTH;
    r.nodes = search_nodes + easy_nodes - before;
    return r;
}

// The move `level` plays for the side to move in `pos` (pos.turn, red or
// blue), knowing the game's earlier positions by their keys (made with
// search_position_key for that side, oldest first; the deeper levels score
// one that comes back as a draw), seeded with `seed`, within `budget`
// positions for the deeper levels (0: the level's own; the other levels
// search to their fixed depth), and told that the last `quiet_plies` plies of
// the game took no piece (search_quiet_plies; the deeper levels then want to
// take one, or settle for a draw). Any other level plays as LEVEL_NORMAL. The
// deeper levels read and write cx alone; the normal and easy levels change
// the search board and the killers of search/globals.h and count on
// search_nodes and easy_nodes.
search_result search_position(hard_context &cx, const position &pos, int level,
                              const uint64_t *earlier, int earlier_count, unsigned seed,
                              int64_t budget, int quiet_plies)
{
    if (pos.turn != BLUE)
        return search_red(cx, pos.pieces, level, earlier, earlier_count, seed, budget, quiet_plies);
    piece_record turned[NUM_PIECES];
    for (int i = 0; i < NUM_PIECES; i++)
        turned[i] = pos.pieces[i];
    turn_pieces_round(turned);
    search_result r = search_red(cx, turned, level, earlier, earlier_count, seed, budget, quiet_plies);
    r.move = turned_back(r.move, pos.pieces);
    return r;
}

// The key of `pos` (pos.turn to move) as the deeper levels see it when they
// search for `searcher`: for blue, on the position turned round. Nothing
// shared changes.
uint64_t search_position_key(const position &pos, int searcher)
{
    if (searcher != BLUE)
        return hard_key_of(pos.pieces, pos.turn);
    piece_record turned[NUM_PIECES];
    for (int i = 0; i < NUM_PIECES; i++)
        turned[i] = pos.pieces[i];
    turn_pieces_round(turned);
    return hard_key_of(turned, pos.turn == RED ? BLUE : RED);
}

// How many pieces stand on the board.
int search_standing(const piece_record *pieces)
{
    int n = 0;
    for (int i = 0; i < NUM_PIECES; i++)
        n += pieces[i].kind != 0 && pieces[i].x >= 0;
    return n;
}

// The plies of a game since a piece was last taken, from the pieces that
// stood in each of its `count` earlier positions (search_standing, oldest
// first) and `now` in the present one.
int search_quiet_plies(const int *standing, int count, int now)
{
    int quiet = 0;
    while (quiet < count && standing[count - 1 - quiet] == now)
        quiet++;
    return quiet;
}
