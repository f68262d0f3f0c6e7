// Making the opening book by the engine itself: from a board's opening,
// every position reached by the moves the hard search finds within a small
// margin of the best, searched long, for the first few plies.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "core/position.h"

#define BOOK_PLIES_MAX 16  // the deepest a book reaches

// How a book is made.
struct book_settings {
    int64_t budget;         // positions of the position's search (root), or each candidate's
    int64_t screen_budget;  // positions for the first look at every move (root off)
    int32_t candidates;     // the moves the first look keeps for the final search (root off)
    int32_t margin;         // hundredths of a pyramid below the best a book move may be
    int32_t width;          // moves a position lists at most
    int32_t plies;          // book positions lie at plies 0 to plies - 1
    int32_t positions;      // positions of one board's book at most
    unsigned seed;          // every search's seed
    int32_t root;           // 1: moves valued by the position's own search; 0: by their children's
    int64_t lead_budget;    // root: the level's own search, whose best move leads (0: none)
    int32_t captures;       // 1: the book goes on past a taken piece; 0: it stops there
};

int make_book_lines(const position &start, const book_settings &s, FILE *out, FILE *log);
