// The game's laser: traces the mover's beam over the piece table, records
// its path for the animation and removes the first piece it strikes.
#include "rules/laser.h"

#include "core/state.h"

int32_t segments_x[BEAM_POINTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t segments_y[BEAM_POINTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// A beam that never repeats enters each square at most once from each side;
// only a mirror on a laser square can make one go round for ever.
#define MAX_BEAM_VISITS (BOARD_COLS * BOARD_ROWS * 4)

enum { CAPTURED = -1 };

// Column and row change of one step in each facing.
static const int step_x[4] = {0, 1, 0, -1};
static const int step_y[4] = {-1, 0, 1, 0};

// Where a pyramid sends a beam, by the pyramid's facing, then the beam's
// direction; CAPTURED where the beam hits a side without a mirror.
static const int pyramid_turns[4][4] = {
    //  UP        RIGHT     DOWN      LEFT      (travelling)
    {LEFT, DOWN, CAPTURED, CAPTURED},   // facing UP
    {CAPTURED, UP, LEFT, CAPTURED},     // facing RIGHT
    {CAPTURED, CAPTURED, RIGHT, UP},    // facing DOWN
    {RIGHT, CAPTURED, CAPTURED, DOWN},  // facing LEFT
};

// Where a scarab sends a beam, by the parity of its facing (its two mirrors
// lie on one diagonal, so a half turn changes nothing), then the direction.
static const int scarab_turns[2][4] = {
    {LEFT, DOWN, RIGHT, UP},  // facing UP or DOWN
    {RIGHT, UP, LEFT, DOWN},  // facing RIGHT or LEFT
};

// True when (x, y) is a square of the board.
static bool on_board(int x, int y)
{
    return x >= 0 && x < BOARD_COLS && y >= 0 && y < BOARD_ROWS;
}

// Writes the centre of square (x, y) to path entry i; a beam longer than the
// path keeps only its first entries.
static void put_point(int i, int x, int y)
{
    if (i < 0 || i >= BEAM_POINTS)
        return;
    segments_x[i] = 30 * x + 15;
    segments_y[i] = 30 * y + 15;
}

// The direction a mirror piece sends a beam travelling d, or CAPTURED.
static int mirror_turn(int kind, int facing, int d)
{
    if (facing < 0 || facing > 3)
        return CAPTURED;
    return kind == SCARAB ? scarab_turns[facing & 1][d] : pyramid_turns[facing][d];
}

// Fires the laser of the side in player_turn from its corner, writes the
// path and removes the piece struck on an unprotected face. Changes
// segments_x/segments_y and at most one piece's x and y.
int fire_laser()
{
    int x = player_turn == RED ? 0 : BOARD_COLS - 1;
    int y = player_turn == RED ? 0 : BOARD_ROWS - 1;
    int source = piece_at(x, y);
    // Nothing on the corner to aim a beam: no shot at all.
    if (source < 0 || game_pieces[source].facing < 0 || game_pieces[source].facing > 3)
        return 0;
    int d = game_pieces[source].facing;
    put_point(0, x, y);
    int k = 0;  // the entry that starts the current segment
    for (int visits = 0;; visits++) {
        x += step_x[d];
        y += step_y[d];
        if (!on_board(x, y)) {
            put_point(k + 1, x, y);
            return 0;
        }
        if (visits == MAX_BEAM_VISITS)
            return 0;  // going round for ever: end it with no capture
        int i = piece_at(x, y);
        int kind = i < 0 ? 0 : game_pieces[i].kind;
        if (kind == 0 || kind == SPHYNX)
            continue;
        put_point(k + 1, x, y);
        put_point(k + 2, x, y);
        if (kind == PYRAMID || kind == SCARAB) {
            int turned = mirror_turn(kind, game_pieces[i].facing, d);
            if (turned != CAPTURED) {
                d = turned;
                k += 2;
                continue;
            }
        }
        put_point(k + 3, x, y);
        bool blocked = kind == ANUBIS && d == ((game_pieces[i].facing + 2) & 3);
        if (!blocked) {
            game_pieces[i].x = -1;
            game_pieces[i].y = -1;
        }
        return 0;
    }
}

// Empties the beam path: every entry back to -1.
int clear_beam()
{
    for (int i = 0; i < BEAM_POINTS; i++) {
        segments_x[i] = -1;
        segments_y[i] = -1;
    }
    return 0;
}
