// The player's statistics, counted from the kept records when the records
// option is on: nothing of them is stored besides the records themselves.
#pragma once

#include <SDL.h>

#include "core/state.h"
#include "rules/record_text.h"
#include "screen/stats_view.h"

// One board's (or one level's) one-player games from the player's side,
// and a board's games of two players (none for a level).
struct board_tally {
    int games, wins, losses, draws, two_player;
};

// What the kept records add up to, by board (layout_type CLASSIC, HYPER,
// DEEP) and by the computer's level (RECORD_LEVEL_EASY ... _EXPERT, and
// RECORD_LEVEL_UNKNOWN for the records that do not say), with the longest
// run of one-player wins in a row.
struct record_statistics {
    board_tally boards[3];
    board_tally levels[RECORD_LEVELS];
    int longest_streak;
    int unreadable;  // records that could not be read, left out
};

void count_statistics(record_statistics *s);
void count_record(const game_record &r, record_statistics *s, int *streak);
// The page's words for some statistics: its two blocks (levels, then
// boards) and the lines under them.
enum { STATS_LEVEL_ROWS = RECORD_LEVELS, STATS_BOARD_ROWS = 3, STATS_LINES = 2 };
struct statistics_text {
    stats_row level_rows[STATS_LEVEL_ROWS], board_rows[STATS_BOARD_ROWS];
    stats_block blocks[2];
    char text[STATS_LINES][64];
    const char *lines[STATS_LINES];
    int line_count;
};
void statistics_page(const record_statistics &s, statistics_text *page);
int stats_from_title(SDL_Surface *surface);
void offer_stats();
