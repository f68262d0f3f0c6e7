// Red's move at the level the player chose: the normal level is the
// four-ply search with its random amounts, the hard and expert levels the
// deeper search with a fixed budget of positions.
#include "search/globals.h"
#include "search/level.h"

#include "search/easy_search.h"
#include "search/hard_search.h"
#include "search/search.h"

// Chooses red's move for `pieces` at `level` and writes it to `out`. Any
// level that is not LEVEL_HARD, LEVEL_EXPERT or LEVEL_EASY plays as LEVEL_NORMAL. The
// deeper levels know the game's earlier positions given to
// hard_add_game_position, and take their seed from search_seed_source().
search_move *choose_move_at_level(search_move *out, const piece_record *pieces, int level)
{
    if (level == LEVEL_HARD)
        return choose_hard_move(out, pieces, HARD_NODE_BUDGET, search_seed_source());
    if (level == LEVEL_EXPERT)
        return choose_hard_move(out, pieces, EXPERT_NODE_BUDGET, search_seed_source());
    if (level == LEVEL_EASY)
        return choose_easy_move(out, pieces);
    return choose_move(out, pieces);
}

// True for the levels whose search takes long enough on a handheld that
// the screen should say the computer is thinking.
bool level_searches_long(int level)
{
    return level == LEVEL_HARD || level == LEVEL_EXPERT;
}
