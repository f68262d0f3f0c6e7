// The three built-in layouts are complete, fair starting positions. Runs
// from the repository root, where data/ is.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/layout.h"
#include "core/state.h"

namespace {

// Reads the built-in layouts through load_layout and checks each one against the rules for a
// starting position. Each TEST_P below runs once per entry of `boards`, while the last test loads
// all three files and compares them with one another. load_over does the loading and hands back
// the table with its variables; the header test instead reads the file's words directly. Tests
// that load a layout first assert a result of 0, since after a failed load the table could still
// hold fill bytes.
struct board_file {
    const char *path;
    const char *word;  // its own layout word, first in its header
    int32_t layout;
};

// Names a layout by its file in the test's messages.
void PrintTo(const board_file &b, std::ostream *out)
{
    *out << b.path;
}

const board_file boards[] = {
    {CLASSIC_LAYOUT_FILE, "CLASSIC", CLASSIC},
    {HYPER_LAYOUT_FILE, "HYPER", HYPER},
    {DEEP_LAYOUT_FILE, "DEEP", DEEP},
};

// A layout read whole: the table and the three variables.
struct loaded_board {
    int result;
    piece_record pieces[NUM_PIECES];
    int32_t layout, turn, phase;
};

// `fill` reaches every byte of the table but is a plain value in the three variables: with 0x11, a
// 32-bit field starts as 0x11111111 and `layout` as 17.
loaded_board load_over(const char *path, int fill)
{
    loaded_board b;
    memset(b.pieces, fill, sizeof b.pieces);
    b.layout = b.turn = b.phase = fill;
    b.result = load_layout(path, b.pieces, &b.layout, &b.turn, &b.phase);
    return b;
}

auto as_tuple(const piece_record &p)
{
    return std::make_tuple(p.x, p.y, p.kind, p.side, p.facing);
}

// Sorting drops the table order, so two layouts that list the same pieces in a different order
// compare equal.
std::vector<std::tuple<int, int, int, int, int>> sorted_pieces(const loaded_board &b)
{
    std::vector<std::tuple<int, int, int, int, int>> v;
    for (const auto &p : b.pieces)
        v.push_back(as_tuple(p));
    std::sort(v.begin(), v.end());
    return v;
}

class BuiltInBoard : public testing::TestWithParam<board_file> {};

TEST_P(BuiltInBoard, EveryFieldComesFromTheFile)
{
    // Loaded over two different tables, a field the file failed to set
    // would keep two different values.
    loaded_board a = load_over(GetParam().path, 0x11), b = load_over(GetParam().path, 0x7e);
    ASSERT_EQ(0, a.result);
    ASSERT_EQ(0, b.result);
    // No sorting is needed here: both loads read the same file, so entry i must match entry i.
    for (int i = 0; i < NUM_PIECES; i++)
        EXPECT_EQ(as_tuple(a.pieces[i]), as_tuple(b.pieces[i])) << "entry " << i;
    EXPECT_EQ(GetParam().layout, a.layout);
    EXPECT_EQ(BLUE, a.turn);
    EXPECT_EQ(MOVE, a.phase);
    EXPECT_EQ(a.layout, b.layout);
}

TEST_P(BuiltInBoard, HeaderIsItsOwnLayoutThenBlueThenMove)
{
    std::ifstream in(GetParam().path);
    ASSERT_TRUE(in) << GetParam().path;
    // Extraction skips any white space between words, and a file that is too short leaves the
    // later strings empty, which fails the comparisons below.
    std::string words[3];
    in >> words[0] >> words[1] >> words[2];
    EXPECT_EQ(GetParam().word, words[0]);
    EXPECT_EQ("BLUE", words[1]);
    EXPECT_EQ("MOVE", words[2]);
}

TEST_P(BuiltInBoard, EachSideHasThirteenPiecesOfTheRightKinds)
{
    loaded_board b = load_over(GetParam().path, 0);
    ASSERT_EQ(0, b.result);
    // Index 0 is a placeholder because kinds run from 1 to 5; the rest add up to the 13 pieces of
    // a side.
    const int wanted[6] = {0, 1, 1, 7, 2, 2};  // by kind: sphynx, pharaoh, pyramids, scarabs, anubis
    for (int side : {RED, BLUE}) {
        int count[6] = {0};
        int total = 0;
        for (const auto &p : b.pieces)
            if (p.side == side) {
                // These two must stay fatal and come first, because `kind` indexes `count`, which
                // has only six entries.
                ASSERT_GE(p.kind, 1);
                ASSERT_LE(p.kind, 5);
                count[p.kind]++;
                total++;
            }
        EXPECT_EQ(13, total) << "side " << side;
        for (int kind = 1; kind <= 5; kind++)
            EXPECT_EQ(wanted[kind], count[kind]) << "side " << side << ", kind " << kind;
    }
}

TEST_P(BuiltInBoard, SphynxesSitInTheirCornersFacingIntoTheBoard)
{
    loaded_board b = load_over(GetParam().path, 0);
    ASSERT_EQ(0, b.result);
    for (const auto &p : b.pieces) {
        if (p.kind != SPHYNX)
            continue;
        if (p.side == RED) {
            EXPECT_EQ(0, p.x);
            EXPECT_EQ(0, p.y);
            EXPECT_TRUE(p.facing == DOWN || p.facing == RIGHT) << "facing " << p.facing;
        } else {
            EXPECT_EQ(9, p.x);
            EXPECT_EQ(7, p.y);
            EXPECT_TRUE(p.facing == UP || p.facing == LEFT) << "facing " << p.facing;
        }
    }
}

TEST_P(BuiltInBoard, BlueIsRedTurnedHalfATurn)
{
    loaded_board b = load_over(GetParam().path, 0);
    ASSERT_EQ(0, b.result);
    std::vector<std::tuple<int, int, int, int>> red, blue;  // x, y, kind, facing
    for (const auto &p : b.pieces) {
        // Red is turned before comparing: a piece on (0, 0) with facing 1 becomes (9, 7) with
        // facing 3, and facing 3 wraps to 5 % 4 = 1.
        if (p.side == RED)
            red.emplace_back(9 - p.x, 7 - p.y, p.kind, (p.facing + 2) % 4);
        else if (p.side == BLUE)
            blue.emplace_back(p.x, p.y, p.kind, p.facing);
    }
    // Both lists are in table order until sorted, and vector equality compares position by
    // position; a differing number of pieces fails too.
    std::sort(red.begin(), red.end());
    std::sort(blue.begin(), blue.end());
    EXPECT_EQ(red, blue);
}

TEST_P(BuiltInBoard, NoPieceOnASquareItsSideMayNeverEnterOrOnAnother)
{
    loaded_board b = load_over(GetParam().path, 0);
    ASSERT_EQ(0, b.result);
    int on_square[10][8] = {{0}};
    for (const auto &p : b.pieces) {
        // This has to stop the test before the next line uses x and y as indices; it also rejects
        // a piece with negative coordinates.
        ASSERT_TRUE(p.x >= 0 && p.x <= 9 && p.y >= 0 && p.y <= 7) << p.x << ", " << p.y;
        on_square[p.x][p.y]++;
        // The two sides mirror each other by x to 9 - x: red is barred from column 9 and from (1,
        // 0) and (1, 7), blue from column 0 and from (8, 0) and (8, 7).
        bool forbidden = p.side == RED ? p.x == 9 || (p.x == 1 && (p.y == 0 || p.y == 7))
                                       : p.x == 0 || (p.x == 8 && (p.y == 0 || p.y == 7));
        EXPECT_FALSE(forbidden) << "side " << p.side << " on (" << p.x << ", " << p.y << ")";
    }
    for (int x = 0; x < 10; x++)
        for (int y = 0; y < 8; y++)
            EXPECT_LE(on_square[x][y], 1) << "(" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Layouts, BuiltInBoard, testing::ValuesIn(boards),
                         [](const testing::TestParamInfo<board_file> &info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique, so the layout word serves here.
                             return std::string(info.param.word);
                         });

TEST(BuiltInBoards, TheThreeLayoutsAreDifferentPositions)
{
    // All three loads use the same fill, so a difference found below comes from the files.
    loaded_board classic = load_over(CLASSIC_LAYOUT_FILE, 0);
    loaded_board hyper = load_over(HYPER_LAYOUT_FILE, 0);
    loaded_board deep = load_over(DEEP_LAYOUT_FILE, 0);
    ASSERT_EQ(0, classic.result);
    ASSERT_EQ(0, hyper.result);
    ASSERT_EQ(0, deep.result);
    EXPECT_NE(sorted_pieces(classic), sorted_pieces(hyper));
    EXPECT_NE(sorted_pieces(classic), sorted_pieces(deep));
    EXPECT_NE(sorted_pieces(hyper), sorted_pieces(deep));
}

}  // namespace
