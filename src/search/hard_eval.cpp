// The hard level's evaluation: material, how many ways the opponent has to
// strike one's pharaoh with a single move, what stands between the pharaoh
// and a beam, and how freely the mirrors can move.
#include "search/hard_eval.h"

#include "search/globals.h"
#include "search/hard_ops.h"

#define MOBILITY_WORTH 2         // per free square next to a pyramid or scarab
#define THREAT_PENALTY 60        // the opponent has one move that strikes our pharaoh
#define DOUBLE_THREAT_PENALTY HARD_MAX_THREAT_COST  // two or more: one move rarely parries both
#define SHIELD_WORTH 14          // an own anubis facing outwards on a line to the pharaoh
#define GUARD_WORTH 6            // any other own piece first on such a line
#define MIRROR_NEAR_PENALTY 10   // a scarab or an enemy pyramid first on such a line

// The pharaoh's approaches: its cell and the cells of the four lines a beam
// leaving it would follow, turned by the mirrors on the way, up to the
// piece or the frame that ends each. Beams retrace, so a beam strikes the
// pharaoh only by travelling one of these back; and it can only start
// doing so on a cell of them, since one that meets a line anywhere else
// crosses it, or is stopped by the piece that ends it.
static cell_set approaches(const hard_grid &g, int cell)
{
    cell_set lines{{0, 0}};
    set_add(lines, cell);
    for (int d = 0; d < 4; d++)
        hard_follow<true>(g, cell, d, &lines);
    return lines;
}

// How many of `attacker`'s moves (up to `limit`) make its laser strike the
// pharaoh on cell `pharaoh`. A move can change the shot only by changing a
// cell its beam looks at, and can send the beam onto the pharaoh only by
// changing a cell of the pharaoh's approaches as well; when the shot
// already strikes the pharaoh, every move does.
int hard_threats(hard_grid &g, int attacker, int pharaoh, int limit)
{
    beam_record beam;
    hard_record(g, attacker, beam);
    return hard_threats_on(g, attacker, pharaoh, limit, beam);
}

// hard_threats with the attacker's beam as `beam` records it on g.
int hard_threats_on(hard_grid &g, int attacker, int pharaoh, int limit, const beam_record &beam)
{
    hard_shot now = beam.shot;
    const cell_set &seen = beam.seen;
    if (now.cell == pharaoh)
        return limit;
    // Only a piece a step from both the beam and the approaches can have
    // such a move.
    cell_set near = hard_around(seen);
    cell_set movers{{g.men[attacker].bits[0] & near.bits[0], g.men[attacker].bits[1] & near.bits[1]}};
    cell_set lines = approaches(g, pharaoh);
    near = hard_around(lines);
    movers.bits[0] &= near.bits[0];
    movers.bits[1] &= near.bits[1];
    int found = 0;
    each_cell(movers, [&](int cell) {
        if (found >= limit)
            return;
        hard_move moves[10];
        int n = (int)(hard_moves_touching(g, cell, attacker, seen, moves) - moves);
        for (int i = 0; i < n && found < limit; i++) {
            if (!hard_touches(moves[i], lines))
                continue;
            found += hard_shot_after(g, moves[i], attacker, beam).cell == pharaoh;
        }
    });
    return found;
}

// hard_threats_on that also puts into *depends every cell the count was
// read from: the beam's, the approaches, the cells around the pieces that
// could strike and those their shots crossed. Any board that agrees with g
// on those cells has the same count for the same attacker and pharaoh.
int hard_threats_noting(hard_grid &g, int attacker, int pharaoh, int limit, const beam_record &beam,
                        cell_set *depends)
{
    if (beam.shot.cell == pharaoh) {
        *depends = beam.seen;
        return limit;
    }
    return hard_threats_along(g, attacker, pharaoh, limit, beam, approaches(g, pharaoh), depends);
}

// The approaches of the pharaoh on `cell`: the cells its four lines cross.
cell_set hard_approaches(const hard_grid &g, int cell)
{
    return approaches(g, cell);
}

// hard_threats_noting with the pharaoh's approaches given as `lines`.
int hard_threats_along(hard_grid &g, int attacker, int pharaoh, int limit, const beam_record &beam,
                       const cell_set &lines, cell_set *depends)
{
    const cell_set &seen = beam.seen;
    *depends = seen;
    if (beam.shot.cell == pharaoh)
        return limit;
    cell_set near_beam = hard_around(seen);
    cell_set near_lines = hard_around(lines);
    cell_set reach, movers;
    for (int w = 0; w < 2; w++) {
        reach.bits[w] = near_beam.bits[w] & near_lines.bits[w];
        movers.bits[w] = g.men[attacker].bits[w] & reach.bits[w];
    }
    // A piece on the beam lists every move, so every square around it
    // counts; one beside the beam only steps onto the beam's own cells.
    cell_set on_beam{{movers.bits[0] & seen.bits[0], movers.bits[1] & seen.bits[1]}};
    cell_set around_movers = hard_around(on_beam);
    for (int w = 0; w < 2; w++)
        depends->bits[w] |= lines.bits[w] | reach.bits[w] | around_movers.bits[w];
    int found = 0;
    each_cell(movers, [&](int cell) {
        if (found >= limit)
            return;
        hard_move moves[10];
        int n = (int)(hard_moves_touching(g, cell, attacker, seen, moves) - moves);
        for (int i = 0; i < n && found < limit; i++) {
            if (!hard_touches(moves[i], lines))
                continue;
            found += hard_shot_noting(g, moves[i], attacker, beam, depends).cell == pharaoh;
        }
    });
    return found;
}

// hard_threat_cost_on through hard_threats_noting.
int hard_threat_cost_noting(hard_grid &g, int side, int pharaoh, const beam_record &beam, cell_set *depends)
{
    int threats = hard_threats_noting(g, side == RED ? BLUE : RED, pharaoh, 2, beam, depends);
    return threats == 0 ? 0 : threats == 1 ? THREAT_PENALTY : DOUBLE_THREAT_PENALTY;
}

// The same through hard_threats_along.
int hard_threat_cost_along(hard_grid &g, int side, int pharaoh, const beam_record &beam, const cell_set &lines,
                           cell_set *depends)
{
    int threats = hard_threats_along(g, side == RED ? BLUE : RED, pharaoh, 2, beam, lines, depends);
    return threats == 0 ? 0 : threats == 1 ? THREAT_PENALTY : DOUBLE_THREAT_PENALTY;
}

// What the first piece on a line of a pharaoh is worth to the pharaoh's
// side, by that side, the line's direction and the piece's code: an own
// anubis facing outwards holds any beam coming down the line, another own
// piece takes the blow instead of the pharaoh, a mirror can turn a beam
// onto it; the border and the sphynxes count nothing.
struct cover_table {
    int8_t worth[4][4][HARD_CODES];
};

// The worth of every first piece, worked out at compile time.
static constexpr cover_table build_cover()
{
    cover_table t{};
    for (int side = RED; side <= BLUE; side++)
        for (int d = 0; d < 4; d++)
            for (int c = 1; c < HARD_BORDER; c++) {
                int k = hard_kind(c);
                bool own = hard_side(c) == side;
                int8_t &w = t.worth[side][d][c];
                if (k == SPHYNX)
                    w = 0;
                else if (k == SCARAB || (k == PYRAMID && !own))
                    w = -MIRROR_NEAR_PENALTY;
                else if (own && k == ANUBIS && hard_facing(c) == d)
                    w = SHIELD_WORTH;
                else if (own)
                    w = GUARD_WORTH;
            }
    return t;
}

static constexpr cover_table cover = build_cover();

// What guards a pharaoh of `side` on `cell` along its four lines: the first
// cell of `occupied` on each.
static int pharaoh_cover(const hard_grid &g, const cell_set &occupied, int cell, int side)
{
    int score = 0;
    for (int d = 0; d < 4; d++)
        score += cover.worth[side][d][g.cells[hard_next_stop(occupied, cell, d)]];
    return score;
}

// The first cell of a set (0 when it is empty): the one each_cell visits first.
static inline int first_cell(const cell_set &set)
{
    return set.bits[0] ? __builtin_ctzll(set.bits[0])
                       : set.bits[1] ? 64 + __builtin_ctzll(set.bits[1]) : 0;
}

// One side's share of the calm value: its material and mobility as the
// tallies keep them, and the cover of its first pharaoh (0 when it has none).
static inline int side_value(const hard_grid &g, const cell_set &occupied, int side, int *pharaoh)
{
    *pharaoh = first_cell(g.count.pharaohs[side]);
    int v = g.count.material[side] + MOBILITY_WORTH * g.count.mobility[side];
    return *pharaoh ? v + pharaoh_cover(g, occupied, *pharaoh, side) : v;
}

// The position from `side`'s point of view, `side` to move, without the
// threats against its pharaoh; *pharaoh is set to that pharaoh's cell (0
// when it has none).
int hard_calm_value(const hard_grid &g, int side, int *pharaoh)
{
    int other_pharaoh;
    cell_set occupied = hard_occupied(g);
    int mine = side_value(g, occupied, side, pharaoh);
    return mine - side_value(g, occupied, side == RED ? BLUE : RED, &other_pharaoh);
}

// What the other side's threats against `side`'s pharaoh on `pharaoh` cost.
int hard_threat_cost(hard_grid &g, int side, int pharaoh)
{
    int threats = pharaoh ? hard_threats(g, side == RED ? BLUE : RED, pharaoh, 2) : 0;
    return threats == 0 ? 0 : threats == 1 ? THREAT_PENALTY : DOUBLE_THREAT_PENALTY;
}

// The same with the attacker's beam as `beam` records it on g; `side` has a
// pharaoh on `pharaoh`.
int hard_threat_cost_on(hard_grid &g, int side, int pharaoh, const beam_record &beam)
{
    int threats = hard_threats_on(g, side == RED ? BLUE : RED, pharaoh, 2, beam);
    return threats == 0 ? 0 : threats == 1 ? THREAT_PENALTY : DOUBLE_THREAT_PENALTY;
}

// The position from `side`'s point of view, `side` to move.
int hard_evaluate(hard_grid &g, int side)
{
    int pharaoh;
    int v = hard_calm_value(g, side, &pharaoh);
    return v - hard_threat_cost(g, side, pharaoh);
}

// The same on the shared board.
int hard_evaluate(int side)
{
    return hard_evaluate(hard_shared, side);
}

// How many of `attacker`'s moves strike the pharaoh on the shared board.
int hard_threats(int attacker, int pharaoh, int limit)
{
    return hard_threats(hard_shared, attacker, pharaoh, limit);
}
