// Move generation: the scan order, the moves of each piece, killers.
#include <gtest/gtest.h>

#include <vector>

#include "rules/panel.h"
#include "search/globals.h"
#include "search/movegen.h"
#include "search_fixture.h"

namespace {

// The moves a list holds, up to its end entry.
std::vector<search_move> listed(const search_move *list)
{
    std::vector<search_move> moves;
    // The loop ends only at an entry whose row is NO_MOVE, so a list without one would be read
    // past its array. The end entry itself is not copied.
    for (; list->row != NO_MOVE; list++)
        moves.push_back(*list);
    return moves;
}

// The moves of one side on a grid, with empty killer slots.
std::vector<search_move> moves_of(const int32_t *grid, int side, int depth = 2)
{
    // Killers stored earlier are wiped here, so a test that wants them listed must store them and
    // then call generate_moves itself.
    reset_killers();
    search_move list[MOVE_LIST_SIZE];
    generate_moves(grid, list, side, depth);
    return listed(list);
}

bool same(const search_move &a, const search_move &b)
{
    return a.row == b.row && a.col == b.col && a.code == b.code && a.kind == b.kind;
}

std::string show(const std::vector<search_move> &moves)
{
    std::string s;
    for (const search_move &m : moves)
        s += "(" + std::to_string(m.row) + "," + std::to_string(m.col) + "," +
             std::to_string(m.code) + "," + std::to_string(m.kind) + ") ";
    return s;
}

void expect_moves(const std::vector<search_move> &got, const std::vector<search_move> &want,
                  const char *what)
{
    // Order counts, since entries are compared index by index. The size test comes first because
    // it keeps want[i] in range: with unequal sizes the loop is not entered at all.
    bool equal = got.size() == want.size();
    for (size_t i = 0; equal && i < got.size(); i++)
        equal = same(got[i], want[i]);
    EXPECT_TRUE(equal) << what << "\n got:  " << show(got) << "\n want: " << show(want);
}

TEST(MoveGeneration, TheWorkedExampleListsScarabThenPharaoh)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    // The grid is filled by x and y with y growing downwards, while a move names its starting
    // square by row = x + 1 and col = 8 - y. The red scarab on (4, 4) is thus listed as (5, 4),
    // the blue pyramid above it on (4, 3) as (5, 5), and the red pharaoh on (5, 4) as (6, 4). Red
    // codes are negative, blue ones positive.
    put(grid, 4, 4, -4);
    put(grid, 4, 3, 10);
    put(grid, 5, 4, -3);
    // The scarab lacks only RIGHT, where its own pharaoh stands; UP stays because it may exchange
    // with the pyramid. The pharaoh lacks LEFT, held by the scarab, and UP_LEFT, held by the
    // pyramid.
    expect_moves(moves_of(grid, RED),
                 {{5, 4, -4, CLOCKWISE}, {5, 4, -4, UP}, {5, 4, -4, DOWN}, {5, 4, -4, LEFT},
                  {5, 4, -4, UP_RIGHT}, {5, 4, -4, UP_LEFT}, {5, 4, -4, DOWN_RIGHT},
                  {5, 4, -4, DOWN_LEFT}, {6, 4, -3, UP}, {6, 4, -3, RIGHT}, {6, 4, -3, DOWN},
                  {6, 4, -3, UP_RIGHT}, {6, 4, -3, DOWN_RIGHT}, {6, 4, -3, DOWN_LEFT}},
                 "worked example");
    // From (4, 3) the scarab lies DOWN and the pharaoh DOWN_RIGHT, so six of the eight steps
    // remain after the two turns.
    expect_moves(moves_of(grid, BLUE),
                 {{5, 5, 10, CLOCKWISE}, {5, 5, 10, COUNTERCLOCK}, {5, 5, 10, UP},
                  {5, 5, 10, RIGHT}, {5, 5, 10, LEFT}, {5, 5, 10, UP_RIGHT}, {5, 5, 10, UP_LEFT},
                  {5, 5, 10, DOWN_LEFT}},
                 "the blue pyramid steps onto neither the scarab nor the pharaoh");
}

struct piece_moves_case {
    const char *what;
    int code;
    std::vector<int> kinds;  // the piece alone on (4, 4)
};

// Kinds 0 to 7 are the steps in listing order: UP, RIGHT, DOWN, LEFT, UP_RIGHT, UP_LEFT,
// DOWN_RIGHT, DOWN_LEFT. A piece alone on (4, 4) has every neighbour free, so a missing or extra
// entry can come only from the rules of its kind. A sphynx gets a single turn, which depends on
// its facing.
TEST(MoveGeneration, EachPieceListsItsMovesInOrder)
{
    const piece_moves_case cases[] = {
        {"blue sphynx facing up", 1, {COUNTERCLOCK}},
        {"blue sphynx facing left", 2, {CLOCKWISE}},
        {"red sphynx facing down", -1, {COUNTERCLOCK}},
        {"red sphynx facing right", -2, {CLOCKWISE}},
        {"pharaoh: steps only", 3, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"scarab: one turn, then steps", -5, {CLOCKWISE, 0, 1, 2, 3, 4, 5, 6, 7}},
        {"anubis: both turns, then steps", 9, {CLOCKWISE, COUNTERCLOCK, 0, 1, 2, 3, 4, 5, 6, 7}},
        {"pyramid: both turns, then steps", -13,
         {CLOCKWISE, COUNTERCLOCK, 0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto &c : cases) {
        int32_t grid[GRID_CELLS];
        clear_grid(grid);
        put(grid, 4, 4, c.code);
        std::vector<search_move> want;
        for (int k : c.kinds)
            want.push_back({5, 4, c.code, k});
        expect_moves(moves_of(grid, c.code < 0 ? RED : BLUE), want, c.what);
    }
}

TEST(MoveGeneration, BlueWithOnlyItsSphynxHasOneMove)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    // A cell's index is 10 * row + col, so 101 is row 10, col 1, which is x = 9, y = 7.
    grid[101] = 1;
    expect_moves(moves_of(grid, BLUE), {{10, 1, 1, COUNTERCLOCK}}, "lone sphynx");
    EXPECT_TRUE(moves_of(grid, RED).empty());
}

struct target_case {
    int mover, target;
    bool listed;
};

// Each case puts the target directly right of the mover and looks for the one RIGHT step. The move
// is recognised by its starting square (5, 4), not by the square it reaches. A target of 0 is an
// empty square.
TEST(MoveGeneration, StepTargetsFollowThePiecesExchangeRules)
{
    const target_case cases[] = {
        // the scarab exchanges with an anubis or pyramid of either side
        {-4, 6, true},  {-4, -9, true},  {-4, 10, true}, {-4, -13, true}, {5, 12, true},
        {-4, 3, false}, {-4, -3, false}, {-4, 5, false}, {-4, -4, false}, {-4, 1, false},
        {4, 2, false},
        // everything else moves only onto empty squares, own scarabs included
        {3, 4, false},  {3, 10, false},  {-10, -4, false}, {-6, -5, false}, {12, 4, false},
        {-12, 0, true}, {3, 0, true},
    };
    for (const auto &c : cases) {
        int32_t grid[GRID_CELLS];
        clear_grid(grid);
        put(grid, 4, 4, c.mover);
        put(grid, 5, 4, c.target);  // RIGHT of the mover
        bool found = false;
        for (const search_move &m : moves_of(grid, c.mover < 0 ? RED : BLUE))
            if (m.row == 5 && m.col == 4 && m.kind == RIGHT)
                found = true;
        EXPECT_EQ(found, c.listed) << "mover " << c.mover << " onto " << c.target;
    }
}

TEST(MoveGeneration, ScanGoesByColumnThenFromTheBottomRowUp)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    // Each sphynx lists exactly one move, so the first three entries come from three different
    // pieces and their codes show the scan order. In move coordinates the larger y is the smaller
    // col: y = 6 gives col 2, y = 2 gives col 6.
    put(grid, 3, 2, -3);      // red pharaoh higher up in column 3
    put(grid, 3, 6, -2);      // red sphynx (facing right) lower in column 3
    put(grid, 1, 0, -1);      // red sphynx (facing down) in column 1
    std::vector<search_move> got = moves_of(grid, RED);
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0].code, -1) << "column 1 comes before column 3";
    EXPECT_EQ(got[1].code, -2) << "within a column, the larger y comes first";
    EXPECT_EQ(got[2].code, -3);
}

TEST(MoveGeneration, ARedPieceInColumn8StillListsStepsToTheRight)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    // x = 8 is row 9 of the move coordinates, and the steps to the right reach row 10, the last
    // column of the board.
    put(grid, 8, 4, -3);
    std::vector<search_move> got = moves_of(grid, RED);
    int right_steps = 0;
    for (const search_move &m : got)
        if (m.kind == RIGHT || m.kind == UP_RIGHT || m.kind == DOWN_RIGHT)
            right_steps++;
    EXPECT_EQ(right_steps, 3);
}

TEST(MoveGeneration, ValidKillersComeFirstAndMayRepeatAScannedMove)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    put(grid, 4, 4, 3);
    reset_killers();
    // The first store after a reset fills slot 0 and the second slot 1, so DOWN must be listed
    // before UP although the scan has them the other way round.
    store_killer(5, 4, 3, DOWN, 2);
    store_killer(5, 4, 3, UP, 2);
    search_move list[MOVE_LIST_SIZE];
    generate_moves(grid, list, BLUE, 2);
    std::vector<search_move> got = listed(list);
    // Two killers and the pharaoh's eight steps make 10. The scan does not drop moves already
    // listed as killers, so its own first step, UP, appears again as the third entry.
    ASSERT_EQ(got.size(), 10u);
    EXPECT_TRUE(same(got[0], {5, 4, 3, DOWN}));
    EXPECT_TRUE(same(got[1], {5, 4, 3, UP}));
    EXPECT_TRUE(same(got[2], {5, 4, 3, UP}));
    // Another depth's killers are not listed.
    generate_moves(grid, list, BLUE, 3);
    EXPECT_EQ(listed(list).size(), 8u);
}

TEST(MoveGeneration, ASideThatIsNeitherListsOnlyValidKillers)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    put(grid, 4, 4, 3);
    put(grid, 2, 2, -10);
    // Neither value is a side, so the scan adds no piece of either colour, while killers are
    // checked against the grid alone and still get in.
    for (int side : {0, 3}) {
        reset_killers();
        EXPECT_TRUE(moves_of(grid, side).empty()) << "side " << side;
        // These are stored after moves_of, which resets the killers. The second names red's
        // pharaoh on a square that holds blue's, so only the first is listed.
        store_killer(5, 4, 3, LEFT, 1);
        store_killer(5, 4, -3, LEFT, 1);  // no longer stands there
        search_move list[MOVE_LIST_SIZE];
        generate_moves(grid, list, side, 1);
        expect_moves(listed(list), {{5, 4, 3, LEFT}}, "killers only");
    }
}

// The neighbour is the square that UP leads to, so it decides the UP cases and has no bearing on a
// turn. `code` is what the killer remembers, and it must equal `code_on_cell` for the killer to be
// valid.
struct killer_case {
    const char *what;
    int code_on_cell, neighbour;  // on (4, 4) and on (4, 3), above it
    int code, kind;
    int valid;
};

TEST(MoveGeneration, KillerValidityTable)
{
    const killer_case cases[] = {
        {"empty target", 10, 0, 10, UP, 1},
        {"the piece has gone", 0, 0, 10, UP, 0},
        {"the piece has turned", 11, 0, 10, UP, 0},
        {"the other side's piece stands there", -10, 0, 10, UP, 0},
        {"target now holds a pharaoh", 10, 3, 10, UP, 0},
        {"a turn of a pharaoh-blocked piece", 10, 3, 10, CLOCKWISE, 1},
        {"a counter-clockwise turn", 10, 3, 10, COUNTERCLOCK, 1},
        {"scarab onto a pyramid", 4, -12, 4, UP, 1},
        {"scarab onto an anubis", -5, 6, -5, UP, 1},
        {"scarab onto a scarab", 4, -4, 4, UP, 0},
        {"scarab onto a sphynx", 4, 2, 4, UP, 0},
        {"pyramid onto its own scarab", 10, 4, 10, UP, 0},
        {"a kind that is not a move", 10, 0, 10, 10, 0},
    };
    for (const auto &c : cases) {
        int32_t grid[GRID_CELLS];
        clear_grid(grid);
        put(grid, 4, 4, c.code_on_cell);
        put(grid, 4, 3, c.neighbour);
        EXPECT_EQ(killer_is_valid(grid, 5, 4, c.code, c.kind), c.valid) << c.what;
    }
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    // DOWN_LEFT lowers both row and col by one. From (0, 0) that would be index -11, before the
    // start of the array, so the target has to be rejected without being read.
    EXPECT_EQ(killer_is_valid(grid, 0, 0, BORDER, DOWN_LEFT), 0) << "a step off the grid";
    // From (1, 1) the step ends on (0, 0), which is inside the array but not on the board.
    EXPECT_EQ(killer_is_valid(grid, 1, 1, 0, DOWN_LEFT), 0) << "onto the border";
}

TEST(MoveGeneration, StoreKillerAlternatesSlots)
{
    reset_killers();
    store_killer(1, 1, -3, UP, 2);     // A
    store_killer(2, 2, -4, DOWN, 2);   // B
    store_killer(3, 3, -10, LEFT, 2);  // C
    // A went to slot 0 and B to slot 1, then C replaced A, the older of the two. The index names
    // the slot to be written next, so after three stores it is 1.
    EXPECT_TRUE(same(k_moves[2].slot[0], {3, 3, -10, LEFT}));
    EXPECT_TRUE(same(k_moves[2].slot[1], {2, 2, -4, DOWN}));
    EXPECT_EQ(killer_move_index[2], 1);
    EXPECT_EQ(k_moves[1].slot[0].row, NO_MOVE) << "other depths untouched";
    EXPECT_EQ(killer_move_index[1], 0);
}

TEST(MoveGeneration, ResetEmptiesEveryDepth)
{
    reset_killers();
    for (int d = 0; d < KILLER_DEPTHS; d++) {
        store_killer(1, 1, 3, UP, d);
        // Confirms that the store really changed this depth, so that the checks after the second
        // reset have something to prove.
        ASSERT_NE(killer_move_index[d], 0);
    }
    reset_killers();
    for (int d = 0; d < KILLER_DEPTHS; d++) {
        EXPECT_EQ(k_moves[d].slot[0].row, NO_MOVE);
        EXPECT_EQ(k_moves[d].slot[1].row, NO_MOVE);
        EXPECT_EQ(killer_move_index[d], 0);
    }
}

TEST(MoveGeneration, TheLargestSideFitsItsListAndEndsIt)
{
    // One sphynx, one pharaoh and eleven pyramids standing apart, plus two
    // valid killers: more than 100 entries, all of them inside the list.
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    // Index 18 is row 1, col 8, the corner x = 0, y = 0.
    grid[18] = -2;
    int placed = 0;
    for (int x : {2, 4, 6, 8})
        for (int y : {1, 3, 5})
            put(grid, x, y, placed++ < 11 ? -10 : -3);
    reset_killers();
    // (3, 7) is the pyramid on x = 2, y = 1. Both turns are valid there and are listed a second
    // time by the scan.
    store_killer(3, 7, -10, CLOCKWISE, 1);
    store_killer(3, 7, -10, COUNTERCLOCK, 1);
    static search_move list[MOVE_LIST_SIZE + 1];
    list[MOVE_LIST_SIZE].row = 12345;  // a guard just past the list
    generate_moves(grid, list, RED, 1);
    // Eleven pyramids with 10 moves each give 110, the pharaoh 8, the sphynx 1 and the killers 2:
    // 121 in all, not counting the end entry.
    EXPECT_EQ(listed(list).size(), 121u);
    EXPECT_EQ(list[MOVE_LIST_SIZE].row, 12345);
}

}  // namespace
