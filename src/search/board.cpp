// The search board: the position as one signed code per cell, framed by
// BORDER cells so that no walk over it ever needs a bounds test.
#include "search/board.h"

#include "search/globals.h"
#include "search/search_ops.h"

// Cell offsets of the eight step kinds; each board column is one grid row,
// and the board's rows run backwards inside it, so UP is +1.
const int32_t step_offset[8] = {grid_step(0), grid_step(1), grid_step(2), grid_step(3),
                                grid_step(4), grid_step(5), grid_step(6), grid_step(7)};

// Keeps the counters right when a code leaves the board (sign -1) or comes
// back (sign +1).
void material_take(int code, int cell, int sign)
{
    take_material(code, cell, sign);
}

// Recounts the counters from a whole grid.
void recount_material(const int32_t *grid)
{
    search_material.balance = 0;
    search_material.edge_pyramids[0] = search_material.edge_pyramids[1] = 0;
    for (int row = 1; row <= 10; row++)
        for (int col = 1; col <= 8; col++) {
            int cell = 10 * row + col;
            material_take(grid[cell], cell, +1);
        }
}

// The search code of a piece, or 0 when the search does not enter it: a
// sphynx pointing out of the board, or a record with no known kind or side.
int piece_code(int kind, int side, int facing)
{
    if ((side != RED && side != BLUE) || facing < UP || facing > LEFT)
        return 0;
    int code = 0;
    switch (kind) {
    case SPHYNX:
        if (side == RED)
            code = facing == RIGHT ? CODE_SPHYNX_ROW : facing == DOWN ? CODE_SPHYNX_COLUMN : CODE_EMPTY;
        else
            code = facing == UP ? CODE_SPHYNX_COLUMN : facing == LEFT ? CODE_SPHYNX_ROW : CODE_EMPTY;
        break;
    case PHARAOH: code = CODE_PHARAOH; break;
    case SCARAB: code = (facing == UP || facing == DOWN) ? CODE_SCARAB_UP : CODE_SCARAB_RIGHT; break;
    case ANUBIS: code = CODE_ANUBIS + facing; break;
    case PYRAMID: code = CODE_PYRAMID + facing; break;
    default: return 0;
    }
    return side == RED ? -code : code;
}

// Copies the piece table into game_board, border first. Captured pieces
// and unused slots leave their cells empty. Also recounts the material.
void build_search_board(const piece_record *pieces)
{
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int row = cell / 10, col = cell % 10;
        game_board[cell] = (row == 0 || row == 11 || col == 0 || col == 9) ? BORDER : 0;
    }
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        if (p.x < 0 || p.x > 9 || p.y < 0 || p.y > 7)
            continue;
        int code = piece_code(p.kind, p.side, p.facing);
        if (code != 0)
            game_board[grid_cell(p.x, p.y)] = code;
    }
    recount_material(game_board);
}

// The code next to a cell in a step direction; 99 for a direction that is
// not a step, without reading the grid.
int neighbour_code(const int32_t *grid, int dir, int row, int col)
{
    if (dir < 0 || dir > 7)
        return BORDER;
    return grid[10 * row + col + step_offset[dir]];
}

// The code a quarter turn makes of another; codes it does not know (the
// border, an empty cell) stay as they are.
int turned_code(int code, int kind)
{
    return turn_code(code, kind);
}

// True when the step `kind` (0-7) from cell s is closed to the side of `code`.
int step_refused(int code, int kind, int s)
{
    return refuses_step(code, kind, s);
}

// Makes one move of the search in place: a step (an exchange when the target
// is occupied) or a quarter turn. Returns 0 and changes nothing for a step
// onto a closed square or an unknown kind. The decision is taken from `code`
// alone; the caller guarantees it stands on the cell.
int make_move(int32_t *grid, int row, int col, int code, int kind)
{
    return do_move(grid, row, col, code, kind);
}

// Takes back a move made by make_move and the laser shot after it. The
// struck piece goes back first: when the laser struck the mover on its
// target, the step back must find it there.
void unmake_move(int32_t *grid, int row, int col, int code, int kind,
                 int hit_row, int hit_col, int hit_code, int hit_struck)
{
    undo_move(grid, row, col, code, kind, hit_row, hit_col, hit_code, hit_struck);
}
