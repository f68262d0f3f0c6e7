// The player's boards as positions: read and checked, or checked and saved.
#include "core/player_board.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "core/layout.h"
#include "files/player_boards.h"

static board_problem found[BOARD_PROBLEMS_MAX];  // one board's checks, off the stack

// The first serious problem of pos, else its first note.
int first_board_problem(const position &pos, board_problem *out)
{
    int count = check_position(pos, found, BOARD_PROBLEMS_MAX);
    if (count > BOARD_PROBLEMS_MAX)
        count = BOARD_PROBLEMS_MAX;
    if (count == 0)
        return -1;
    int serious = first_serious_problem(found, count);
    *out = found[serious >= 0 ? serious : 0];
    return serious >= 0 ? 1 : 0;
}

// Reads the board at path and checks it; a file the reader refuses is no
// board at all.
int read_player_board(const char *path, player_board *out)
{
    memset(out, 0, sizeof *out);
    out->layout = CLASSIC;
    out->start.turn = BLUE;
    out->start.phase = MOVE;
    if (load_layout(path, out->start.pieces, &out->layout, &out->start.turn,
                    &out->start.phase) != 0)
        return -1;
    out->readable = 1;
    out->problem_count = check_position(out->start, found, BOARD_PROBLEMS_MAX);
    int count = out->problem_count < BOARD_PROBLEMS_MAX ? out->problem_count : BOARD_PROBLEMS_MAX;
    int serious = first_serious_problem(found, count);
    if (serious >= 0) {
        out->first = found[serious];
        out->serious_found = 1;
        return -1;
    }
    return 0;
}

// What save_player_board hands the writer.
struct board_to_write {
    const position *pos;
    int32_t layout;
};

// Writes the board in the layout format; 0 when all of it went out.
static int write_board(FILE *file, void *context)
{
    const board_to_write *b = (const board_to_write *)context;
    return write_layout(file, b->pos->pieces, &b->layout, &b->pos->turn, &b->pos->phase);
}

// Writes a board the checks pass as boards/NAME.txt, whole.
int save_player_board(const char *name, const position &pos, int32_t layout)
{
    board_problem problem;
    if (first_board_problem(pos, &problem) == 1) {
        errno = EINVAL;
        return -1;
    }
    board_to_write b = {&pos, layout};
    return write_player_board(name, write_board, &b);
}

static const char *const colour_words[] = {"", "red", "blue"};
static const char *const kind_plurals[] = {"", "sphynxes", "pharaohs", "pyramids", "scarabs",
                                           "anubis pieces"};

// The side a problem is about: its piece's, else the first side its words
// name (the checks name the side first: "red's sphynx ...", "no blue
// sphynx ...").
static int problem_side(const position &pos, const board_problem &problem)
{
    if (problem.piece >= 0 && problem.piece < NUM_PIECES &&
        (pos.pieces[problem.piece].side == RED || pos.pieces[problem.piece].side == BLUE))
        return pos.pieces[problem.piece].side;
    const char *red = strstr(problem.text, "red"), *blue = strstr(problem.text, "blue");
    if (red && (!blue || red < blue))
        return RED;
    return blue ? BLUE : 0;
}

// The problem in a few words for the editor's line and the list.
void short_problem(const position &pos, const board_problem &problem, char *out, size_t size)
{
    int side = problem_side(pos, problem);
    const char *who = colour_words[side];
    int kind = problem.piece >= 0 && problem.piece < NUM_PIECES ? pos.pieces[problem.piece].kind : 0;
    switch (problem.code) {
    case BOARD_STACKED:
        snprintf(out, size, "two pieces on one square");
        break;
    case BOARD_CORNER_TAKEN:
        snprintf(out, size, "a piece on a sphynx's square");
        break;
    case BOARD_NO_SPHYNX:
    case BOARD_SPHYNX_OFF:
    case BOARD_SPHYNX_AWAY:
        snprintf(out, size, "%s's sphynx is not in its corner", who);
        break;
    case BOARD_PHARAOH_OFF:
    case BOARD_NO_PHARAOH:
        snprintf(out, size, "%s has no pharaoh on the board", who);
        break;
    case BOARD_SPHYNX_FACES_OUT:
        snprintf(out, size, "%s's sphynx faces off the board", who);
        break;
    case BOARD_SECOND:
        snprintf(out, size, "two %s %s", who, kind >= SPHYNX && kind <= ANUBIS ? kind_plurals[kind] : "pieces");
        break;
    case BOARD_BARRED_COLUMN:
        snprintf(out, size, "note: a %s piece in a column %s never steps into", who, who);
        break;
    default:
        snprintf(out, size, "%s", problem.text);
        break;
    }
}

// The square a problem is about: its piece's, or for a missing sphynx the
// corner it belongs on.
int problem_square(const position &pos, const board_problem &problem, int *x, int *y)
{
    if (problem.piece >= 0 && problem.piece < NUM_PIECES) {
        const piece_record &p = pos.pieces[problem.piece];
        if (p.x >= 0 && p.x < BOARD_COLS && p.y >= 0 && p.y < BOARD_ROWS) {
            *x = p.x;
            *y = p.y;
            return 0;
        }
    }
    if (problem.code == BOARD_NO_SPHYNX || problem.code == BOARD_SPHYNX_OFF ||
        problem.code == BOARD_SPHYNX_AWAY) {
        bool red = problem_side(pos, problem) == RED;
        *x = red ? 0 : BOARD_COLS - 1;
        *y = red ? 0 : BOARD_ROWS - 1;
        return 0;
    }
    return -1;
}
