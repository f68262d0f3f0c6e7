// The hard level: iterative deepening principal variation search on
// hard_cells, with a transposition table, a fixed node budget per move, a
// pass tried first where standing still is good enough, a ply more for a
// side whose pharaoh is threatened, a quiescence search over the moves
// whose laser strikes a piece, the game's
// earlier positions scored as draws, and a seed that chooses among the
// root moves that are nearly as good as the best while every piece stands.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "search/board.h"
#include "search/globals.h"
#include "search/hard_context.h"

#define HARD_NODE_BUDGET 210000  // positions per move: the same move on every machine
#define HARD_WIN 30000             // the side to move strikes the other pharaoh now
#define HARD_WON (HARD_WIN - 200)  // beyond this a score is a win the search has seen
// What a position that comes back costs the computer: a draw, and most of an
// anubis more, so that it plays on unless it is clearly behind. Against the
// older hard level, which does not see repetitions, a cost of 25 drew 91 of
// 192 games by repetition; 80 drew 80 and won 8 more (tools/duel, as in
// docs/engine.md).
#define HARD_REPETITION_COST 80
// A game in which no piece has been taken for this many plies is quiet: from
// here on, in the positions where the side behind has lost nothing, the
// material lead held since the root and everything beside the material
// fade, and so does the cost of a draw, until by HARD_QUIET_TO plies they
// are HARD_QUIET_WORTH of what they were and a draw is worth HARD_QUIET_DRAW
// to the computer.
#define HARD_QUIET_FROM 30
#define HARD_QUIET_TO 90
#define HARD_QUIET_WORTH 0   // in 256ths
#define HARD_QUIET_DRAW 40


search_move *hard_choose(hard_context &cx, search_move *out, const piece_record *pieces,
                         int64_t budget, unsigned seed);
void hard_forget_game(hard_context &cx);
void hard_add_game_key(hard_context &cx, uint64_t key);
// The same with the shared context of search/globals.h.
search_move *choose_hard_move(search_move *out, const piece_record *pieces, int64_t budget,
                              unsigned seed);
void hard_forget_game();
void hard_add_game_position(const piece_record *pieces, int side);
void hard_add_game_key(uint64_t key);
