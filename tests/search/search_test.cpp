// The search: evaluation, the random amount, alpha-beta's edge cases and
// the root's choice.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include "core/layout.h"
#include "rules/panel.h"
#include "search/globals.h"
#include "search/movegen.h"
#include "search/search.h"
#include "search_fixture.h"

namespace {

struct eval_case {
    const char *what;
    int pieces[6][3];
    int red, blue;
};

TEST(Evaluation, MaterialOfEachSide)
{
    const eval_case cases[] = {
        {"empty board", {}, 0, 0},
        {"two pyramids, one in column 0, and an anubis",
         {{0, 3, -10}, {4, 4, -11}, {5, 2, -8}}, 180000, 0},
        {"two red pyramids in column 0 earn the bonus once",
         {{0, 3, -10}, {0, 5, -13}}, 155000, 0},
        {"pharaohs, scarabs and sphynxes count nothing",
         {{0, 0, -2}, {9, 7, 1}, {4, 4, -3}, {5, 5, 3}, {3, 3, -4}, {6, 6, 5}}, 0, 0},
        {"blue's pyramid in column 9 earns blue's bonus",
         {{9, 3, 12}, {2, 2, 6}, {3, 3, 9}}, 0, 130000},
        {"a pyramid in the other side's edge column earns nothing",
         {{9, 3, -12}, {0, 3, 10}}, 75000, 75000},
        {"anubis in the edge column earns no bonus", {{0, 2, -6}, {9, 2, 7}}, 25000, 25000},
    };
    for (const auto &c : cases) {
        int32_t grid[GRID_CELLS];
        fill_grid(grid, c.pieces);
        EXPECT_EQ(evaluate_side(grid, RED), c.red) << c.what;
        EXPECT_EQ(evaluate_side(grid, BLUE), c.blue) << c.what;
        EXPECT_EQ(evaluate_side(grid, 0), c.red) << c.what << ": any side but blue is red";
        EXPECT_EQ(evaluate_side(grid, 3), c.red) << c.what << ": any side but blue is red";
    }
}

TEST(Evaluation, NoiseRunsFromZeroTo40000InStepsOfTen)
{
    const struct {
        int r, noise;
    } cases[] = {
        {0, 0},
        {2147483647, 40000},
        {1073741824, 20000},  // half way: 4001 / 2 truncated
        {536870912, 10000},   // a quarter: 1000.25 truncated
        {536736, 0},          // just below one step
        {536737, 10},         // the first value that reaches one step
    };
    for (const auto &c : cases)
        EXPECT_EQ(noise_from_rand(c.r), c.noise) << "rand() = " << c.r;
    for (int i = 0; i < 2000; i++) {
        int n = eval_noise();
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 40000);
        EXPECT_EQ(n % 10, 0);
    }
}

TEST(Evaluation, NoiseDrawsOneValueOfRand)
{
    srand(4242);
    int r1 = rand(), r2 = rand();
    srand(4242);
    EXPECT_EQ(eval_noise(), noise_from_rand(r1));
    EXPECT_EQ(eval_noise(), noise_from_rand(r2));
}

// A position with some material on both sides and nothing that moves
// anything to a leaf: the leaf's value is the same whoever is to move.
void material_position(int32_t *grid)
{
    const int pieces[][3] = {{0, 3, -10}, {4, 4, -7}, {9, 1, 12}, {6, 6, 11}, {2, 5, 9}};
    fill_grid(grid, pieces);
}

TEST(AlphaBeta, ALeafIsTheNoiseDrawnFirstPlusTheMaterialBalance)
{
    int32_t grid[GRID_CELLS];
    material_position(grid);
    int balance = evaluate_side(grid, RED) - evaluate_side(grid, BLUE);
    const struct {
        int alpha, beta, side;
    } windows[] = {{-999999, 999999, RED}, {5, 6, BLUE}, {1000000, -1000000, 0}, {0, 0, 7}};
    for (const auto &w : windows) {
        srand(99);
        int expected = noise_from_rand(rand()) + balance;
        srand(99);
        int64_t nodes = search_nodes;
        EXPECT_EQ(alpha_beta(grid, w.alpha, w.beta, 0, w.side), expected);
        EXPECT_EQ(search_nodes - nodes, 1);
    }
}

TEST(AlphaBeta, ASideWithoutMovesReturnsTheBoundItStartedFrom)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    put(grid, 4, 4, -10);  // red only: blue has nothing to move
    EXPECT_EQ(alpha_beta(grid, -123, 456, 3, BLUE), 456);
    clear_grid(grid);
    put(grid, 4, 4, 10);
    EXPECT_EQ(alpha_beta(grid, -123, 456, 2, RED), -123);
}

// Red's anubis sits in red's own beam; every move it has keeps it there
// (the squares below are blocked by blue pharaohs out of the beam's way).
void anubis_in_own_beam(int32_t *grid)
{
    const int pieces[][3] = {{3, 0, -7}, {2, 1, 3}, {3, 1, 3}, {4, 1, 3}};
    fill_grid(grid, pieces);
}

TEST(AlphaBeta, MovesThatStrikeTheMoversOwnPieceGetNoValue)
{
    int32_t grid[GRID_CELLS];
    anubis_in_own_beam(grid);
    int64_t nodes = search_nodes;
    EXPECT_EQ(alpha_beta(grid, -123, 456, 2, RED), -123);
    EXPECT_EQ(search_nodes - nodes, 1) << "no move is searched deeper";
}

TEST(AlphaBeta, BlueStrikingRedsPharaohIsWorthMinusWinAtOnce)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    grid[101] = 1;        // blue sphynx facing up: its turn fires left along row 7
    put(grid, 5, 7, -3);  // red's pharaoh in that row
    put(grid, 2, 2, 10);  // more blue moves, scanned before the sphynx
    reset_killers();
    int64_t nodes = search_nodes;
    EXPECT_EQ(alpha_beta(grid, -999999, 999999, 1, BLUE), -999999);
    // The pyramid's ten moves reach leaves; the sphynx's turn ends the level.
    EXPECT_EQ(search_nodes - nodes, 11);
    EXPECT_EQ(k_moves[1].slot[0].row, 10);
    EXPECT_EQ(k_moves[1].slot[0].col, 1);
    EXPECT_EQ(k_moves[1].slot[0].kind, COUNTERCLOCK);
}

TEST(AlphaBeta, RedStrikingBluesPharaohIsWorthWinAndCutsOff)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    grid[18] = -1;
    put(grid, 6, 0, 3);
    reset_killers();
    EXPECT_EQ(alpha_beta(grid, -999999, 999999, 3, RED), 999999);
    EXPECT_EQ(k_moves[3].slot[0].row, 1);
    EXPECT_EQ(k_moves[3].slot[0].kind, COUNTERCLOCK);
    EXPECT_EQ(killer_move_index[3], 1);
}

TEST(AlphaBeta, StrikingOnesOwnPharaohIsWorthTheOtherSidesWin)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    grid[18] = -1;
    put(grid, 1, 0, -3);  // red's pharaoh, boxed in by blue's, next to red's sphynx
    for (auto sq : {std::pair<int, int>{2, 0}, {0, 1}, {1, 1}, {2, 1}})
        put(grid, sq.first, sq.second, 3);
    // Red's only move turns its sphynx onto its own pharaoh: -999999 is
    // still a value, above the bound the level started from.
    EXPECT_EQ(alpha_beta(grid, -1000000, 999999, 1, RED), -999999);
}

unsigned fixed_seed()
{
    return 20261218u;
}

struct seeded : ::testing::Test {
    void SetUp() override { search_seed_source = fixed_seed; }
    void TearDown() override { search_seed_source = saved; }
    unsigned (*saved)() = search_seed_source;
};

using ChooseMove = seeded;

TEST_F(ChooseMove, NoRedMoveGivesTheEndEntry)
{
    piece_record pieces[NUM_PIECES];
    place_in(pieces, {{9, 7, SPHYNX, BLUE, UP}, {4, 4, PHARAOH, BLUE, UP}});
    search_move out = {1, 2, 3, 4};
    EXPECT_EQ(choose_move(&out, pieces), &out);
    EXPECT_EQ(out.row, NO_MOVE);
    EXPECT_EQ(out.col, NO_MOVE);
    EXPECT_EQ(out.code, NO_MOVE);
    EXPECT_EQ(out.kind, NO_MOVE);
}

// What a root case asks of the positions searched below the root.
enum { NODES_ANY, NODES_SOME, NODES_NONE };

// Each row: a position, the move chosen (ANY_CODE where the piece's code is
// not part of what the row pins), the root's value, and whether positions
// below the root are searched.
TEST_F(ChooseMove, TheRootKeepsItsWinsItsLossesAndTheEarliestOfEquals)
{
    const int ANY_CODE = -99;
    struct {
        const char *what;
        std::vector<placed> pieces;
        search_move want;
        int score, nodes;
    } cases[] = {
        {"striking blue's pharaoh is chosen without deeper search",
         {{0, 0, SPHYNX, RED, DOWN}, {6, 0, PHARAOH, BLUE, UP}, {9, 7, SPHYNX, BLUE, LEFT},
          {3, 5, PYRAMID, RED, UP}},
         {1, 8, -1, COUNTERCLOCK}, 999999, NODES_SOME},
        {"every move striking red's own piece leaves the first entry",
         {{3, 0, ANUBIS, RED, RIGHT}, {2, 1, PHARAOH, BLUE, UP}, {3, 1, PHARAOH, BLUE, UP},
          {4, 1, PHARAOH, BLUE, UP}},
         {4, 8, -7, CLOCKWISE}, -1000000, NODES_NONE},
        // Blue has nothing to move, so every red move is worth blue's bound.
        {"equal values keep the earliest move",
         {{0, 0, SPHYNX, RED, RIGHT}, {5, 5, PYRAMID, RED, UP}},
         {1, 8, ANY_CODE, CLOCKWISE}, 999999, NODES_ANY},
    };
    for (const auto &c : cases) {
        piece_record pieces[NUM_PIECES];
        place_in(pieces, c.pieces);
        search_move out;
        int64_t nodes = search_nodes;
        choose_move(&out, pieces);
        EXPECT_EQ(out.row, c.want.row) << c.what;
        EXPECT_EQ(out.col, c.want.col) << c.what;
        if (c.want.code != ANY_CODE) {
            EXPECT_EQ(out.code, c.want.code) << c.what;
        }
        EXPECT_EQ(out.kind, c.want.kind) << c.what;
        EXPECT_EQ(search_root_score, c.score) << c.what;
        if (c.nodes == NODES_SOME) {
            EXPECT_GT(search_nodes - nodes, 0) << c.what << ": the other moves are still searched";
        } else if (c.nodes == NODES_NONE) {
            EXPECT_EQ(search_nodes - nodes, 0) << c.what;
        }
    }
}

TEST_F(ChooseMove, TheSameSeedGivesTheSameSearchAndLeavesTheBoardAsBuilt)
{
    piece_record pieces[NUM_PIECES];
    ASSERT_EQ(load_layout("tests/search/positions/classic_25.txt", pieces, &layout_type,
                          &player_turn, &game_phase),
              0);
    build_search_board(pieces);
    int32_t built[GRID_CELLS];
    memcpy(built, game_board, sizeof built);

    search_self_check = 1;
    search_move first, second;
    int64_t n0 = search_nodes;
    choose_move(&first, pieces);
    int64_t n1 = search_nodes;
    int score = search_root_score;
    EXPECT_EQ(memcmp(game_board, built, sizeof built), 0);
    choose_move(&second, pieces);
    int64_t n2 = search_nodes;
    search_self_check = 0;

    EXPECT_EQ(first.row, second.row);
    EXPECT_EQ(first.col, second.col);
    EXPECT_EQ(first.code, second.code);
    EXPECT_EQ(first.kind, second.kind);
    EXPECT_EQ(n1 - n0, n2 - n1);
    EXPECT_EQ(score, search_root_score);
    EXPECT_GT(n1 - n0, 1000);
    EXPECT_EQ(memcmp(game_board, built, sizeof built), 0);
}

TEST(AlphaBeta, TheCounterCheckSeesDrift)
{
    int32_t grid[GRID_CELLS];
    material_position(grid);
    recount_material(grid);
    EXPECT_TRUE(search_counters_agree(grid));
    grid[cell_of(4, 4)] = 0;  // the anubis vanishes behind the counters' back
    EXPECT_FALSE(search_counters_agree(grid));
    recount_material(grid);
    EXPECT_TRUE(search_counters_agree(grid));
    put(grid, 9, 5, 10);  // a blue pyramid arrives in column 9 unseen
    search_material.balance -= 75000;
    EXPECT_FALSE(search_counters_agree(grid)) << "the edge bonus is part of the check";
}

}  // namespace
