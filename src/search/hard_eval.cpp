// The hard level's evaluation: material, how many ways the opponent has to
// strike one's pharaoh with a single move, what stands between the pharaoh
// and a beam, and how freely the mirrors can move.
#include "search/hard_eval.h"

#include "search/hard_ops.h"

// Pyramids are the mirrors every attack is built from; an anubis only shields.
const int hard_worth[8] = {0, 0, 0, 100, 0, 70, 0, 0};

#define MOBILITY_WORTH 2         // per free square next to a pyramid or scarab
#define THREAT_PENALTY 60        // the opponent has one move that strikes our pharaoh
#define DOUBLE_THREAT_PENALTY 220  // two or more: one move can rarely parry both
#define SHIELD_WORTH 14          // an own anubis facing outwards on a line to the pharaoh
#define GUARD_WORTH 6            // any other own piece first on such a line
#define MIRROR_NEAR_PENALTY 10   // a scarab or an enemy pyramid first on such a line

// How many of `attacker`'s moves (up to `limit`) make its laser strike the
// other side's pharaoh. Only moves that change a cell its beam looks at can
// change its shot; when the shot already strikes the pharaoh, every move does.
int hard_threats(int attacker, int limit)
{
    beam_cells seen;
    hard_shot now = hard_trace<true>(hard_cells, attacker, &seen);
    int now_wins = hard_winner_of(now) == attacker;
    if (now_wins)
        return limit;
    hard_move moves[HARD_MAX_MOVES];
    int n = hard_generate_inline(hard_cells, attacker, moves, false);
    int found = 0;
    uint64_t key = hard_key;
    for (int i = 0; i < n && found < limit; i++) {
        if (!hard_touches(moves[i], seen))
            continue;
        hard_play_inline(hard_cells, key, moves[i]);
        hard_shot s = hard_trace<false>(hard_cells, attacker, nullptr);
        hard_unplay_inline(hard_cells, key, moves[i]);
        found += hard_winner_of(s) == attacker;
    }
    return found;
}

// What guards a pharaoh on `cell` along its four lines: an own anubis facing
// outwards holds any beam coming down the line, another own piece takes the
// blow instead of the pharaoh, a mirror can turn a beam onto it.
static int pharaoh_cover(int cell, int side)
{
    int score = 0;
    for (int d = 0; d < 4; d++) {
        int at = cell + beam_step[d];
        while (hard_cells[at] == 0)
            at += beam_step[d];
        int c = hard_cells[at];
        if (c == HARD_BORDER || hard_kind(c) == SPHYNX)
            continue;
        int k = hard_kind(c);
        bool own = hard_side(c) == side;
        if (k == SCARAB || (k == PYRAMID && !own))
            score -= MIRROR_NEAR_PENALTY;
        else if (own && k == ANUBIS && hard_facing(c) == d)
            score += SHIELD_WORTH;
        else if (own)
            score += GUARD_WORTH;
    }
    return score;
}

// The position from `side`'s point of view, `side` to move.
int hard_evaluate(int side)
{
    int score[3] = {0, 0, 0};
    int pharaoh[3] = {0, 0, 0};
    for (int row = 1; row <= 10; row++)
        for (int col = 1; col <= 8; col++) {
            int cell = 10 * row + col, c = hard_cells[cell];
            if (c == 0)
                continue;
            int k = hard_kind(c), s = hard_side(c);
            if (s == 0 || s == 3)
                continue;
            score[s] += hard_worth[k];
            if (k == PHARAOH) {
                if (!pharaoh[s])
                    pharaoh[s] = cell;
            } else if (k == PYRAMID || k == SCARAB) {
                int free = 0;
                for (int dir = 0; dir < 8; dir++)
                    free += hard_cells[cell + step_offset[dir]] == 0;
                score[s] += MOBILITY_WORTH * free;
            }
        }
    int other = side == RED ? BLUE : RED;
    for (int s = RED; s <= BLUE; s++)
        if (pharaoh[s])
            score[s] += pharaoh_cover(pharaoh[s], s);
    int threats = pharaoh[side] ? hard_threats(other, 2) : 0;
    int v = score[side] - score[other];
    if (threats == 1)
        v -= THREAT_PENALTY;
    else if (threats > 1)
        v -= DOUBLE_THREAT_PENALTY;
    return v;
}
