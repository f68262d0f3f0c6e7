// Red's move at the level the player chose: the normal level is the
// four-ply search with its random amounts, the hard level the deeper search
// with a fixed budget of positions.
#include "search/level.h"

#include "search/easy_search.h"
#include "search/hard_search.h"
#include "search/search.h"

// Chooses red's move for `pieces` at `level` and writes it to `out`. Any
// level that is not LEVEL_HARD or LEVEL_EASY plays as LEVEL_NORMAL.
search_move *choose_move_at_level(search_move *out, const piece_record *pieces, int level)
{
    if (level == LEVEL_HARD)
        return choose_hard_move(out, pieces, HARD_NODE_BUDGET);
    if (level == LEVEL_EASY)
        return choose_easy_move(out, pieces);
    return choose_move(out, pieces);
}
