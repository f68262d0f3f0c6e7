// Reading and writing layout files. Every test works in a scratch
// directory of its own, never in the repository's data/.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/layout.h"
#include "core/state.h"
#include "files/scratch_folder.h"

// Found by the assertions' argument lookup, so they live at global scope.
static bool operator==(const piece_record &a, const piece_record &b)
{
    return a.x == b.x && a.y == b.y && a.kind == b.kind && a.side == b.side &&
           a.facing == b.facing;
}

static std::ostream &operator<<(std::ostream &out, const piece_record &p)
{
    return out << "{x " << p.x << ", y " << p.y << ", kind " << p.kind << ", side " << p.side
               << ", facing " << p.facing << "}";
}

namespace {

const int32_t KEEP_LAYOUT = 7, KEEP_TURN = 9, KEEP_PHASE = 8;  // no file sets these

// A value no file can produce in the facing field marks a field the load
// must not have touched.
const piece_record on_board_before = {6, 5, 0, 0, 7};
const piece_record captured_before = {-1, -1, 0, 0, 7};

// The nine characters of one piece line, written from the format's tables.
std::string piece_line(const piece_record &p)
{
    std::string s = {"?SPYCA"[p.kind], ' ', "?RB"[p.side], ' ', "URDL"[p.facing], ' '};
    if (p.x == -1 && p.y == -1)
        return s + "- -";
    return s + char('0' + p.x) + ' ' + char('0' + p.y);
}

// 26 pieces with every kind, side, facing, column and row in use.
struct position {
    piece_record pieces[NUM_PIECES];
};
position sample_position()
{
    position p;
    for (int i = 0; i < NUM_PIECES; i++)
        p.pieces[i] = {i % 10, (i * 3) % 8, 1 + i % 5, 1 + (i / 13), i % 4};
    p.pieces[0] = {0, 0, SPHYNX, RED, DOWN};
    return p;
}

position filled_with(const piece_record &r)
{
    position p;
    for (auto &e : p.pieces)
        e = r;
    return p;
}

// Header text (without its final line feed) and the records of a position,
// each record being the line feed that ends the line before and a piece line.
std::string layout_text(const std::string &header, const position &p)
{
    std::string s = header;
    for (const auto &e : p.pieces)
        s += "\n" + piece_line(e);
    return s + "\n";
}

void expect_same_table(const position &expected, const piece_record *actual)
{
    for (int i = 0; i < NUM_PIECES; i++)
        EXPECT_EQ(expected.pieces[i], actual[i]) << "entry " << i;
}

std::string read_file(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const char *path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// What one load_layout call did: its result, the table and the three
// variables afterwards, and what it wrote to standard error.
struct load_outcome {
    int result;
    position table;
    int32_t layout, turn, phase;
    std::string errors;
};

load_outcome load_over(const char *path, const position &before,
                       int32_t layout = KEEP_LAYOUT, int32_t turn = KEEP_TURN,
                       int32_t phase = KEEP_PHASE)
{
    load_outcome out;
    out.table = before;
    out.layout = layout;
    out.turn = turn;
    out.phase = phase;
    testing::internal::CaptureStderr();
    out.result = load_layout(path, out.table.pieces, &out.layout, &out.turn, &out.phase);
    out.errors = testing::internal::GetCapturedStderr();
    return out;
}

// Runs each test in a fresh scratch directory with data/boards/ inside it,
// and goes back to where it was afterwards.
struct LayoutFile : in_scratch_boards {
    LayoutFile() : in_scratch_boards("layout") {}
};

struct header_case {
    const char *header;
    int32_t layout, turn, phase;
};

TEST_F(LayoutFile, HeaderWordsInAnyOrderSetTheirVariables)
{
    const std::string long_word(5000, 'Q');
    const std::string huge_header = long_word + "\nBLUE\nMOVE";
    const header_case cases[] = {
        {"CLASSIC\nBLUE\nMOVE", CLASSIC, BLUE, MOVE},
        {"HYPER\nRED\nFIRE", HYPER, RED, FIRE},
        {"FIRE\nDEEP\nRED", DEEP, RED, FIRE},      // phase, layout, side
        {"RED\nMOVE\nHYPER", HYPER, RED, MOVE},
        {"BLUE\nRED\nMOVE", KEEP_LAYOUT, RED, MOVE},  // the later side wins; no layout word
        {"RED\nFIRE\nBLUE", KEEP_LAYOUT, BLUE, FIRE},
        {"DEEP\nCLASSIC\nHYPER", HYPER, KEEP_TURN, KEEP_PHASE},
        {"MOVE\nFIRE\nMOVE", KEEP_LAYOUT, KEEP_TURN, MOVE},
        {"CHESS\nRED\nMOVE", KEEP_LAYOUT, RED, MOVE},  // an unknown word sets nothing
        {"classic\nblue\nmove", KEEP_LAYOUT, KEEP_TURN, KEEP_PHASE},  // upper case only
        {"Deep\nRED\nfire", KEEP_LAYOUT, RED, KEEP_PHASE},
        {"CLASSICA\nBLUE\nDEE", KEEP_LAYOUT, BLUE, KEEP_PHASE},  // near misses
        {"\n\n   DEEP  \n\n BLUE\n\n\nFIRE", DEEP, BLUE, FIRE},  // any white space before a word
        {"HYPER BLUE MOVE", HYPER, BLUE, MOVE},
        {"ABCDEFGHIJ\nFIRE\nRED", KEEP_LAYOUT, RED, FIRE},         // ten characters
        {"ABCDEFGHIJFIRE\nMOVE\nRED", KEEP_LAYOUT, RED, MOVE},     // longer: still one word
        {"REDREDREDREDRED\nHYPER\nMOVE", HYPER, KEEP_TURN, MOVE},  // not a keyword
        {huge_header.c_str(), KEEP_LAYOUT, BLUE, MOVE},
    };
    const position sample = sample_position();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.header).substr(0, 40));
        write_file("layout.txt", layout_text(c.header, sample));
        load_outcome out = load_over("layout.txt", filled_with(on_board_before));
        EXPECT_EQ(0, out.result);
        EXPECT_EQ(c.layout, out.layout);
        EXPECT_EQ(c.turn, out.turn);
        EXPECT_EQ(c.phase, out.phase);
        EXPECT_EQ("", out.errors);
        expect_same_table(sample, out.table.pieces);  // the records start right after the header
    }
}

struct record_case {
    const char *line;  // nine bytes, which may include a zero byte
    piece_record before, after;
};

TEST_F(LayoutFile, EachRecordFieldIsStoredOnlyWhenItsCharacterIsKnown)
{
    const piece_record on = on_board_before, off = captured_before;
    const record_case cases[] = {
        {"S R D 0 0", on, {0, 0, SPHYNX, RED, DOWN}},
        {"P B L 9 7", on, {9, 7, PHARAOH, BLUE, LEFT}},
        {"Y R U 3 1", on, {3, 1, PYRAMID, RED, UP}},
        {"C B R 2 6", on, {2, 6, SCARAB, BLUE, RIGHT}},
        {"A R D 8 2", on, {8, 2, ANUBIS, RED, DOWN}},
        {"Y R U 4 8", on, {4, 5, PYRAMID, RED, UP}},   // no row 8
        {"Y R U 4 9", on, {4, 5, PYRAMID, RED, UP}},   // nor 9
        {"y r u 1 2", on, {1, 2, 0, 0, 7}},            // lower case is no letter
        {"S R d 1 2", on, {1, 2, SPHYNX, RED, 7}},
        {"R S U 1 2", on, {1, 2, 0, 0, UP}},           // R is no kind, S no side
        {"S B B 1 2", on, {1, 2, SPHYNX, BLUE, 7}},    // B is no facing
        {"A L R 3 3", on, {3, 3, ANUBIS, 0, RIGHT}},   // L is no side
        {"9 R U R 2", on, {6, 2, 0, RED, UP}},         // a digit as kind, a letter as column
        {"\0 R U 1 2", on, {1, 2, 0, RED, UP}},        // a zero byte matches nothing
        {"S \0 U 1 2", on, {1, 2, SPHYNX, 0, UP}},
        {"\xd3 R U 1 2", on, {1, 2, 0, RED, UP}},
        {"A_B_L_2_3", on, {2, 3, ANUBIS, BLUE, LEFT}},  // the separators are never looked at
        {"C B R - -", on, {-1, -1, SCARAB, BLUE, RIGHT}},  // a captured piece
        {"C B R - 3", on, {6, 3, SCARAB, BLUE, RIGHT}},    // one "-" alone is unknown
        {"C B R 3 -", on, {3, 5, SCARAB, BLUE, RIGHT}},
        {"C B R - -", off, {-1, -1, SCARAB, BLUE, RIGHT}},
        {"C B R 2 3", off, {2, 3, SCARAB, BLUE, RIGHT}},   // back on the board
        // Half a square would leave a piece neither on the board nor off it:
        // a captured piece stays captured.
        {"C B R 2 8", off, {-1, -1, SCARAB, BLUE, RIGHT}},
        {"C B R x 3", off, {-1, -1, SCARAB, BLUE, RIGHT}},
        {"C B R - 3", off, {-1, -1, SCARAB, BLUE, RIGHT}},
        {"C B R 3 -", off, {-1, -1, SCARAB, BLUE, RIGHT}},
    };
    const position sample = sample_position();
    for (const auto &c : cases) {
        const std::string line(c.line, 9);
        SCOPED_TRACE(line);
        for (int target : {0, 11, 25}) {  // first, middle and last record
            std::string text = "CLASSIC\nBLUE\nMOVE";
            for (int i = 0; i < NUM_PIECES; i++)
                text += "\n" + (i == target ? line : piece_line(sample.pieces[i]));
            write_file("layout.txt", text + "\n");
            position before = filled_with(on_board_before);
            before.pieces[target] = c.before;
            position expected = sample;
            expected.pieces[target] = c.after;
            load_outcome out = load_over("layout.txt", before);
            EXPECT_EQ(0, out.result);
            expect_same_table(expected, out.table.pieces);
        }
    }
}

TEST_F(LayoutFile, CarriageReturnsPutTheRecordsOutOfStep)
{
    position sample = sample_position();
    sample.pieces[1] = {4, 0, ANUBIS, RED, DOWN};
    std::string text = "CLASSIC\r\nBLUE\r\nMOVE";
    for (const auto &e : sample.pieces)
        text += "\r\n" + piece_line(e);
    write_file("layout.txt", text + "\r\n");
    const position before = filled_with(on_board_before);
    load_outcome out = load_over("layout.txt", before);

    // The header words end at the carriage return, so every record starts
    // one byte later than the one before: record 0 holds only "\r\n" and
    // blanks where the fields are, and record 1 reads "0\r\nA R D 4" so that
    // its side field sees "A", its facing field "R" and its row field "4".
    EXPECT_EQ(0, out.result);
    EXPECT_EQ(CLASSIC, out.layout);
    EXPECT_EQ(BLUE, out.turn);
    EXPECT_EQ(MOVE, out.phase);
    EXPECT_EQ(before.pieces[0], out.table.pieces[0]);
    EXPECT_EQ((piece_record{6, 4, 0, 0, RIGHT}), out.table.pieces[1]);
}

TEST_F(LayoutFile, BlankAfterTheHeaderShiftsEveryRecordOntoBlanks)
{
    // With one byte more before them, the kind field of every record sees a
    // line feed and the others see the blanks between the characters: no
    // field is stored at all, but the file is long enough to be complete.
    write_file("layout.txt", layout_text("HYPER\nRED\nFIRE ", sample_position()));
    const position before = filled_with(on_board_before);
    load_outcome out = load_over("layout.txt", before);
    EXPECT_EQ(0, out.result);
    EXPECT_EQ(HYPER, out.layout);
    EXPECT_EQ(RED, out.turn);
    EXPECT_EQ(FIRE, out.phase);
    expect_same_table(before, out.table.pieces);
}

TEST_F(LayoutFile, TheLastLineFeedAndAnythingAfterItAreNeverRead)
{
    const position sample = sample_position();
    std::string text = layout_text("DEEP\nRED\nMOVE", sample);
    for (const std::string &file : {text.substr(0, text.size() - 1),
                                    text + "S R D 0 0\nrubbish that is never read\n"}) {
        write_file("layout.txt", file);
        load_outcome out = load_over("layout.txt", filled_with(on_board_before));
        EXPECT_EQ(0, out.result);
        EXPECT_EQ(DEEP, out.layout);
        expect_same_table(sample, out.table.pieces);
    }
}

TEST_F(LayoutFile, ShortFileChangesNothingAndSaysItIsIncomplete)
{
    const std::string full = layout_text("CLASSIC\nRED\nFIRE", sample_position());
    const size_t header = strlen("CLASSIC\nRED\nFIRE");
    const std::string cases[] = {
        "",
        "   \n\n  ",
        "CLASSIC",
        "CLASSIC\nRED",
        "CLASSIC\nRED\nFIRE",
        "CLASSIC\nRED\nFIRE\n",
        full.substr(0, header + 10 * 25),      // 25 records
        full.substr(0, header + 10 * 26 - 1),  // the last row digit missing
    };
    const position before = filled_with(on_board_before);
    for (const auto &text : cases) {
        SCOPED_TRACE(testing::PrintToString(text.size()) + " bytes");
        write_file("short.txt", text);
        load_outcome out = load_over("short.txt", before, HYPER, BLUE, MOVE);
        EXPECT_EQ(-1, out.result);
        expect_same_table(before, out.table.pieces);
        EXPECT_EQ(HYPER, out.layout);
        EXPECT_EQ(BLUE, out.turn);
        EXPECT_EQ(MOVE, out.phase);
        EXPECT_NE(std::string::npos, out.errors.find("short.txt"));
        EXPECT_NE(std::string::npos, out.errors.find("incomplete"));
        EXPECT_EQ(1, std::count(out.errors.begin(), out.errors.end(), '\n')) << out.errors;
    }
}

TEST_F(LayoutFile, MissingFileOrDirectoryIsAFailedLoad)
{
    mkdir("a_directory", 0755);
    const position before = sample_position();
    for (const char *path : {"no_such_file.txt", "a_directory", "no_such_dir/layout.txt"}) {
        SCOPED_TRACE(path);
        load_outcome out = load_over(path, before, DEEP, RED, FIRE);
        EXPECT_EQ(-1, out.result);
        EXPECT_EQ(std::string("Could not load layout from file: ") + path, out.errors);
        expect_same_table(before, out.table.pieces);
        EXPECT_EQ(DEEP, out.layout);
        EXPECT_EQ(RED, out.turn);
        EXPECT_EQ(FIRE, out.phase);
    }
}

struct save_header_case {
    int32_t layout, turn, phase;
    const char *header;
};

TEST_F(LayoutFile, SaveWritesOnlyTheHeaderWordsOfListedValues)
{
    const save_header_case cases[] = {
        {CLASSIC, BLUE, MOVE, "CLASSIC\nBLUE\nMOVE\n"},
        {HYPER, RED, FIRE, "HYPER\nRED\nFIRE\n"},
        {DEEP, BLUE, FIRE, "DEEP\nBLUE\nFIRE\n"},
        {3, 0, 0, ""},
        {-1, 3, MOVE, "MOVE\n"},
        {DEEP, RED, 7, "DEEP\nRED\n"},
    };
    const position sample = sample_position();
    std::string pieces;
    for (const auto &e : sample.pieces)
        pieces += piece_line(e) + "\n";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        ASSERT_EQ(0, save_layout(sample.pieces, &c.layout, &c.turn, &c.phase));
        EXPECT_EQ(c.header + pieces, read_file(SAVE_LAYOUT_FILE));
    }
}

TEST_F(LayoutFile, SaveWritesOneTenByteLinePerPieceWithCapturesAsDashes)
{
    position p = sample_position();
    p.pieces[1] = {-1, -1, PYRAMID, BLUE, UP};
    p.pieces[2] = {9, 7, PHARAOH, BLUE, LEFT};
    const int32_t layout = DEEP, turn = RED, phase = FIRE;
    ASSERT_EQ(0, save_layout(p.pieces, &layout, &turn, &phase));
    const std::string saved = read_file(SAVE_LAYOUT_FILE);
    EXPECT_EQ("DEEP\nRED\nFIRE\nS R D 0 0\nY B U - -\nP B L 9 7\n", saved.substr(0, 44));
    EXPECT_EQ(strlen("DEEP\nRED\nFIRE\n") + 26 * 10, saved.size());
}

TEST_F(LayoutFile, SaveLeavesOutFieldsWithUnlistedValues)
{
    // An unloaded table: kind 0 and side 0 have no letter, so each entry
    // writes only its facing, column and row.
    position zeros;
    memset(&zeros, 0, sizeof zeros);
    const int32_t layout = CLASSIC, turn = BLUE, phase = MOVE;
    ASSERT_EQ(0, save_layout(zeros.pieces, &layout, &turn, &phase));
    std::string expected = "CLASSIC\nBLUE\nMOVE\n";
    for (int i = 0; i < NUM_PIECES; i++)
        expected += "U 0 0\n";
    EXPECT_EQ(expected, read_file(SAVE_LAYOUT_FILE));
}

TEST_F(LayoutFile, SaveEmptiesAnOlderLongerSaveFile)
{
    write_file(SAVE_LAYOUT_FILE, std::string(2000, 'x'));
    const position sample = sample_position();
    const int32_t layout = HYPER, turn = BLUE, phase = MOVE;
    ASSERT_EQ(0, save_layout(sample.pieces, &layout, &turn, &phase));
    EXPECT_EQ(layout_text("HYPER\nBLUE\nMOVE", sample), read_file(SAVE_LAYOUT_FILE));
}

struct round_trip_case {
    const char *what;
    int32_t layout, turn, phase;
    std::vector<int> captured;  // entries taken off the board
};

TEST_F(LayoutFile, SaveThenLoadRestoresThePositionExactly)
{
    const round_trip_case cases[] = {
        {"all on the board", CLASSIC, BLUE, MOVE, {}},
        {"red to fire", HYPER, RED, FIRE, {}},
        {"first and last captured", DEEP, BLUE, FIRE, {0, 25}},
        {"several captured", CLASSIC, RED, MOVE, {3, 4, 5, 13, 20}},
        {"all captured", HYPER, BLUE, MOVE,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        position p = sample_position();
        for (int i : c.captured)
            p.pieces[i].x = p.pieces[i].y = -1;
        ASSERT_EQ(0, save_layout(p.pieces, &c.layout, &c.turn, &c.phase));
        load_outcome out = load_over(SAVE_LAYOUT_FILE, filled_with(captured_before));
        EXPECT_EQ(0, out.result);
        EXPECT_EQ(c.layout, out.layout);
        EXPECT_EQ(c.turn, out.turn);
        EXPECT_EQ(c.phase, out.phase);
        expect_same_table(p, out.table.pieces);
    }
}

TEST_F(LayoutFile, SaveFailsWithoutWritingWhenTheFileCannotBeOpened)
{
    const position sample = sample_position();
    const int32_t layout = CLASSIC, turn = BLUE, phase = MOVE;

    // The save file's place is taken by a directory.
    ASSERT_EQ(0, mkdir(SAVE_LAYOUT_FILE, 0755));
    testing::internal::CaptureStderr();
    EXPECT_EQ(-1, save_layout(sample.pieces, &layout, &turn, &phase));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_TRUE(std::filesystem::is_directory(SAVE_LAYOUT_FILE));

    // No data/boards/ folder at all.
    std::filesystem::remove_all("data");
    EXPECT_EQ(-1, save_layout(sample.pieces, &layout, &turn, &phase));
    EXPECT_FALSE(std::filesystem::exists("data"));
}

TEST_F(LayoutFile, SaveThatCannotBeWrittenOutIsAFailure)
{
    const position sample = sample_position();
    const int32_t layout = CLASSIC, turn = BLUE, phase = MOVE;

    // The save file opens, but every write to it fails as on a full disk.
    std::filesystem::create_symlink("/dev/full", SAVE_LAYOUT_FILE);
    EXPECT_EQ(-1, save_layout(sample.pieces, &layout, &turn, &phase));
    EXPECT_EQ(-1, save_layout_to("/dev/full", sample.pieces, &layout, &turn, &phase));
}

}  // namespace
