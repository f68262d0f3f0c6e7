// Layout files: three header words, then 26 fixed records of 10 bytes.
#include "core/layout.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#define RECORD_BYTES 10
#define WORD_MAX 10  // no keyword is longer than 7; longer words match nothing

// The header keywords in the order they are tried, and what each one sets.
enum { SETS_LAYOUT, SETS_TURN, SETS_PHASE };
static const struct {
    const char *word;
    int sets;
    int32_t value;
} header_words[] = {
    {"CLASSIC", SETS_LAYOUT, CLASSIC}, {"HYPER", SETS_LAYOUT, HYPER},
    {"DEEP", SETS_LAYOUT, DEEP},       {"BLUE", SETS_TURN, BLUE},
    {"RED", SETS_TURN, RED},           {"MOVE", SETS_PHASE, MOVE},
    {"FIRE", SETS_PHASE, FIRE},
};

static const char kind_letters[] = "SPYCA";   // kinds 1-5
static const char side_letters[] = "RB";      // sides 1-2
static const char facing_letters[] = "URDL";  // facings 0-3

// The value of a letter in a field's table (offset added), or -1 when the
// letter is not in it. The terminating zero never matches.
static int letter_value(const char *table, char c, int offset)
{
    const char *hit = c ? strchr(table, c) : NULL;
    return hit ? (int)(hit - table) + offset : -1;
}

// Reads one header word after any white space, whole however long it is,
// and leaves the byte after it unread: the records start right there.
// Returns its length, or -1 when the file ends or fails before a word.
static int read_word(FILE *file, char *word)
{
    int c, length = 0;
    while ((c = getc(file)) != EOF && isspace(c))
        ;
    if (c == EOF)
        return -1;
    for (; c != EOF && !isspace(c); c = getc(file)) {
        if (length < WORD_MAX + 1)
            word[length] = (char)c;
        length++;
    }
    if (c != EOF)
        ungetc(c, file);
    word[length < WORD_MAX + 1 ? length : WORD_MAX + 1] = 0;
    return length;
}

// Applies one header word to the three variables; other words set nothing.
static void apply_word(const char *word, int length, int32_t vars[3])
{
    if (length > WORD_MAX)
        return;
    for (const auto &w : header_words)
        if (strcmp(word, w.word) == 0) {
            vars[w.sets] = w.value;
            return;
        }
}

// Stores the fields of one record that hold a known character; the others
// keep what the entry held before. "- -" in the two coordinates is a
// captured piece, so a saved game with captures reads back as it was.
// A captured piece whose record names only a column or only a row stays
// captured: half a square would leave it neither on the board nor off it.
static void apply_record(const unsigned char *r, piece_record *p)
{
    int v;
    if ((v = letter_value(kind_letters, r[1], 1)) >= 0) p->kind = v;
    if ((v = letter_value(side_letters, r[3], 1)) >= 0) p->side = v;
    if ((v = letter_value(facing_letters, r[5], 0)) >= 0) p->facing = v;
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

// Reads a layout file into a copy of the table and the three variables and
// commits them only when all 26 records were there, so a short or unreadable
// file changes nothing. Returns 0 on success, -1 otherwise.
int load_layout(const char *path, piece_record *pieces, int32_t *layout,
                int32_t *turn, int32_t *phase)
{
    FILE *file = fopen(path, "rb");
    if (!file) {
        fprintf(stderr, "Could not load layout from file: %s", path);
        return -1;
    }

    piece_record copy[NUM_PIECES];
    memcpy(copy, pieces, sizeof copy);
    int32_t vars[3] = {*layout, *turn, *phase};
    char word[WORD_MAX + 2];
    bool complete = true;

    for (int w = 0; w < 3 && complete; w++) {
        int length = read_word(file, word);
        if (length < 0)
            complete = false;
        else
            apply_word(word, length, vars);
    }
    for (int i = 0; i < NUM_PIECES && complete; i++) {
        unsigned char record[RECORD_BYTES];
        if (fread(record, 1, RECORD_BYTES, file) != RECORD_BYTES)
            complete = false;
        else
            apply_record(record, &copy[i]);
    }

    // A directory opens but cannot be read: that is a failed load, not a short file.
    bool unreadable = ferror(file) != 0;
    fclose(file);
    if (unreadable) {
        fprintf(stderr, "Could not load layout from file: %s", path);
        return -1;
    }
    if (!complete) {
        fprintf(stderr, "Layout file %s is incomplete: it needs 26 piece lines\n", path);
        return -1;
    }
    memcpy(pieces, copy, sizeof copy);
    *layout = vars[SETS_LAYOUT];
    *turn = vars[SETS_TURN];
    *phase = vars[SETS_PHASE];
    return 0;
}

// Writes one piece as a line; a captured piece gets "-" for both
// coordinates so that every record stays 10 bytes long.
static void save_record(FILE *file, const piece_record &p)
{
    if (p.kind >= 1 && p.kind <= 5) fprintf(file, "%c ", kind_letters[p.kind - 1]);
    if (p.side >= 1 && p.side <= 2) fprintf(file, "%c ", side_letters[p.side - 1]);
    if (p.facing >= 0 && p.facing <= 3) fprintf(file, "%c ", facing_letters[p.facing]);
    if (p.x == -1 && p.y == -1) {
        fputs("- -\n", file);
        return;
    }
    if (p.x >= 0 && p.x <= 9) fprintf(file, "%d ", p.x);
    if (p.y >= 0 && p.y <= 7) fprintf(file, "%d\n", p.y);
}

// Writes the game to the save file in the layout format. Returns 0, or -1
// (and writes nothing) when the file cannot be opened.
int save_layout(const piece_record *pieces, const int32_t *layout,
                const int32_t *turn, const int32_t *phase)
{
    return save_layout_to(SAVE_LAYOUT_FILE, pieces, layout, turn, phase);
}

// Writes a position in the layout format to any path, as save_layout does
// to the save file; the analysis tool writes its replies with it.
int save_layout_to(const char *path, const piece_record *pieces, const int32_t *layout,
                   const int32_t *turn, const int32_t *phase)
{
    static const char *layout_words[] = {"CLASSIC\n", "HYPER\n", "DEEP\n"};
    FILE *file = fopen(path, "w");
    if (!file)
        return -1;
    if (*layout >= 0 && *layout <= 2) fputs(layout_words[*layout], file);
    if (*turn == RED) fputs("RED\n", file);
    if (*turn == BLUE) fputs("BLUE\n", file);
    if (*phase == MOVE) fputs("MOVE\n", file);
    if (*phase == FIRE) fputs("FIRE\n", file);
    for (int i = 0; i < NUM_PIECES; i++)
        save_record(file, pieces[i]);
    // A full disk shows only when the buffer is written out: a save that did
    // not reach the file is a failed save, not a success.
    bool failed = ferror(file) != 0;
    if (fclose(file) != 0)
        failed = true;
    return failed ? -1 : 0;
}
