// The opening book: for positions of the built-in boards' openings, the
// moves the hard level found nearly as good as the best when it searched
// them long (made by `laserboard-ai book`). The hard and expert levels play
// one of them, chosen by the seed, while the game is in the book, so that
// the same opening does not give the same game every time. The file's
// format is in docs/files.md.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "core/position.h"
#include "search/engine.h"
#include "search/hard_context.h"

#define BOOK_ENTRIES 1024          // positions a book holds
#define BOOK_MOVES 8               // moves one position lists
#define BOOK_LINE 160              // the longest line of a book file
#define BOOK_FILE_MAX (64 * 1024)  // the largest book file read
#define BOOK_FILE "data/book.txt"  // the game's book, beside its boards

extern const char book_header[];  // a book file's first line

// A book move: the square of the piece that moves and the move kind.
struct book_move {
    int8_t x, y;
    int8_t kind;
};

// One position of the book, by its key, with its moves, best first.
struct book_entry {
    uint64_t key;
    int32_t count;
    book_move moves[BOOK_MOVES];
};

// A whole book; entries sorted by key once read.
struct opening_book {
    int32_t count;
    book_entry entries[BOOK_ENTRIES];
};

extern opening_book game_book;  // the book the computer plays from; empty until loaded

uint64_t book_key(const position &pos);
void book_move_text(const book_move &m, char *out, size_t size);
int read_book(FILE *file, opening_book *book, int *line, char *why, size_t why_size);
int load_book(const char *path, opening_book *book);
int book_moves_in(const opening_book &book, const position &pos, book_move *out);
int book_result(const position &pos, int level, unsigned seed, search_result *out);
search_result search_position_with_book(hard_context &cx, const position &pos, int level,
                                        const uint64_t *earlier, int earlier_count, unsigned seed,
                                        int64_t budget, int quiet_plies = 0);
