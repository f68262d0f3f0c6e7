// The alpha-beta search and its evaluation (the normal level); playing a
// chosen move is in search/play_move.h.
//
// The normal level plays on the grid of search/board.h with the game's
// mirrors, anubis shields, forbidden squares and step geometry
// (rules/board_facts.h), but its own rules differ from the game's in these
// ways, on purpose, and its tables in search/search_ops.h and
// search/movegen.cpp say so where they differ:
// 1. Its beam ends at a sphynx; the game's passes over one.
// 2. Its laser leaves the corner square into the board (red down or right,
//    blue up or left, by the sphynx's code) whatever stands on the corner;
//    the game's fires in the facing of the piece on the corner, and not at
//    all from an empty one.
// 3. A sphynx pointing out of the board, and a piece of no known kind or
//    side, are not on its grid at all (piece_code gives 0).
// 4. Only a scarab exchanges squares (with a pyramid or an anubis of either
//    side); a pyramid or anubis never steps onto a scarab of its own side.
// 5. A pharaoh has no turn, and a scarab one turn (clockwise), since its two
//    facings on one diagonal are one code.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "search/board.h"

int evaluate_side(const int32_t *grid, int side);
int eval_noise();
int alpha_beta(int32_t *grid, int alpha, int beta, int depth, int side);
search_move *choose_move(search_move *out, const piece_record *pieces);
search_move *choose_move_seeded(search_move *out, const piece_record *pieces, unsigned seed);

int noise_from_rand(int r);
int search_counters_agree(const int32_t *grid);
