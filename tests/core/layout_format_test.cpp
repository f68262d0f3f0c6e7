// The layout format's one table of words and letters: the header words
// both ways, a piece line read strictly and written back, and the built-in
// boards by their kind.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>

#include "core/layout_format.h"

// Checks the layout format's lookups directly, with no layout file on disk. Each test walks a
// table of cases and, where a case is valid, runs it both ways: a word to its variable and value
// and back to the word, a piece line to a record and back to the same text. Input that isn't valid
// has to come back as a null pointer, -1, SETS_NOTHING or one of the two piece line errors.
TEST(LayoutFormat, TheBuiltInBoardsAreFoundByKindWithTheirFileAndName)
{
    const struct {
        int32_t kind;
        const char *file, *name;
    } cases[] = {
        {CLASSIC, "data/boards/classic_layout.txt", "CLASSIC"},
        {HYPER, "data/boards/hyperspace_layout.txt", "HYPER"},
        {DEEP, "data/boards/deepspace_layout.txt", "DEEP"},
    };
    for (const auto &c : cases) {
        const built_in_board *b = built_in_board_of(c.kind);
        // An assertion that ends the test, since the next lines read through the pointer.
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_STREQ(b->file, c.file);
        EXPECT_STREQ(b->name, c.name);
        // The header word that names a board is the board's own name.
        EXPECT_STREQ(layout_word_for(SETS_LAYOUT, c.kind), c.name);
    }
    EXPECT_EQ(built_in_board_of(3), nullptr);
    EXPECT_EQ(built_in_board_of(-1), nullptr);
}

TEST(LayoutFormat, HeaderWordsSetTheirVariableAndStrictLinesAreWholeWords)
{
    const struct {
        const char *word;
        int sets;
        int32_t value;
    } cases[] = {
        {"CLASSIC", SETS_LAYOUT, CLASSIC}, {"HYPER", SETS_LAYOUT, HYPER}, {"DEEP", SETS_LAYOUT, DEEP},
        {"BLUE", SETS_TURN, BLUE},         {"RED", SETS_TURN, RED},       {"MOVE", SETS_PHASE, MOVE},
        {"FIRE", SETS_PHASE, FIRE},        {"red", SETS_NOTHING, -1},     {"REDS", SETS_NOTHING, -1},
        {"", SETS_NOTHING, -1},
    };
    for (const auto &c : cases) {
        // Starts at -1 so that a word that sets nothing must leave it as it was.
        int32_t value = -1;
        std::string w = c.word;
        EXPECT_EQ(layout_word_sets(c.word, (long long)w.size(), &value), c.sets) << c.word;
        EXPECT_EQ(value, c.value) << c.word;
        // Tries the word as each of the three header lines: "RED" gives RED as the turn line, but
        // -1 as the layout or phase line.
        for (int sets = SETS_LAYOUT; sets <= SETS_PHASE; sets++)
            EXPECT_EQ(layout_line_value(c.word, w.size(), sets), sets == c.sets ? c.value : -1)
                << c.word << " as line " << sets + 1;
        if (c.sets != SETS_NOTHING) {
            EXPECT_STREQ(layout_word_for(c.sets, c.value), c.word);
        }
    }
    // The reader's buffer holds ten characters: a longer word is no word at all.
    int32_t value = 7;
    // The length passed in decides, not the terminator: 11 is refused although the text is a known
    // word, and the 7 stays.
    EXPECT_EQ(layout_word_sets("CLASSIC", 11, &value), SETS_NOTHING);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(layout_line_value("RED", 2, SETS_TURN), -1) << "a part of a word is not the word";
    EXPECT_EQ(layout_word_for(SETS_TURN, 0), nullptr);
    EXPECT_EQ(layout_word_for(SETS_PHASE, 3), nullptr);
}

TEST(LayoutFormat, APieceLineIsReadStrictlyAndWrittenBackTheSame)
{
    // A line with known letters but no possible square is off the board: row 8, or a single dash.
    // An unknown letter, a wrong separator or an extra character makes it bad.
    const struct {
        std::string line;
        int result;
        piece_record piece;  // when the line is read
    } cases[] = {
        {"S R D 0 0", PIECE_LINE_OK, {0, 0, SPHYNX, RED, DOWN}},
        {"A B L 9 7", PIECE_LINE_OK, {9, 7, ANUBIS, BLUE, LEFT}},
        {"Y B U - -", PIECE_LINE_OK, {-1, -1, PYRAMID, BLUE, UP}},
        {"C R R 4 8", PIECE_LINE_OFF_BOARD, {}},
        {"C R R - 3", PIECE_LINE_OFF_BOARD, {}},
        {"c R R 4 3", PIECE_LINE_BAD, {}},
        {"C G R 4 3", PIECE_LINE_BAD, {}},
        {"C R X 4 3", PIECE_LINE_BAD, {}},
        {"C R R 4 3 ", PIECE_LINE_BAD, {}},
        {"C R R  4 3", PIECE_LINE_BAD, {}},
        {"C\tR R 4 3", PIECE_LINE_BAD, {}},
        {std::string("\0 R R 4 3", 9), PIECE_LINE_BAD, {}},
        {std::string("C R \0 4 3", 9), PIECE_LINE_BAD, {}},
    };
    for (const auto &c : cases) {
        piece_record p = {};
        // Passes data and size because two of the cases contain a zero byte.
        EXPECT_EQ(read_piece_line(c.line.data(), c.line.size(), &p), c.result) << c.line;
        if (c.result != PIECE_LINE_OK)
            continue;
        EXPECT_EQ(p.x, c.piece.x) << c.line;
        EXPECT_EQ(p.y, c.piece.y) << c.line;
        EXPECT_EQ(p.kind, c.piece.kind) << c.line;
        EXPECT_EQ(p.side, c.piece.side) << c.line;
        EXPECT_EQ(p.facing, c.piece.facing) << c.line;
        char written[32] = "";
        FILE *out = fmemopen(written, sizeof written, "w");
        write_piece_line(out, p);
        // Closing flushes the stream, so the buffer holds the whole line only from here on.
        fclose(out);
        EXPECT_EQ(std::string(written), c.line + "\n");
    }
}
