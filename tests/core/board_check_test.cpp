// The board checks on a position made in memory: no file is written, each
// problem comes with its code, the entry it is about and its words, and the
// game's own table is never looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/board_check.h"
#include "core/layout.h"
#include "core/position.h"

namespace {

// The classic board as a position of its own, read from its file.
position classic()
{
    position pos = {};
    int32_t layout = CLASSIC;
    // EXPECT_EQ rather than ASSERT_EQ, because an ASSERT can only stand in a function returning
    // void. A failed load is therefore reported, but the test goes on with whatever position it
    // has.
    EXPECT_EQ(load_layout(CLASSIC_LAYOUT_FILE, pos.pieces, &layout, &pos.turn, &pos.phase), 0);
    return pos;
}

// The entry of the classic board that holds a kind of a side.
int entry_of(const position &pos, int kind, int side)
{
    for (int i = 0; i < NUM_PIECES; i++)
        if (pos.pieces[i].kind == kind && pos.pieces[i].side == side)
            return i;
    // The callers use the result as an index without looking at it, so they may ask only for a
    // kind and side the classic board holds. Where there are several, as with pyramids, the lowest
    // entry is taken.
    return -1;
}

// One reported problem as a value of its own. The words are held in a std::string so that ==
// compares their characters.
struct found {
    int code, piece, serious;
    std::string text;
    bool operator==(const found &o) const
    {
        return code == o.code && piece == o.piece && serious == o.serious && text == o.text;
    }
};

// GoogleTest uses this to print both lists when a comparison fails. It is found through its
// argument's namespace, so it has to stay in the same one as `found`.
std::ostream &operator<<(std::ostream &out, const found &f)
{
    return out << "{" << f.code << ", entry " << f.piece << ", " << f.serious << ", " << f.text
               << "}";
}

// Keeps the order in which check_position reports, so a list compared with this one must name its
// problems in that order too.
std::vector<found> problems_of(const position &pos)
{
    board_problem out[BOARD_PROBLEMS_MAX];
    int n = check_position(pos, out, BOARD_PROBLEMS_MAX);
    std::vector<found> list;
    // The count returned may be greater than the room given, so the loop stops at whichever ends
    // first.
    for (int i = 0; i < n && i < BOARD_PROBLEMS_MAX; i++)
        list.push_back({out[i].code, out[i].piece, out[i].serious, out[i].text});
    return list;
}

}  // namespace

TEST(BoardCheck, TheBuiltInBoardsAreSound)
{
    for (const char *path : {CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE}) {
        position pos = {};
        int32_t layout = CLASSIC;
        ASSERT_EQ(load_layout(path, pos.pieces, &layout, &pos.turn, &pos.phase), 0);
        // An empty list rules out the notes as well as the serious problems.
        EXPECT_EQ(problems_of(pos), std::vector<found>{}) << path;
    }
}

TEST(BoardCheck, EachProblemOfABoardInMemoryHasItsCodeEntryAndWords)
{
    const position sound = classic();
    const int red_sphynx = entry_of(sound, SPHYNX, RED), blue_sphynx = entry_of(sound, SPHYNX, BLUE);
    const int red_pharaoh = entry_of(sound, PHARAOH, RED), blue_pharaoh = entry_of(sound, PHARAOH, BLUE);
    const int red_pyramid = entry_of(sound, PYRAMID, RED), blue_pyramid = entry_of(sound, PYRAMID, BLUE);
    const piece_record pharaoh_square = sound.pieces[red_pharaoh];
    // Replaces an entry's whole record, written as column, row, kind, side, facing. With two
    // pieces on one square the higher entry is the one reported: for entries 1 and 4, entry 4
    // comes "after entry 1", hence the max and min below.
    struct change {
        int entry;
        piece_record to;
    };
    const struct {
        const char *what;
        std::vector<change> changes;
        int turn, phase;
        std::vector<found> want;
    } cases[] = {
        {"a pyramid on red's pharaoh's square",
         {{red_pyramid, {pharaoh_square.x, pharaoh_square.y, PYRAMID, RED, DOWN}}}, BLUE, MOVE,
         {{BOARD_STACKED, std::max(red_pyramid, red_pharaoh), 1,
           "a second piece on (5, 0), after entry " +
               std::to_string(std::min(red_pyramid, red_pharaoh)) + "; the game sees only the first"}}},
        {"red's pharaoh captured", {{red_pharaoh, {-1, -1, PHARAOH, RED, DOWN}}}, BLUE, MOVE,
         {{BOARD_PHARAOH_OFF, red_pharaoh, 1,
           "red's pharaoh is off the board, so blue has won before play starts"}}},
        {"blue's pharaoh made a pyramid", {{blue_pharaoh, {4, 7, PYRAMID, BLUE, UP}}}, BLUE, MOVE,
         {{BOARD_NO_PHARAOH, -1, 1, "blue has no pharaoh, so red can never win"}}},
        {"red's sphynx facing up", {{red_sphynx, {0, 0, SPHYNX, RED, UP}}}, BLUE, MOVE,
         {{BOARD_SPHYNX_FACES_OUT, red_sphynx, 1,
           "red's sphynx faces up, off the board, so red's laser can never strike; from (0, 0) "
           "it faces right or down"}}},
        {"blue's sphynx out of its corner", {{blue_sphynx, {9, 6, SPHYNX, BLUE, UP}}}, BLUE, MOVE,
         {{BOARD_SPHYNX_AWAY, blue_sphynx, 1,
           "blue's sphynx on (9, 6), not on its laser square (9, 7)"}}},
        {"a second blue pharaoh", {{blue_pyramid, {3, 4, PHARAOH, BLUE, UP}}}, BLUE, MOVE,
         {{BOARD_SECOND, std::max(blue_pyramid, blue_pharaoh), 1,
           std::string("a second blue pharaoh, after entry ") +
               std::to_string(std::min(blue_pyramid, blue_pharaoh)) + "; a side has one"}}},
        {"the laser firing: no move is offered", {}, RED, FIRE,
         {{BOARD_FIRE_PHASE, -1, 1, board_fire_phase_text}}},
        {"an entry never filled", {{red_pyramid, {0, 0, 0, 0, 0}}}, 0, MOVE,
         {{BOARD_UNKNOWN_PIECE, red_pyramid, 1,
           "entry " + std::to_string(red_pyramid) +
               " is no piece the game knows: kind 0, side 0, facing 0 on (0, 0)"},
          {BOARD_UNKNOWN_TURN, -1, 1, "the side to move is 0, neither red (1) nor blue (2)"},
          // Its square is known: an entry left as zeros sits on red's corner.
          {BOARD_STACKED, red_pyramid, 1,
           "a second piece on (0, 0), after entry " + std::to_string(red_sphynx) +
               "; the game sees only the first"}}},
    };
    for (const auto &c : cases) {
        // A fresh copy for each case, so that no change carries over into the next.
        position pos = sound;
        for (const change &ch : c.changes)
            pos.pieces[ch.entry] = ch.to;
        pos.turn = c.turn;
        pos.phase = c.phase;
        EXPECT_EQ(problems_of(pos), c.want) << c.what;
        board_problem out[BOARD_PROBLEMS_MAX];
        int n = check_position(pos, out, BOARD_PROBLEMS_MAX);
        // The value is a place in the list, not a code: the first problem each case wants is a
        // serious one, so 0 is expected.
        EXPECT_EQ(first_serious_problem(out, n), c.want.empty() ? -1 : 0) << c.what;
    }
}

TEST(BoardCheck, ABlueSphynxInTheBarredColumnIsANoteAndCountsButKeepsNoMoreThanItsRoom)
{
    position pos = classic();
    int blue_sphynx = entry_of(pos, SPHYNX, BLUE);
    // Facing up from row 5 still looks onto the board, so the facing adds no third problem to the
    // two expected.
    pos.pieces[blue_sphynx] = piece_record{0, 5, SPHYNX, BLUE, UP};  // a blue piece in column 0
    board_problem out[1];
    // With room for one, the count is still 2, but only out[0] may be read.
    int n = check_position(pos, out, 1);
    EXPECT_EQ(n, 2) << "the sphynx away from its corner, and the note on column 0";
    EXPECT_EQ(out[0].code, BOARD_SPHYNX_AWAY);
    board_problem all[BOARD_PROBLEMS_MAX];
    // ASSERT, since all[1] is filled in only when two problems were found.
    ASSERT_EQ(check_position(pos, all, BOARD_PROBLEMS_MAX), 2);
    EXPECT_EQ(all[1].code, BOARD_BARRED_COLUMN);
    EXPECT_EQ(all[1].serious, 0);
    EXPECT_EQ(std::string(all[1].text), "a blue piece on (0, 5), in the column blue may never step into");
}
