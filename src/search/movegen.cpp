// Move generation for the search: the killers of the depth first, then every
// piece of the side in a fixed scan with its moves in a fixed order.
#include "search/globals.h"
#include "search/movegen.h"

#include "search/search_ops.h"

// Appends one move to a list and returns the next free entry.
static inline search_move *push(search_move *at, int row, int col, int code, int kind)
{
    at->row = row;
    at->col = col;
    at->code = code;
    at->kind = kind;
    return at + 1;
}

// Appends the steps of a piece, in kind order, whose target is free (or, for
// a scarab, holds an anubis or pyramid). The forbidden squares are left to
// make_move.
static inline search_move *push_steps(const int32_t *grid, search_move *at, int row,
                                      int col, int code, bool scarab)
{
    int s = 10 * row + col;
    for (int kind = 0; kind < 8; kind++) {
        int t = grid[s + step_offset[kind]];
        if (t == 0 || (scarab && exchangeable(t)))
            at = push(at, row, col, code, kind);
    }
    return at;
}

// Appends the moves of every piece of one side (RED or BLUE, fixed at
// compile time so the scan tests one sign), by grid row and column.
template <int SIDE>
static search_move *push_pieces(const int32_t *grid, search_move *at)
{
    for (int row = 1; row <= 10; row++) {
        const int32_t *cells = grid + 10 * row;
        for (int col = 1; col <= 8; col++) {
            int code = cells[col];
            if (SIDE == RED ? code >= 0 : code <= 0)
                continue;
            int m = SIDE == RED ? -code : code;
            if (m == CODE_SPHYNX_COLUMN) {
                at = push(at, row, col, code, COUNTERCLOCK);
            } else if (m == CODE_SPHYNX_ROW) {
                at = push(at, row, col, code, CLOCKWISE);
            } else if (m == CODE_PHARAOH) {
                at = push_steps(grid, at, row, col, code, false);
            } else if (m <= CODE_SCARAB_RIGHT) {
                at = push(at, row, col, code, CLOCKWISE);
                at = push_steps(grid, at, row, col, code, true);
            } else if (m <= CODE_LAST) {
                at = push(at, row, col, code, CLOCKWISE);
                at = push(at, row, col, code, COUNTERCLOCK);
                at = push_steps(grid, at, row, col, code, false);
            }
        }
    }
    return at;
}

// Fills `list` with the moves of `side` for the search at depth index
// `depth`: the valid killers, then the pieces from board column 0 to 9 and,
// within a column, from the bottom row up. Ends it with a NO_MOVE entry.
// The list has room for MOVE_LIST_SIZE entries, which no position exceeds.
void generate_moves(const int32_t *grid, search_move *list, int side, int depth)
{
    search_move *at = list;
    for (int k = 0; k < 2; k++) {
        const search_move &m = k_moves[depth].slot[k];
        if (m.row != NO_MOVE && killer_is_valid(grid, m.row, m.col, m.code, m.kind))
            *at++ = m;
    }
    if (side == RED)
        at = push_pieces<RED>(grid, at);
    else if (side == BLUE)
        at = push_pieces<BLUE>(grid, at);
    push(at, NO_MOVE, NO_MOVE, NO_MOVE, NO_MOVE);
}

// True when a remembered move still applies: its code stands on its cell,
// and it is a turn or a step onto a square the generator would also accept.
int killer_is_valid(const int32_t *grid, int row, int col, int code, int kind)
{
    int s = 10 * row + col;
    if (row < 0 || row > 11 || col < 0 || col > 9 || grid[s] != code)
        return 0;
    if (kind == CLOCKWISE || kind == COUNTERCLOCK)
        return 1;
    // A slot filled by hand may name a border cell; its step would read
    // outside the grid, and nothing lies there to step onto.
    bool inside = kind >= 0 && kind <= 7 && (unsigned)(s + step_offset[kind]) < GRID_CELLS;
    int t = inside ? neighbour_code(grid, kind, row, col) : BORDER;
    if (t == 0)
        return 1;
    int m = code < 0 ? -code : code;
    return is_scarab_code(m) && exchangeable(t);
}

// Remembers a move that cut the search off at `depth`, replacing the older
// of the two slots.
void store_killer(int row, int col, int code, int kind, int depth)
{
    int s = killer_move_index[depth];
    k_moves[depth].slot[s] = search_move{row, col, code, kind};
    killer_move_index[depth] = (s + 1) % 2;
}

// Empties every killer slot before a computer move; only the rows are
// cleared, since an empty slot is known by its row alone.
void reset_killers()
{
    for (int d = 0; d < KILLER_DEPTHS; d++) {
        k_moves[d].slot[0].row = NO_MOVE;
        k_moves[d].slot[1].row = NO_MOVE;
        killer_move_index[d] = 0;
    }
}
