// A puzzle file's claims held against the solver's proof: the goal is the
// fastest forced win, exactly one first move forces it, and it is the move
// the file names.
#pragma once

#include <stddef.h>

#include "core/puzzle.h"
#include "search/solver.h"

int puzzle_named_move(const puzzle &p, turn_move *out);
// The move the file's first= line names, as a piece of the side to move and
// a move kind; 0 when it names none or no such piece stands there.
int prove_puzzle(const puzzle &p, solve_result *proof, char *why, size_t size);
// Solves the puzzle within its goal into *proof; 1 when every claim holds,
// 0 with the first that does not in `why`.
void turn_words(const position &pos, turn_move m, char *out, size_t size);
// The move in a record's words with what its laser removes
// ("red pyramid 3,1 to 4,1; the laser removes blue pharaoh 5,1").

// What a move of the solver's side did to an attempt at a puzzle.
enum { ATTEMPT_GOES_ON = 0, ATTEMPT_SOLVED = 1, ATTEMPT_LOST = 2 };

int judge_attempt(const position &after, int removed, int turns_left);
// `after` is the position once the solver's side has played a turn with
// `turns_left` of its turns left (that one included) and the laser removed
// `removed` (-1 for none): ATTEMPT_SOLVED when the other pharaoh fell,
// ATTEMPT_GOES_ON while the forced win is kept, ATTEMPT_LOST when it is not.

int lesson_completed(const puzzle &lesson, turn_move m);
// 1 when the move completes the lesson: the rules allow it and its shot
// removes what the lesson's own move removes (the other pharaoh, or the
// piece it is about), never the mover's pharaoh.
