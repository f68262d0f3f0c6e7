// Taking moves back: the position before every finished turn, kept in a
// fixed ring that holds a whole game; when it is full the oldest turns are
// forgotten, never the newest.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "screen/marks.h"

#define HISTORY_TURNS 1000

// The game as it stood before one turn, and what the screen marked then.
struct history_entry {
    piece_record pieces[NUM_PIECES];
    int32_t player_turn;
    int32_t game_phase;
    move_mark mark;
    int32_t by_computer;  // 1: the computer's reply in one-player play
};

extern history_entry turn_history[HISTORY_TURNS];
extern int32_t history_oldest;   // index of the oldest remembered turn
extern int32_t history_count;    // turns remembered, at most HISTORY_TURNS
extern history_entry turn_start; // the position as the move being made began

void clear_history();
void note_turn_start(int by_computer);
void remember_turn();
int take_back_turn();
