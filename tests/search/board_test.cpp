// The search board: codes, building, neighbours, make_move and unmake_move.
#include <gtest/gtest.h>

#include "rules/panel.h"
#include "search/board.h"
#include "search/globals.h"
#include "search/search.h"
#include "search/search_laser.h"
#include "search_fixture.h"

namespace {

// Checks the search's board and its moves against hand-written tables. A piece is one signed
// integer, positive for blue and negative for red, in a grid of ten cells a row framed by BORDER;
// square (x, y) lies in row x + 1, column 8 - y, so its cell is (x + 1) * 10 + 8 - y. The build
// tests fill the shared game_board from piece records, while the move tests work on local grids.
// Those follow the search's own order: make_move, then the laser, then unmake_move with what the
// laser struck, after which the grid must be byte for byte what it was.
struct code_case {
    int kind, side, facing, code;
};

// Every kind, side and facing with the code the board holds for it
// (0: not entered).
const code_case code_cases[] = {
    {SPHYNX, RED, UP, 0},       {SPHYNX, RED, RIGHT, -2},    {SPHYNX, RED, DOWN, -1},
    {SPHYNX, RED, LEFT, 0},     {SPHYNX, BLUE, UP, 1},       {SPHYNX, BLUE, RIGHT, 0},
    {SPHYNX, BLUE, DOWN, 0},    {SPHYNX, BLUE, LEFT, 2},     {PHARAOH, RED, UP, -3},
    {PHARAOH, RED, RIGHT, -3},  {PHARAOH, RED, DOWN, -3},    {PHARAOH, RED, LEFT, -3},
    {PHARAOH, BLUE, UP, 3},     {PHARAOH, BLUE, RIGHT, 3},   {PHARAOH, BLUE, DOWN, 3},
    {PHARAOH, BLUE, LEFT, 3},   {SCARAB, RED, UP, -4},       {SCARAB, RED, RIGHT, -5},
    {SCARAB, RED, DOWN, -4},    {SCARAB, RED, LEFT, -5},     {SCARAB, BLUE, UP, 4},
    {SCARAB, BLUE, RIGHT, 5},   {SCARAB, BLUE, DOWN, 4},     {SCARAB, BLUE, LEFT, 5},
    {ANUBIS, RED, UP, -6},      {ANUBIS, RED, RIGHT, -7},    {ANUBIS, RED, DOWN, -8},
    {ANUBIS, RED, LEFT, -9},    {ANUBIS, BLUE, UP, 6},       {ANUBIS, BLUE, RIGHT, 7},
    {ANUBIS, BLUE, DOWN, 8},    {ANUBIS, BLUE, LEFT, 9},     {PYRAMID, RED, UP, -10},
    {PYRAMID, RED, RIGHT, -11}, {PYRAMID, RED, DOWN, -12},   {PYRAMID, RED, LEFT, -13},
    {PYRAMID, BLUE, UP, 10},    {PYRAMID, BLUE, RIGHT, 11},  {PYRAMID, BLUE, DOWN, 12},
    {PYRAMID, BLUE, LEFT, 13},
};

// The sign of a code is the side and its size joins kind and facing. Facings that need no telling
// apart share a code: a pharaoh is 3 whichever way it faces, and a scarab has only 4 (UP, DOWN)
// and 5 (RIGHT, LEFT).
TEST(SearchBoard, BuildWritesTheCodeOfEveryPieceAndFacing)
{
    for (const code_case &c : code_cases) {
        piece_record pieces[NUM_PIECES];
        clear_pieces(pieces);
        // Every kind goes into the same slot, 7, so the code has to come from the record's fields
        // and not from the piece's place in the array.
        pieces[7] = piece_record{4, 3, c.kind, c.side, c.facing};
        build_search_board(pieces);
        EXPECT_EQ(game_board[cell_of(4, 3)], c.code)
            << "kind " << c.kind << " side " << c.side << " facing " << c.facing;
        // piece_code must agree with what the build writes, since codes handed to make_move have
        // to match the cells.
        EXPECT_EQ(piece_code(c.kind, c.side, c.facing), c.code);
    }
}

TEST(SearchBoard, BuildMapsSquaresToCellsAndFramesTheBoard)
{
    piece_record pieces[NUM_PIECES];
    place_in(pieces, {{0, 0, SPHYNX, RED, DOWN},
                      {9, 7, SPHYNX, BLUE, LEFT},
                      {3, 4, PYRAMID, RED, LEFT},
                      {9, 0, ANUBIS, BLUE, RIGHT},
                      {0, 7, SCARAB, RED, UP},
                      {-1, -1, PHARAOH, BLUE, UP}});  // captured
    build_search_board(pieces);
    // Worked cells: (0, 0) is row 1, column 8, so 18; (9, 7) is row 10, column 1, so 101; (3, 4)
    // is row 4, column 4, so 44. A larger y means a smaller column.
    EXPECT_EQ(game_board[18], -1);
    EXPECT_EQ(game_board[101], 2);
    EXPECT_EQ(game_board[44], -13);
    EXPECT_EQ(game_board[108], 7);
    EXPECT_EQ(game_board[11], -4);
    int pieces_seen = 0;
    // The frame is rows 0 and 11 and columns 0 and 9. The cell formula would put the captured
    // pharaoh's (-1, -1) at row 0, column 9, which is cell 9 on the frame, so the border check
    // watches for it as well as the count.
    for (int cell = 0; cell < GRID_CELLS; cell++) {
        int row = cell / 10, col = cell % 10;
        if (row == 0 || row == 11 || col == 0 || col == 9)
            EXPECT_EQ(game_board[cell], BORDER) << "border cell " << cell;
        else if (game_board[cell] != 0)
            pieces_seen++;
    }
    EXPECT_EQ(pieces_seen, 5) << "the captured pharaoh must leave no trace";
}

// A red sphynx facing UP has code 0, so it must neither hide another piece on its square nor leave
// a mark of its own. The first build shows the anubis there; the second, with the anubis captured,
// shows the cell empty.
TEST(SearchBoard, BuildLeavesASphynxTurnedOutOfTheBoardOut)
{
    piece_record pieces[NUM_PIECES];
    place_in(pieces, {{0, 0, SPHYNX, RED, UP},
                      {0, 0, ANUBIS, BLUE, RIGHT}});  // a blue anubis facing RIGHT on (0, 0)
    build_search_board(pieces);
    EXPECT_EQ(game_board[18], 7);
    pieces[1].x = pieces[1].y = -1;
    build_search_board(pieces);
    EXPECT_EQ(game_board[18], 0);
}

// game_board outlives each build, so a stale piece or a damaged frame would carry over into the
// next position. One inner cell and one border cell are spoiled first to show that both are
// written again.
TEST(SearchBoard, BuildRebuildsFromScratch)
{
    piece_record pieces[NUM_PIECES];
    clear_pieces(pieces);
    game_board[55] = 12;
    game_board[0] = 0;
    build_search_board(pieces);
    EXPECT_EQ(game_board[55], 0);
    EXPECT_EQ(game_board[0], BORDER);
}

TEST(SearchBoard, NeighbourCodeFollowsTheStepOffsets)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    // A distinct code on each neighbour of (4, 4).
    const int dx[8] = {0, 1, 0, -1, 1, -1, 1, -1};
    // UP is y - 1, which is column + 1, so from (4, 4) in cell 54 UP reads cell 55 and RIGHT reads
    // 64. The codes 6 to 13 differ, so two swapped directions cannot pass.
    const int dy[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
    for (int k = 0; k < 8; k++)
        put(grid, 4 + dx[k], 4 + dy[k], 6 + k);
    int row = 5, col = 4;  // square (4, 4)
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(neighbour_code(grid, k, row, col), 6 + k) << "dir " << k;
    // A direction that is no step answers BORDER, the same as a step off the board, so a caller
    // needs only one test for both.
    for (int dir : {8, 9, -1, 100})
        EXPECT_EQ(neighbour_code(grid, dir, row, col), BORDER) << "dir " << dir;
    EXPECT_EQ(neighbour_code(grid, LEFT, 1, 4), BORDER) << "column 0 looks onto the border";
}

// One step from square (x, y) and whether it is made. Red may not enter column 9, nor (1, 0) and
// (1, 7) from column 1 or 2; blue's rules mirror this with column 0, (8, 0) and (8, 7). The start
// matters as well as the target: red's RIGHT from (0, 0) also lands on (1, 0) and is allowed.
struct step_case {
    int code, kind, x, y, made;
};

// Every refused step of both sides, and the allowed steps next to them.
const step_case step_cases[] = {
    // red refusals
    {-10, UP, 1, 1, 0},         {-10, DOWN, 1, 6, 0},       {-10, LEFT, 2, 0, 0},
    {-10, LEFT, 2, 7, 0},       {-10, UP_LEFT, 2, 1, 0},    {-10, DOWN_LEFT, 2, 6, 0},
    {-10, RIGHT, 8, 0, 0},      {-10, RIGHT, 8, 4, 0},      {-10, RIGHT, 8, 7, 0},
    {-10, UP_RIGHT, 8, 3, 0},   {-10, DOWN_RIGHT, 8, 3, 0}, {-4, RIGHT, 8, 5, 0},
    // red steps that stay open
    {-10, LEFT, 2, 1, 1},       {-10, UP, 2, 1, 1},         {-10, RIGHT, 0, 0, 1},
    {-10, RIGHT, 0, 7, 1},      {-10, UP_RIGHT, 0, 1, 1},   {-10, DOWN_RIGHT, 0, 6, 1},
    {-10, RIGHT, 7, 4, 1},      {-10, UP, 8, 4, 1},         {-10, LEFT, 8, 4, 1},
    {-10, DOWN, 1, 5, 1},       {-10, UP, 1, 2, 1},         {-10, UP_LEFT, 2, 2, 1},
    // blue refusals
    {10, UP, 8, 1, 0},          {10, DOWN, 8, 6, 0},        {10, RIGHT, 7, 0, 0},
    {10, RIGHT, 7, 7, 0},       {10, UP_RIGHT, 7, 1, 0},    {10, DOWN_RIGHT, 7, 6, 0},
    {10, LEFT, 1, 0, 0},        {10, LEFT, 1, 4, 0},        {10, UP_LEFT, 1, 3, 0},
    {10, DOWN_LEFT, 1, 3, 0},   {3, LEFT, 1, 7, 0},
    // blue steps that stay open
    {10, RIGHT, 7, 3, 1},       {10, LEFT, 9, 0, 1},        {10, LEFT, 9, 7, 1},
    {10, UP_LEFT, 9, 1, 1},     {10, DOWN_LEFT, 9, 6, 1},   {10, RIGHT, 1, 4, 1},
    {10, UP, 7, 1, 1},          {10, UP, 1, 4, 1},
    // red's refusals do not hold for blue, nor blue's for red
    {10, LEFT, 2, 0, 1},        {10, RIGHT, 8, 4, 1},       {-10, LEFT, 1, 4, 1},
    {-10, RIGHT, 7, 0, 1},
    // code 0 belongs to no side and is never refused
    {0, RIGHT, 8, 4, 1},        {0, LEFT, 1, 4, 1},
};

TEST(SearchBoard, MakeMoveRefusesExactlyTheForbiddenSteps)
{
    for (const step_case &c : step_cases) {
        int32_t grid[GRID_CELLS], before[GRID_CELLS];
        clear_grid(grid);
        put(grid, c.x, c.y, c.code);
        memcpy(before, grid, sizeof grid);
        // make_move takes grid row and column, not x and y, hence x + 1 and 8 - y.
        int made = make_move(grid, c.x + 1, 8 - c.y, c.code, c.kind);
        EXPECT_EQ(made, c.made) << "code " << c.code << " kind " << c.kind << " from (" << c.x
                                << ", " << c.y << ")";
        if (!made)
            EXPECT_EQ(memcmp(grid, before, sizeof grid), 0) << "a refused step changed the grid";
        else
            EXPECT_EQ(grid[cell_of(c.x, c.y) + step_offset[c.kind]], c.code);
    }
}

// The pyramid stands in mid-board, where no side rule applies, so only the kind can cause the
// refusal. A refusal must leave the grid untouched, because the caller has nothing to undo after
// it.
TEST(SearchBoard, MakeMoveRefusesKindsThatAreNoMove)
{
    int32_t grid[GRID_CELLS], before[GRID_CELLS];
    clear_grid(grid);
    put(grid, 4, 4, 11);
    memcpy(before, grid, sizeof grid);
    for (int kind : {10, -1, 99}) {
        EXPECT_EQ(make_move(grid, 5, 4, 11, kind), 0) << "kind " << kind;
        EXPECT_EQ(memcmp(grid, before, sizeof grid), 0);
    }
}

TEST(SearchBoard, MakeMoveStepsByTheKindsCellOffset)
{
    const int dx[8] = {0, 1, 0, -1, 1, -1, 1, -1};
    const int dy[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
    for (int kind = 0; kind < 8; kind++) {
        int32_t grid[GRID_CELLS];
        clear_grid(grid);
        put(grid, 4, 4, 3);
        ASSERT_EQ(make_move(grid, 5, 4, 3, kind), 1);
        EXPECT_EQ(grid[cell_of(4 + dx[kind], 4 + dy[kind])], 3) << "kind " << kind;
        EXPECT_EQ(grid[cell_of(4, 4)], 0) << "kind " << kind;
    }
}

// A code and what each turn makes of it. Sphynx and scarab have two codes, so both turns lead to
// the other one; the pharaoh stays 3; anubis and pyramid run round a cycle of four, so 13 turned
// clockwise wraps to 10.
struct turn_case {
    int code, clockwise, counter;
};

// The turn table for blue's codes; red's are the same negated.
const turn_case turn_cases[] = {
    {1, 1, 2},    {2, 1, 2},    {3, 3, 3},    {4, 5, 5},    {5, 4, 4},
    {6, 7, 9},    {7, 8, 6},    {8, 9, 7},    {9, 6, 8},    {10, 11, 13},
    {11, 12, 10}, {12, 13, 11}, {13, 10, 12},
};

TEST(SearchBoard, TurnsFollowTheTurnTableForBothSides)
{
    for (const turn_case &c : turn_cases)
        for (int sign : {1, -1}) {
            int32_t grid[GRID_CELLS];
            clear_grid(grid);
            grid[55] = sign * c.code;
            EXPECT_EQ(make_move(grid, 5, 5, sign * c.code, CLOCKWISE), 1);
            EXPECT_EQ(grid[55], sign * c.clockwise) << "clockwise from " << sign * c.code;
            // The first turn has overwritten the cell, so the starting code is put back before the
            // other direction is tried.
            grid[55] = sign * c.code;
            EXPECT_EQ(make_move(grid, 5, 5, sign * c.code, COUNTERCLOCK), 1);
            EXPECT_EQ(grid[55], sign * c.counter) << "counter-clockwise from " << sign * c.code;
        }
    // An empty cell and the border have no facing and must come through a turn unchanged.
    for (int code : {0, BORDER}) {
        EXPECT_EQ(turned_code(code, CLOCKWISE), code);
        EXPECT_EQ(turned_code(code, COUNTERCLOCK), code);
    }
}

// The code passed in decides both the side rules and the result, and the cell is not checked
// against it. A caller must therefore pass the code that really stands there.
TEST(SearchBoard, MakeMoveDecidesFromTheCodeNotTheCell)
{
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    put(grid, 4, 4, 6);
    // The move says a red pyramid facing UP stands there; the turn writes its result.
    EXPECT_EQ(make_move(grid, 5, 4, -10, CLOCKWISE), 1);
    EXPECT_EQ(grid[cell_of(4, 4)], -11);
    // A red code from x = 8 is refused whatever the cell holds.
    put(grid, 8, 4, 10);
    // Blue's own 10 could step RIGHT from here, as the step table shows; the refusal comes from
    // the sign of the -10 passed in.
    EXPECT_EQ(make_move(grid, 9, 4, -10, RIGHT), 0);
    EXPECT_EQ(grid[cell_of(8, 4)], 10);
}

TEST(SearchBoard, ScarabExchangeAndUnmakeRestoreBothPieces)
{
    int32_t grid[GRID_CELLS], before[GRID_CELLS];
    clear_grid(grid);
    put(grid, 4, 4, 4);
    put(grid, 5, 4, -12);
    memcpy(before, grid, sizeof grid);
    ASSERT_EQ(make_move(grid, 5, 4, 4, RIGHT), 1);
    EXPECT_EQ(grid[cell_of(4, 4)], -12);
    EXPECT_EQ(grid[cell_of(5, 4)], 4);
    // With struck 0 the hit's row, column and code must be ignored: row 0, column 0 is a border
    // cell, and writing 0 there would break the frame.
    unmake_move(grid, 5, 4, 4, RIGHT, 0, 0, 0, 0);
    EXPECT_EQ(memcmp(grid, before, sizeof grid), 0);
}

// A grid, a move and which side fires after it: make, laser, unmake must
// give back the grid exactly, whatever the laser struck.
struct round_trip_case {
    const char *what;
    int pieces[6][3];  // x, y, code; code 0 ends the list
    int x, y, code, kind, side;
    // This is the code after the move, not before it: the red pyramid that turns clockwise from
    // -11 is struck as -12.
    int struck_code;   // what the laser should strike, 0 for nothing
};

const round_trip_case round_trips[] = {
    {"red's laser strikes the red pyramid that stepped into it",
     {{0, 0, -2}, {3, 1, -12}},
     3, 1, -12, UP, RED, -12},
    {"red's laser strikes the mover after its turn",
     {{0, 0, -2}, {3, 0, -11}},
     3, 0, -11, CLOCKWISE, RED, -12},
    {"the scarab's exchange sends a pyramid into the beam",
     {{0, 0, -2}, {4, 1, -4}, {4, 0, 10}, {6, 0, 3}},
     4, 1, -4, UP, RED, 10},
    {"the exchange puts the pyramid where the beam strikes it",
     {{0, 0, -2}, {4, 0, -4}, {4, 1, 13}},
     4, 0, -4, DOWN, RED, 13},
    {"blue's pharaoh steps into blue's own beam",
     {{9, 7, 2}, {5, 6, 3}},
     5, 6, 3, DOWN, BLUE, 3},
    {"a step that the laser does not touch",
     {{9, 7, 1}, {4, 4, 8}},
     4, 4, 8, LEFT, BLUE, 0},
    {"a blue anubis leaves column 9 and the beam runs up to red's pyramid",
     {{9, 7, 1}, {9, 4, 6}, {9, 2, -12}},
     9, 4, 6, LEFT, BLUE, -12},
};

TEST(SearchBoard, MakeLaserUnmakeGivesTheGridBack)
{
    for (const round_trip_case &c : round_trips) {
        int32_t grid[GRID_CELLS], before[GRID_CELLS];
        fill_grid(grid, c.pieces);
        memcpy(before, grid, sizeof grid);
        ASSERT_EQ(make_move(grid, c.x + 1, 8 - c.y, c.code, c.kind), 1) << c.what;
        laser_hit hit = {0, 0, 0, 0};
        search_laser(grid, c.side, &hit);
        EXPECT_EQ(hit.struck ? hit.code : 0, c.struck_code) << c.what;
        // The hit may lie on the mover's start square. In the third case the scarab swaps the
        // pyramid 10 onto (4, 1), where it is struck; it has to be put back there before the
        // exchange is undone, or its code would overwrite the returned scarab.
        unmake_move(grid, c.x + 1, 8 - c.y, c.code, c.kind, hit.row, hit.col, hit.code,
                    hit.struck);
        EXPECT_EQ(memcmp(grid, before, sizeof grid), 0) << c.what;
    }
}

// In numbers: the pyramid steps from cell 47 to 48 and is struck there. Restoring the hit writes
// -12 into 48, and undoing the step carries it to 47 and leaves 48 empty. The other way round, the
// late restore would leave a second pyramid in 48.
TEST(SearchBoard, UnmakeInTheWrongOrderWouldLeaveTheMoverBehind)
{
    // The mover, struck on its target: restoring the hit first is what
    // brings the target's old content back.
    int32_t grid[GRID_CELLS];
    clear_grid(grid);
    put(grid, 0, 0, -2);
    put(grid, 3, 1, -12);
    ASSERT_EQ(make_move(grid, 4, 7, -12, UP), 1);
    laser_hit hit = {0, 0, 0, 0};
    search_laser(grid, RED, &hit);
    ASSERT_EQ(hit.struck, 1);
    EXPECT_EQ(hit.row, 4);
    EXPECT_EQ(hit.col, 8);
    EXPECT_EQ(grid[cell_of(3, 0)], 0);
    unmake_move(grid, 4, 7, -12, UP, hit.row, hit.col, hit.code, hit.struck);
    EXPECT_EQ(grid[cell_of(3, 1)], -12);
    EXPECT_EQ(grid[cell_of(3, 0)], 0);
}

// Offsets from the corners run off the array: DOWN_LEFT from cell 0 gives -11, and UP_RIGHT from
// cell 119 gives 130. Row 12 is outside already, so even a turn, which has no target cell, must
// check its own square.
TEST(SearchBoard, MovesThatWouldLeaveTheGridAreRefused)
{
    int32_t grid[GRID_CELLS], before[GRID_CELLS];
    clear_grid(grid);
    memcpy(before, grid, sizeof grid);
    EXPECT_EQ(make_move(grid, 0, 0, BORDER, DOWN_LEFT), 0);
    EXPECT_EQ(make_move(grid, 11, 9, BORDER, UP_RIGHT), 0);
    EXPECT_EQ(make_move(grid, 12, 5, 3, CLOCKWISE), 0);
    unmake_move(grid, 0, 0, BORDER, DOWN_LEFT, 0, 0, 0, 0);
    unmake_move(grid, 1, 1, 0, UP, 30, 3, 5, 1);  // the hit lies outside the grid
    EXPECT_EQ(memcmp(grid, before, sizeof grid), 0);
}

// Pieces as x, y, code, ended by code 0, so the empty braces of the first case give a bare board.
struct material_case {
    const char *what;
    int pieces[6][3];
};

const material_case material_cases[] = {
    {"empty", {}},
    {"red pyramid in column 0 and an anubis", {{0, 3, -10}, {4, 4, -12}, {5, 5, -7}}},
    {"blue pyramid in column 9", {{9, 3, 13}, {9, 5, 11}, {2, 2, 6}}},
    {"pieces that weigh nothing", {{0, 0, -1}, {9, 7, 2}, {4, 4, 3}, {5, 5, -5}}},
    {"blue pyramid in red's column counts no bonus", {{0, 3, 10}, {9, 3, -10}}},
};

// recount_material keeps the balance, red minus blue, apart from the edge pyramids, and the bonus
// of 5000 is added here once per side however many there are. Blue's two pyramids in column 9 thus
// count 5000, not 10000. The cases run on without a reset between them, so each recount must start
// afresh.
TEST(SearchBoard, RecountAgreesWithEvaluateSide)
{
    for (const material_case &c : material_cases) {
        int32_t grid[GRID_CELLS];
        fill_grid(grid, c.pieces);
        recount_material(grid);
        int balance = search_material.balance +
                      (search_material.edge_pyramids[0] > 0 ? 5000 : 0) -
                      (search_material.edge_pyramids[1] > 0 ? 5000 : 0);
        EXPECT_EQ(balance, evaluate_side(grid, RED) - evaluate_side(grid, BLUE)) << c.what;
    }
}

}  // namespace
