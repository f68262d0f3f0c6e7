// The levels always play red. Blue's move is found on the position turned
// half round with the colours swapped, which reads as a position of red's
// by the very same rules, and the move is then turned back.
#pragma once

#include "core/state.h"
#include "search/board.h"

void turn_pieces_round(piece_record *pieces);
search_move turned_back(const search_move &m, const piece_record *pieces);
search_move *choose_move_for_side(search_move *out, const piece_record *pieces, int side,
                                  int level);
