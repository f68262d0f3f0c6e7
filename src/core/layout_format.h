// The layout format in one place: the header's words and what each sets,
// the letters of a piece line, the built-in boards, and the pieces of
// text every reader and writer of the format shares. Board files, saves,
// records, the checker and the analysis tool all read and write through
// these tables.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "core/piece.h"

#define CLASSIC_LAYOUT_FILE "data/boards/classic_layout.txt"
#define HYPER_LAYOUT_FILE "data/boards/hyperspace_layout.txt"
#define DEEP_LAYOUT_FILE "data/boards/deepspace_layout.txt"
#define SAVE_LAYOUT_FILE "data/boards/save_layout.txt"

#define LAYOUT_WORD_MAX 10     // the reader's longest word; no keyword is longer than 7
#define LAYOUT_RECORD_BYTES 10 // a piece line and the line feed before it

// The built-in boards: a layout_type, its file, and the header word that
// names it.
struct built_in_board {
    int32_t kind;
    const char *file;
    const char *name;
};
#define BUILT_IN_BOARDS 3
extern const built_in_board built_in_boards[BUILT_IN_BOARDS];
const built_in_board *built_in_board_of(int32_t kind);
// The board of a layout_type; null for a value that names none.

// What a header word sets, and the words in the reader's order.
enum { SETS_LAYOUT, SETS_TURN, SETS_PHASE, SETS_NOTHING };
struct layout_word {
    const char *word;
    int32_t sets;   // SETS_LAYOUT, SETS_TURN or SETS_PHASE
    int32_t value;  // the value it gives that variable
};
#define LAYOUT_WORDS 7
extern const layout_word layout_words[LAYOUT_WORDS];
int layout_word_sets(const char *word, long long length, int32_t *value);
// What a header word `length` characters long sets (its value into *value),
// SETS_NOTHING for a word the reader does not know. A word longer than the
// reader's buffer matches nothing.
int layout_line_value(const char *line, size_t length, int sets);
// The value a header line of a strict reader gives the variable `sets`:
// the line is exactly one of its words; -1 when it is not.
const char *layout_word_for(int sets, int32_t value);
// The header word the writer writes for a variable's value; null for none.

// The letters of a piece line's fields.
extern const char layout_kind_letters[];    // "SPYCA": kinds 1-5
extern const char layout_side_letters[];    // "RB": sides 1-2
extern const char layout_facing_letters[];  // "URDL": facings 0-3
extern const char layout_column_digits[];   // "0123456789"
extern const char layout_row_digits[];      // "01234567"
int layout_letter_value(const char *letters, int c, int offset);
// The value of a character in a field's letters (offset added); -1 when
// it is not one of them. The zero byte never is.

// A piece line as the writer writes it, read strictly: nine characters,
// kind, side, facing, column and row (or "- -" for a captured piece)
// separated by single blanks.
enum { PIECE_LINE_OK, PIECE_LINE_BAD, PIECE_LINE_OFF_BOARD };
int read_piece_line(const char *line, size_t length, piece_record *p);
// PIECE_LINE_OK with *p filled; PIECE_LINE_OFF_BOARD for a line whose
// letters are good and whose square is not one of the board's;
// PIECE_LINE_BAD for anything else.
void write_piece_line(FILE *file, const piece_record &p);
// Writes one piece; a captured piece gets "-" for both coordinates so that
// every record stays 10 bytes long. A field without a letter is left out.
