// The layout checker. It reads a file at the byte positions load_layout
// reads it at: three header words after white space, then 26 records of 10
// bytes starting right after the third word, the line feed ending one line
// being byte 0 of the next record. Every problem is reported against the
// line of the byte the reader finds it in.
//
// How it keeps a broken file from burying the cause in consequences:
// - A record is in step when it is exactly one line: its byte 0 is a line
//   feed and no other line feed falls inside it. One byte too many or too
//   few on a line (a carriage return, a stray blank, a missing digit) puts
//   the records after it out of step, and every field they read is then a
//   misread. The byte that first breaks step gets one line saying which
//   records are out of step because of it; the fields of out-of-step records
//   are not reported one by one. Records that fall back into step are
//   checked in full again.
// - Carriage returns get one line, at the first, with how many the file has
//   and where the last is; where one breaks step it is named there too.
// - Bytes after the last record are one line, and not reported when the
//   last record is out of step (they are the lines the shift pushed out).
// - The board (squares, sphynxes, pharaohs) is checked as the reader leaves
//   it, so the board a misread gives is described too. A field the file
//   does not set keeps what the table held before the load, which the file
//   cannot tell, so such a field counts as unknown here and takes part in
//   no board check. A file that ends early is refused by the game, so its
//   board is not checked.
// - The same fault repeated on neighbouring lines prints once with a count
//   (see report_print).
#include "core/layout_check.h"

#include <ctype.h>
#include <errno.h>
#include <string.h>

#include "core/board_check.h"
#include "core/check_report.h"
#include "core/layout_format.h"
#include "core/state.h"
#include "files/regular_file.h"

#define WORD_SHOWN 12  // how much of a header word a message quotes
#define UNKNOWN (-9)   // a field no record byte set

// Reads the file a byte at a time, keeping the line of every byte and the
// carriage returns seen, and can give back one byte as ungetc does. It
// stops after LAYOUT_FILE_MAX bytes, so its line and byte counts stay far
// inside an int whatever the file holds.
struct byte_source {
    FILE *file;
    long long left;  // bytes still to be read before the file counts as too long
    bool over;       // the file went on past that
    int line;      // line of the next new byte
    int last_line; // line of the last byte read
    int given_back, given_back_line;  // the byte given back, or EOF
    int previous;  // the last new byte, to see "\r\n"
    long crs;
    int first_cr_line, last_cr_line;
    bool first_cr_before_lf;
};

// The next byte and its line; counts lines and carriage returns as new
// bytes arrive. Changes *s.
static int next_byte(byte_source *s, int *line)
{
    if (s->given_back != EOF) {
        int c = s->given_back;
        *line = s->given_back_line;
        s->given_back = EOF;
        return c;
    }
    int c = s->left > 0 ? getc(s->file) : EOF;
    if (c == EOF) {
        s->over = s->over || (s->left <= 0 && getc(s->file) != EOF);
        *line = s->line;
        return EOF;
    }
    s->left--;
    *line = s->last_line = s->line;
    if (c == '\n')
        s->line++;
    if (c == '\n' && s->previous == '\r' && s->crs == 1)
        s->first_cr_before_lf = true;
    if (c == '\r') {
        if (s->crs++ == 0)
            s->first_cr_line = s->line;
        s->last_cr_line = s->line;
    }
    s->previous = c;
    return c;
}

// Gives the byte just read back to the source; changes *s.
static void give_back(byte_source *s, int c, int line)
{
    s->given_back = c;
    s->given_back_line = line;
}

// How a message names one byte of the file.
static const char *describe(int c, char *buf, size_t size)
{
    static const struct {
        int c;
        const char *name;
    } names[] = {{' ', "a blank"}, {'\n', "a line feed"}, {'\r', "a carriage return"},
                 {'\t', "a tab"}, {0, "a zero byte"}};
    for (const auto &n : names)
        if (c == n.c)
            return n.name;
    if (c > ' ' && c < 127)
        snprintf(buf, size, "'%c'", c);
    else
        snprintf(buf, size, "the byte 0x%02x", c);
    return buf;
}

static const char *variable_names[] = {"the layout", "the side to move", "the phase"};

// One header word as read: where it starts, how long it is and as much of
// it as a message quotes.
struct header_word {
    int line, length;  // the length is at most LAYOUT_FILE_MAX
    char word[LAYOUT_WORD_MAX + 2];     // what the reader compares
    char shown[WORD_SHOWN + 4];  // printable, "..." added to a longer word
};

// Reads one header word after white space, exactly as the game's reader
// does, and leaves the byte after it unread. Returns 0, or -1 when the file
// ends first. Changes *s and *w.
static int read_header_word(byte_source *s, header_word *w)
{
    int c, line;
    while ((c = next_byte(s, &line)) != EOF && isspace(c))
        ;
    if (c == EOF)
        return -1;
    w->line = line;
    w->length = 0;
    for (; c != EOF && !isspace(c); c = next_byte(s, &line)) {
        if (w->length < LAYOUT_WORD_MAX + 1)
            w->word[w->length] = (char)c;
        if (w->length < WORD_SHOWN)
            w->shown[w->length] = c > ' ' && c < 127 ? (char)c : '?';
        w->length++;
    }
    if (c != EOF)
        give_back(s, c, line);
    w->word[w->length < LAYOUT_WORD_MAX + 1 ? w->length : LAYOUT_WORD_MAX + 1] = 0;
    int n = w->length < WORD_SHOWN ? w->length : WORD_SHOWN;
    strcpy(w->shown + n, w->length > WORD_SHOWN ? "..." : "");
    return 0;
}

// Which variable a header word sets, SETS_NOTHING for a word the reader does
// not know, as the reader's own table says.
static int word_sets(const header_word &w)
{
    int32_t value;
    return layout_word_sets(w.word, w.length, &value);
}

// Reads and checks the three header words. Returns how many were read
// (3 unless the file ends in the header). Changes *s; adds problems.
static int check_header(byte_source *s)
{
    header_word words[3];
    int setter[3] = {-1, -1, -1};  // which word set each variable
    for (int i = 0; i < 3; i++) {
        if (read_header_word(s, &words[i]) != 0)
            return i;
        const header_word &w = words[i];
        int sets = word_sets(w);
        char length[40] = "";
        if (w.length > WORD_SHOWN)
            snprintf(length, sizeof length, " (%d characters)", w.length);
        if (sets == SETS_NOTHING)
            report_add(w.line,
                       "an unknown header word '%s'%s: the words are CLASSIC, HYPER, DEEP, "
                       "BLUE, RED, MOVE and FIRE",
                       w.shown, length);
        else if (setter[sets] >= 0)
            report_add(w.line, "'%s' names %s again, after '%s' on line %d; the later word holds",
                       w.shown, variable_names[sets], words[setter[sets]].shown,
                       words[setter[sets]].line);
        if (sets != SETS_NOTHING)
            setter[sets] = i;
    }
    if (setter[SETS_PHASE] >= 0 && strcmp(words[setter[SETS_PHASE]].word, "FIRE") == 0)
        report_add(words[setter[SETS_PHASE]].line, "%s", board_fire_phase_text);
    return 3;
}

// The 26 records as the reader takes them, with the line of every byte.
struct read_records {
    int count;  // complete records; fewer than 26 when the file ends early
    unsigned char bytes[NUM_PIECES][LAYOUT_RECORD_BYTES];
    int line[NUM_PIECES][LAYOUT_RECORD_BYTES];
};

// Reads up to 26 records of 10 bytes; changes *s and *r.
static void read_all_records(byte_source *s, read_records *r)
{
    for (r->count = 0; r->count < NUM_PIECES; r->count++)
        for (int k = 0; k < LAYOUT_RECORD_BYTES; k++) {
            int c = next_byte(s, &r->line[r->count][k]);
            if (c == EOF)
                return;
            r->bytes[r->count][k] = (unsigned char)c;
        }
}

// Byte 0 of a record is the line feed that ends the line before, and any
// other line feed inside it shows that its line has the wrong length.
static int stray_line_feed(const unsigned char *r)
{
    if (r[0] != '\n')
        return 0;
    for (int k = 1; k < LAYOUT_RECORD_BYTES; k++)
        if (r[k] == '\n')
            return k;
    return -1;
}

// The record bytes the fields stand in, with what belongs there.
static const struct {
    int byte;
    const char *letters;  // the characters it takes; NULL for a blank
    const char *what;
} record_fields[] = {
    {1, layout_kind_letters, "the kind letter (S, P, Y, C or A)"},
    {2, NULL, "a blank"},
    {3, layout_side_letters, "the side letter (R or B)"},
    {4, NULL, "a blank"},
    {5, layout_facing_letters, "the facing letter (U, R, D or L)"},
    {6, NULL, "a blank"},
    {7, layout_column_digits, "the column digit (0 to 9)"},
    {8, NULL, "a blank"},
    {9, layout_row_digits, "the row digit (0 to 7)"},
};

// The name of what belongs in a record byte.
static const char *what_belongs(int byte)
{
    if (byte == 0)
        return "the line feed";
    return record_fields[byte - 1].what;
}

// True when a character is one of a field's letters (zero never is).
static bool in_field(const char *letters, unsigned char c)
{
    return layout_letter_value(letters, c, 0) >= 0;
}

// Reports every wrong byte of a record from byte 1 up to (not including)
// byte `end`. The coordinates are judged as a pair: "- -" is a captured
// piece, a digit with a "-" names half a square. Adds problems.
static void check_fields(const read_records &r, int i, int end)
{
    const unsigned char *b = r.bytes[i];
    char buf[24];
    for (const auto &f : record_fields) {
        if (f.byte >= end)
            return;
        unsigned char c = b[f.byte];
        bool good = f.letters ? in_field(f.letters, c) || c == '-' : c == ' ';
        if (f.letters && c == '-' && f.byte < 7)
            good = false;
        if (!good) {
            bool column = f.byte == 7, row = f.byte == 9;
            bool other_digit = (column && end > 9 && in_field(layout_row_digits, b[9])) ||
                               (row && in_field(layout_column_digits, b[7]));
            report_add(r.line[i][f.byte], "%s where %s belongs%s", describe(c, buf, sizeof buf),
                       f.what,
                       !other_digit ? "" : column ? ", so the record names only its row"
                                                  : ", so the record names only its column");
        }
    }
    // A dash is good alone only as half of "- -".
    bool col_dash = b[7] == '-', row_dash = b[9] == '-';
    if (col_dash != row_dash && in_field(col_dash ? layout_row_digits : layout_column_digits, b[col_dash ? 9 : 7]))
        report_add(r.line[i][7],
                   "a record naming only its %s: a square needs a column and a row, a "
                   "captured piece '-' for both",
                   col_dash ? "row" : "column");
}

// Reports the byte that puts records out of step, at record i, and how far
// the shift reaches; returns the first record back in step. Adds problems.
static int report_step_out(const read_records &r, int i)
{
    int at = stray_line_feed(r.bytes[i]);  // 0 when byte 0 is not a line feed
    int j = i + 1;
    while (j < r.count && stray_line_feed(r.bytes[j]) != -1)
        j++;
    char buf[24], reach[80];
    int line = r.line[i][at], end_line = r.line[j - 1][LAYOUT_RECORD_BYTES - 1];
    if (j == r.count)
        snprintf(reach, sizeof reach, "every record from here on is");
    else if (end_line <= line)
        snprintf(reach, sizeof reach, "the record here is");
    else
        snprintf(reach, sizeof reach, "the records from here to line %d are", end_line);
    report_add(line, "%s where %s belongs, so %s read out of step",
               describe(r.bytes[i][at], buf, sizeof buf), what_belongs(at), reach);
    return j;
}

// Checks every record at the reader's positions; adds problems.
static void check_records(const read_records &r)
{
    for (int i = 0; i < r.count;) {
        int stray = stray_line_feed(r.bytes[i]);
        if (stray == -1) {
            check_fields(r, i, LAYOUT_RECORD_BYTES);
            i++;
            continue;
        }
        if (stray > 0)
            check_fields(r, i, stray);  // the bytes before the line feed are read in step
        i = report_step_out(r, i);
    }
}

// The value of a character in a field's letters, or UNKNOWN.
static int field_value(const char *letters, unsigned char c, int offset)
{
    int value = layout_letter_value(letters, c, offset);
    return value < 0 ? UNKNOWN : value;
}

// Takes the fields out of a record as the reader does, with UNKNOWN for
// what no byte sets (the board check leaves such a field out); a square
// counts only when the record names both of its coordinates.
static piece_record piece_from(const read_records &r, int i)
{
    const unsigned char *b = r.bytes[i];
    piece_record p;
    p.kind = field_value(layout_kind_letters, b[1], 1);
    p.side = field_value(layout_side_letters, b[3], 1);
    p.facing = field_value(layout_facing_letters, b[5], 0);
    p.x = field_value(layout_column_digits, b[7], 0);
    p.y = field_value(layout_row_digits, b[9], 0);
    if (b[7] == '-' && b[9] == '-')
        p.x = p.y = -1;
    if (p.x == UNKNOWN || p.y == UNKNOWN)
        p.x = p.y = UNKNOWN;
    return p;
}

// The line a record ends on, where the board's problems with its piece are
// reported; the last record's for the board as a whole.
static const read_records *named_records;
static int record_line(int piece)
{
    return named_records->line[piece >= 0 ? piece : NUM_PIECES - 1][LAYOUT_RECORD_BYTES - 1];
}

// Names another piece by its line, as "the one on line 12".
static void name_by_line(int piece, char *out, size_t size)
{
    snprintf(out, size, "the one on line %d", record_line(piece));
}

// Checks the board the 26 records give, with the position checks, and
// reports each problem at its piece's line. The fields no byte sets and the
// phase are reported where the file holds them, so they are left out here.
static void check_board(const read_records &r)
{
    position pos;
    for (int i = 0; i < NUM_PIECES; i++)
        pos.pieces[i] = piece_from(r, i);
    pos.turn = RED;
    pos.phase = MOVE;
    static board_problem problems[BOARD_PROBLEMS_MAX];
    named_records = &r;
    int count = check_position_named(pos, name_by_line, problems, BOARD_PROBLEMS_MAX);
    for (int i = 0; i < count && i < BOARD_PROBLEMS_MAX; i++) {
        const board_problem &p = problems[i];
        if (p.code == BOARD_UNKNOWN_PIECE || p.code == BOARD_UNKNOWN_TURN ||
            p.code == BOARD_UNKNOWN_PHASE || p.code == BOARD_FIRE_PHASE)
            continue;
        if (p.serious)
            report_add(record_line(p.piece), "%s", p.text);
        else
            report_note(record_line(p.piece), "%s", p.text);
    }
}

// Reads what follows the last record: its line feed, which the reader never
// takes, and then anything else; adds a problem when there is more.
static void check_after_records(byte_source *s, bool last_in_step)
{
    int line, first_line = 0, c = next_byte(s, &line);
    if (c == '\n')
        c = next_byte(s, &line);
    long extra = 0;
    for (; c != EOF; c = next_byte(s, &line))
        if (extra++ == 0)
            first_line = line;
    if (extra > 0 && last_in_step)
        report_note(first_line, "%ld byte%s after the last record, which the game never reads",
                   extra, extra == 1 ? "" : "s");
}

// Checks a layout read from an open stream and prints its problems on
// `out` as "NAME:LINE: what is wrong", in line order. Returns the number of
// lines printed (0 for a sound file), or -1 with errno set and nothing
// printed when the stream fails or runs past LAYOUT_FILE_MAX bytes (EFBIG).
// Changes the report's problem list.
int check_layout_stream(FILE *file, const char *name, FILE *out)
{
    byte_source s = {file, LAYOUT_FILE_MAX, false, 1, 1, EOF, 0, EOF, 0, 0, 0, false};
    static read_records records;  // kept off the stack of a small device
    records.count = 0;
    report_clear();

    int words = check_header(&s);
    if (words == 3) {
        read_all_records(&s, &records);
        if (records.count == NUM_PIECES)
            check_after_records(&s, stray_line_feed(records.bytes[NUM_PIECES - 1]) == -1);
    }
    if (ferror(file)) {
        set_read_problem("%s", strerror(errno ? errno : EIO));
        errno = EIO;
        return -1;
    }
    if (s.over) {
        set_read_problem("more than %d bytes, longer than any layout", LAYOUT_FILE_MAX);
        errno = EFBIG;
        return -1;
    }

    if (s.crs > 0) {
        char more[80] = "";
        if (s.crs > 1)
            snprintf(more, sizeof more, " (%ld in the file, the last on line %d)", s.crs,
                     s.last_cr_line);
        report_add(s.first_cr_line, "a carriage return%s%s; lines end in a line feed alone",
                   s.first_cr_before_lf ? " before the line feed" : "", more);
    }
    check_records(records);
    if (words == 0)
        report_add(s.last_line, "the file ends before its header");
    else if (words < 3)
        report_add(s.last_line, "the file ends after %d of the header's 3 words", words);
    else if (records.count < NUM_PIECES)
        report_add(s.last_line, "the file ends after %d of the 26 records, so the game refuses it",
                   records.count);
    else
        check_board(records);
    return report_print(name, out);
}

// Checks a layout file as check_layout_stream does. A FIFO, a device or a
// folder is not read at all (-1, errno and read_problem() saying why).
int check_layout(const char *path, FILE *out)
{
    FILE *file = open_regular_file(path, LAYOUT_FILE_MAX);
    if (!file)
        return -1;
    int result = check_layout_stream(file, path, out);
    int error = errno;
    fclose(file);
    errno = error;
    return result;
}
