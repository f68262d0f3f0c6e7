// The ends of a game that no fallen pharaoh decides: a resignation and a
// draw by repetition.
#pragma once

#include <stdint.h>

#include "rules/position_key.h"

// A game that is over without a fallen pharaoh.
enum { GAME_DRAWN = 3 };


int game_result();
int position_occurrences();
void note_repetition();
