// The statistics page as it is drawn: a table of games, won, lost and
// drawn, one block of rows for the computer's levels and one for the
// boards, and a few lines of words under it.
#pragma once

#include <SDL.h>

// One row of the table: its name and its four numbers.
struct stats_row {
    const char *label;
    int games, wins, losses, draws;
};

// One block of rows under a heading of its own ("Level", "Board").
struct stats_block {
    const char *heading;
    const stats_row *rows;
    int count;
};

// Where the page puts things, for the tests that read it back: the first
// block's heading row, the height of a row, the gap before a block after
// the first, and the right-hand edges of the four number columns.
enum { STATS_TOP = 36, STATS_ROW_H = 14, STATS_BLOCK_GAP = 4 };
extern const int stats_column_right[4];

int stats_row_top(const stats_block *blocks, int block, int row);
void draw_stats_page(SDL_Surface *surface, const stats_block *blocks, int block_count,
                     const char *const *lines, int line_count);
