// Feeds arbitrary bytes to read_book as an opening book and aborts when a
// refusal leaves anything in the book or names no line and reason, or when
// a book it accepts breaks what the look-up counts on (keys sorted and
// each once, one to BOOK_MOVES moves of a square on the board and a move
// kind) or reads back differently once written out again.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "search/book.h"

static opening_book first, again;
static char written[BOOK_ENTRIES * BOOK_LINE + 64];

// Reads `size` bytes as a book into `book`; read_book's result.
static int read_bytes(const char *data, size_t size, opening_book *book, int *line, char *why)
{
    FILE *file = size ? fmemopen((void *)data, size, "r") : fopen("/dev/null", "r");
    if (!file)
        abort();
    int result = read_book(file, book, line, why, 120);
    fclose(file);
    return result;
}

// The book written as its file: the header, then one line a position.
static size_t write_book(const opening_book &book)
{
    size_t n = (size_t)snprintf(written, sizeof written, "%s\n", book_header);
    for (int i = 0; i < book.count; i++) {
        const book_entry &e = book.entries[i];
        n += (size_t)snprintf(written + n, sizeof written - n, "%016llx", (unsigned long long)e.key);
        for (int m = 0; m < e.count; m++) {
            char text[32];
            book_move_text(e.moves[m], text, sizeof text);
            n += (size_t)snprintf(written + n, sizeof written - n, " %s", text);
        }
        n += (size_t)snprintf(written + n, sizeof written - n, "\n");
    }
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    int line = 0;
    char why[120] = "";
    if (read_bytes((const char *)data, size, &first, &line, why) != 0) {
        if (first.count != 0 || line < 1 || why[0] == '\0')
            abort();
        return 0;
    }
    if (first.count < 0 || first.count > BOOK_ENTRIES)
        abort();
    for (int i = 0; i < first.count; i++) {
        const book_entry &e = first.entries[i];
        if (i > 0 && first.entries[i - 1].key >= e.key)
            abort();
        if (e.count < 1 || e.count > BOOK_MOVES)
            abort();
        for (int m = 0; m < e.count; m++)
            if (e.moves[m].x < 0 || e.moves[m].x >= BOARD_COLS || e.moves[m].y < 0 ||
                e.moves[m].y >= BOARD_ROWS || e.moves[m].kind < 0 || e.moves[m].kind > 9)
                abort();
    }
    size_t n = write_book(first);
    if (read_bytes(written, n, &again, &line, why) != 0 || again.count != first.count)
        abort();
    for (int i = 0; i < first.count; i++) {
        const book_entry &a = first.entries[i], &b = again.entries[i];
        if (a.key != b.key || a.count != b.count)
            abort();
        for (int m = 0; m < a.count; m++)
            if (a.moves[m].x != b.moves[m].x || a.moves[m].y != b.moves[m].y ||
                a.moves[m].kind != b.moves[m].kind)
                abort();
    }
    return 0;
}
