// Small helpers shared by the search tests: empty grids and square numbering.
#pragma once

#include <string.h>

#include <tuple>
#include <vector>

#include "core/placing.h"
#include "rules/model.h"
#include "search/board.h"

// A move as the game's rules and the search boards both name it: the
// square of the piece (x, y) and the move kind.
typedef std::tuple<int, int, int> square_move;

// A move the game's rules allow: the piece and kind that play it, and its
// square move.
struct rules_move {
    int piece, kind;
    square_move move;
};

// Every move the game's rules allow `side` in game_pieces.
inline std::vector<rules_move> rules_moves(int side)
{
    turn_move list[MAX_SIDE_MOVES];
    int count = side_moves(side, list);
    std::vector<rules_move> moves;
    for (int i = 0; i < count; i++) {
        const piece_record &p = game_pieces[list[i].piece];
        moves.push_back({list[i].piece, list[i].kind, square_move{p.x, p.y, list[i].kind}});
    }
    return moves;
}

// The cell of board square (x, y).
inline int cell_of(int x, int y)
{
    return grid_cell(x, y);
}

// An empty search board: the border frame and 80 empty cells.
inline void clear_grid(int32_t *grid)
{
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int row = cell / 10, col = cell % 10;
        grid[cell] = (row == 0 || row == 11 || col == 0 || col == 9) ? BORDER : 0;
    }
}

// Puts a code on square (x, y) of a grid.
inline void put(int32_t *grid, int x, int y, int code)
{
    grid[cell_of(x, y)] = code;
}

// An empty grid holding the listed pieces, each {x, y, code}; rows of a
// fixed-size table left at code 0 are unused.
template <typename PieceList>
inline void fill_grid(int32_t *grid, const PieceList &pieces)
{
    clear_grid(grid);
    for (const auto &p : pieces)
        if (p[2] != 0)
            put(grid, p[0], p[1], p[2]);
}

