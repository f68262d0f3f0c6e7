// The puzzle solver: proves by exhaustive search whether the side to move
// can remove the other pharaoh within N of its own turns, whatever the
// defence. It plays every legal move of both sides with the game's own
// rules (rules/model.h), the laser firing after every turn: a side whose
// own beam strikes its own pharaoh loses, a defence may win by striking the
// attacker's, and nothing of the computer levels' simplified rules is used.
#pragma once

#include <stdint.h>

#include "core/position.h"
#include "rules/model.h"

#define SOLVE_TURNS_MAX 4                        // the deepest proof asked for
#define SOLVE_LINE_MAX (2 * SOLVE_TURNS_MAX - 1)  // the moves of a main line

// What a proof found at the root.
struct solve_result {
    int32_t win_in;       // the fewest turns of a forced win; 0 for none within the limit
    int32_t first_count;  // how many first moves force it within win_in turns
    turn_move first[MAX_SIDE_MOVES];
    int32_t line_count;   // the main line: the first winning move, the longest
    turn_move line[SOLVE_LINE_MAX];  // defence, the answer, ...
    int32_t defences;     // the replies to the first move that do not lose at once
    int64_t positions;    // positions searched, the table's hits included
};

int forced_win(const position &pos, int turns);
// 1 when pos.turn can remove the other pharaoh within `turns` of its own
// turns against every defence; 0 when it cannot.
int defence_fails(const position &pos, int turns);
// pos is the defender to move, the attacker having just moved: 1 when every
// defence loses within `turns` more turns of the attacker.
int fastest_win(const position &pos, int turns);
// The fewest turns, up to `turns`, in which pos.turn forces the win; 0 for none.
int longest_defence(const position &pos, int turns, turn_move *out);
// pos is the defender to move: writes the defence that puts the attacker's
// win furthest off (one that escapes it when there is one) and returns the
// turns the attacker still needs, 0 when the defence escapes.
int winning_move(const position &pos, int turns, turn_move *out);
// Writes a move of pos.turn that forces the win within `turns` and returns
// 1, or returns 0 when none does.
int solve_position(const position &pos, int turns, solve_result *out);
// The whole proof at the root: the fastest win within `turns`, every first
// move that forces it, the main line and the positions searched. Returns
// out->win_in.
int64_t solver_positions();
// Positions searched since the program started.
void solver_clear();
// Forgets every position the table holds.
