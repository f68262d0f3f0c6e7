// Layout files: three header words, then 26 fixed records of 10 bytes.
#include "core/layout.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "files/regular_file.h"

// A stream read with a budget of bytes, so that no input, however long,
// can make the reader count past what its numbers hold or read for ever.
struct budget_reader {
    FILE *file;
    long long left;  // bytes still allowed
    bool over;       // the budget ran out before the file did
};

// The next byte, or EOF at the end of the file or of the budget.
static int next_byte(budget_reader *r)
{
    if (r->left <= 0) {
        r->over = r->over || getc(r->file) != EOF;
        return EOF;
    }
    int c = getc(r->file);
    if (c != EOF)
        r->left--;
    return c;
}

// Puts the byte just read back.
static void put_back(budget_reader *r, int c)
{
    ungetc(c, r->file);
    r->left++;
}

// Reads one header word after any white space, whole however long it is,
// and leaves the byte after it unread: the records start right there.
// Returns its length, or -1 when the file ends or fails before a word.
static long long read_word(budget_reader *r, char *word)
{
    int c;
    long long length = 0;
    while ((c = next_byte(r)) != EOF && isspace(c))
        ;
    if (c == EOF)
        return -1;
    for (; c != EOF && !isspace(c); c = next_byte(r)) {
        if (length < LAYOUT_WORD_MAX + 1)
            word[length] = (char)c;
        length++;
    }
    if (c != EOF)
        put_back(r, c);
    word[length < LAYOUT_WORD_MAX + 1 ? length : LAYOUT_WORD_MAX + 1] = 0;
    return length;
}

// Applies one header word to the three variables; other words set nothing.
static void apply_word(const char *word, long long length, int32_t vars[3])
{
    int32_t value;
    int sets = layout_word_sets(word, length, &value);
    if (sets != SETS_NOTHING)
        vars[sets] = value;
}

// Stores the fields of one record that hold a known character; the others
// keep what the entry held before. "- -" in the two coordinates is a
// captured piece, so a saved game with captures reads back as it was.
// A captured piece whose record names only a column or only a row stays
// captured: half a square would leave it neither on the board nor off it.
static void apply_record(const unsigned char *r, piece_record *p)
{
    int v;
    if ((v = layout_letter_value(layout_kind_letters, r[1], 1)) >= 0) p->kind = v;
    if ((v = layout_letter_value(layout_side_letters, r[3], 1)) >= 0) p->side = v;
    if ((v = layout_letter_value(layout_facing_letters, r[5], 0)) >= 0) p->facing = v;
    if (r[7] == '-' && r[9] == '-') {
        p->x = p->y = -1;
        return;
    }
    int x = p->x, y = p->y;
    if (r[7] >= '0' && r[7] <= '9') x = r[7] - '0';
    if (r[9] >= '0' && r[9] <= '7') y = r[9] - '0';
    if ((x == -1) != (y == -1))
        return;
    p->x = x;
    p->y = y;
}

// Reads a layout from an open stream into a copy of the table and the three
// variables and commits them only when all 26 records were there, so a
// short, unreadable or over-long stream changes nothing. Reads at most
// LAYOUT_FILE_MAX bytes. Returns 0 on success; -1 with errno EIO for a
// stream that failed, EFBIG for one too long, ENODATA for one that ends
// early (read_problem() saying which).
int read_layout(FILE *file, piece_record *pieces, int32_t *layout, int32_t *turn,
                int32_t *phase)
{
    budget_reader r = {file, LAYOUT_FILE_MAX, false};
    piece_record copy[NUM_PIECES];
    memcpy(copy, pieces, sizeof copy);
    int32_t vars[3] = {*layout, *turn, *phase};
    char word[LAYOUT_WORD_MAX + 2];
    bool complete = true;

    for (int w = 0; w < 3 && complete; w++) {
        long long length = read_word(&r, word);
        if (length < 0)
            complete = false;
        else
            apply_word(word, length, vars);
    }
    for (int i = 0; i < NUM_PIECES && complete; i++) {
        unsigned char record[LAYOUT_RECORD_BYTES];
        int k = 0, c;
        while (k < LAYOUT_RECORD_BYTES && (c = next_byte(&r)) != EOF)
            record[k++] = (unsigned char)c;
        if (k != LAYOUT_RECORD_BYTES)
            complete = false;
        else
            apply_record(record, &copy[i]);
    }
    if (ferror(file)) {
        set_read_problem("%s", strerror(errno ? errno : EIO));
        errno = EIO;
        return -1;
    }
    if (r.over) {
        set_read_problem("more than %d bytes, longer than any layout", LAYOUT_FILE_MAX);
        errno = EFBIG;
        return -1;
    }
    if (!complete) {
        set_read_problem("incomplete: it needs 26 piece lines");
        errno = ENODATA;
        return -1;
    }
    memcpy(pieces, copy, sizeof copy);
    *layout = vars[SETS_LAYOUT];
    *turn = vars[SETS_TURN];
    *phase = vars[SETS_PHASE];
    return 0;
}

// Reads a layout file (a regular file only: a FIFO or a device would block
// or never end) into the table and the three variables, changing nothing
// unless it is whole. Returns 0 on success, -1 otherwise, with errno and
// read_problem() saying why.
int load_layout(const char *path, piece_record *pieces, int32_t *layout,
                int32_t *turn, int32_t *phase)
{
    FILE *file = open_regular_file(path, LAYOUT_FILE_MAX);
    if (!file) {
        int why = errno;
        fprintf(stderr, "Could not load layout from file: %s", path);
        errno = why;
        return -1;
    }
    int result = read_layout(file, pieces, layout, turn, phase);
    int why = errno;
    fclose(file);
    errno = why;
    if (result == 0)
        return 0;
    if (why == ENODATA)
        fprintf(stderr, "Layout file %s is incomplete: it needs 26 piece lines\n", path);
    else
        fprintf(stderr, "Could not load layout from file: %s", path);
    errno = why;
    return -1;
}

// Writes the game to the save file in the layout format. Returns 0, or -1
// (and writes nothing) when the file cannot be opened.
int save_layout(const piece_record *pieces, const int32_t *layout,
                const int32_t *turn, const int32_t *phase)
{
    return save_layout_to(SAVE_LAYOUT_FILE, pieces, layout, turn, phase);
}

// Writes a position in the layout format to any path, as save_layout does
// to the save file.
int save_layout_to(const char *path, const piece_record *pieces, const int32_t *layout,
                   const int32_t *turn, const int32_t *phase)
{
    FILE *file = fopen(path, "w");
    if (!file)
        return -1;
    bool failed = write_layout(file, pieces, layout, turn, phase) != 0;
    if (fclose(file) != 0)
        failed = true;
    return failed ? -1 : 0;
}

// Writes a position in the layout format to an open stream; the saved game
// and the analysis tool write theirs through it into a temporary file.
// Returns 0, or -1 when the stream has failed.
int write_layout(FILE *file, const piece_record *pieces, const int32_t *layout,
                 const int32_t *turn, const int32_t *phase)
{
    const int32_t *vars[3] = {layout, turn, phase};
    for (int sets = SETS_LAYOUT; sets <= SETS_PHASE; sets++) {
        const char *word = layout_word_for(sets, *vars[sets]);
        if (word)
            fprintf(file, "%s\n", word);
    }
    for (int i = 0; i < NUM_PIECES; i++)
        write_piece_line(file, pieces[i]);
    // A full disk shows only when the buffer is written out: a save that did
    // not reach the file is a failed save, not a success.
    if (fflush(file) != 0)
        return -1;
    return ferror(file) ? -1 : 0;
}
