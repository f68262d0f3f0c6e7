// Test positions placed by hand: every suite that sets pieces on a table
// does it with these, whether it names the pieces by their slots (the rules
// tests) or lists them in slot order.
#pragma once

#include <vector>

#include "core/state.h"

// One piece of a hand-made position, in the fields' order of piece_record.
struct placed {
    int x, y, kind, side, facing;
};

// A slot with no piece: off the board.
inline constexpr piece_record NO_PIECE = {-1, -1, 0, 0, 0};

// Fills every slot of `table` with `rest`, by default an empty slot.
inline void clear_pieces(piece_record *table, piece_record rest = NO_PIECE)
{
    for (int i = 0; i < NUM_PIECES; i++)
        table[i] = rest;
}

// Puts the given pieces in slots first, first + 1, ... of `table` and
// returns the slot after the last.
inline int put_pieces(piece_record *table, int first, const std::vector<placed> &pieces)
{
    int i = first;
    for (const placed &p : pieces)
        table[i++] = piece_record{p.x, p.y, p.kind, p.side, p.facing};
    return i;
}

// Puts the given pieces in slots 0, 1, ... of `table`; every other slot
// holds `rest`, by default an empty slot off the board.
inline void place_in(piece_record *table, const std::vector<placed> &pieces,
                     piece_record rest = NO_PIECE)
{
    clear_pieces(table, rest);
    put_pieces(table, 0, pieces);
}

// The same in the game's own table.
inline void place(const std::vector<placed> &pieces, piece_record rest = NO_PIECE)
{
    place_in(game_pieces, pieces, rest);
}

// Puts one piece into slot i of the game's table and returns i.
inline int place(int i, int kind, int side, int facing, int x, int y)
{
    game_pieces[i] = piece_record{x, y, kind, side, facing};
    return i;
}
