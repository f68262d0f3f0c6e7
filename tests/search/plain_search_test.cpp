// The fast search against a plain one: a second, unoptimised reading of the
// search's rules (one grid, no counters, the material recounted at every
// leaf), run on random positions with the same seeds. Both must choose the
// same move, visit the same positions, reach the same score, draw the same
// random amounts and leave the board as built.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <string>

#include "rules/panel.h"
#include "search/globals.h"
#include "search/movegen.h"
#include "search/search.h"
#include "search_fixture.h"

namespace plain {

struct move {
    int row, col, code, kind;
};
struct hit_record {
    int row, col, code, struck;
};

int grid[GRID_CELLS];
move killers[6][2];
int killer_next[6];
long long nodes;

const int step[8] = {1, 10, -1, -10, 11, -9, 9, -11};
const int beam_step[4] = {1, 10, -1, -10};

// The code of one piece record, 0 when it is not entered.
int code_of(const piece_record &p)
{
    int c = 0;
    switch (p.kind) {
    case SPHYNX:
        if (p.side == RED)
            c = p.facing == RIGHT ? 2 : p.facing == DOWN ? 1 : 0;
        else
            c = p.facing == UP ? 1 : p.facing == LEFT ? 2 : 0;
        break;
    case PHARAOH: c = 3; break;
    case SCARAB: c = (p.facing == UP || p.facing == DOWN) ? 4 : 5; break;
    case ANUBIS: c = 6 + p.facing; break;
    case PYRAMID: c = 10 + p.facing; break;
    default: return 0;
    }
    return p.side == RED ? -c : c;
}

// The grid of a piece table, in table order.
void build(const piece_record *pieces)
{
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 10; j++)
            grid[10 * i + j] = (i == 0 || i == 11 || j == 0 || j == 9) ? 99 : 0;
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        int c = code_of(p);
        if (p.x != -1 && p.y != -1 && c != 0)
            grid[10 * (p.x + 1) + 8 - p.y] = c;
    }
}

// The code next to a cell, 99 for a direction that is not a step.
int next_to(int dir, int row, int col)
{
    return dir < 0 || dir > 7 ? 99 : grid[10 * row + col + step[dir]];
}

// True for a step that the side of `code` may not take from cell s.
bool refused(int code, int kind, int s)
{
    int x = s / 10 - 1, y = 8 - s % 10;
    if (code < 0) {
        switch (kind) {
        case 0: return x == 1 && y == 1;
        case 2: return x == 1 && y == 6;
        case 3: return x == 2 && (y == 0 || y == 7);
        case 5: return x == 2 && y == 1;
        case 7: return x == 2 && y == 6;
        default: return x == 8;  // RIGHT, UP_RIGHT, DOWN_RIGHT
        }
    }
    if (code > 0) {
        switch (kind) {
        case 0: return x == 8 && y == 1;
        case 1: return x == 7 && (y == 0 || y == 7);
        case 2: return x == 8 && y == 6;
        case 4: return x == 7 && y == 1;
        case 6: return x == 7 && y == 6;
        default: return x == 1;  // LEFT, UP_LEFT, DOWN_LEFT
        }
    }
    return false;
}

// A code after a quarter turn.
int turned(int code, int kind)
{
    static const int clockwise[14] = {0, 1, 1, 3, 5, 4, 7, 8, 9, 6, 11, 12, 13, 10};
    static const int counter[14] = {0, 2, 2, 3, 5, 4, 9, 6, 7, 8, 13, 10, 11, 12};
    int m = abs(code);
    if (m > 13)
        return code;
    int t = kind == CLOCKWISE ? clockwise[m] : counter[m];
    return code < 0 ? -t : t;
}

// Makes a move; false when it is refused.
bool make(const move &m)
{
    int s = 10 * m.row + m.col;
    if (m.kind >= 0 && m.kind <= 7) {
        if (refused(m.code, m.kind, s))
            return false;
        int t = s + step[m.kind], kept = grid[t];
        grid[t] = m.code;
        grid[s] = kept;
        return true;
    }
    if (m.kind == CLOCKWISE || m.kind == COUNTERCLOCK) {
        grid[s] = turned(m.code, m.kind);
        return true;
    }
    return false;
}

// Takes a move and its shot back, the struck piece first.
void unmake(const move &m, const hit_record &h)
{
    if (h.struck)
        grid[10 * h.row + h.col] = h.code;
    int s = 10 * m.row + m.col;
    if (m.kind >= 0 && m.kind <= 7) {
        int t = s + step[m.kind], kept = grid[s];
        grid[s] = m.code;
        grid[t] = kept;
    } else if (m.kind == CLOCKWISE || m.kind == COUNTERCLOCK) {
        grid[s] = m.code;
    }
}

enum { ENDS = -1, STRIKES = -2 };

// What a beam does at a piece: a new direction, ENDS or STRIKES.
int beam_at(int magnitude, int dir)
{
    static const int outcome[14][4] = {
        {0, 1, 2, 3},
        {ENDS, ENDS, ENDS, ENDS},
        {ENDS, ENDS, ENDS, ENDS},
        {STRIKES, STRIKES, STRIKES, STRIKES},
        {LEFT, DOWN, RIGHT, UP},
        {RIGHT, UP, LEFT, DOWN},
        {STRIKES, STRIKES, ENDS, STRIKES},
        {STRIKES, STRIKES, STRIKES, ENDS},
        {ENDS, STRIKES, STRIKES, STRIKES},
        {STRIKES, ENDS, STRIKES, STRIKES},
        {LEFT, DOWN, STRIKES, STRIKES},
        {STRIKES, UP, LEFT, STRIKES},
        {STRIKES, STRIKES, RIGHT, UP},
        {RIGHT, STRIKES, STRIKES, DOWN},
    };
    return outcome[magnitude][dir];
}

// Fires a side's laser; a beam that never ends strikes nothing.
void laser(int side, hit_record &h)
{
    h.struck = 0;
    int cell = side == RED ? (grid[18] == -1 ? 17 : 28) : (grid[101] == 1 ? 102 : 91);
    int dir = side == RED ? (grid[18] == -1 ? DOWN : RIGHT) : (grid[101] == 1 ? UP : LEFT);
    for (int visits = 0; visits < 100000; visits++) {
        int c = grid[cell], m = abs(c);
        if (c == 99)
            return;
        if (c != 0 && m <= 13) {
            int o = beam_at(m, dir);
            if (o == ENDS)
                return;
            if (o == STRIKES) {
                h = hit_record{cell / 10, cell % 10, c, 1};
                grid[cell] = 0;
                return;
            }
            dir = o;
        }
        cell += beam_step[dir];
    }
}

// True when a stored killer can be played here.
bool killer_fits(const move &k)
{
    if (grid[10 * k.row + k.col] != k.code)
        return false;
    if (k.kind == CLOCKWISE || k.kind == COUNTERCLOCK)
        return true;
    int t = next_to(k.kind, k.row, k.col), m = abs(k.code), tm = abs(t);
    return t == 0 || ((m == 4 || m == 5) && tm >= 6 && tm <= 13);
}

// The list of moves for a side at a depth index, ended by NO_MOVE.
void generate(move *list, int side, int depth)
{
    int n = 0;
    for (int k = 0; k < 2; k++)
        if (killers[depth][k].row != NO_MOVE && killer_fits(killers[depth][k]))
            list[n++] = killers[depth][k];
    for (int r = 1; r <= 10 && (side == RED || side == BLUE); r++)
        for (int c = 1; c <= 8; c++) {
            int code = grid[10 * r + c], m = abs(code);
            if (side == RED ? code >= 0 : code <= 0)
                continue;
            if (m == 1)
                list[n++] = {r, c, code, COUNTERCLOCK};
            if (m == 2)
                list[n++] = {r, c, code, CLOCKWISE};
            if (m >= 4)
                list[n++] = {r, c, code, CLOCKWISE};
            if (m >= 6)
                list[n++] = {r, c, code, COUNTERCLOCK};
            if (m < 3)
                continue;
            for (int k = 0; k < 8; k++) {
                int t = next_to(k, r, c), tm = abs(t);
                if (t == 0 || ((m == 4 || m == 5) && tm >= 6 && tm <= 13))
                    list[n++] = {r, c, code, k};
            }
        }
    list[n] = {NO_MOVE, NO_MOVE, NO_MOVE, NO_MOVE};
}

// One side's material, recounted over the 80 squares.
int material(int side)
{
    int sign = side == BLUE ? 1 : -1, score = 0, edge = 0;
    for (int r = 1; r <= 10; r++)
        for (int c = 1; c <= 8; c++) {
            int code = grid[10 * r + c] * sign;
            if (code >= 6 && code <= 9)
                score += 25000;
            if (code >= 10 && code <= 13) {
                score += 75000;
                edge |= r == (side == BLUE ? 10 : 1);
            }
        }
    return score + (edge ? 5000 : 0);
}

// The position's value from red's side.
int search(int alpha, int beta, int depth, int side)
{
    nodes++;
    if (depth == 0) {
        int noise = (int)((double)rand() * 4001.0 / 2147483648.0) * 10;
        return noise + material(RED) - material(BLUE);
    }
    move list[300];
    hit_record h = {0, 0, 0, 0};
    generate(list, side, depth);
    int v = side == RED ? alpha : beta;
    for (int i = 0; list[i].row != NO_MOVE; i++) {
        if (make(list[i])) {
            h.code = 0;
            laser(side, h);
            if (side == RED) {
                if (h.code == 3 || h.code == -3)
                    v = std::max(v, h.code == 3 ? 999999 : -999999);
                else if (h.code >= 0)
                    v = std::max(v, search(v, beta, depth - 1, BLUE));
            } else {
                if (h.code == 3 || h.code == -3)
                    v = std::min(v, h.code == 3 ? 999999 : -999999);
                else if (h.code <= 0)
                    v = std::min(v, search(alpha, v, depth - 1, RED));
            }
            unmake(list[i], h);
        }
        if (side == RED ? v >= beta : v <= alpha) {
            killers[depth][killer_next[depth]] = list[i];
            killer_next[depth] ^= 1;
            return v;
        }
    }
    return v;
}

// Red's move for a table with a fixed seed; the root's best value in `score`.
move choose(const piece_record *pieces, unsigned seed, int *score)
{
    build(pieces);
    srand(seed);
    for (int d = 0; d < 6; d++) {
        killers[d][0].row = killers[d][1].row = NO_MOVE;
        killer_next[d] = 0;
    }
    move list[300];
    generate(list, RED, 4);
    *score = -1000000;
    if (list[0].row == NO_MOVE)
        return list[0];
    int best = 0;
    for (int i = 0; list[i].row != NO_MOVE; i++) {
        hit_record h = {0, 0, 0, 0};
        if (!make(list[i]))
            continue;
        laser(RED, h);
        int s = h.code == 3 ? 999999 : h.code == -3 ? -999999 : h.code < 0 ? -1000000
                                                                           : search(-999999, 999999, 3, BLUE);
        if (s > *score) {
            *score = s;
            best = i;
        }
        unmake(list[i], h);
    }
    return list[best];
}

}  // namespace plain

namespace {

unsigned seed_for_test;
unsigned seed_of_test()
{
    return seed_for_test;
}

// A random piece table: sphynxes mostly in their corners in any facing,
// both pharaohs, and a few other pieces of any kind, side and facing
// anywhere (a mirror on a laser square and captured pieces included).
void random_table(std::mt19937 &random, piece_record *pieces)
{
    clear_pieces(pieces);
    bool used[80] = {};
    int count = 4 + (int)(random() % 11);
    for (int i = 0; i < count; i++) {
        piece_record &p = pieces[i];
        p.kind = i < 2 ? SPHYNX : i < 4 ? PHARAOH : 1 + (int)(random() % 5);
        p.side = i < 4 ? (i % 2 == 0 ? RED : BLUE) : 1 + (int)(random() % 2);
        p.facing = (int)(random() % 4);
        int square = i < 2 && random() % 4 != 0 ? (i == 0 ? 0 : 79) : (int)(random() % 80);
        if (used[square] || random() % 12 == 0)
            continue;  // captured
        used[square] = true;
        p.x = square % 10;
        p.y = square / 10;
    }
}

TEST(SearchAgainstAPlainSearch, SameMoveNodesScoreAndRandomDrawsOnRandomPositions)
{
    unsigned (*saved)() = search_seed_source;
    search_seed_source = seed_of_test;
    std::mt19937 random(20261218u);
    int decided = 0, searched = 0;
    for (int position = 0; position < 150; position++) {
        piece_record pieces[NUM_PIECES];
        random_table(random, pieces);
        unsigned seed = random();

        int plain_score;
        plain::nodes = 0;
        plain::move expected = plain::choose(pieces, seed, &plain_score);
        int plain_next_rand = rand();
        int32_t plain_board[GRID_CELLS];
        for (int c = 0; c < GRID_CELLS; c++)
            plain_board[c] = plain::grid[c];

        seed_for_test = seed;
        int64_t before = search_nodes;
        search_move got;
        choose_move(&got, pieces);
        int64_t nodes = search_nodes - before;

        SCOPED_TRACE("position " + std::to_string(position));
        EXPECT_EQ(got.row, expected.row);
        EXPECT_EQ(got.col, expected.col);
        EXPECT_EQ(got.code, expected.code);
        EXPECT_EQ(got.kind, expected.kind);
        EXPECT_EQ(nodes, plain::nodes);
        EXPECT_EQ(search_root_score, plain_score);
        EXPECT_EQ(rand(), plain_next_rand) << "both searches draw as many random amounts";
        EXPECT_EQ(memcmp(game_board, plain_board, sizeof plain_board), 0);
        searched += nodes > 100;
        decided += plain_score == 999999 || plain_score == -999999;
        if (HasFailure())
            break;
    }
    search_seed_source = saved;
    // The positions must exercise real searches and pharaoh strikes both.
    EXPECT_GT(searched, 50);
    EXPECT_GT(decided, 5);
}

}  // namespace
