// Puzzle files: the layout part is checked and read as a board is, then
// each name=value line after the last piece line is read and checked.
#include "core/puzzle.h"

#include <errno.h>
#include <stdarg.h>
#include <string.h>

#include "core/check_report.h"
#include "core/layout.h"
#include "core/layout_check.h"
#include "files/regular_file.h"

const char *const puzzle_move_words[PUZZLE_MOVE_WORDS] = {
    "up", "right", "down", "left", "up-right", "up-left", "down-right", "down-left",
    "clockwise", "counter-clockwise",
};

// Where a reading stands: the line it is on and the words of its refusal.
struct puzzle_reader {
    int line;
    char *why;
    size_t why_size;
};

// Says why the file is refused at the reader's line; returns -1.
static int refuse(puzzle_reader &rd, const char *format, ...) __attribute__((format(printf, 2, 3)));
static int refuse(puzzle_reader &rd, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(rd.why, rd.why_size, format, args);
    va_end(args);
    return -1;
}

// The offset just past the layout part (three header words, then 26
// records of ten bytes), which is the line feed ending the last piece line;
// -1 when the text ends first.
static long layout_end(const char *text, size_t length)
{
    size_t at = 0;
    for (int w = 0; w < 3; w++) {
        while (at < length && strchr(" \t\n\v\f\r", text[at]) && text[at])
            at++;
        if (at == length)
            return -1;
        while (at < length && !strchr(" \t\n\v\f\r", text[at]))
            at++;
    }
    at += NUM_PIECES * 10;
    return at <= length ? (long)at : -1;
}

// Checks the board part as a layout is checked and reads it into p;
// refuses at the first problem that changes the game.
static int read_board(puzzle_reader &rd, const char *text, size_t length, puzzle *p)
{
    FILE *file = fmemopen((void *)text, length, "r");
    if (!file)
        return refuse(rd, "%s", strerror(errno));
    int checked = check_layout_stream(file, "puzzle", NULL);
    char problem[REPORT_TEXT];
    int line = checked < 0 ? 0 : report_first_serious(problem, sizeof problem);
    if (checked < 0 || line >= 0) {
        fclose(file);
        rd.line = line < 0 ? 0 : line;
        return refuse(rd, "%s", checked < 0 ? read_problem() : problem);
    }
    rewind(file);
    p->layout = CLASSIC;
    p->start.turn = 0;
    p->start.phase = MOVE;
    memset(p->start.pieces, 0, sizeof p->start.pieces);
    int read = read_layout(file, p->start.pieces, &p->layout, &p->start.turn, &p->start.phase);
    fclose(file);
    rd.line = 1;
    if (read != 0)
        return refuse(rd, "%s", read_problem());
    if (p->start.turn != RED && p->start.turn != BLUE)
        return refuse(rd, "the header names no side to move (RED or BLUE)");
    return 0;
}

// True when the text is a whole decimal number from min to max.
static bool whole_number(const char *text, int min, int max, int *value)
{
    int v = 0;
    if (!*text)
        return false;
    for (; *text; text++) {
        if (*text < '0' || *text > '9' || v > max)
            return false;
        v = v * 10 + (*text - '0');
    }
    *value = v;
    return v >= min && v <= max;
}

// goal=win N, a forced win within N turns, or goal=lesson.
static int read_goal(puzzle_reader &rd, const char *value, puzzle *p)
{
    int n;
    if (strcmp(value, "lesson") == 0) {
        p->goal = PUZZLE_LESSON;
        return 0;
    }
    if (strncmp(value, "win ", 4) != 0 || !whole_number(value + 4, 1, PUZZLE_GOAL_MAX, &n))
        return refuse(rd, "goal= must be 'win N' with N from 1 to %d, or 'lesson'",
                      PUZZLE_GOAL_MAX);
    p->goal = n;
    return 0;
}

// title= and hint=: one line of plain text, shown as it is written.
static int read_text(puzzle_reader &rd, const char *name, const char *value, char *out,
                     size_t max)
{
    size_t n = strlen(value);
    if (n == 0)
        return refuse(rd, "%s= is empty", name);
    if (n > max)
        return refuse(rd, "%s= is %zu characters long; at most %zu fit", name, n, max);
    for (size_t i = 0; i < n; i++)
        if ((unsigned char)value[i] < 32 || (unsigned char)value[i] > 126)
            return refuse(rd, "%s= holds the byte \\x%02X; only printable ASCII is shown", name,
                          (unsigned char)value[i]);
    memcpy(out, value, n + 1);
    return 0;
}

// first=X,Y MOVE: the one winning first move, by its square and its kind.
static int read_first(puzzle_reader &rd, const char *value, puzzle *p)
{
    if (value[0] < '0' || value[0] > '9' || value[1] != ',' || value[2] < '0' ||
        value[2] > '7' || value[3] != ' ')
        return refuse(rd, "first= must be 'X,Y MOVE', a square such as 4,1 and a move");
    for (int k = 0; k < PUZZLE_MOVE_WORDS; k++)
        if (strcmp(value + 4, puzzle_move_words[k]) == 0) {
            p->first_x = value[0] - '0';
            p->first_y = value[2] - '0';
            p->first_kind = k;
            return 0;
        }
    return refuse(rd, "first= names no move: '%.40s'", value + 4);
}

// difficulty=N D: the goal again, then how many defences the first move meets.
static int read_difficulty(puzzle_reader &rd, const char *value, puzzle *p)
{
    char goal[8];
    const char *blank = strchr(value, ' ');
    int n, d;
    if (!blank || blank - value >= (long)sizeof goal)
        return refuse(rd, "difficulty= must be 'N D', the goal's turns and the defences");
    memcpy(goal, value, (size_t)(blank - value));
    goal[blank - value] = '\0';
    if (!whole_number(goal, 1, PUZZLE_GOAL_MAX, &n) || !whole_number(blank + 1, 0, 9999, &d))
        return refuse(rd, "difficulty= must be 'N D', the goal's turns and the defences");
    if (p->goal == PUZZLE_LESSON)
        return refuse(rd, "a lesson has no difficulty= line");
    if (n != p->goal)
        return refuse(rd, "difficulty= says %d turns where goal= says %d", n, p->goal);
    p->defences = d;
    return 0;
}

// The names a puzzle line may have, in the order they are written.
static const char *const line_names[] = {"goal", "title", "hint", "first", "difficulty"};
#define LINE_NAMES 5

// Reads one name=value line; seen[] keeps each name to one line.
static int read_line(puzzle_reader &rd, char *line, bool *seen, puzzle *p)
{
    char *eq = strchr(line, '=');
    if (!eq)
        return refuse(rd, "not a name=value line");
    *eq = '\0';
    const char *value = eq + 1;
    int which = -1;
    for (int i = 0; i < LINE_NAMES; i++)
        if (strcmp(line, line_names[i]) == 0)
            which = i;
    if (which < 0)
        return refuse(rd, "unknown line '%.40s='; a puzzle has goal=, title=, hint=, first= and "
                          "difficulty=", line);
    if (seen[which])
        return refuse(rd, "a second %s= line", line);
    seen[which] = true;
    if (which != 0 && !seen[0])
        return refuse(rd, "%s= before goal=; goal= comes first", line);
    switch (which) {
    case 0: return read_goal(rd, value, p);
    case 1: return read_text(rd, "title", value, p->title, PUZZLE_TITLE_MAX);
    case 2: return read_text(rd, "hint", value, p->hint, PUZZLE_HINT_MAX);
    case 3: return read_first(rd, value, p);
    default: return read_difficulty(rd, value, p);
    }
}

// Reads the lines after the board, from `at` (the line feed that ends the
// last piece line), which is on line `line`.
static int read_lines(puzzle_reader &rd, const char *text, size_t length, size_t at,
                      puzzle *p)
{
    bool seen[LINE_NAMES] = {};
    at++;  // the last piece line's line feed
    while (at < length) {
        rd.line++;
        const char *end = (const char *)memchr(text + at, '\n', length - at);
        size_t n = end ? (size_t)(end - (text + at)) : length - at;
        char buffer[256];
        if (n >= sizeof buffer)
            return refuse(rd, "a line of %zu characters, longer than any puzzle line", n);
        memcpy(buffer, text + at, n);
        buffer[n] = '\0';
        if (strlen(buffer) != n)
            return refuse(rd, "a zero byte in the line");
        if (read_line(rd, buffer, seen, p) != 0)
            return -1;
        at += n + 1;
    }
    rd.line++;
    if (!seen[0])
        return refuse(rd, "no goal= line: a puzzle says what the side to move must do");
    if (!seen[1])
        return refuse(rd, "no title= line");
    if (p->goal == PUZZLE_LESSON && (!seen[2] || !seen[3]))
        return refuse(rd, "a lesson needs its words in hint= and its move in first=");
    return 0;
}

// Reads a puzzle from its bytes; see puzzle.h.
int read_puzzle_text(const char *text, size_t length, puzzle *out, int *line, char *why,
                     size_t why_size)
{
    puzzle_reader rd = {0, why, why_size};
    static puzzle p;  // kept off the stack of a small device
    memset(&p, 0, sizeof p);
    p.first_x = p.first_y = p.first_kind = p.defences = -1;
    int result = read_board(rd, text, length, &p);
    long end = layout_end(text, length);
    if (result == 0 && end < 0)
        result = refuse(rd, "the file ends inside its 26 piece lines");
    if (result == 0) {
        rd.line = 1;
        for (long i = 0; i < end; i++)
            rd.line += text[i] == '\n';
        result = read_lines(rd, text, length, (size_t)end, &p);
    }
    *line = rd.line;
    if (result == 0)
        *out = p;
    return result;
}

// Reads a puzzle file; see puzzle.h.
int read_puzzle(const char *path, puzzle *out, int *line, char *why, size_t why_size)
{
    static char text[LAYOUT_FILE_MAX + 1];
    *line = 0;
    FILE *file = open_regular_file(path, LAYOUT_FILE_MAX);
    if (!file) {
        snprintf(why, why_size, "%s", read_problem());
        return -1;
    }
    size_t n = fread(text, 1, sizeof text, file);
    int failed = ferror(file), error = errno;
    fclose(file);
    if (failed || n > LAYOUT_FILE_MAX) {
        snprintf(why, why_size, "%s", failed ? strerror(error) : "longer than any puzzle");
        return -1;
    }
    return read_puzzle_text(text, n, out, line, why, why_size);
}

// Writes a puzzle as read_puzzle reads it; see puzzle.h.
int write_puzzle(FILE *file, const puzzle *p)
{
    if (write_layout(file, p->start.pieces, &p->layout, &p->start.turn, &p->start.phase) != 0)
        return -1;
    if (p->goal == PUZZLE_LESSON)
        fprintf(file, "goal=lesson\ntitle=%s\n", p->title);
    else
        fprintf(file, "goal=win %d\ntitle=%s\n", (int)p->goal, p->title);
    if (p->hint[0])
        fprintf(file, "hint=%s\n", p->hint);
    if (p->first_kind >= 0 && p->first_kind < PUZZLE_MOVE_WORDS)
        fprintf(file, "first=%d,%d %s\n", (int)p->first_x, (int)p->first_y,
                puzzle_move_words[p->first_kind]);
    if (p->defences >= 0)
        fprintf(file, "difficulty=%d %d\n", (int)p->goal, (int)p->defences);
    return ferror(file) ? -1 : 0;
}
