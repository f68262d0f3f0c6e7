// Feeds arbitrary bytes to read_puzzle_text as a puzzle or lesson file and
// aborts when a puzzle it takes does not write back as itself: written with
// write_puzzle and read again it must give the same puzzle, and a refused
// file must say at which line and why.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/puzzle.h"

static char written[64 * 1024];

// True when the two puzzles are the same in every field the file holds.
static bool same_puzzle(const puzzle &a, const puzzle &b)
{
    return memcmp(a.start.pieces, b.start.pieces, sizeof a.start.pieces) == 0 &&
           a.start.turn == b.start.turn && a.start.phase == b.start.phase &&
           a.layout == b.layout && a.goal == b.goal && strcmp(a.title, b.title) == 0 &&
           strcmp(a.hint, b.hint) == 0 && a.first_x == b.first_x && a.first_y == b.first_y &&
           a.first_kind == b.first_kind && a.defences == b.defences;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static puzzle first, again;
    memset(&first, 0, sizeof first);
    memset(&again, 0, sizeof again);
    int line = 0;
    char why[PUZZLE_WHY_MAX + 1] = "";
    if (read_puzzle_text((const char *)data, size, &first, &line, why, sizeof why) != 0) {
        if (line < 0 || !why[0])
            abort();
        return 0;
    }
    FILE *out = fmemopen(written, sizeof written, "wb");
    if (!out || write_puzzle(out, &first) != 0 || fflush(out) != 0)
        abort();
    long length = ftell(out);
    fclose(out);
    if (length <= 0 || read_puzzle_text(written, (size_t)length, &again, &line, why,
                                        sizeof why) != 0)
        abort();
    if (!same_puzzle(first, again))
        abort();
    return 0;
}
