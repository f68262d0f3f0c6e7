// The player's statistics, counted from the kept records when the records
// option is on: nothing of them is stored besides the records themselves.
#pragma once

#include <SDL.h>

#include "core/state.h"

// One board's one-player games from the player's side, and its games of
// two players.
struct board_tally {
    int games, wins, losses, draws, two_player;
};

// What the kept records add up to, by board (layout_type CLASSIC, HYPER,
// DEEP), with the longest run of one-player wins in a row.
struct record_statistics {
    board_tally boards[3];
    int longest_streak;
    int unreadable;  // records that could not be read, left out
};

void count_statistics(record_statistics *s);
int stats_from_title(SDL_Surface *surface);
void offer_stats();
