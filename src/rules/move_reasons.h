// Why a move is refused, and what a shot did, each in one line a player
// reads: what a lesson says after a wrong move.
#pragma once

#include <stddef.h>

#include "core/position.h"
#include "rules/laser.h"

int refusal_words(const position &pos, int piece, int kind, char *out, size_t size);
// 0 when the side to move may make the move; else 1, the rule it breaks in out.
void shot_words(const position &fired, const beam_trace &trace, int removed, char *out,
                size_t size);
// What the shot traced in `trace` did: the piece it removed (as it stood in
// `fired`, the position before the shot), the shield that held it, or the
// edge it left by.
