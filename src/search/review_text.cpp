// A review as text, kept beside its record so that it is computed once.
// The reader believes nothing: every line is checked against the record it
// claims to judge, and the first that does not hold refuses the file.
#include "search/review.h"

#include <errno.h>
#include <inttypes.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "rules/model.h"
#include "search/engine.h"

static const char review_header[] = "laserboard review 1";

// "game-000042.txt" (or any name) becomes "game-000042.review" beside it:
// the extension after the last dot of the file's own name is replaced.
// 0, or -1 when the name does not fit.
int review_path_for(const char *record_path, char *out, size_t size)
{
    const char *slash = strrchr(record_path, '/');
    const char *name = slash ? slash + 1 : record_path;
    const char *dot = strrchr(name, '.');
    size_t stem = dot && dot != name ? (size_t)(dot - record_path) : strlen(record_path);
    int n = snprintf(out, size, "%.*s.review", (int)stem, record_path);
    return n > 0 && (size_t)n < size ? 0 : -1;
}

// A value as the file and the tool have it: "win", "loss" or a signed
// whole number ("+20", "-135").
const char *review_value_words(int32_t v, char *out, size_t size)
{
    if (v >= SEARCH_WIN)
        snprintf(out, size, "win");
    else if (v <= SEARCH_LOSS)
        snprintf(out, size, "loss");
    else
        snprintf(out, size, "%+d", (int)v);
    return out;
}

// Writes a whole review of `r`; 0, or -1 when a write fails.
int write_review(FILE *file, const game_review *v, const game_record *r)
{
    fprintf(file, "%s\ngame %016" PRIx64 "\nbudget %d\nmoves %d\n", review_header, v->game,
            REVIEW_BUDGET, (int)r->count);
    for (int n = 1; n <= r->count && n <= review_moves_done(v); n++) {
        const review_verdict &d = v->verdict[n - 1];
        char before[16], after[16];
        review_value_words(d.before, before, sizeof before);
        review_value_words(d.after, after, sizeof after);
        fprintf(file, "%d %s %s %s", n, review_class_words[d.cls], before, after);
        if (d.better_piece >= 0)
            fprintf(file, " better %d %d", d.better_piece, d.better_kind);
        fputc('\n', file);
    }
    fputs("end\n", file);
    return ferror(file) ? -1 : 0;
}

// The reader's state: the file, the line last read and where the reason
// for a refusal goes.
struct review_reader {
    FILE *file;
    int line;
    char *why;
    size_t why_size;
    char text[128];
};

// Puts a reason in the reader's why; returns -1.
static int refuse(review_reader &rd, const char *format, ...) __attribute__((format(printf, 2, 3)));
static int refuse(review_reader &rd, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(rd.why, rd.why_size, format, args);
    va_end(args);
    return -1;
}

// Reads the next line into rd.text without its newline; 0, or -1 with the
// reason (the file ends, the line is too long or holds a NUL).
static int next_line(review_reader &rd)
{
    rd.line++;
    if (!fgets(rd.text, sizeof rd.text, rd.file))
        return refuse(rd, "the review ends too soon");
    size_t n = strlen(rd.text);
    if (n > 0 && rd.text[n - 1] == '\n')
        rd.text[--n] = '\0';
    else if (!feof(rd.file))
        return refuse(rd, "the line is longer than %d characters", (int)sizeof rd.text - 2);
    if (n > 0 && rd.text[n - 1] == '\r')
        rd.text[--n] = '\0';
    return 0;
}

// A whole number in [min, max] from `text`; false when it is not one.
static bool whole_number(const char *text, long min, long max, long *value)
{
    if (!text || !*text)
        return false;
    char *end;
    errno = 0;
    long v = strtol(text, &end, 10);
    if (errno || *end || v < min || v > max)
        return false;
    *value = v;
    return true;
}

// A value of the file: "win", "loss" or a number inside them.
static bool read_score(const char *text, int32_t *v)
{
    long n;
    if (text && strcmp(text, "win") == 0)
        *v = SEARCH_WIN;
    else if (text && strcmp(text, "loss") == 0)
        *v = SEARCH_LOSS;
    else if (whole_number(text, SEARCH_LOSS + 1, SEARCH_WIN - 1, &n))
        *v = (int32_t)n;
    else
        return false;
    return true;
}

// Reads the line "WORD NUMBER" into *value; -1 with the reason when the
// line is not that.
static int header_line(review_reader &rd, const char *word, long min, long max, long *value)
{
    if (next_line(rd) != 0)
        return -1;
    size_t w = strlen(word);
    if (strncmp(rd.text, word, w) != 0 || rd.text[w] != ' ' ||
        !whole_number(rd.text + w + 1, min, max, value))
        return refuse(rd, "expected \"%s\" and a number from %ld to %ld", word, min, max);
    return 0;
}

// Splits the line at its spaces, keeping the first `max` words; returns
// how many there are (more than `max` for a line too full).
static int split_words(char *text, char **words, int max)
{
    int count = 0;
    for (char *t = strtok(text, " "); t; t = strtok(NULL, " "), count++)
        if (count < max)
            words[count] = t;
    return count;
}

// The class named by `word`; -1 for none.
static int class_named(const char *word)
{
    for (int c = 0; c < REVIEW_CLASSES; c++)
        if (strcmp(word, review_class_words[c]) == 0)
            return c;
    return -1;
}

// Reads the line of move n of `r` into v's verdict; -1 with the reason.
static int move_line(review_reader &rd, const game_record *r, game_review *v, int n)
{
    if (next_line(rd) != 0)
        return -1;
    char *w[8];
    int count = split_words(rd.text, w, 7);
    long number, piece, kind;
    if ((count != 4 && count != 7) || !whole_number(w[0], n, n, &number))
        return refuse(rd, "expected the line of move %d: \"%d CLASS BEFORE AFTER [better PIECE "
                          "KIND]\"", n, n);
    review_verdict &d = v->verdict[n - 1];
    int cls = class_named(w[1]);
    if (cls < 0)
        return refuse(rd, "'%s' is not a class (best, good, inaccuracy, mistake, blunder)", w[1]);
    if (!read_score(w[2], &d.before) || !read_score(w[3], &d.after))
        return refuse(rd, "the values are not \"win\", \"loss\" or numbers");
    d.cls = (int8_t)cls;
    d.better_piece = d.better_kind = -1;
    if (n > 1 && d.before != -v->verdict[n - 2].after)
        return refuse(rd, "the value before move %d is not the value after move %d", n, n - 1);
    if (count == 4)
        return 0;
    if (cls == REVIEW_BEST)
        return refuse(rd, "a best move has no better move");
    if (strcmp(w[4], "better") != 0 || !whole_number(w[5], 0, NUM_PIECES - 1, &piece) ||
        !whole_number(w[6], 0, NUM_MOVE_KINDS - 1, &kind))
        return refuse(rd, "expected \"better PIECE KIND\" after the values");
    position before;
    record_moment(r, n - 1, &before, NULL);
    if (before.pieces[piece].side != before.turn || !position_is_legal(before, (int)piece, (int)kind))
        return refuse(rd, "the better move is not a move of the side to move");
    d.better_piece = (int16_t)piece;
    d.better_kind = (int16_t)kind;
    return 0;
}

// Fills the positions' values and moves from the verdicts, as the search
// had them, so that a review read back draws as one just made.
static void positions_from_verdicts(const game_record *r, game_review *v)
{
    for (int n = 1; n <= r->count; n++) {
        const review_verdict &d = v->verdict[n - 1];
        v->score[n - 1] = d.before;
        v->best_piece[n - 1] = d.cls == REVIEW_BEST ? r->moves[n - 1].piece : d.better_piece;
        v->best_kind[n - 1] = d.cls == REVIEW_BEST ? r->moves[n - 1].kind : d.better_kind;
    }
    if (r->count > 0)
        v->score[r->count] = -v->verdict[r->count - 1].after;
    v->searched = r->count + 1;
}

// Reads the review of `r`. 0 with *v whole; REVIEW_STALE for a sound file
// that judges another game (which the caller reviews afresh); -1 with
// *line and `why` saying what is wrong at the first line that does not hold.
int read_review(FILE *file, const game_record *r, game_review *v, int *line, char *why,
                size_t why_size)
{
    review_reader rd = {file, 0, why, why_size, {0}};
    review_begin(v, r);
    int result = -1;
    long budget, moves;
    char key[32];
    if (next_line(rd) != 0)
        ;
    else if (strcmp(rd.text, review_header) != 0)
        refuse(rd, "expected \"%s\"", review_header);
    else if (next_line(rd) != 0)
        ;
    else if (sscanf(rd.text, "game %16[0-9a-f]", key) != 1 || strlen(rd.text) != 21)
        refuse(rd, "expected \"game\" and the game's key in 16 hexadecimal digits");
    else if (strtoull(key, NULL, 16) != v->game)
        result = REVIEW_STALE;
    else if (header_line(rd, "budget", 1, 1000000000L, &budget) == 0 &&
             header_line(rd, "moves", r->count, r->count, &moves) == 0) {
        result = 0;
        for (int n = 1; result == 0 && n <= r->count; n++)
            result = move_line(rd, r, v, n);
        if (result == 0)
            result = next_line(rd);
        if (result == 0 && strcmp(rd.text, "end") != 0)
            result = refuse(rd, "expected \"end\" after the last move");
        if (result == 0 && fgetc(file) != EOF)
            rd.line++, result = refuse(rd, "there is more after \"end\"");
    }
    *line = rd.line;
    if (result == 0)
        positions_from_verdicts(r, v);
    else
        v->searched = 0;
    return result;
}
