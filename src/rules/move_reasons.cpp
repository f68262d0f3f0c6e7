// The rules' reasons in words.
#include "rules/move_reasons.h"

#include <stdio.h>

#include "core/state.h"
#include "rules/board_facts.h"
#include "rules/model.h"

// Turns a refused move or a traced shot into one line for the player. The refusal side asks the
// rules model first and looks for a reason only after it says no, going from whose piece it is, to
// the sphynx, to the step's target square. Both entry points only read the positions they are
// given.
static const char *const kind_names[] = {"piece", "sphynx", "pharaoh", "pyramid", "scarab", "anubis"};

// The name of a piece's kind.
static const char *kind_name(int kind)
{
    // A kind outside 1 to 5 reads as "piece", which keeps the index inside the table.
    return kind >= 1 && kind <= 5 ? kind_names[kind] : kind_names[0];
}

// Why a step is refused, by the table of barred squares and who may
// exchange with whom.
static void step_refusal(const piece_record &p, int kind, char *out, size_t size)
{
    int tx = p.x + kind_dx[kind], ty = p.y + kind_dy[kind];
    if (tx < 0 || tx >= BOARD_COLS || ty < 0 || ty >= BOARD_ROWS) {
        snprintf(out, size, "There is no square there: that is the edge of the board.");
    } else if ((forbidden_kinds(p.side, p.x, p.y) >> kind) & 1) {
        // Bit `kind` of the mask bars that step: a mask of 8 bars kind 3, as 8 >> 3 is 1.
        snprintf(out, size, p.side == RED ? "Red never steps into column 9, nor onto 1,0 or 1,7."
                                          : "Blue never steps into column 0, nor onto 8,0 or 8,7.");
    } else if (p.kind == SCARAB) {
        snprintf(out, size, "A scarab changes places only with a pyramid or an anubis.");
    } else {
        snprintf(out, size, "That square is taken; only a scarab changes places with a piece.");
    }
}

// Why the rules refuse a move; see move_reasons.h.
int refusal_words(const position &pos, int piece, int kind, char *out, size_t size)
{
    if (position_allows(pos, piece, kind))
        return 0;
    // The range tests come first so that a bad index never reaches the table.
    if (piece < 0 || piece >= NUM_PIECES || pos.pieces[piece].side != pos.turn) {
        snprintf(out, size, "Only your own pieces move on your turn.");
        return 1;
    }
    const piece_record &p = pos.pieces[piece];
    if (p.kind == SPHYNX)
        snprintf(out, size, "The sphynx never leaves its corner; it turns only to face into the board.");
    else if (kind < NUM_STEP_KINDS)
        step_refusal(p, kind, out, size);
    else
        snprintf(out, size, "The rules do not allow that move now.");
    return 1;
}

// What a shot did; see move_reasons.h.
void shot_words(const position &fired, const beam_trace &trace, int removed, char *out,
                size_t size)
{
    const shot_end &e = trace.end;
    if (removed >= 0) {
        // Kind and side come from the table before the shot, the square from where the beam ended.
        const piece_record &p = fired.pieces[removed];
        snprintf(out, size, "The beam removed %s %s %d,%d instead.", p.side == RED ? "red" : "blue",
                 kind_name(p.kind), e.x, e.y);
    } else if (e.outcome == SHOT_STOPPED) {
        snprintf(out, size, "An anubis's shield held the beam at %d,%d.", e.x, e.y);
    } else {
        snprintf(out, size, "The beam left the board without striking anything.");
    }
}
