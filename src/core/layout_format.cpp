// The layout format's tables, and the reading and writing of its words and
// piece lines that every reader and writer shares.
#include "core/layout_format.h"

#include <string.h>

const built_in_board built_in_boards[BUILT_IN_BOARDS] = {
    {CLASSIC, CLASSIC_LAYOUT_FILE, "CLASSIC"},
    {HYPER, HYPER_LAYOUT_FILE, "HYPER"},
    {DEEP, DEEP_LAYOUT_FILE, "DEEP"},
};

// The header words in the order the reader tries them: the boards' names,
// then the sides, then the phases.
const layout_word layout_words[LAYOUT_WORDS] = {
    {"CLASSIC", SETS_LAYOUT, CLASSIC}, {"HYPER", SETS_LAYOUT, HYPER},
    {"DEEP", SETS_LAYOUT, DEEP},       {"BLUE", SETS_TURN, BLUE},
    {"RED", SETS_TURN, RED},           {"MOVE", SETS_PHASE, MOVE},
    {"FIRE", SETS_PHASE, FIRE},
};

const char layout_kind_letters[] = "SPYCA";
const char layout_side_letters[] = "RB";
const char layout_facing_letters[] = "URDL";
const char layout_column_digits[] = "0123456789";
const char layout_row_digits[] = "01234567";

// The built-in board of a layout_type; null for none.
const built_in_board *built_in_board_of(int32_t kind)
{
    for (const built_in_board &b : built_in_boards)
        if (b.kind == kind)
            return &b;
    return NULL;
}

// What a header word sets; see layout_format.h.
int layout_word_sets(const char *word, long long length, int32_t *value)
{
    if (length > LAYOUT_WORD_MAX)
        return SETS_NOTHING;
    for (const layout_word &w : layout_words)
        if (strcmp(word, w.word) == 0) {
            *value = w.value;
            return w.sets;
        }
    return SETS_NOTHING;
}

// The value a strict header line gives variable `sets`; -1 for none.
int layout_line_value(const char *line, size_t length, int sets)
{
    for (const layout_word &w : layout_words)
        if (w.sets == sets && strlen(w.word) == length && memcmp(line, w.word, length) == 0)
            return w.value;
    return -1;
}

// The word the writer writes for a variable's value; null for none.
const char *layout_word_for(int sets, int32_t value)
{
    for (const layout_word &w : layout_words)
        if (w.sets == sets && w.value == value)
            return w.word;
    return NULL;
}

// The value of a character in a field's letters, plus offset; -1 for none.
int layout_letter_value(const char *letters, int c, int offset)
{
    const char *hit = c ? strchr(letters, c) : NULL;
    return hit ? (int)(hit - letters) + offset : -1;
}

// Reads one piece line strictly; see layout_format.h.
int read_piece_line(const char *s, size_t length, piece_record *p)
{
    if (length != 9 || s[1] != ' ' || s[3] != ' ' || s[5] != ' ' || s[7] != ' ')
        return PIECE_LINE_BAD;
    int kind = layout_letter_value(layout_kind_letters, (unsigned char)s[0], 1);
    int side = layout_letter_value(layout_side_letters, (unsigned char)s[2], 1);
    int facing = layout_letter_value(layout_facing_letters, (unsigned char)s[4], 0);
    if (kind < 0 || side < 0 || facing < 0)
        return PIECE_LINE_BAD;
    p->kind = kind;
    p->side = side;
    p->facing = facing;
    if (s[6] == '-' && s[8] == '-') {
        p->x = p->y = -1;
        return PIECE_LINE_OK;
    }
    int x = layout_letter_value(layout_column_digits, (unsigned char)s[6], 0);
    int y = layout_letter_value(layout_row_digits, (unsigned char)s[8], 0);
    if (x < 0 || y < 0)
        return PIECE_LINE_OFF_BOARD;
    p->x = x;
    p->y = y;
    return PIECE_LINE_OK;
}

// Writes one piece line; see layout_format.h.
void write_piece_line(FILE *file, const piece_record &p)
{
    if (p.kind >= 1 && p.kind <= 5) fprintf(file, "%c ", layout_kind_letters[p.kind - 1]);
    if (p.side >= 1 && p.side <= 2) fprintf(file, "%c ", layout_side_letters[p.side - 1]);
    if (p.facing >= 0 && p.facing <= 3) fprintf(file, "%c ", layout_facing_letters[p.facing]);
    if (p.x == -1 && p.y == -1) {
        fputs("- -\n", file);
        return;
    }
    if (p.x >= 0 && p.x <= 9) fprintf(file, "%d ", p.x);
    if (p.y >= 0 && p.y <= 7) fprintf(file, "%d\n", p.y);
}
