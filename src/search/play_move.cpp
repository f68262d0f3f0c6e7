// Playing a move of the search on the piece table, as the computer's turn
// does; kept apart from the drawing so that the tools can link it alone.
#include "search/search.h"

#include "rules/moves.h"

// The command button whose kind is a move kind (the panel's numbering does
// not follow the kinds); -1 for a kind that is not a move.
int button_for_kind(int kind)
{
    static const int button_of_kind[10] = {1, 4, 6, 3, 2, 0, 7, 5, 9, 8};
    return (kind >= 0 && kind <= 9) ? button_of_kind[kind] : -1;
}

// Plays a move of the search on the piece table through the same operation
// as a human move, without consulting the panel; NO_MOVE plays nothing.
void play_search_move(const search_move *m)
{
    int b = button_for_kind(m->kind);
    if (b < 0)
        return;
    int i = piece_at(m->row - 1, 8 - m->col);
    if (i >= 0)
        apply_button(i, b);
}

