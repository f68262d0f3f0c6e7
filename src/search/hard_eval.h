// The hard level's evaluation of a hard board.
#pragma once

#include "search/hard_board.h"

// The most the threats against a pharaoh can cost.
#define HARD_MAX_THREAT_COST 220

int hard_evaluate(hard_grid &g, int side);
int hard_calm_value(const hard_grid &g, int side, int *pharaoh);
int hard_threat_cost(hard_grid &g, int side, int pharaoh);
int hard_threats(hard_grid &g, int attacker, int pharaoh, int limit);
int hard_threats_on(hard_grid &g, int attacker, int pharaoh, int limit, const beam_record &beam);
int hard_threat_cost_on(hard_grid &g, int side, int pharaoh, const beam_record &beam);
int hard_threats_noting(hard_grid &g, int attacker, int pharaoh, int limit, const beam_record &beam,
                        cell_set *depends);
int hard_threat_cost_noting(hard_grid &g, int side, int pharaoh, const beam_record &beam, cell_set *depends);
cell_set hard_approaches(const hard_grid &g, int cell);
int hard_threats_along(hard_grid &g, int attacker, int pharaoh, int limit, const beam_record &beam,
                       const cell_set &lines, cell_set *depends);
int hard_threat_cost_along(hard_grid &g, int side, int pharaoh, const beam_record &beam, const cell_set &lines,
                           cell_set *depends);
// The same on the shared board of search/globals.h.
int hard_evaluate(int side);
int hard_threats(int attacker, int pharaoh, int limit);
