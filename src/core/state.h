// The one shared model of a game in progress: the piece table and the few
// variables that say who moves, what is selected and where the cursor is.
// Every subsystem reads and writes these directly.
#pragma once

#include <stdint.h>

#include "core/globals.h"
#include "core/piece.h"

int kind_at(int x, int y);
int piece_at(int x, int y);
int piece_at_pixel(int px, int py);
int find_winner();
// The same look-ups asked of any table, a position's as well as game_pieces.
int table_piece_at(const piece_record *pieces, int x, int y);
int table_winner(const piece_record *pieces);
