// Every shipped puzzle is proved: its goal is the fastest forced win, one
// first move forces it, and that is the move the file names. Puzzle files
// that are wrong are refused with their line and the reason.
#include <gtest/gtest.h>

#include <dirent.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/puzzle.h"
#include "search/puzzle_proof.h"

namespace {

// The shipped puzzle files, in name order.
std::vector<std::string> shipped_puzzles()
{
    std::vector<std::string> paths;
    DIR *dir = opendir("data/puzzles");
    if (!dir)
        return paths;
    while (dirent *e = readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0)
            paths.push_back("data/puzzles/" + name);
    }
    closedir(dir);
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The text of a shipped puzzle file.
std::string text_of(const char *path)
{
    FILE *f = fopen(path, "rb");
    std::string text;
    char buffer[4096];
    size_t n;
    while (f && (n = fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    if (f)
        fclose(f);
    return text;
}

}  // namespace

TEST(Puzzles, EveryShippedPuzzleIsProvedWithItsGoalAndItsOneFirstMove)
{
    std::vector<std::string> paths = shipped_puzzles();
    int by_goal[PUZZLE_GOAL_MAX + 1] = {};
    for (const std::string &path : paths) {
        SCOPED_TRACE(path);
        static puzzle p;
        int line;
        char why[PUZZLE_WHY_MAX];
        ASSERT_EQ(read_puzzle(path.c_str(), &p, &line, why, sizeof why), 0) << line << ": " << why;
        ASSERT_GE(p.first_kind, 0) << "the file names no first move";
        static solve_result proof;
        EXPECT_EQ(prove_puzzle(p, &proof, why, sizeof why), 1) << why;
        by_goal[p.goal]++;
    }
    for (int goal = 1; goal <= 3; goal++)
        EXPECT_GE(by_goal[goal], 20) << "puzzles of win in " << goal;
}

// A puzzle read back after writing is the same puzzle.
TEST(Puzzles, WrittenPuzzleReadsBackTheSame)
{
    static puzzle p, back;
    int line;
    char why[PUZZLE_WHY_MAX];
    ASSERT_EQ(read_puzzle("data/puzzles/win2-01.txt", &p, &line, why, sizeof why), 0) << why;
    char text[4096];
    FILE *f = fmemopen(text, sizeof text, "w");
    ASSERT_EQ(write_puzzle(f, &p), 0);
    long n = ftell(f);
    fclose(f);
    ASSERT_EQ(read_puzzle_text(text, (size_t)n, &back, &line, why, sizeof why), 0) << why;
    EXPECT_EQ(memcmp(&p, &back, sizeof p), 0);
    EXPECT_EQ(std::string(text, (size_t)n), text_of("data/puzzles/win2-01.txt"));
}

// Each fault a puzzle file can have, refused at its line with its reason.
TEST(Puzzles, BadPuzzleFilesAreRefusedWithTheirLineAndReason)
{
    std::string good = text_of("data/puzzles/win2-01.txt");
    size_t goal_at = good.find("goal=");
    ASSERT_NE(goal_at, std::string::npos);
    std::string board = good.substr(0, goal_at);  // 29 lines
    struct bad_case {
        std::string text;
        int line;
        const char *reason;
    };
    const bad_case cases[] = {
        {board, 30, "no goal= line"},
        {board + "goal=win 2\n", 31, "no title= line"},
        {board + "goal=win 9\ntitle=x\n", 30, "goal= must be 'win N'"},
        {board + "goal=lose 2\ntitle=x\n", 30, "goal= must be 'win N'"},
        {board + "title=x\ngoal=win 2\n", 30, "before goal="},
        {board + "goal=win 2\ntitle=x\ntitle=y\n", 32, "a second title= line"},
        {board + "goal=win 2\ncolour=red\n", 31, "unknown line 'colour='"},
        {board + "goal=win 2\ntitle=\x1b[2J\n", 31, "\\x1B"},
        {board + "goal=win 2\ntitle=" + std::string(61, 'a') + "\n", 31, "at most 60"},
        {board + "goal=win 2\ntitle=x\nfirst=4,9 up\n", 32, "first= must be"},
        {board + "goal=win 2\ntitle=x\nfirst=4,1 sideways\n", 32, "names no move"},
        {board + "goal=win 2\ntitle=x\ndifficulty=3 4\n", 32, "difficulty= says 3 turns"},
        {board + "goal=win 2\nno equals sign\n", 31, "not a name=value line"},
        {board.substr(0, board.size() - 30), 26, "the file ends after"},
        // A board the game would refuse: a second piece on red's laser square.
        {board.substr(0, board.size() - 10) + "P R U 0 0\ngoal=win 1\ntitle=x\n", 29,
         "a second piece on (0, 0)"},
    };
    for (const bad_case &c : cases) {
        SCOPED_TRACE(c.text.substr(goal_at < c.text.size() ? goal_at : 0, 80));
        static puzzle p;
        int line;
        char why[PUZZLE_WHY_MAX];
        ASSERT_EQ(read_puzzle_text(c.text.data(), c.text.size(), &p, &line, why, sizeof why), -1);
        EXPECT_EQ(line, c.line) << why;
        EXPECT_NE(strstr(why, c.reason), nullptr) << why;
    }
}
