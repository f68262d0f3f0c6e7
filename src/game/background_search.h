// A deeper level's search on a thread of its own, while the screen stays
// alive: the hourglass turns, a closed window, Ctrl+C or the quit button
// end the program at once, as they end it in play, and the menu in play
// opens over the think.
#pragma once

#include <stdint.h>

#include "core/position.h"
#include "search/engine.h"

search_result search_in_background(const position &pos, int level, const uint64_t *earlier,
                                   int earlier_count, unsigned seed, int quiet_plies = 0);
int background_search_given_up();
