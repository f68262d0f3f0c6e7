// The board's facts, each written once as a compile-time table: what each
// move does to a square, how the mirrors turn a beam, which squares a side
// may not step into, and which pieces may exchange squares. The game's
// rules, its laser and the search all read them from here.
#pragma once

#include <stdint.h>

#include "core/state.h"

// move_kind: the steps 0-3 share their values (and names) with facing:
// UP 0, RIGHT 1, DOWN 2, LEFT 3.
enum move_kind {
    UP_RIGHT = 4, UP_LEFT = 5, DOWN_RIGHT = 6, DOWN_LEFT = 7,
    CLOCKWISE = 8, COUNTERCLOCK = 9
};

#define NUM_MOVE_KINDS 10
#define NUM_STEP_KINDS 8

// The column and row change of each step kind; the first four are also the
// beam's step in each facing.
static constexpr int8_t kind_dx[NUM_STEP_KINDS] = {0, 1, 0, -1, 1, -1, 1, -1};
static constexpr int8_t kind_dy[NUM_STEP_KINDS] = {-1, 0, 1, 0, -1, -1, 1, 1};

// The order in which a piece's moves are listed: the steps as they lie round
// the piece, row by row from the top, then the two turns, counter-clockwise
// first. The command panel numbers its buttons in this order.
static constexpr int8_t move_order[NUM_MOVE_KINDS] = {
    UP_LEFT,   UP,   UP_RIGHT,
    LEFT,            RIGHT,
    DOWN_LEFT, DOWN, DOWN_RIGHT,
    COUNTERCLOCK,    CLOCKWISE,
};

// The facing a quarter turn of kind CLOCKWISE or COUNTERCLOCK gives.
constexpr int turned_facing(int facing, int kind)
{
    if (kind == CLOCKWISE)
        return facing == 3 ? 0 : facing + 1;
    return facing == 0 ? 3 : facing - 1;
}

// What a beam does at a piece: a direction 0-3 to go on in (passing or
// turned), or one of these.
enum { BEAM_HELD = 4, BEAM_STRIKES = 5 };

// Where a pyramid sends a beam, by the pyramid's facing, then the beam's
// direction: it mirrors the two sides its facing carries round with it.
static constexpr int8_t pyramid_turns[4][4] = {
    //  UP            RIGHT         DOWN          LEFT      (travelling)
    {LEFT,         DOWN,         BEAM_STRIKES, BEAM_STRIKES},  // facing UP
    {BEAM_STRIKES, UP,           LEFT,         BEAM_STRIKES},  // facing RIGHT
    {BEAM_STRIKES, BEAM_STRIKES, RIGHT,        UP},            // facing DOWN
    {RIGHT,        BEAM_STRIKES, BEAM_STRIKES, DOWN},          // facing LEFT
};

// Where a scarab sends a beam, by the parity of its facing (its two mirrors
// lie on one diagonal, so a half turn changes nothing), then the direction.
static constexpr int8_t scarab_turns[2][4] = {
    {LEFT, DOWN, RIGHT, UP},  // facing UP or DOWN
    {RIGHT, UP, LEFT, DOWN},  // facing RIGHT or LEFT
};

// True when an anubis facing `facing` holds a beam travelling `d`: the beam
// comes in through the face it points to.
constexpr bool anubis_holds(int facing, int d)
{
    return d == ((facing + 2) & 3);
}

// What the game's beam travelling `d` does at a square holding `kind` (0
// for empty) with `facing`: empty squares and sphynxes let it pass.
constexpr int beam_at(int kind, int facing, int d)
{
    if (kind == 0 || kind == SPHYNX)
        return d;
    bool known = facing >= 0 && facing <= 3;
    if (kind == PYRAMID)
        return known ? pyramid_turns[facing][d] : (int)BEAM_STRIKES;
    if (kind == SCARAB)
        return known ? scarab_turns[facing & 1][d] : (int)BEAM_STRIKES;
    if (kind == ANUBIS && anubis_holds(facing, d))
        return BEAM_HELD;
    return BEAM_STRIKES;
}

// Steps barred by where they lead: red may not step into column 9, nor onto
// (1, 0) or (1, 7) except from column 0; blue the same turned half round.
// Each entry names the mover's square (x -1 matches any column, y -1 any
// row) and the step kinds barred there, whatever else allows them.
struct forbidden_entry {
    int8_t side, x, y;
    uint8_t kinds;  // one bit per step kind
};

#define KIND_BIT(k) (uint8_t)(1u << (k))

static constexpr forbidden_entry forbidden_steps[] = {
    {RED, 8, -1, KIND_BIT(UP_RIGHT) | KIND_BIT(RIGHT) | KIND_BIT(DOWN_RIGHT)},  // column 9
    {RED, 2, 0, KIND_BIT(LEFT)},        // into (1, 0)
    {RED, 2, 7, KIND_BIT(LEFT)},        // into (1, 7)
    {RED, 2, 1, KIND_BIT(UP_LEFT)},     // into (1, 0)
    {RED, 2, 6, KIND_BIT(DOWN_LEFT)},   // into (1, 7)
    {RED, 1, 1, KIND_BIT(UP)},          // into (1, 0)
    {RED, 1, 6, KIND_BIT(DOWN)},        // into (1, 7)
    {BLUE, 1, -1, KIND_BIT(UP_LEFT) | KIND_BIT(LEFT) | KIND_BIT(DOWN_LEFT)},  // column 0
    {BLUE, 7, 0, KIND_BIT(RIGHT)},      // into (8, 0)
    {BLUE, 7, 7, KIND_BIT(RIGHT)},      // into (8, 7)
    {BLUE, 7, 1, KIND_BIT(UP_RIGHT)},   // into (8, 0)
    {BLUE, 7, 6, KIND_BIT(DOWN_RIGHT)}, // into (8, 7)
    {BLUE, 8, 1, KIND_BIT(UP)},         // into (8, 0)
    {BLUE, 8, 6, KIND_BIT(DOWN)},       // into (8, 7)
};

// The step kinds barred to a piece of `side` on (x, y), one bit per kind.
constexpr unsigned forbidden_kinds(int side, int x, int y)
{
    unsigned barred = 0;
    for (const forbidden_entry &f : forbidden_steps)
        if (f.side == side && (f.x == -1 || f.x == x) && (f.y == -1 || f.y == y))
            barred |= f.kinds;
    return barred;
}

// True when a mover of kind `mover` and side `side` may exchange squares
// with a piece of kind `target` and side `target_side`: a pyramid or anubis
// (or any piece but a pharaoh or scarab) with a scarab of its own side, and
// a scarab with a pyramid or anubis of either side.
constexpr bool may_exchange(int mover, int side, int target, int target_side)
{
    if (target == SCARAB && mover != SCARAB && mover != PHARAOH)
        return target_side == side;
    return mover == SCARAB && (target == PYRAMID || target == ANUBIS);
}
