// Test positions placed by hand: a few pieces in the table's first slots.
#pragma once

#include <initializer_list>

#include "core/state.h"

// One piece of a hand-made position.
struct placed {
    int x, y, kind, side, facing;
};

// Puts the given pieces in slots 0, 1, ... in order; every other slot holds
// `rest`, by default an empty slot off the board.
inline void place(std::initializer_list<placed> pieces,
                  piece_record rest = piece_record{-1, -1, 0, 0, 0})
{
    for (auto &p : game_pieces)
        p = rest;
    int i = 0;
    for (const placed &p : pieces)
        game_pieces[i++] = piece_record{p.x, p.y, p.kind, p.side, p.facing};
}
