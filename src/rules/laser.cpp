// The game's laser: traces the mover's beam over the piece table, records
// its path for the animation and removes the first piece it strikes.
#include "rules/laser.h"

#include "core/state.h"
#include "rules/board_facts.h"

// A beam that never repeats enters each square at most once from each side;
// only a mirror on a laser square can make one go round for ever.
#define MAX_BEAM_VISITS (BOARD_COLS * BOARD_ROWS * 4)

// True when (x, y) is a square of the board.
static bool on_board(int x, int y)
{
    return x >= 0 && x < BOARD_COLS && y >= 0 && y < BOARD_ROWS;
}

// Empties the tail of the path.
static void clear_tail()
{
    for (int i = 0; i < BEAM_TAIL_POINTS; i++)
        beam_shot.tail_x[i] = beam_shot.tail_y[i] = -1;
    beam_shot.tail_cleared = true;
}

// Writes the centre of square (x, y) to path entry i: the first entries in
// segments_x/segments_y, the rest in the tail.
static void put_point(int i, int x, int y)
{
    if (i < 0 || i >= BEAM_POINTS + BEAM_TAIL_POINTS)
        return;
    if (i >= BEAM_POINTS && !beam_shot.tail_cleared)
        clear_tail();
    int32_t *xs = i < BEAM_POINTS ? segments_x : beam_shot.tail_x;
    int32_t *ys = i < BEAM_POINTS ? segments_y : beam_shot.tail_y;
    int at = i < BEAM_POINTS ? i : i - BEAM_POINTS;
    xs[at] = 30 * x + 15;
    ys[at] = 30 * y + 15;
}

// Reads path entry i, whichever array holds it; -1, -1 past the end.
// Returns 1 while i is an entry of the path's arrays, 0 beyond them.
int beam_point(int i, int32_t *x, int32_t *y)
{
    *x = *y = -1;
    if (i < 0 || i >= BEAM_POINTS + BEAM_TAIL_POINTS)
        return 0;
    if (i < BEAM_POINTS) {
        *x = segments_x[i];
        *y = segments_y[i];
    } else if (beam_shot.tail_cleared) {
        *x = beam_shot.tail_x[i - BEAM_POINTS];
        *y = beam_shot.tail_y[i - BEAM_POINTS];
    }
    return 1;
}

// Notes how the shot ended, for whoever shows it.
static void end_shot(int outcome, int x, int y)
{
    beam_shot.last.outcome = outcome;
    beam_shot.last.x = x;
    beam_shot.last.y = y;
}

// Fires the laser of the side in player_turn from its corner, writes the
// path and removes the piece struck on an unprotected face. Changes
// segments_x/segments_y and at most one piece's x and y.
int fire_laser()
{
    int x = player_turn == RED ? 0 : BOARD_COLS - 1;
    int y = player_turn == RED ? 0 : BOARD_ROWS - 1;
    int source = piece_at(x, y);
    end_shot(SHOT_NONE, -1, -1);
    // Nothing on the corner to aim a beam: no shot at all.
    if (source < 0 || game_pieces[source].facing < 0 || game_pieces[source].facing > 3)
        return 0;
    int d = game_pieces[source].facing;
    put_point(0, x, y);
    int k = 0;  // the entry that starts the current segment
    for (int visits = 0;; visits++) {
        x += kind_dx[d];
        y += kind_dy[d];
        if (!on_board(x, y)) {
            put_point(k + 1, x, y);
            end_shot(SHOT_LEFT_BOARD, x, y);
            return 0;
        }
        if (visits == MAX_BEAM_VISITS) {
            // Going round for ever: end it with no capture, the drawn beam
            // stopping where the trace gave up.
            put_point(k + 1, x, y);
            return 0;
        }
        int i = piece_at(x, y);
        int outcome = i < 0 ? d : beam_at(game_pieces[i].kind, game_pieces[i].facing, d);
        // No mirror sends a beam on the way it came, so going on the same
        // way means an empty square or a sphynx, which the beam passes.
        if (outcome == d)
            continue;
        put_point(k + 1, x, y);
        put_point(k + 2, x, y);
        if (outcome < BEAM_HELD) {
            d = outcome;
            k += 2;
            continue;
        }
        put_point(k + 3, x, y);
        if (outcome == BEAM_STRIKES) {
            game_pieces[i].x = -1;
            game_pieces[i].y = -1;
        }
        end_shot(outcome == BEAM_HELD ? SHOT_STOPPED : SHOT_REMOVED, x, y);
        return 0;
    }
}

// Empties the beam path: every entry back to -1, the tail's too.
int clear_beam()
{
    for (int i = 0; i < BEAM_POINTS; i++) {
        segments_x[i] = -1;
        segments_y[i] = -1;
    }
    clear_tail();
    return 0;
}
