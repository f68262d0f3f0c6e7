// The shipped lessons, checked by the rules model: each one's own move is
// allowed and completes it, and a wrong move is told the rule it broke or
// what its beam did instead.
#include <gtest/gtest.h>

#include <dirent.h>
#include <string.h>

#include <string>

#include "core/puzzle.h"
#include "rules/move_reasons.h"
#include "search/puzzle_proof.h"

namespace {

// Reads data/lessons/NAME.
puzzle lesson(const char *name)
{
    puzzle p = {};
    int line;
    char why[PUZZLE_WHY_MAX];
    std::string path = std::string("data/lessons/") + name;
    EXPECT_EQ(read_puzzle(path.c_str(), &p, &line, why, sizeof why), 0) << path << ":" << line << ": " << why;
    return p;
}

// The move of the piece on (x, y).
turn_move move_at(const puzzle &p, int x, int y, int kind)
{
    return turn_move{position_piece_at(p.start, x, y), kind};
}

// What the lesson says after the move: the rule, or what the beam did.
std::string words_after(const puzzle &p, turn_move m)
{
    char out[200];
    if (refusal_words(p.start, m.piece, m.kind, out, sizeof out))
        return out;
    position fired = p.start;
    position_apply(fired, m.piece, m.kind);
    beam_trace trace;
    position shot = fired;
    int removed = position_fire(shot, &trace);
    shot_words(fired, trace, removed, out, sizeof out);
    return out;
}

}  // namespace

TEST(Lessons, EveryLessonsOwnMoveCompletesItAndNothingElseOfTheSameKindDoes)
{
    DIR *dir = opendir("data/lessons");
    ASSERT_NE(dir, nullptr);
    int count = 0;
    while (dirent *e = readdir(dir)) {
        if (!strstr(e->d_name, ".txt"))
            continue;
        SCOPED_TRACE(e->d_name);
        puzzle p = lesson(e->d_name);
        EXPECT_EQ(p.goal, PUZZLE_LESSON);
        turn_move m;
        ASSERT_EQ(puzzle_named_move(p, &m), 1);
        EXPECT_TRUE(position_allows(p.start, m.piece, m.kind));
        EXPECT_EQ(lesson_completed(p, m), 1);
        // The shot of the lesson's move removes a piece of the other side.
        position after = p.start;
        int removed = position_play_turn(after, m.piece, m.kind, NULL);
        ASSERT_GE(removed, 0);
        EXPECT_NE(after.pieces[removed].side, p.start.turn);
        // Not every move does: the lesson has something to teach.
        turn_move moves[MAX_SIDE_MOVES];
        int n = position_side_moves(p.start, p.start.turn, moves), completing = 0;
        for (int i = 0; i < n; i++)
            completing += lesson_completed(p, moves[i]);
        EXPECT_LT(completing, n / 2);
        count++;
    }
    closedir(dir);
    EXPECT_EQ(count, 8);
}

TEST(Lessons, AWrongMoveIsToldTheRuleItBrokeOrWhatTheBeamDid)
{
    struct wrong_move {
        const char *lesson;
        int x, y, kind;
        const char *words;
    } cases[] = {
        {"lesson-1.txt", 5, 0, CLOCKWISE, "The beam removed red pyramid 5,0 instead."},
        {"lesson-3.txt", 4, 3, CLOCKWISE, "The beam removed red anubis 4,3 instead."},
        {"lesson-3.txt", 4, 3, COUNTERCLOCK, "An anubis's shield held the beam at 4,3."},
        {"lesson-4.txt", 1, 5, UP, "An anubis's shield held the beam at 4,3."},
        {"lesson-5.txt", 3, 3, RIGHT, "An anubis's shield held the beam at 3,2."},
        {"lesson-6.txt", 0, 0, CLOCKWISE, "The sphynx never leaves its corner; it turns only to face into the board."},
        {"lesson-6.txt", 0, 0, DOWN, "The sphynx never leaves its corner; it turns only to face into the board."},
        {"lesson-7.txt", 8, 0, RIGHT, "Red never steps into column 9, nor onto 1,0 or 1,7."},
        {"lesson-8.txt", 3, 0, LEFT, "The beam removed red pharaoh 2,0 instead."},
        {"lesson-8.txt", 0, 0, CLOCKWISE, "The beam left the board without striking anything."},
        {"lesson-2.txt", 3, 1, LEFT, "The beam left the board without striking anything."},
    };
    for (const wrong_move &c : cases) {
        SCOPED_TRACE(std::string(c.lesson) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        puzzle p = lesson(c.lesson);
        turn_move m = move_at(p, c.x, c.y, c.kind);
        ASSERT_GE(m.piece, 0);
        EXPECT_EQ(lesson_completed(p, m), 0);
        EXPECT_EQ(words_after(p, m), c.words);
    }
}
