// Playing a move of the search on the piece table, as the computer's turn
// does; kept apart from the drawing so that the tools can link it alone.
#include "search/play_move.h"

#include "rules/model.h"

// The command button whose kind is a move kind (the panel's buttons follow
// move_order, not the kinds); -1 for a kind that is not a move.
int button_for_kind(int kind)
{
    for (int b = 0; b < NUM_MOVE_KINDS; b++)
        if (move_order[b] == kind)
            return b;
    return -1;
}

// The piece standing on the square of a move of the search; -1 for NO_MOVE,
// a kind that is not a move, or an empty square.
int search_move_piece(const search_move *m)
{
    if (m->kind < 0 || m->kind >= NUM_MOVE_KINDS)
        return -1;
    return piece_at(square_x(m->row), square_y(m->col));
}

// Plays a move of the search on the piece table through the same operation
// as a human move, without consulting the panel; NO_MOVE plays nothing.
void play_search_move(const search_move *m)
{
    int i = search_move_piece(m);
    if (i >= 0)
        apply_move(i, m->kind);
}
