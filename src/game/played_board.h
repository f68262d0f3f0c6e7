// The board being played when it is not one of the built-in three: a board
// of the player's own from the list, or one made in the editor. "Play
// again?" starts it again from the position it started from.
#pragma once

#include <stdint.h>

#include "core/position.h"

void play_own_board(const position &start, int32_t layout, const char *name);
int reload_own_board();
void forget_own_board();
