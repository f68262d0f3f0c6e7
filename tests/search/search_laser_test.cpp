// The search laser: where each side's beam starts, what each piece does to
// it, and what it reports.
#include <gtest/gtest.h>

#include "search/search_laser.h"
#include "search_fixture.h"

namespace {

// Fires and returns the hit; the grid changes as the laser leaves it.
laser_hit fire(int32_t *grid, int side)
{
    laser_hit hit = {-7, -7, -7, -7};
    search_laser(grid, side, &hit);
    return hit;
}

struct start_case {
    const char *what;
    int side, corner_cell, corner_code;
    int x, y;  // the first square: a pharaoh there is struck at once
};

TEST(SearchLaser, EachSideStartsNextToItsCorner)
{
    const start_case cases[] = {
        {"red sphynx facing down", RED, 18, -1, 0, 1},
        {"red sphynx facing right", RED, 18, -2, 1, 0},
        {"red corner empty (sphynx turned out)", RED, 18, 0, 1, 0},
        {"red corner holds another piece", RED, 18, -10, 1, 0},
        {"red corner holds blue's down-facing code", RED, 18, 1, 1, 0},
        {"blue sphynx facing up", BLUE, 101, 1, 9, 6},
        {"blue sphynx facing left", BLUE, 101, 2, 8, 7},
        {"blue corner empty", BLUE, 101, 0, 8, 7},
        {"blue corner holds red's up-facing code", BLUE, 101, -1, 8, 7},
    };
    for (const auto &c : cases) {
        int32_t grid[GRID_CELLS];
        clear_grid(grid);
        grid[c.corner_cell] = c.corner_code;
        put(grid, c.x, c.y, 3);
        laser_hit hit = fire(grid, c.side);
        EXPECT_EQ(hit.struck, 1) << c.what;
        EXPECT_EQ(hit.row, c.x + 1) << c.what;
        EXPECT_EQ(hit.col, 8 - c.y) << c.what;
        EXPECT_EQ(grid[cell_of(c.x, c.y)], 0) << c.what;
    }
}

TEST(SearchLaser, TheCornerItselfIsNotExaminedAtTheStart)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    grid[18] = -3;  // a pharaoh on red's laser square is not struck by the start
    laser_hit hit = fire(grid, RED);
    EXPECT_EQ(hit.struck, 0);
    EXPECT_EQ(grid[18], -3);
}

// The route of a beam that reaches a square of the board's inside in each
// direction, with free squares on every side of it. The routers are the
// worked example's pieces: a pyramid facing UP turns a beam going RIGHT
// DOWN, and a scarab facing UP turns a beam going DOWN RIGHT.
struct approach {
    int side;
    int corner_code;
    int routers[2][3];  // x, y, code
    int x, y;           // the square reached, travelling in the direction
};

const approach approaches[4] = {
    // UP: blue fires up column 9, turned LEFT by a pyramid facing UP
    // (10 going UP), then UP by a scarab facing UP (4 going LEFT)
    {BLUE, 1, {{9, 5, 10}, {6, 5, 4}}, 6, 2},
    // RIGHT: red fires right, turned DOWN at (2, 0), then RIGHT at (2, 3)
    {RED, -2, {{2, 0, 10}, {2, 3, 4}}, 5, 3},
    // DOWN: red fires right, turned DOWN at (4, 0)
    {RED, -2, {{4, 0, 10}, {0, 0, 0}}, 4, 3},
    // LEFT: blue fires left along row 7, turned UP by a scarab facing UP
    // (4 going LEFT), then LEFT by a pyramid facing UP (10 going UP)
    {BLUE, 2, {{6, 7, 4}, {6, 4, 10}}, 3, 4},
};

// What each magnitude does to a beam going UP, RIGHT, DOWN, LEFT: a new
// direction 0-3, 'E' the beam ends, 'X' the piece is struck.
const int E = 'E', X = 'X';
const int outcomes[14][4] = {
    {}, {E, E, E, E}, {E, E, E, E}, {X, X, X, X},
    {LEFT, DOWN, RIGHT, UP}, {RIGHT, UP, LEFT, DOWN},
    {X, X, E, X}, {X, X, X, E}, {E, X, X, X}, {X, E, X, X},
    {LEFT, DOWN, X, X}, {X, UP, LEFT, X}, {X, X, RIGHT, UP}, {RIGHT, X, X, DOWN},
};

TEST(SearchLaser, OutcomeTableForEveryPieceDirectionAndSide)
{
    const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
    for (int magnitude = 1; magnitude <= 13; magnitude++)
        for (int sign : {1, -1})
            for (int dir = 0; dir < 4; dir++) {
                const approach &a = approaches[dir];
                int32_t grid[GRID_CELLS];
                clear_grid(grid);
                grid[a.side == RED ? 18 : 101] = a.corner_code;
                for (const auto &r : a.routers)
                    if (r[2] != 0)
                        put(grid, r[0], r[1], r[2]);
                int code = sign * magnitude;
                put(grid, a.x, a.y, code);
                // Blue pharaohs on the three squares the beam could leave by.
                for (int out = 0; out < 4; out++)
                    if (out != (dir + 2) % 4)
                        put(grid, a.x + dx[out], a.y + dy[out], 3);
                laser_hit hit = fire(grid, a.side);
                int expect = outcomes[magnitude][dir];
                std::string what = "code " + std::to_string(code) + " travelling " +
                                   std::to_string(dir);
                if (expect == E) {
                    EXPECT_EQ(hit.struck, 0) << what;
                    EXPECT_EQ(hit.row, -7) << what << ": a miss leaves the hit's fields";
                } else if (expect == X) {
                    EXPECT_EQ(hit.struck, 1) << what;
                    EXPECT_EQ(hit.code, code) << what;
                    EXPECT_EQ(grid[cell_of(a.x, a.y)], 0) << what;
                } else {
                    EXPECT_EQ(hit.struck, 1) << what;
                    EXPECT_EQ(hit.code, 3) << what;
                    EXPECT_EQ(hit.row, a.x + dx[expect] + 1) << what << " turns to " << expect;
                    EXPECT_EQ(hit.col, 8 - (a.y + dy[expect])) << what << " turns to " << expect;
                    EXPECT_EQ(grid[cell_of(a.x, a.y)], code) << what;
                }
            }
}

struct example_case {
    const char *what;
    int side;
    int pieces[4][3];
    int struck;
    laser_hit hit;  // compared when struck
};

TEST(SearchLaser, WorkedExamples)
{
    const example_case cases[] = {
        {"red strikes blue's pharaoh", RED, {{0, 0, -2}, {5, 0, 3}}, 1, {6, 8, 3, 1}},
        {"turned down, then right, and off the board", RED,
         {{0, 0, -2}, {5, 0, 10}, {5, 4, -4}}, 0, {}},
        {"a pyramid facing down is struck from the left", RED,
         {{0, 0, -2}, {3, 0, 12}}, 1, {4, 8, 12, 1}},
        {"blue's beam is blocked by an anubis facing it", BLUE,
         {{9, 7, 2}, {5, 7, -7}}, 0, {}},
        {"red fires down an empty column 0", RED, {{0, 0, -1}}, 0, {}},
        {"red's own pharaoh is struck like any other", RED,
         {{0, 0, -2}, {1, 0, -3}}, 1, {2, 8, -3, 1}},
        {"a beam sent back to its own corner ends at the sphynx", RED,
         {{0, 0, -2}, {3, 0, 10}, {3, 4, 5}, {0, 4, 12}}, 0, {}},
        {"the beam ends at the other side's sphynx", RED,
         {{0, 0, -2}, {9, 0, 2}}, 0, {}},
    };
    for (const auto &c : cases) {
        int32_t grid[GRID_CELLS], before[GRID_CELLS];
        fill_grid(grid, c.pieces);
        memcpy(before, grid, sizeof grid);
        laser_hit hit = fire(grid, c.side);
        EXPECT_EQ(hit.struck, c.struck) << c.what;
        if (c.struck) {
            EXPECT_EQ(hit.row, c.hit.row) << c.what;
            EXPECT_EQ(hit.col, c.hit.col) << c.what;
            EXPECT_EQ(hit.code, c.hit.code) << c.what;
            EXPECT_EQ(grid[10 * hit.row + hit.col], 0) << c.what;
        } else {
            EXPECT_EQ(memcmp(grid, before, sizeof grid), 0) << c.what;
            EXPECT_EQ(hit.row, -7) << c.what;
            EXPECT_EQ(hit.col, -7) << c.what;
            EXPECT_EQ(hit.code, -7) << c.what;
        }
    }
}

TEST(SearchLaser, ABeamThatGoesRoundForEverIsCutOff)
{
    // A red scarab on red's laser square: the beam runs right, is sent down,
    // left, up into the corner and out to the right again, without end.
    int32_t grid[GRID_CELLS], before[GRID_CELLS];
    clear_grid(grid);
    grid[18] = -5;        // going UP -> RIGHT
    put(grid, 4, 0, 10);  // going RIGHT -> DOWN
    put(grid, 4, 3, 5);   // going DOWN -> LEFT
    put(grid, 0, 3, 12);  // going LEFT -> UP
    memcpy(before, grid, sizeof grid);
    laser_hit hit = fire(grid, RED);
    EXPECT_EQ(hit.struck, 0);
    EXPECT_EQ(memcmp(grid, before, sizeof grid), 0);
}

}  // namespace
