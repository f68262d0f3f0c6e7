// The board checks, on a position. A field that holds no value the game
// knows (a file's byte the reader does not take, a slot never filled) is
// unknown here: its piece takes part in no check that would need it, so one
// bad field is reported once and not again as the consequences it has.
#include "core/board_check.h"

#include <stdarg.h>
#include <stdio.h>

#include "core/state.h"

#define UNKNOWN (-9)  // a field that holds no value the game knows

// The pieces as the checks read them: every field a known value or UNKNOWN,
// a square on the board, (-1, -1) off it, or UNKNOWN in both.
struct checked_piece {
    int x, y, kind, side, facing;
};

// What the checks are working through: the pieces, where the problems go,
// and how another entry is named.
struct board_checker {
    checked_piece pieces[NUM_PIECES];
    entry_namer name;
    board_problem *out;
    int max, count;
};

const char board_fire_phase_text[] =
    "the phase FIRE offers no move to either side, so the game can never go on; a board starts "
    "in MOVE";

static const char *side_names[] = {"", "red", "blue"};
static const char *kind_names[] = {"", "sphynx", "pharaoh", "pyramid", "scarab", "anubis"};

// Notes one problem; one beyond max is counted and not kept.
static void add(board_checker &c, int code, int piece, int serious, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
static void add(board_checker &c, int code, int piece, int serious, const char *format, ...)
{
    if (c.count++ >= c.max)
        return;
    board_problem &p = c.out[c.count - 1];
    p.code = code;
    p.piece = piece;
    p.serious = serious;
    va_list args;
    va_start(args, format);
    vsnprintf(p.text, sizeof p.text, format, args);
    va_end(args);
}

// How a message names entry `piece` when no one says otherwise.
static void name_by_entry(int piece, char *out, size_t size)
{
    snprintf(out, size, "entry %d", piece);
}

// Takes a piece as the checks read it, and says which fields are unknown.
static checked_piece checked(const piece_record &r, bool *known)
{
    checked_piece p;
    p.kind = r.kind >= SPHYNX && r.kind <= ANUBIS ? r.kind : UNKNOWN;
    p.side = r.side == RED || r.side == BLUE ? r.side : UNKNOWN;
    p.facing = r.facing >= UP && r.facing <= LEFT ? r.facing : UNKNOWN;
    bool on = r.x >= 0 && r.x < BOARD_COLS && r.y >= 0 && r.y < BOARD_ROWS;
    bool off = r.x == -1 && r.y == -1;
    p.x = on || off ? r.x : UNKNOWN;
    p.y = on || off ? r.y : UNKNOWN;
    *known = p.kind != UNKNOWN && p.side != UNKNOWN && p.facing != UNKNOWN && p.x != UNKNOWN;
    return p;
}

// Reports the fields of the position that hold no value the game knows.
static void check_fields(board_checker &c, const position &pos)
{
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &r = pos.pieces[i];
        bool known;
        c.pieces[i] = checked(r, &known);
        if (!known)
            add(c, BOARD_UNKNOWN_PIECE, i, 1,
                "entry %d is no piece the game knows: kind %d, side %d, facing %d on (%d, %d)", i,
                r.kind, r.side, r.facing, r.x, r.y);
    }
    if (pos.turn != RED && pos.turn != BLUE)
        add(c, BOARD_UNKNOWN_TURN, -1, 1, "the side to move is %d, neither red (1) nor blue (2)",
            pos.turn);
    if (pos.phase != MOVE && pos.phase != FIRE)
        add(c, BOARD_UNKNOWN_PHASE, -1, 1, "the phase is %d, neither MOVE (1) nor FIRE (2)",
            pos.phase);
    if (pos.phase == FIRE)
        add(c, BOARD_FIRE_PHASE, -1, 1, "%s", board_fire_phase_text);
}

// "a blue pyramid", "a red piece", "a piece": what stands somewhere.
static const char *piece_name(const checked_piece &p, char *buf, size_t size)
{
    const char *side = p.side == UNKNOWN ? "" : side_names[p.side];
    const char *kind = p.kind == UNKNOWN ? "piece" : kind_names[p.kind];
    snprintf(buf, size, "%s %s%s%s", p.kind == ANUBIS && p.side == UNKNOWN ? "an" : "a", side,
             *side ? " " : "", kind);
    return buf;
}

// The index of the first entry on a square, as the game's look-ups find
// it; -1 when none.
static int first_on(const checked_piece *pieces, int x, int y)
{
    for (int i = 0; i < NUM_PIECES; i++)
        if (pieces[i].x == x && pieces[i].y == y)
            return i;
    return -1;
}

// Reports every piece on a square an earlier entry already holds.
static void check_stacked(board_checker &c)
{
    char other[64];
    for (int i = 0; i < NUM_PIECES; i++) {
        const checked_piece &p = c.pieces[i];
        if (p.x < 0)
            continue;
        int first = first_on(c.pieces, p.x, p.y);
        if (first == i)
            continue;
        c.name(first, other, sizeof other);
        add(c, BOARD_STACKED, i, 1,
            "a second piece on (%d, %d), after %s; the game sees only the first", p.x, p.y, other);
    }
}

// Checks that a side's sphynx stands on its laser square. A sphynx whose
// square is unknown may well be there, so it is not reported again.
static void check_sphynx(board_checker &c, int side, int x, int y)
{
    const checked_piece *pieces = c.pieces;
    int there = first_on(pieces, x, y);
    if (there >= 0 && pieces[there].kind == SPHYNX && pieces[there].side == side)
        return;
    char buf[40];
    if (there >= 0) {
        add(c, BOARD_CORNER_TAKEN, there, 1, "%s on %s's laser square (%d, %d), where %s's sphynx belongs",
            piece_name(pieces[there], buf, sizeof buf), side_names[side], x, y, side_names[side]);
        return;
    }
    int elsewhere = -1;
    for (int i = 0; i < NUM_PIECES; i++)
        if (pieces[i].kind == SPHYNX && pieces[i].side == side) {
            if (pieces[i].x == UNKNOWN)
                return;
            if (elsewhere < 0)
                elsewhere = i;
        }
    if (elsewhere < 0)
        add(c, BOARD_NO_SPHYNX, -1, 1, "no %s sphynx on %s's laser square (%d, %d)",
            side_names[side], side_names[side], x, y);
    else if (pieces[elsewhere].x == -1)
        add(c, BOARD_SPHYNX_OFF, elsewhere, 1,
            "%s's sphynx off the board, not on its laser square (%d, %d)", side_names[side], x, y);
    else
        add(c, BOARD_SPHYNX_AWAY, elsewhere, 1,
            "%s's sphynx on (%d, %d), not on its laser square (%d, %d)", side_names[side],
            pieces[elsewhere].x, pieces[elsewhere].y, x, y);
}

// Checks that a side has a pharaoh on the board. A pharaoh whose square is
// unknown is not reported again.
static void check_pharaoh(board_checker &c, int side)
{
    int captured = -1;
    for (int i = 0; i < NUM_PIECES; i++)
        if (c.pieces[i].kind == PHARAOH && c.pieces[i].side == side) {
            if (c.pieces[i].x != -1)
                return;
            if (captured < 0)
                captured = i;
        }
    const char *other = side_names[side == RED ? BLUE : RED];
    if (captured >= 0)
        add(c, BOARD_PHARAOH_OFF, captured, 1,
            "%s's pharaoh is off the board, so %s has won before play starts", side_names[side],
            other);
    else
        add(c, BOARD_NO_PHARAOH, -1, 1, "%s has no pharaoh, so %s can never win", side_names[side],
            other);
}

// True when (x, y) is one of the two laser squares, whose pieces
// check_sphynx has already judged.
static bool laser_square(int x, int y)
{
    return (x == 0 && y == 0) || (x == BOARD_COLS - 1 && y == BOARD_ROWS - 1);
}

// Checks that a side has one sphynx and one pharaoh: a second one is
// reported on its own, a sphynx counted first when it stands on its laser
// square. A sphynx on a laser square is judged by check_sphynx alone.
static void check_one_each(board_checker &c, int side)
{
    static const int kinds[] = {SPHYNX, PHARAOH};
    const checked_piece *pieces = c.pieces;
    int home = side == RED ? first_on(pieces, 0, 0)
                           : first_on(pieces, BOARD_COLS - 1, BOARD_ROWS - 1);
    char other[64];
    for (int kind : kinds) {
        int first = -1;
        if (kind == SPHYNX && home >= 0 && pieces[home].kind == SPHYNX && pieces[home].side == side)
            first = home;
        for (int i = 0; i < NUM_PIECES; i++) {
            const checked_piece &p = pieces[i];
            if (p.kind != kind || p.side != side || i == first)
                continue;
            if (first < 0) {
                first = i;
            } else if (kind != SPHYNX || !laser_square(p.x, p.y)) {
                c.name(first, other, sizeof other);
                add(c, BOARD_SECOND, i, 1, "a second %s %s, after %s; a side has one",
                    side_names[side], kind_names[kind], other);
            }
        }
    }
}

// Checks that the sphynx on a side's laser square faces into the board: one
// facing off it fires straight off the board and, turning only between its
// two facings, never fires into it.
static void check_sphynx_facing(board_checker &c, int side, int x, int y)
{
    static const char *facing_names[] = {"up", "right", "down", "left"};
    int there = first_on(c.pieces, x, y);
    if (there < 0 || c.pieces[there].kind != SPHYNX || c.pieces[there].side != side ||
        c.pieces[there].facing == UNKNOWN)
        return;
    int f = c.pieces[there].facing;
    bool into = side == RED ? (f == RIGHT || f == DOWN) : (f == LEFT || f == UP);
    if (!into)
        add(c, BOARD_SPHYNX_FACES_OUT, there, 1,
            "%s's sphynx faces %s, off the board, so %s's laser can never strike; from "
            "(%d, %d) it faces %s or %s",
            side_names[side], facing_names[f], side_names[side], x, y,
            side == RED ? "right" : "left", side == RED ? "down" : "up");
}

// Notes a piece on its opponent's home column, which its side may never
// step into (a scarab's exchange can still put it there, so a game can
// reach it and it changes nothing).
static void check_home_columns(board_checker &c)
{
    for (int i = 0; i < NUM_PIECES; i++) {
        const checked_piece &p = c.pieces[i];
        if (p.x < 0 || p.side == UNKNOWN || laser_square(p.x, p.y))
            continue;
        int barred = p.side == RED ? BOARD_COLS - 1 : 0;
        if (p.x == barred)
            add(c, BOARD_BARRED_COLUMN, i, 0, "a %s piece on (%d, %d), in the column %s may never step into",
                side_names[p.side], p.x, p.y, side_names[p.side]);
    }
}

// Checks the board of a position, naming other entries with `name`: its
// fields, one piece a square, each sphynx on its side's laser square facing
// into the board, one sphynx and one pharaoh for each side.
int check_position_named(const position &pos, entry_namer name, board_problem *out, int max)
{
    static board_checker c;  // kept off the stack of a small device
    c.name = name ? name : name_by_entry;
    c.out = out;
    c.max = max;
    c.count = 0;
    check_fields(c, pos);
    check_stacked(c);
    check_sphynx(c, RED, 0, 0);
    check_sphynx(c, BLUE, BOARD_COLS - 1, BOARD_ROWS - 1);
    check_pharaoh(c, RED);
    check_pharaoh(c, BLUE);
    check_sphynx_facing(c, RED, 0, 0);
    check_sphynx_facing(c, BLUE, BOARD_COLS - 1, BOARD_ROWS - 1);
    check_one_each(c, RED);
    check_one_each(c, BLUE);
    check_home_columns(c);
    return c.count;
}

// Checks the board of a position, naming other entries by their index.
int check_position(const position &pos, board_problem *out, int max)
{
    return check_position_named(pos, NULL, out, max);
}

// The index of the first problem that changes the game; -1 for none.
int first_serious_problem(const board_problem *problems, int count)
{
    for (int i = 0; i < count; i++)
        if (problems[i].serious)
            return i;
    return -1;
}
