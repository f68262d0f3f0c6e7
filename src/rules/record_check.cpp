// A record's start checked as a layout file is checked, and its end
// against what the game can write.
#include "rules/record_check.h"

#include <string.h>

#include "core/board_check.h"
#include "core/position.h"

// The lines of a record's start: the layout's three header lines and 26
// piece lines; the players line follows.
#define START_LINES (3 + NUM_PIECES)

// The line of the record's start a board problem is about: the side to
// move on line 2, the phase on line 3, a piece on its own line, the board
// as a whole on the last piece line (where the layout checker says it).
static int start_line(const board_problem &p)
{
    if (p.code == BOARD_UNKNOWN_TURN)
        return 2;
    if (p.code == BOARD_FIRE_PHASE || p.code == BOARD_UNKNOWN_PHASE)
        return 3;
    return 4 + (p.piece >= 0 ? p.piece : NUM_PIECES - 1);
}

// Names another piece by its line in the record.
static void name_start_line(int piece, char *out, size_t size)
{
    board_problem p = {};
    p.piece = piece;
    snprintf(out, size, "the one on line %d", start_line(p));
}

// The first problem, in line order, that the board checks find in the
// record's start and that changes the game (no pharaoh, a sphynx out of its
// corner, the phase FIRE...), into why. Returns its line in the record, or
// -1 when the start is a board the game plays.
int record_start_problem(const game_record *r, char *why, size_t why_size)
{
    static board_problem problems[BOARD_PROBLEMS_MAX];
    position start;
    memcpy(start.pieces, r->start, sizeof start.pieces);
    start.turn = r->turn;
    start.phase = r->phase;
    int count = check_position_named(start, name_start_line, problems, BOARD_PROBLEMS_MAX);
    int first = -1;
    for (int i = 0; i < count && i < BOARD_PROBLEMS_MAX; i++)
        if (problems[i].serious &&
            (first < 0 || start_line(problems[i]) < start_line(problems[first])))
            first = i;
    if (first < 0)
        return -1;
    snprintf(why, why_size, "%s", problems[first].text);
    return start_line(problems[first]);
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
    char problem[BOARD_PROBLEM_TEXT];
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
        // The end is the file's last line: the start, the players line, the
        // board's name if any, the moves and the full record's line if any
        // before it.
        *line = START_LINES + 1 + (r->board[0] ? 1 : 0) + r->count + (r->full ? 1 : 0) + 1;
        snprintf(why, why_size, "%s", end);
        return -1;
    }
    return 0;
}
