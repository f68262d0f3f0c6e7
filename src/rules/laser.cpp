// The game's laser: traces the mover's beam over a position, records its
// path and removes the first piece it strikes. fire_laser is that trace on
// the piece table, with the path kept for the animation.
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

// Writes the centre of square (x, y) to entry i of a trace, when there is one.
static void trace_point(beam_trace *trace, int i, int x, int y)
{
    if (!trace || i < 0 || i >= TRACE_POINTS)
        return;
    trace->x[i] = 30 * x + 15;
    trace->y[i] = 30 * y + 15;
    if (i + 1 > trace->count)
        trace->count = i + 1;
}

// Notes how the shot ended, when there is a trace to note it in.
static void end_trace(beam_trace *trace, int outcome, int x, int y)
{
    if (trace)
        trace->end = shot_end{outcome, x, y};
}

// Fires the laser of pos.turn from its corner over pos; see laser.h. The
// path's entries are written in order from 0, so a trace holds them whole.
int position_fire(position &pos, beam_trace *trace)
{
    if (trace)
        trace->count = 0;
    int x = pos.turn == RED ? 0 : BOARD_COLS - 1;
    int y = pos.turn == RED ? 0 : BOARD_ROWS - 1;
    int source = position_piece_at(pos, x, y);
    end_trace(trace, SHOT_NONE, -1, -1);
    // Nothing on the corner to aim a beam: no shot at all.
    if (source < 0 || pos.pieces[source].facing < 0 || pos.pieces[source].facing > 3)
        return -1;
    int d = pos.pieces[source].facing;
    trace_point(trace, 0, x, y);
    int k = 0;  // the entry that starts the current segment
    for (int visits = 0;; visits++) {
        x += kind_dx[d];
        y += kind_dy[d];
        if (!on_board(x, y)) {
            trace_point(trace, k + 1, x, y);
            end_trace(trace, SHOT_LEFT_BOARD, x, y);
            return -1;
        }
        if (visits == MAX_BEAM_VISITS) {
            // Going round for ever: end it with no capture, the drawn beam
            // stopping where the trace gave up.
            trace_point(trace, k + 1, x, y);
            return -1;
        }
        int i = position_piece_at(pos, x, y);
        int outcome = i < 0 ? d : beam_at(pos.pieces[i].kind, pos.pieces[i].facing, d);
        // No mirror sends a beam on the way it came, so going on the same
        // way means an empty square or a sphynx, which the beam passes.
        if (outcome == d)
            continue;
        trace_point(trace, k + 1, x, y);
        trace_point(trace, k + 2, x, y);
        if (outcome < BEAM_HELD) {
            d = outcome;
            k += 2;
            continue;
        }
        trace_point(trace, k + 3, x, y);
        end_trace(trace, outcome == BEAM_HELD ? SHOT_STOPPED : SHOT_REMOVED, x, y);
        if (outcome != BEAM_STRIKES)
            return -1;
        pos.pieces[i].x = -1;
        pos.pieces[i].y = -1;
        return i;
    }
}

// Empties the tail of the path.
static void clear_tail()
{
    for (int i = 0; i < BEAM_TAIL_POINTS; i++)
        beam_shot.tail_x[i] = beam_shot.tail_y[i] = -1;
    beam_shot.tail_cleared = true;
}

// Writes board pixel (x, y) to path entry i: the first entries in
// segments_x/segments_y, the rest in the tail.
static void put_point(int i, int32_t x, int32_t y)
{
    if (i < 0 || i >= TRACE_POINTS)
        return;
    if (i >= BEAM_POINTS && !beam_shot.tail_cleared)
        clear_tail();
    int32_t *xs = i < BEAM_POINTS ? segments_x : beam_shot.tail_x;
    int32_t *ys = i < BEAM_POINTS ? segments_y : beam_shot.tail_y;
    int at = i < BEAM_POINTS ? i : i - BEAM_POINTS;
    xs[at] = x;
    ys[at] = y;
}

// Reads path entry i, whichever array holds it; -1, -1 past the end.
// Returns 1 while i is an entry of the path's arrays, 0 beyond them.
int beam_point(int i, int32_t *x, int32_t *y)
{
    *x = *y = -1;
    if (i < 0 || i >= TRACE_POINTS)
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

// Fires the laser of the side in player_turn from its corner, writes the
// path and removes the piece struck on an unprotected face. Only the
// entries the path needs are written: the rest keep what they held, which
// clear_beam has made -1. Changes segments_x/segments_y, beam_shot and at
// most one piece's x and y.
int fire_laser()
{
    position pos = current_position();
    static beam_trace trace;  // kept off the stack of a small device
    int removed = position_fire(pos, &trace);
    for (int i = 0; i < trace.count; i++)
        put_point(i, trace.x[i], trace.y[i]);
    beam_shot.last = trace.end;
    if (removed >= 0)
        game_pieces[removed] = pos.pieces[removed];
    return 0;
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
