// The hard level's board: the piece table copied cell by cell with every
// piece whole, and the panel's moves and the game's laser on it.
#include "search/hard_board.h"

#include <string.h>

#include "search/hard_ops.h"

// Pyramids are the mirrors every attack is built from; an anubis only shields.
const int hard_worth[8] = {0, 0, 0, 100, 0, 70, 0, 0};

// Copies the piece table into hard_cells, border first. A square shows the
// first piece of the table on it, as piece_at finds it; a slot with no kind
// leaves its square empty, as kind_at reads it. Sets hard_key and hard_men.
void hard_build(const piece_record *pieces)
{
    bool seen[GRID_CELLS] = {};
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int row = cell / 10, col = cell % 10;
        hard_cells[cell] = (row == 0 || row == 11 || col == 0 || col == 9) ? HARD_BORDER : 0;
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
            hard_cells[cell] = (uint8_t)hard_code(p.kind, side, p.facing);
    }
    for (cell_set &men : hard_men)
        men = cell_set{{0, 0}};
    for (int cell = 0; cell < GRID_CELLS; cell++)
        if (hard_cells[cell] != 0 && hard_cells[cell] != HARD_BORDER)
            set_add(hard_men[hard_side(hard_cells[cell])], cell);
    hard_key = hard_key_of_cells();
    hard_count = hard_recount();
}

// The tallies of hard_cells counted afresh, piece by piece.
hard_tally hard_recount()
{
    hard_tally t{};
    cell_set empty = hard_empty_cells();
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int c = hard_cells[cell];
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

// True when hard_count is what a recount of hard_cells gives.
bool hard_tally_agrees()
{
    hard_tally t = hard_recount();
    for (int s = 0; s < 4; s++)
        if (t.material[s] != hard_count.material[s] || t.mobility[s] != hard_count.mobility[s] ||
            memcmp(&t.mirrors[s], &hard_count.mirrors[s], sizeof(cell_set)) != 0 ||
            memcmp(&t.pharaohs[s], &hard_count.pharaohs[s], sizeof(cell_set)) != 0)
            return false;
    return true;
}

// The key the search gives the position in `pieces` with `side` to move, as
// it keys the positions it meets. Changes hard_cells and everything kept
// with it.
uint64_t hard_position_key(const piece_record *pieces, int side)
{
    hard_build(pieces);
    return hard_key ^ (side == BLUE ? HARD_BLUE_KEY : 0);
}

// True when hard_men holds exactly the cells of each side's pieces.
bool hard_men_agree()
{
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int c = hard_cells[cell];
        for (int side = 0; side < 4; side++) {
            bool here = c != 0 && c != HARD_BORDER && hard_side(c) == side;
            if (set_has(hard_men[side], cell) != here)
                return false;
        }
    }
    return true;
}

// The Zobrist key of hard_cells counted afresh, red to move.
uint64_t hard_key_of_cells()
{
    uint64_t key = 0;
    for (int cell = 0; cell < GRID_CELLS; cell++)
        key ^= hard_zob.key[cell][hard_cells[cell]];
    return key;
}

// Every move of `side` on hard_cells into `list` (room for HARD_MAX_MOVES);
// returns how many. With `every_turn` the list is exactly the panel's.
int hard_generate(int side, hard_move *list, bool every_turn)
{
    return (side == RED || side == BLUE) ? hard_generate_inline(side, list, every_turn) : 0;
}

// The shot of `side` on hard_cells; the cells it looked at go to `visited`
// when it is not null. Changes nothing.
hard_shot hard_fire(int side, cell_set *visited)
{
    return visited ? hard_trace<true>(side, visited) : hard_trace<false>(side, nullptr);
}

// Makes a move on hard_cells, keeping hard_key.
void hard_play(hard_move m)
{
    hard_play_inline(m);
}

// Takes back a move made by hard_play.
void hard_unplay(hard_move m)
{
    hard_unplay_inline(m);
}

// Removes the piece a shot struck; puts it back.
void hard_remove(hard_shot s)
{
    hard_take(s);
}
void hard_restore(hard_shot s)
{
    hard_put_back(s);
}

// A move of the hard level in the normal level's terms, as the game plays it.
search_move hard_to_search_move(hard_move m)
{
    int cell = hard_from(m), c = hard_cells[cell];
    int code = piece_code(hard_kind(c), hard_side(c), hard_facing(c));
    return search_move{cell / 10, cell % 10, code, hard_move_kind(m)};
}
