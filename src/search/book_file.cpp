// The opening book's file: read strictly, line by line, so that a damaged
// book is refused where it goes wrong and never half played.
#include "search/book.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "files/regular_file.h"
#include "rules/board_facts.h"

const char book_header[] = "laserboard opening book 1";

// The move kinds by the words a book writes them with, in move_kind order.
static const char *const kind_words[NUM_MOVE_KINDS] = {
    "up", "right", "down", "left", "upright", "upleft", "downright", "downleft", "cw", "ccw",
};

// A book move as the file writes it: the piece's square and the kind,
// "e3-upleft".
void book_move_text(const book_move &m, char *out, size_t size)
{
    snprintf(out, size, "%c%d-%s", 'a' + m.x, BOARD_ROWS - m.y, kind_words[m.kind]);
}

// Reads one move's text; false when it is not one.
static bool parse_move(const char *text, book_move *m)
{
    if (text[0] < 'a' || text[0] >= 'a' + BOARD_COLS || text[1] < '1' ||
        text[1] >= '1' + BOARD_ROWS || text[2] != '-')
        return false;
    for (int k = 0; k < NUM_MOVE_KINDS; k++)
        if (strcmp(text + 3, kind_words[k]) == 0) {
            m->x = (int8_t)(text[0] - 'a');
            m->y = (int8_t)(BOARD_ROWS - (text[1] - '0'));
            m->kind = (int8_t)k;
            return true;
        }
    return false;
}

// Reads a key of exactly sixteen lower-case hex digits; false otherwise.
static bool parse_key(const char *text, uint64_t *key)
{
    if (strlen(text) != 16)
        return false;
    uint64_t k = 0;
    for (const char *c = text; *c; c++) {
        int digit = *c >= '0' && *c <= '9' ? *c - '0' : *c >= 'a' && *c <= 'f' ? *c - 'a' + 10 : -1;
        if (digit < 0)
            return false;
        k = k << 4 | (uint64_t)digit;
    }
    *key = k;
    return true;
}

// Reads one entry line, "KEY MOVE MOVE...", words one space apart, into e;
// null, or why the line is refused. Changes `text`.
static const char *parse_entry(char *text, book_entry *e)
{
    memset(e, 0, sizeof *e);  // the unused moves too: a book read twice is the same bytes
    char *rest = strchr(text, ' ');
    if (rest)
        *rest++ = '\0';
    if (!parse_key(text, &e->key))
        return "the line does not start with a key of 16 hex digits";
    e->count = 0;
    while (rest) {
        char *word = rest;
        rest = strchr(word, ' ');
        if (rest)
            *rest++ = '\0';
        if (e->count == BOOK_MOVES)
            return "more moves than a position may list";
        book_move &m = e->moves[e->count];
        if (!parse_move(word, &m))
            return "a move is not SQUARE-KIND (for example e3-upleft), one space apart";
        for (int i = 0; i < e->count; i++)
            if (e->moves[i].x == m.x && e->moves[i].y == m.y && e->moves[i].kind == m.kind)
                return "a move is listed twice";
        e->count++;
    }
    return e->count == 0 ? "a key without moves" : NULL;
}

// Orders entries by key, for the look-up.
static int by_key(const void *a, const void *b)
{
    uint64_t x = ((const book_entry *)a)->key, y = ((const book_entry *)b)->key;
    return x < y ? -1 : x > y ? 1 : 0;
}

// Says why line `n` is refused and empties the book; -1.
static int refuse(opening_book *book, int n, const char *reason, int *line, char *why,
                  size_t why_size)
{
    book->count = 0;
    *line = n;
    snprintf(why, why_size, "%s", reason);
    return -1;
}

// Reads a whole book: the header line, then one position a line; lines
// starting with '#' and empty lines are notes. Returns 0 with `book` filled
// and sorted, or -1 with *line and why saying where and why it is damaged
// (book is then empty: a damaged book is never half played).
int read_book(FILE *file, opening_book *book, int *line, char *why, size_t why_size)
{
    book->count = 0;
    char text[BOOK_LINE + 2];
    int n = 0;
    while (fgets(text, sizeof text, file)) {
        n++;
        size_t length = strlen(text);
        bool ended = length > 0 && text[length - 1] == '\n';
        if (ended)
            text[--length] = '\0';
        else if (!feof(file))
            return refuse(book, n, "the line is longer than a book line can be", line, why, why_size);
        if (length > 0 && text[length - 1] == '\r')
            return refuse(book, n, "the line ends in a carriage return", line, why, why_size);
        if (n == 1) {
            if (strcmp(text, book_header) != 0)
                return refuse(book, n, "not an opening book: the first line must be 'laserboard "
                                 "opening book 1'", line, why, why_size);
            continue;
        }
        if (length == 0 || text[0] == '#')
            continue;
        if (book->count == BOOK_ENTRIES)
            return refuse(book, n, "more positions than a book may hold", line, why, why_size);
        const char *wrong = parse_entry(text, &book->entries[book->count]);
        if (wrong) {
            return refuse(book, n, wrong, line, why, why_size);
        }
        for (int i = 0; i < book->count; i++)
            if (book->entries[i].key == book->entries[book->count].key) {
                return refuse(book, n, "a position is in the book twice", line, why, why_size);
            }
        book->count++;
    }
    if (ferror(file)) {
        return refuse(book, n + 1, "the file cannot be read to its end", line, why, why_size);
    }
    if (n == 0)
        return refuse(book, 1, "the file is empty: no header line", line, why, why_size);
    qsort(book->entries, (size_t)book->count, sizeof book->entries[0], by_key);
    return 0;
}

// Loads the book at `path` into `book`. A missing file leaves the book
// empty and says nothing (the levels then search every move, as without a
// book); any other problem is said in one line on stderr, "PATH:LINE:
// reason" for a damaged file. Returns 0 when a book was read, else -1.
int load_book(const char *path, opening_book *book)
{
    book->count = 0;
    FILE *file = open_regular_file(path, BOOK_FILE_MAX);
    if (!file) {
        if (errno != ENOENT)
            fprintf(stderr, "%s: cannot read the opening book: %s\n", path, read_problem());
        return -1;
    }
    int line = 0;
    char why[120];
    int result = read_book(file, book, &line, why, sizeof why);
    fclose(file);
    if (result != 0)
        fprintf(stderr, "%s:%d: %s; playing without the opening book\n", path, line, why);
    return result;
}

