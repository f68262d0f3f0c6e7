// A side's laser on the search board: it follows the beam cell by cell from
// the side's corner and removes the first piece it strikes.
#include "search/search_laser.h"

// What a beam travelling in one direction does at a piece, by the code's
// magnitude (1 to 13): a new direction 0-3, or one of these.
enum { BEAM_ENDS = 4, BEAM_STRIKES = 5 };

static const int8_t beam_outcome[14][4] = {
    // UP RIGHT DOWN LEFT
    {0, 1, 2, 3},                                  // 0: passes (never looked up)
    {BEAM_ENDS, BEAM_ENDS, BEAM_ENDS, BEAM_ENDS},  // 1 sphynx
    {BEAM_ENDS, BEAM_ENDS, BEAM_ENDS, BEAM_ENDS},  // 2 sphynx
    {BEAM_STRIKES, BEAM_STRIKES, BEAM_STRIKES, BEAM_STRIKES},  // 3 pharaoh
    {LEFT, DOWN, RIGHT, UP},                       // 4 scarab facing up or down
    {RIGHT, UP, LEFT, DOWN},                       // 5 scarab facing right or left
    // An anubis holds a beam that comes in through the face it points to.
    {BEAM_STRIKES, BEAM_STRIKES, BEAM_ENDS, BEAM_STRIKES},  // 6 anubis up
    {BEAM_STRIKES, BEAM_STRIKES, BEAM_STRIKES, BEAM_ENDS},  // 7 anubis right
    {BEAM_ENDS, BEAM_STRIKES, BEAM_STRIKES, BEAM_STRIKES},  // 8 anubis down
    {BEAM_STRIKES, BEAM_ENDS, BEAM_STRIKES, BEAM_STRIKES},  // 9 anubis left
    // A pyramid mirrors the two sides its facing carries round with it.
    {LEFT, DOWN, BEAM_STRIKES, BEAM_STRIKES},      // 10 pyramid up
    {BEAM_STRIKES, UP, LEFT, BEAM_STRIKES},        // 11 pyramid right
    {BEAM_STRIKES, BEAM_STRIKES, RIGHT, UP},       // 12 pyramid down
    {RIGHT, BEAM_STRIKES, BEAM_STRIKES, DOWN},     // 13 pyramid left
};

// Cell offsets of the four beam directions.
static const int32_t beam_step[4] = {+1, +10, -1, -10};

// No beam that ends visits more than 80 cells in 4 directions; one that gets
// this far goes round for ever (a mirror on the laser square) and is cut off.
#define BEAM_MAX_VISITS 320

// Fires the laser of `side` (1 red, else blue) on the grid. The piece struck
// is set to 0 and reported in `hit` (struck 1); when nothing is struck only
// hit->struck is written, so the other fields keep what they held. Keeps
// search_material up to date. Always returns 0.
int search_laser(int32_t *grid, int side, laser_hit *hit)
{
    hit->struck = 0;
    int cell, dir;
    if (side == RED) {
        bool down = grid[18] == -1;
        cell = down ? 17 : 28;
        dir = down ? DOWN : RIGHT;
    } else {
        bool up = grid[101] == 1;
        cell = up ? 102 : 91;
        dir = up ? UP : LEFT;
    }
    for (int visits = 0; visits < BEAM_MAX_VISITS; visits++, cell += beam_step[dir]) {
        int code = grid[cell];
        if (code == 0)
            continue;
        if (code == BORDER)
            return 0;
        int m = code < 0 ? -code : code;
        if (m > 13)
            continue;  // not a piece: the beam goes on as over an empty cell
        int next = beam_outcome[m][dir];
        if (next < BEAM_ENDS) {
            dir = next;
            continue;
        }
        if (next == BEAM_ENDS)
            return 0;
        hit->row = cell / 10;
        hit->col = cell % 10;
        hit->code = code;
        hit->struck = 1;
        grid[cell] = 0;
        material_take(code, cell, -1);
        return 0;
    }
    return 0;
}
