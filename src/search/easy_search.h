// The easy level: red's move, checked only against blue striking red's
// pharaoh at once, with a random amount wide enough that it often
// misjudges the material.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "search/board.h"

#define EASY_NOISE_STEPS 40001  // random amounts 0, 10, ... 400000: over five pyramids' worth

search_move *choose_easy_move(search_move *out, const piece_record *pieces);
search_move *choose_easy_move_seeded(search_move *out, const piece_record *pieces, unsigned seed);
