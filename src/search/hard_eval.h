// The hard level's evaluation of hard_cells.
#pragma once

// What pieces are worth to the hard level, by piece_kind.
extern const int hard_worth[8];

int hard_evaluate(int side);
int hard_threats(int attacker, int limit);
