// The player's boards folder: names that can never reach outside it, the
// list of what is in it, and boards written whole only when the checks pass.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/layout.h"
#include "core/layout_check.h"
#include "core/placing.h"
#include "core/player_board.h"
#include "files/player_boards.h"
#include "files/scratch_folder.h"

namespace {

// The player's data folder in a scratch folder for the test's life.
struct BoardsFolder : testing::Test {
    // As a member it is made before SetUp and removed only after TearDown, so the folder exists
    // for as long as the variable points to it.
    scratch_folder home{"boards"};
    std::string boards;
    void SetUp() override
    {
        // A fatal failure here leaves SetUp and skips the test body, so no test saves boards with
        // the variable unset.
        ASSERT_TRUE(home.ready());
        setenv("XDG_DATA_HOME", home.folder, 1);
        boards = home.path("laserboard/boards");
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }
    void write(const std::string &name, const std::string &text)
    {
        // mkdir makes one level at a time, so the parent comes first. From the second write on
        // both calls fail because the folders exist, which does no harm.
        mkdir(home.path("laserboard").c_str(), 0755);
        mkdir(boards.c_str(), 0755);
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the next call reads it.
        std::ofstream(boards + "/" + name) << text;
    }
    std::string read(const std::string &name)
    {
        // A file that cannot be opened gives an empty string, not a failure.
        std::ifstream in(boards + "/" + name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// A board with nothing wrong: the sphynxes in their corners facing in, a
// pharaoh each and a pyramid each.
position good_board()
{
    position pos = {};
    place_in(pos.pieces, {{0, 0, SPHYNX, RED, DOWN},
                          {9, 7, SPHYNX, BLUE, UP},
                          {4, 0, PHARAOH, RED, DOWN},
                          {5, 7, PHARAOH, BLUE, UP},
                          {3, 3, PYRAMID, RED, LEFT},
                          {6, 4, PYRAMID, BLUE, RIGHT}});
    // Slots 6 to 25 become captured pyramids, odd ones red and even ones blue: ten a side, in
    // place of the kind 0 that place_in left there.
    for (int i = 6; i < NUM_PIECES; i++)
        pos.pieces[i] = piece_record{-1, -1, PYRAMID, i % 2 ? RED : BLUE, UP};
    pos.turn = RED;
    pos.phase = MOVE;
    return pos;
}

TEST(BoardNames, OnlyLettersDigitsAndDashesReachAPath)
{
    // The two long names straddle the limit: "sixteen-letters1" has 16 characters and passes,
    // "seventeen-letters" has 17 and does not.
    const struct {
        const char *name;
        int ok;
    } cases[] = {
        {"board-01", 1}, {"a", 1}, {"sixteen-letters1", 1},
        {"", 0}, {"seventeen-letters", 0}, {"../up", 0}, {"a/b", 0}, {".hidden", 0},
        {"..", 0}, {"Capital", 0}, {"with space", 0}, {"-flag", 0}, {"x.txt", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(board_name_ok(c.name), c.ok) << c.name;
}

TEST(BoardNames, WhatIsTypedIsMadeSafe)
{
    const struct {
        const char *typed, *made;
    } cases[] = {
        {"My Board", "my-board"}, {"../../etc/passwd", "etcpasswd"}, {"a/b", "ab"},
        {"...", ""}, {"", ""}, {"--x", "x"}, {"under_score", "under-score"},
        {"a-very-long-name-indeed", "a-very-long-name"},
    };
    for (const auto &c : cases) {
        char out[BOARD_NAME_MAX + 1];
        make_board_name(c.typed, out, sizeof out);
        EXPECT_STREQ(out, c.made) << c.typed;
        // Ties the two functions together: what make_board_name gives is either empty, as for
        // "...", or a name board_name_ok takes.
        EXPECT_TRUE(!out[0] || board_name_ok(out)) << c.typed;
    }
}

TEST_F(BoardsFolder, ASavedBoardIsAPlainLayoutFileTheCheckerPasses)
{
    position pos = good_board();
    ASSERT_EQ(save_player_board("mine", pos, DEEP), 0);
    std::string path = boards + "/mine.txt";
    FILE *devnull = fopen("/dev/null", "w");
    EXPECT_EQ(check_layout(path.c_str(), devnull), 0) << read("mine.txt");
    fclose(devnull);
    player_board back;
    ASSERT_EQ(read_player_board(path.c_str(), &back), 0);
    // DEEP is not the zero value of the layouts, so a layout left at zero would show here.
    EXPECT_EQ(back.layout, DEEP);
    EXPECT_EQ(back.start.turn, RED);
    // A record is five ints with no padding, so comparing bytes compares each field of every slot,
    // captured pieces and slot order included.
    EXPECT_EQ(memcmp(back.start.pieces, pos.pieces, sizeof pos.pieces), 0);
    // Three header lines take 5 + 4 + 5 = 14 characters; the fifteenth is the S of the sphynx in
    // slot 0.
    EXPECT_EQ(read("mine.txt").substr(0, 15), "DEEP\nRED\nMOVE\nS");
}

TEST_F(BoardsFolder, ABoardWithAProblemThatChangesTheGameIsNotWritten)
{
    position pos = good_board();
    pos.pieces[3] = piece_record{4, 0, PHARAOH, BLUE, UP};  // onto red's pharaoh
    // Cleared first, so that the EINVAL below can only come from this save.
    errno = 0;
    EXPECT_EQ(save_player_board("stacked", pos, CLASSIC), -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_FALSE(player_board_exists("stacked"));
    // A note alone does not stop it: a red piece in the column red never enters.
    pos = good_board();
    pos.pieces[4] = piece_record{9, 3, PYRAMID, RED, LEFT};
    board_problem p;
    ASSERT_EQ(first_board_problem(pos, &p), 0) << p.text;
    EXPECT_EQ(save_player_board("noted", pos, CLASSIC), 0);
}

TEST_F(BoardsFolder, NothingIsWrittenThroughALinkOrUnderABadName)
{
    write("placeholder.txt", "");
    std::string outside = home.path("outside.txt");
    // The link's target does not exist, so if anything is there after the save, the save followed
    // the link.
    ASSERT_EQ(symlink(outside.c_str(), (boards + "/linked.txt").c_str()), 0);
    EXPECT_EQ(save_player_board("linked", good_board(), CLASSIC), -1);
    struct stat st;
    EXPECT_NE(lstat(outside.c_str(), &st), 0) << "written through the link";
    for (const char *bad : {"../escape", "", "a/b", ".x", "seventeen-letters"})
        EXPECT_EQ(save_player_board(bad, good_board(), CLASSIC), -1) << bad;
    // This is where "../escape" would land, one level above the boards folder.
    EXPECT_NE(lstat(home.path("laserboard/escape.txt").c_str(), &st), 0);
}

TEST_F(BoardsFolder, TheListHoldsOnlyBoardsByNameAndAutomaticNamesSkipTakenOnes)
{
    char name[BOARD_NAME_MAX + 1];
    // Nothing has made the boards folder yet, and a missing folder still gives the first name.
    ASSERT_EQ(next_board_name(name, sizeof name), 0);
    EXPECT_STREQ(name, "board-01");
    write("zeta.txt", "x");
    // The text "x" is no layout, yet the file is listed: the list goes by name and file type, not
    // by content.
    write("board-01.txt", "x");
    write("alpha.txt", "x");
    write("Upper.txt", "x");      // not a name the game gives
    write("notes.md", "x");       // not a board
    write(".hidden.txt", "x");
    mkdir((boards + "/folder.txt").c_str(), 0755);
    ASSERT_EQ(symlink("/etc/hostname", (boards + "/link.txt").c_str()), 0);
    char names[8][BOARD_NAME_MAX + 1];
    // Eight entries are in the folder and the array has room for eight, so a wrongly listed one
    // would raise the count. They were written out of order, but come back sorted.
    ASSERT_EQ(list_player_boards(names, 8), 3);
    EXPECT_STREQ(names[0], "alpha");
    EXPECT_STREQ(names[1], "board-01");
    EXPECT_STREQ(names[2], "zeta");
    ASSERT_EQ(next_board_name(name, sizeof name), 0);
    EXPECT_STREQ(name, "board-02");
}

TEST_F(BoardsFolder, AFileThatFailsTheChecksIsReadWithItsProblemInFewWords)
{
    std::string good;
    {
        position pos = good_board();
        ASSERT_EQ(save_player_board("good", pos, CLASSIC), 0);
        good = read("good.txt");
    }
    // The same board with a red pyramid stacked on blue's, and with a
    // third sphynx in place of a pyramid.
    std::string stacked = good, third = good;
    // A piece line holds kind, side, facing, column and row. Both replacements are nine characters
    // long, and the new square (6, 4) is the one blue's pyramid holds.
    stacked.replace(stacked.find("Y R L 3 3"), 9, "Y R L 6 4");
    third.replace(third.find("Y R L 3 3"), 9, "S R D 3 3");
    write("stacked.txt", stacked);
    write("third.txt", third);
    const struct {
        const char *file, *words;
    } cases[] = {{"stacked.txt", "two pieces on one square"}, {"third.txt", "two red sphynxes"}};
    for (const auto &c : cases) {
        player_board b;
        // The read is refused, but the board is still filled in: the calls below take the position
        // and the problem from it.
        EXPECT_EQ(read_player_board((boards + "/" + c.file).c_str(), &b), -1) << c.file;
        ASSERT_TRUE(b.serious_found) << c.file;
        char words[120];
        short_problem(b.start, b.first, words, sizeof words);
        EXPECT_STREQ(words, c.words) << c.file;
        // Starting off the board makes a square that was never set fail the comparison below.
        int x = -1, y = -1;
        EXPECT_EQ(problem_square(b.start, b.first, &x, &y), 0) << c.file;
        EXPECT_EQ(x, c.file[0] == 's' ? 6 : 3) << c.file;
    }
}

}  // namespace
