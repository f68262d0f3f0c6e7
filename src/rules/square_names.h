// Squares and moves named as a player reads them off the board's edge:
// columns a to j from the left, rows 1 to 8 from the bottom, so blue's
// sphynx stands on j1 and red's on a8.
#pragma once

#include <stddef.h>

#include "core/state.h"

void square_name(int x, int y, char *out, size_t size);
void move_in_letters(const piece_record *pieces, int piece, int kind, char *out, size_t size);
