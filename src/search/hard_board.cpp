// The hard level's board: the piece table copied cell by cell with every
// piece whole, and the panel's moves and the game's laser on it.
#include "search/hard_board.h"

#include <string.h>

#include "search/globals.h"
#include "search/hard_ops.h"

// Pyramids are the mirrors every attack is built from; an anubis only shields.
const int hard_worth[8] = {0, 0, 0, 100, 0, 70, 0, 0};

// Copies the piece table into the board g, border first. A square shows
// the first piece of the table on it, as piece_at finds it; a slot with no
// kind leaves its square empty, as kind_at reads it. Sets its key, sets and
// tallies too.
void hard_build(hard_grid &g, const piece_record *pieces)
{
    bool seen[GRID_CELLS] = {};
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int row = cell / 10, col = cell % 10;
        g.cells[cell] = (row == 0 || row == 11 || col == 0 || col == 9) ? HARD_BORDER : 0;
    }
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        if (p.x < 0 || p.x > 9 || p.y < 0 || p.y > 7)
            continue;
        int cell = 10 * (p.x + 1) + (8 - p.y);
        if (seen[cell])
            continue;
        seen[cell] = true;
        bool known = p.kind >= SPHYNX && p.kind <= ANUBIS && p.facing >= UP && p.facing <= LEFT;
        // A piece of no side still stands in the beam's way, but nobody moves it.
        int side = (p.side == RED || p.side == BLUE) ? p.side : 0;
        if (known)
            g.cells[cell] = (uint8_t)hard_code(p.kind, side, p.facing);
    }
    for (cell_set &men : g.men)
        men = cell_set{{0, 0}};
    for (int cell = 0; cell < GRID_CELLS; cell++)
        if (g.cells[cell] != 0 && g.cells[cell] != HARD_BORDER)
            set_add(g.men[hard_side(g.cells[cell])], cell);
    g.key = hard_key_of_cells(g);
    g.count = hard_recount(g);
}

// Copies the piece table into the shared board.
void hard_build(const piece_record *pieces)
{
    hard_build(hard_shared, pieces);
}

// The tallies of the board g counted afresh, piece by piece.
hard_tally hard_recount(const hard_grid &g)
{
    hard_tally t{};
    cell_set empty = hard_empty_cells(g);
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int c = g.cells[cell];
        if (c == 0 || c == HARD_BORDER)
            continue;
        int side = hard_side(c), k = hard_kind(c);
        t.material[side] += hard_worth[k];
        if (k == PHARAOH)
            set_add(t.pharaohs[side], cell);
        if (side != 0 && (k == PYRAMID || k == SCARAB)) {
            set_add(t.mirrors[side], cell);
            for (int o : step_offset)
                t.mobility[side] += set_has(empty, cell + o);
        }
    }
    return t;
}

// The tallies of the shared board counted afresh.
hard_tally hard_recount()
{
    return hard_recount(hard_shared);
}

// True when the tallies of the board g are what a recount of its cells gives.
bool hard_tally_agrees(const hard_grid &g)
{
    hard_tally t = hard_recount(g);
    for (int s = 0; s < 4; s++)
        if (t.material[s] != g.count.material[s] || t.mobility[s] != g.count.mobility[s] ||
            memcmp(&t.mirrors[s], &g.count.mirrors[s], sizeof(cell_set)) != 0 ||
            memcmp(&t.pharaohs[s], &g.count.pharaohs[s], sizeof(cell_set)) != 0)
            return false;
    return true;
}

// True when the shared board's tallies agree with its cells.
bool hard_tally_agrees()
{
    return hard_tally_agrees(hard_shared);
}

// The key the search gives the position in `pieces` with `side` to move, as
// it keys the positions it meets, on a board of its own: nothing shared
// changes.
uint64_t hard_key_of(const piece_record *pieces, int side)
{
    hard_grid g;
    hard_build(g, pieces);
    return g.key ^ (side == BLUE ? HARD_BLUE_KEY : 0);
}

// The same key, found by building the shared board. Changes hard_cells and
// everything kept with it.
uint64_t hard_position_key(const piece_record *pieces, int side)
{
    hard_build(pieces);
    return hard_key ^ (side == BLUE ? HARD_BLUE_KEY : 0);
}

// True when the sets of the board g hold exactly the cells of each side's pieces.
bool hard_men_agree(const hard_grid &g)
{
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int c = g.cells[cell];
        for (int side = 0; side < 4; side++) {
            bool here = c != 0 && c != HARD_BORDER && hard_side(c) == side;
            if (set_has(g.men[side], cell) != here)
                return false;
        }
    }
    return true;
}

// True when the shared board's sets agree with its cells.
bool hard_men_agree()
{
    return hard_men_agree(hard_shared);
}

// The Zobrist key of the board g counted afresh, red to move.
uint64_t hard_key_of_cells(const hard_grid &g)
{
    uint64_t key = 0;
    for (int cell = 0; cell < GRID_CELLS; cell++)
        key ^= hard_zob.key[cell][g.cells[cell]];
    return key;
}

// The shared board's key counted afresh.
uint64_t hard_key_of_cells()
{
    return hard_key_of_cells(hard_shared);
}

// Every move of `side` on the shared board into `list` (room for
// HARD_MAX_MOVES); returns how many. With `every_turn` the list is exactly
// the panel's.
int hard_generate(int side, hard_move *list, bool every_turn)
{
    return (side == RED || side == BLUE) ? hard_generate_inline(hard_shared, side, list, every_turn) : 0;
}

// The shot of `side` on the shared board; the cells it looked at go to
// `visited` when it is not null. Changes nothing.
hard_shot hard_fire(int side, cell_set *visited)
{
    return visited ? hard_trace<true>(hard_shared, side, visited)
                   : hard_trace<false>(hard_shared, side, nullptr);
}

// Makes a move on the shared board, keeping its key.
void hard_play(hard_move m)
{
    hard_play_inline(hard_shared, m);
}

// Takes back a move made by hard_play.
void hard_unplay(hard_move m)
{
    hard_unplay_inline(hard_shared, m);
}

// Removes the piece a shot struck from the shared board; puts it back.
void hard_remove(hard_shot s)
{
    hard_take(hard_shared, s);
}
void hard_restore(hard_shot s)
{
    hard_put_back(hard_shared, s);
}

// A move on the board g in the normal level's terms, as the game plays it.
search_move hard_to_search_move(const hard_grid &g, hard_move m)
{
    int cell = hard_from(m), c = g.cells[cell];
    int code = piece_code(hard_kind(c), hard_side(c), hard_facing(c));
    return search_move{cell / 10, cell % 10, code, hard_move_kind(m)};
}

// A move on the shared board in the normal level's terms.
search_move hard_to_search_move(hard_move m)
{
    return hard_to_search_move(hard_shared, m);
}
