// The game layer's shared state: the video surface, the joystick and the
// stick's reading of the current axis event; the game in play beyond the
// piece table (how it ended, the hint, the turns to take back, its record,
// who plays it); and the player's options for this run. Defined in
// game/globals.cpp and included by every source that uses it.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "core/position.h"
#include "core/state.h"
#include "game/option_list.h"
#include "rules/model.h"
#include "rules/record_text.h"
#include "screen/marks.h"

extern SDL_Surface *screen;    // the 320x240 16-bit video surface
extern SDL_Joystick *joy;      // joystick 0, or null
extern int32_t inputStates;    // low 8 bits: the stick direction of this axis event
extern int32_t prevState;      // the direction bit that last moved the cursor, 0 after the dead zone
extern int16_t positionX;      // horizontal axis value of the current axis event
extern int16_t positionY;      // vertical axis value of the current axis event

// The game in play, beyond the piece table and the variables of core/globals.h.
struct play_state {
    int32_t game_decided;  // 0: play on; RED or BLUE: that side has won; GAME_DRAWN
    int32_t hint_shown;    // 1 while a hint is outlined on the board
    turn_move hint_move;   // the hint: a piece and its move
    int32_t turns_ended;   // turns finished in this game, by either side
};
extern play_state game_play;

#define HISTORY_TURNS 1000  // a whole game

// The game as it stood before one turn, and what the screen marked then.
struct history_entry {
    piece_record pieces[NUM_PIECES];
    int32_t player_turn;
    int32_t game_phase;
    move_mark mark;
    int32_t by_computer;  // 1: the computer's reply in one-player play
};

// The finished turns of the game in play, for taking them back: a ring,
// oldest first; when it is full the oldest turns are forgotten.
struct turn_log_state {
    history_entry turn_history[HISTORY_TURNS];
    int32_t history_oldest;    // index of the oldest remembered turn
    int32_t history_count;     // turns remembered, at most HISTORY_TURNS
    history_entry turn_start;  // the position as the move being made began
    // What taking back undid, for redo: the position each take-back left
    // (newest last) and how many turns it took back. A new move forgets it.
    history_entry redo_position[HISTORY_TURNS];
    int32_t redo_turns[HISTORY_TURNS];
    int32_t redo_count;
};
extern turn_log_state turn_log;

// The record of the game in play, when the records option is on.
struct record_state {
    game_record current_record;  // the game being played, as far as it has gone
    int32_t record_open;         // 1: the game on the board is being recorded
    int32_t record_written;      // 1: this game's end has been written
    char saved_record[32];       // the record the last save read names, "" for none
};
extern record_state game_log;

// Who plays the game on the board, and where it came from: set as a game
// is chosen, before it begins.
struct seat_state {
    int32_t computer_side;  // RED, or BLUE when the one player plays red
    int32_t game_resumed;   // 1: the game on the board came from the save
    int32_t computer_level; // OPTION_LEVEL's value its last move was searched at, -1 for none
};
extern seat_state seats;

// The board being played when it is the player's own (from the list of
// boards or the editor): what "Play again?" starts again and the record
// names. Set as the game is chosen; own is 0 for a built-in board.
struct played_board_state {
    int32_t own;         // 1: the board below is being played
    position start;      // the position it started from
    int32_t layout;      // the built-in board its header names
    char name[40];       // what the list calls it
};
extern played_board_state played_board;

// The options of this run: read from the options file, then the command
// line's flags over them; reset_options puts them back to their defaults.
struct options_state {
    int32_t value[OPTION_COUNT];   // what this run plays with
    int32_t saved[OPTION_COUNT];   // what the options file holds
    int32_t forced[OPTION_COUNT];  // 1: set on the command line for this run
    int32_t desktop_start;         // 1: started with --desktop, which fits the window to the screen
};
extern options_state play_options;

void reset_play_state();
void reset_game_state();
