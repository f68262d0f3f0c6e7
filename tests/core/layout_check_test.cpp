// The layout checker: one small fixture for each kind of problem, the
// exact lines it prints, and files it must call sound. Fixtures are written
// in a scratch directory; the built-in layouts are read from data/.
#include <errno.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/layout.h"
#include "core/layout_check.h"
#include "core/state.h"
#include "files/scratch_folder.h"

namespace {

// A sound layout of our own: 26 piece lines, red's sphynx on (0, 0) on line
// 4, red's pharaoh on line 5, blue's sphynx on (9, 7) on line 17, blue's
// pharaoh on line 18, the last few lines plain pyramids.
const char *const sound_lines[] = {
    "CLASSIC", "BLUE", "MOVE",
    "S R D 0 0", "P R D 5 0", "A R D 4 0", "A R D 6 0", "Y R D 7 0", "Y R L 2 1",
    "C R U 4 3", "C R R 5 3", "Y R R 0 3", "Y R D 0 4", "Y R D 2 3", "Y R U 6 4",
    "Y R L 7 5", "S B U 9 7", "P B U 4 7", "A B U 5 7", "A B U 3 7", "Y B U 2 7",
    "Y B R 7 6", "C B D 5 4", "C B L 4 4", "Y B L 9 4", "Y B U 9 3", "Y B U 7 4",
    "Y B D 3 3", "Y B R 2 2",
};
const int sound_line_count = sizeof sound_lines / sizeof sound_lines[0];

// The sound layout with some lines (numbered from 1) replaced; each line
// ends in a line feed, which `ending` replaces ("\r\n" gives carriage returns).
std::string layout_with(const std::vector<std::pair<int, std::string>> &edits = {},
                        const char *ending = "\n")
{
    std::string text;
    for (int i = 0; i < sound_line_count; i++) {
        std::string line = sound_lines[i];
        for (const auto &e : edits)
            if (e.first == i + 1)
                line = e.second;
        text += line + ending;
    }
    return text;
}

// The sound layout with every line passed through `edit`.
std::string layout_edited(const std::function<std::string(std::string)> &edit)
{
    std::string text;
    for (const char *line : sound_lines)
        text += edit(line) + "\n";
    return text;
}

// The first `lines` lines of the sound layout.
std::string first_lines(int lines)
{
    std::string text;
    for (int i = 0; i < lines; i++)
        text += std::string(sound_lines[i]) + "\n";
    return text;
}

// Writes a fixture byte for byte.
void write_file(const char *path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// What one check printed and returned.
struct check_outcome {
    int result;
    std::string printed;
    int error;  // errno after a failed check
};

// Checks a file, catching what check_layout prints.
check_outcome run_check(const char *path)
{
    FILE *out = tmpfile();
    check_outcome c;
    errno = 0;
    c.result = check_layout(path, out);
    c.error = errno;
    rewind(out);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, out)) > 0)
        c.printed.append(buf, n);
    fclose(out);
    return c;
}

// Runs each test in a scratch directory with data/boards/ in it (for
// save_layout) and goes back afterwards.
struct LayoutCheck : in_scratch_boards {
    LayoutCheck() : in_scratch_boards("check") {}
    // Checks a fixture written as "x.txt" and expects exactly these lines.
    void expect_lines(const std::string &text, const std::vector<std::string> &lines)
    {
        write_file("x.txt", text);
        check_outcome c = run_check("x.txt");
        std::string expected;
        for (const auto &l : lines)
            expected += "x.txt:" + l + "\n";
        EXPECT_EQ(expected, c.printed);
        EXPECT_EQ((int)lines.size(), c.result) << "the result counts the lines printed";
    }
};

struct problem_case {
    const char *what;
    std::string text;
    std::vector<std::string> lines;  // without the "x.txt:" in front
};

TEST_F(LayoutCheck, EachRecordFaultIsNamedAtItsLine)
{
    const problem_case cases[] = {
        {"kind", layout_with({{6, "X R D 4 0"}}),
         {"6: 'X' where the kind letter (S, P, Y, C or A) belongs"}},
        {"lower case", layout_with({{6, "a R D 4 0"}}),
         {"6: 'a' where the kind letter (S, P, Y, C or A) belongs"}},
        {"side", layout_with({{7, "A G D 6 0"}}), {"7: 'G' where the side letter (R or B) belongs"}},
        {"facing", layout_with({{8, "Y R B 7 0"}}),
         {"8: 'B' where the facing letter (U, R, D or L) belongs"}},
        {"a dash is no letter", layout_with({{8, "Y R - 7 0"}}),
         {"8: '-' where the facing letter (U, R, D or L) belongs"}},
        {"column", layout_with({{9, "Y R L x 1"}}),
         {"9: 'x' where the column digit (0 to 9) belongs, so the record names only its row"}},
        {"row 8", layout_with({{10, "C R U 4 8"}}),
         {"10: '8' where the row digit (0 to 7) belongs, so the record names only its column"}},
        {"both coordinates", layout_with({{10, "C R U x y"}}),
         {"10: 'x' where the column digit (0 to 9) belongs",
          "10: 'y' where the row digit (0 to 7) belongs"}},
        {"zero byte and high byte", layout_with({{11, std::string("C \0 R 5 \xe9", 9)}}),
         {"11: a zero byte where the side letter (R or B) belongs",
          "11: the byte 0xe9 where the row digit (0 to 7) belongs, so the record names only its "
          "column"}},
        {"column only", layout_with({{12, "Y R R 0 -"}}),
         {"12: a record naming only its column: a square needs a column and a row, a captured "
          "piece '-' for both"}},
        {"row only", layout_with({{12, "Y R R - 3"}}),
         {"12: a record naming only its row: a square needs a column and a row, a captured "
          "piece '-' for both"}},
        {"separator", layout_with({{13, "Y_R D 0;4"}}),
         {"13: '_' where a blank belongs", "13: ';' where a blank belongs"}},
        {"same separator twice", layout_with({{13, "Y-R-D 0 4"}}),
         {"13: '-' where a blank belongs (2 times on this line)"}},
        {"tabs everywhere",
         layout_edited([](std::string l) {
             std::replace(l.begin(), l.end(), ' ', '\t');
             return l;
         }),
         {"4: a tab where a blank belongs (104 times, lines 4 to 29)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expect_lines(c.text, c.lines);
    }
}

TEST_F(LayoutCheck, AByteThatBreaksStepIsNamedOnceWithHowFarItReaches)
{
    const problem_case cases[] = {
        // The extra blank becomes byte 0 of the last record, which then
        // reads blanks and the line feed for fields: a pyramid gone astray.
        {"blank at the end of the line before the last", layout_with({{28, "Y B D 3 3 "}}),
         {"28: a blank where the line feed belongs, so every record from here on is read out of "
          "step"}},
        // One byte too many on line 20 and one too few on line 23: the
        // records between are misread, those after are read in step again.
        {"too long, then too short",
         layout_with({{20, "A B U 3 7 "}, {23, "C B D 54"}}),
         {"20: a blank where the line feed belongs, so the records from here to line 23 are read "
          "out of step"}},
        // A missing row digit: the line feed stands in the row's place and
        // the file is a byte short at its end.
        // Two pieces on one line: the second is read one byte late, which
        // its blank happens to hide, and the next line is in step again.
        {"two pieces on one line", first_lines(26) + "Y B U 7 4 Y B D 3 3\nY B R 2 2\n",
         {"27: a blank where the line feed belongs, so the record here is read out of step"}},
        {"missing row digit", layout_with({{28, "Y B D 3 "}}),
         {"28: a line feed where the row digit (0 to 7) belongs, so every record from here on is "
          "read out of step"}},
        {"missing field", layout_with({{28, "Y B D 3"}}),
         {"28: a line feed where a blank belongs, so every record from here on is read out of step",
          "29: the file ends after 25 of the 26 records, so the game refuses it"}},
        {"empty line", layout_with({{28, "\nY B D 3 3"}}),
         {"28: a line feed where the kind letter (S, P, Y, C or A) belongs, so every record from "
          "here on is read out of step"}},
        // A blank after the third header word shifts every record, so the
        // board loses both sphynxes and both pharaohs.
        {"blank after the header", layout_with({{3, "MOVE "}}),
         {"3: a blank where the line feed belongs, so every record from here on is read out of step",
          "29: no red sphynx on red's laser square (0, 0)",
          "29: no blue sphynx on blue's laser square (9, 7)",
          "29: red has no pharaoh, so blue can never win",
          "29: blue has no pharaoh, so red can never win"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expect_lines(c.text, c.lines);
    }
}

TEST_F(LayoutCheck, CarriageReturnsAreOneLineAndNamedWhereTheyBreakStep)
{
    const problem_case cases[] = {
        // Lines ending in "\r\n" drift one byte per record; records 10 and
        // 21 happen to fall back into step (each a whole line) and break it
        // again at the next carriage return.
        {"every line", layout_with({}, "\r\n"),
         {"1: a carriage return before the line feed (29 in the file, the last on line 29); "
          "lines end in a line feed alone",
          "3: a carriage return where the line feed belongs, so the records from here to line 12 "
          "are read out of step",
          "13: a carriage return where the line feed belongs, so the records from here to line 22 "
          "are read out of step",
          "23: a carriage return where the line feed belongs, so every record from here on is read "
          "out of step",
          "27: no red sphynx on red's laser square (0, 0)",
          "27: no blue sphynx on blue's laser square (9, 7)",
          "27: red has no pharaoh, so blue can never win",
          "27: blue has no pharaoh, so red can never win"}},
        // The reader skips white space in the header, carriage returns too.
        {"in the header only",
         "CLASSIC\r\nBLUE\r\nMOVE" + layout_with().substr(strlen("CLASSIC\nBLUE\nMOVE")),
         {"1: a carriage return before the line feed (2 in the file, the last on line 2); lines "
          "end in a line feed alone"}},
        {"inside a field", layout_with({{25, "Y B L 9\r4"}}),
         {"25: a carriage return; lines end in a line feed alone",
          "25: a carriage return where a blank belongs"}},
        {"ending the line before the last", layout_with({{28, "Y B D 3 3\r"}}),
         {"28: a carriage return before the line feed; lines end in a line feed alone",
          "28: a carriage return where the line feed belongs, so every record from here on is "
          "read out of step"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expect_lines(c.text, c.lines);
    }
}

TEST_F(LayoutCheck, TheBoardAsReadNeedsOnePieceASquareSphynxesAndPharaohs)
{
    const problem_case cases[] = {
        {"two on one square", layout_with({{11, "C R R 4 3"}}),
         {"11: a second piece on (4, 3), after the one on line 10; the game sees only the first"}},
        {"pyramid on red's laser square", layout_with({{12, "Y R R 0 0"}}),
         {"12: a second piece on (0, 0), after the one on line 4; the game sees only the first"}},
        {"something else on the square", layout_with({{4, "Y B D 0 0"}}),
         {"4: a blue pyramid on red's laser square (0, 0), where red's sphynx belongs"}},
        {"blue's sphynx in red's corner", layout_with({{4, "S B D 0 0"}}),
         {"4: a blue sphynx on red's laser square (0, 0), where red's sphynx belongs"}},
        {"sphynx elsewhere", layout_with({{17, "S B U 8 7"}}),
         {"17: blue's sphynx on (8, 7), not on its laser square (9, 7)"}},
        {"sphynx captured", layout_with({{4, "S R D - -"}}),
         {"4: red's sphynx off the board, not on its laser square (0, 0)"}},
        {"no sphynx at all", layout_with({{17, "Y B U 8 7"}}),
         {"29: no blue sphynx on blue's laser square (9, 7)"}},
        {"pharaoh captured", layout_with({{18, "P B U - -"}}),
         {"18: blue's pharaoh is off the board, so red has won before play starts"}},
        {"no pharaoh at all", layout_with({{5, "A R D 5 0"}}),
         {"29: red has no pharaoh, so blue can never win"}},
        // A piece whose square the file does not give is reported for its
        // field alone: the game may find it anywhere.
        {"pharaoh without a row", layout_with({{5, "P R D 5 -"}}),
         {"5: a record naming only its column: a square needs a column and a row, a captured "
          "piece '-' for both"}},
        {"sphynx kind unreadable", layout_with({{4, "s R D 0 0"}}),
         {"4: 's' where the kind letter (S, P, Y, C or A) belongs",
          "4: a red piece on red's laser square (0, 0), where red's sphynx belongs"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expect_lines(c.text, c.lines);
    }
}

TEST_F(LayoutCheck, HeaderWordsMustBeKnownAndNameEachThingOnce)
{
    const std::string pieces = layout_with().substr(strlen("CLASSIC\nBLUE\nMOVE"));
    const std::string long_word(5000, 'Q');
    const problem_case cases[] = {
        {"unknown", "CLASIC\nBLUE\nMOVE" + pieces,
         {"1: an unknown header word 'CLASIC': the words are CLASSIC, HYPER, DEEP, BLUE, RED, "
          "MOVE and FIRE"}},
        {"lower case", "CLASSIC\nblue\nMOVE" + pieces,
         {"2: an unknown header word 'blue': the words are CLASSIC, HYPER, DEEP, BLUE, RED, MOVE "
          "and FIRE"}},
        {"too long", long_word + "\nBLUE\nMOVE" + pieces,
         {"1: an unknown header word 'QQQQQQQQQQQQ...' (5000 characters): the words are CLASSIC, "
          "HYPER, DEEP, BLUE, RED, MOVE and FIRE"}},
        {"unprintable", std::string("CLASSIC\nBL\x01UE\nMOVE") + pieces,
         {"2: an unknown header word 'BL?UE': the words are CLASSIC, HYPER, DEEP, BLUE, RED, MOVE "
          "and FIRE"}},
        {"two sides", "CLASSIC\nBLUE\nRED" + pieces,
         {"3: 'RED' names the side to move again, after 'BLUE' on line 2; the later word holds"}},
        {"the same word twice", "MOVE\nBLUE\nMOVE" + pieces,
         {"3: 'MOVE' names the phase again, after 'MOVE' on line 1; the later word holds"}},
        {"two layouts", "DEEP HYPER\nRED" + pieces,
         {"1: 'HYPER' names the layout again, after 'DEEP' on line 1; the later word holds"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expect_lines(c.text, c.lines);
    }
}

TEST_F(LayoutCheck, FilesThatEndEarlyOrGoOnAfterTheRecords)
{
    const std::string sound = layout_with();
    const problem_case cases[] = {
        {"empty", "", {"1: the file ends before its header"}},
        {"white space only", "  \n\n", {"2: the file ends before its header"}},
        {"two words", "CLASSIC\nBLUE\n", {"2: the file ends after 2 of the header's 3 words"}},
        {"header only", "CLASSIC\nBLUE\nMOVE\n",
         {"3: the file ends after 0 of the 26 records, so the game refuses it"}},
        {"25 lines", first_lines(28),
         {"28: the file ends after 25 of the 26 records, so the game refuses it"}},
        {"last digit missing", sound.substr(0, sound.size() - 2),
         {"29: the file ends after 25 of the 26 records, so the game refuses it"}},
        {"a 27th line", sound + "Y B R 1 1\n",
         {"30: 10 bytes after the last record, which the game never reads"}},
        {"an empty line at the end", sound + "\n",
         {"30: 1 byte after the last record, which the game never reads"}},
        {"a blank ending the last line", layout_with({{29, "Y B R 2 2 "}}),
         {"29: 2 bytes after the last record, which the game never reads"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expect_lines(c.text, c.lines);
    }
}

// A file the checker calls sound loads with every field from the file: the
// same table and variables over two different tables.
void expect_loads_whole(const char *path)
{
    piece_record a[NUM_PIECES], b[NUM_PIECES];
    memset(a, 0x11, sizeof a);
    memset(b, 0x7e, sizeof b);
    int32_t va[3] = {7, 7, 7}, vb[3] = {9, 9, 9};
    ASSERT_EQ(0, load_layout(path, a, &va[0], &va[1], &va[2]));
    ASSERT_EQ(0, load_layout(path, b, &vb[0], &vb[1], &vb[2]));
    EXPECT_EQ(0, memcmp(a, b, sizeof a));
    EXPECT_EQ(0, memcmp(va, vb, sizeof va));
}

TEST_F(LayoutCheck, SoundFilesPrintNothing)
{
    const std::string pieces = layout_with().substr(strlen("CLASSIC\nBLUE\nMOVE"));
    const std::string sound = layout_with();
    const std::pair<const char *, std::string> cases[] = {
        {"as written", sound},
        {"no line feed after the last line", sound.substr(0, sound.size() - 1)},
        {"header in another order", "MOVE\nCLASSIC\nBLUE" + pieces},
        // FIRE is a word the reader knows, but a board in it never moves.
        {"header on one line", "HYPER RED MOVE" + pieces},
        {"white space before the header words", "\n\n  DEEP\n\t BLUE\n\nMOVE" + pieces},
        {"captured pieces", layout_with({{7, "A R D - -"}, {24, "C B L - -"}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        expect_lines(c.second, {});
        expect_loads_whole("x.txt");
    }
}

TEST_F(LayoutCheck, SavesWithCapturesAreSound)
{
    write_file("x.txt", layout_with());
    piece_record pieces[NUM_PIECES];
    int32_t layout = 0, turn = 0, phase = 0;
    ASSERT_EQ(0, load_layout("x.txt", pieces, &layout, &turn, &phase));
    const std::vector<int> captures[] = {{}, {2}, {2, 5, 6, 21, 25}, {3, 4, 5, 6, 7, 8, 9, 10}};
    for (const auto &captured : captures) {
        SCOPED_TRACE(testing::PrintToString(captured));
        piece_record p[NUM_PIECES];
        memcpy(p, pieces, sizeof p);
        for (int i : captured)
            p[i].x = p[i].y = -1;
        ASSERT_EQ(0, save_layout(p, &layout, &turn, &phase));
        check_outcome c = run_check(SAVE_LAYOUT_FILE);
        EXPECT_EQ("", c.printed);
        EXPECT_EQ(0, c.result);
    }
}

TEST_F(LayoutCheck, FilesThatCannotBeReadPrintNothingAndSayWhy)
{
    std::filesystem::create_directory("a_directory");
    const std::pair<const char *, int> cases[] = {
        {"no_such_file.txt", ENOENT},
        {"no_such_dir/x.txt", ENOENT},
        {"a_directory", EISDIR},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        check_outcome out = run_check(c.first);
        EXPECT_EQ(-1, out.result);
        EXPECT_EQ(c.second, out.error);
        EXPECT_EQ("", out.printed);
    }
}

// The shipped layouts and the stored midgame positions, from the
// repository root.
class ShippedLayout : public testing::TestWithParam<const char *> {};

TEST_P(ShippedLayout, IsSound)
{
    check_outcome c = run_check(GetParam());
    EXPECT_EQ("", c.printed);
    EXPECT_EQ(0, c.result);
    expect_loads_whole(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInAndStored, ShippedLayout,
    testing::Values(CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE,
                    "tests/search/positions/classic_11.txt", "tests/search/positions/classic_25.txt",
                    "tests/search/positions/classic_39.txt", "tests/search/positions/hyper_15.txt",
                    "tests/search/positions/hyper_29.txt", "tests/search/positions/hyper_37.txt",
                    "tests/search/positions/deep_13.txt", "tests/search/positions/deep_27.txt",
                    "tests/search/positions/deep_35.txt", "tests/fuzz/corpus/saved_game.txt"));

}  // namespace
