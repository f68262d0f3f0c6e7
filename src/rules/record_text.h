// A game's record as text: the start position in the layout format, who
// played (and at which level the computer played), one move a line in
// words a person reads ("blue pyramid 9,4 to 8,4; the laser removes
// nothing", or with the board's letters "blue pyramid j4 to i4; ..."), and
// how the game ended. Reading one plays every move by the rules and
// refuses the record at its first line that does not hold.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "core/position.h"
#include "core/state.h"
#include "rules/laser.h"

#define RECORD_MOVES 2000                  // the longest game a record holds
#define RECORD_LINE 160                    // the longest line a record has
#define RECORD_FILE_MAX (512 * 1024)       // the largest record file read
#define RECORD_BOARD_NAME 40               // room for the name of a player's board
extern const char record_board_word[];     // "board: " before that name

// How a record names squares: "9,4" (column, then row from the top, as the
// layout files count them) or "j4" (the letters and numbers at the board's
// edge). The reader takes either anywhere; a record is written in one.
enum { RECORD_SQUARES_NUMBERS = 0, RECORD_SQUARES_LETTERS = 1 };

// The computer's level in a one-player record, easiest first, so that the
// easier of two is the smaller; unknown for a record that does not say
// (every record written before the level was kept).
enum {
    RECORD_LEVEL_UNKNOWN = 0,
    RECORD_LEVEL_EASY,
    RECORD_LEVEL_NORMAL,
    RECORD_LEVEL_HARD,
    RECORD_LEVEL_EXPERT,
    RECORD_LEVELS
};
extern const char *const record_level_words[RECORD_LEVELS];  // "", "easy" ... "expert"
extern const char record_level_word[];                       // "level: " before one

// One move of a record: the piece (its index in the table), the move kind,
// and the piece the laser removed after it (-1 for none).
struct record_move {
    int16_t piece;
    int16_t kind;
    int16_t removed;
};

// How a recorded game ended: by a fallen pharaoh, or, with the game menu,
// by a resignation or a position standing for the third time.
enum {
    RECORD_UNFINISHED = 0,
    RECORD_RED_WON = 1,
    RECORD_BLUE_WON = 2,
    RECORD_RED_RESIGNED = 3,
    RECORD_BLUE_RESIGNED = 4,
    RECORD_DRAWN = 5,
    RECORD_ENDINGS
};
extern const char *const record_end_words[RECORD_ENDINGS];  // each ending's last line
extern const char record_full_words[];  // the line after a record's last move when it is full

// A whole game: where it started, who played, its moves and its end.
struct game_record {
    piece_record start[NUM_PIECES];
    int32_t layout, turn, phase;  // as the layout file's header says
    int32_t players;              // 1 against the computer, 2 sharing the device
    int32_t computer_side;        // the computer's colour in one-player play
    int32_t result;               // RECORD_UNFINISHED ... RECORD_DRAWN
    int32_t level;                // RECORD_LEVEL_UNKNOWN ... RECORD_LEVEL_EXPERT, one player only
    char board[RECORD_BOARD_NAME];  // the player's board it was played on, "" for a built-in one
    int32_t squares;              // RECORD_SQUARES_NUMBERS or _LETTERS, as written or read
    int32_t count;                // moves in `moves`
    int32_t full;                 // 1: the game went on past RECORD_MOVES moves, not kept
    record_move moves[RECORD_MOVES];
};

int write_record(FILE *file, const game_record *r);
int read_record(FILE *file, game_record *r, int *line, char *why, size_t why_size);
int record_moment(const game_record *r, int n, position *pos, beam_trace *trace);
int record_position(const game_record *r, int n, piece_record *pieces, int32_t *turn);
void record_move_words(const game_record *r, int n, char *out, size_t size);
void record_move_words_as(const game_record *r, int n, int squares, char *out, size_t size);
void describe_move(const piece_record *before, const piece_record *after, int piece, int kind,
                   int removed, char *out, size_t size);
void describe_move_as(const piece_record *before, const piece_record *after, int piece, int kind,
                      int removed, int squares, char *out, size_t size);
