// The hard level's evaluation of hard_cells.
#pragma once

// The most the threats against a pharaoh can cost.
#define HARD_MAX_THREAT_COST 220

int hard_evaluate(int side);
int hard_calm_value(int side, int *pharaoh);
int hard_threat_cost(int side, int pharaoh);
int hard_threats(int attacker, int pharaoh, int limit);
