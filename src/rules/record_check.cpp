// A record's start checked as a layout file is checked, and its end
// against what the game can write.
#include "rules/record_check.h"

#include <errno.h>
#include <string.h>

#include "core/check_report.h"
#include "core/layout.h"
#include "core/layout_check.h"

// The lines of a record's start: the layout's three header lines and 26
// piece lines; the players line follows.
#define START_LINES (3 + NUM_PIECES)

// The first problem the layout checker finds in the record's start that
// changes the game (no pharaoh, a sphynx out of its corner, the phase
// FIRE...), into why. Returns its line in the record (the start is the
// record's first lines), or -1 when the start is a board the game plays.
int record_start_problem(const game_record *r, char *why, size_t why_size)
{
    static char text[4096];
    FILE *out = fmemopen(text, sizeof text, "w");
    if (!out) {
        snprintf(why, why_size, "%s", strerror(errno));
        return 1;
    }
    int failed = write_layout(out, r->start, &r->layout, &r->turn, &r->phase) != 0;
    long length = ftell(out);
    fclose(out);
    FILE *in = failed || length <= 0 ? NULL : fmemopen(text, (size_t)length, "rb");
    if (!in) {
        snprintf(why, why_size, "the start cannot be checked");
        return 1;
    }
    int checked = check_layout_stream(in, "record", NULL);
    fclose(in);
    char first[REPORT_TEXT];
    int line = checked < 0 ? 1 : report_first_serious(first, sizeof first);
    if (line >= 0)
        snprintf(why, why_size, "%s", checked < 0 ? "the start cannot be checked" : first);
    return line;
}

// An end the game never writes, whatever the moves did: a game is written
// only once it has a move, and the computer never resigns. Returns the
// words saying so, or null.
static const char *unwritten_ending(const game_record *r)
{
    if (r->count == 0 && r->result != RECORD_UNFINISHED)
        return "a game ends only after a move";
    int resigner = r->result == RECORD_RED_RESIGNED ? RED
                   : r->result == RECORD_BLUE_RESIGNED ? BLUE : 0;
    if (resigner && r->players == 1 && resigner == r->computer_side)
        return "the computer never resigns";
    return NULL;
}

// Reads a record with read_record and then checks its start with the
// layout checker and its end against what the game writes. A refused start
// is named at its line even when a later line is wrong too. Returns 0, or
// -1 with *line and why as read_record gives them.
int read_checked_record(FILE *file, game_record *r, int *line, char *why, size_t why_size)
{
    int result = read_record(file, r, line, why, why_size);
    // The start was read whole when the reader got past it.
    if (result != 0 && *line <= START_LINES)
        return -1;
    char problem[REPORT_TEXT];
    int at = record_start_problem(r, problem, sizeof problem);
    if (at >= 0) {
        *line = at;
        snprintf(why, why_size, "%s", problem);
        return -1;
    }
    if (result != 0)
        return -1;
    const char *end = unwritten_ending(r);
    if (end) {
        // The end is the file's last line: the moves, the start and the
        // players line before it, and the full record's line if any.
        *line = START_LINES + 1 + r->count + (r->full ? 1 : 0) + 1;
        snprintf(why, why_size, "%s", end);
        return -1;
    }
    return 0;
}
