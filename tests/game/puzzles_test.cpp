// Puzzles as a player meets them without a window: the events of a solving
// move, of a wrong move and of the list, handed to the screens one by one.
#include "harness.h"

#include "core/puzzle.h"
#include "game/puzzle_list.h"
#include "game/puzzle_progress.h"
#include "game/puzzle_screen.h"
#include "rules/board_facts.h"

namespace {

struct Puzzles : ::testing::Test, scratch_home {
    puzzle p = {};
    Puzzles() : scratch_home("puzzles") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        set_option(OPTION_PUZZLES, 1);
        int line;
        char why[PUZZLE_WHY_MAX];
        ASSERT_EQ(read_puzzle("data/puzzles/win1-01.txt", &p, &line, why, sizeof why), 0) << why;
    }
    void TearDown() override
    {
        fail_when_script_ends = false;
        scripted = false;
        wait_failures_in_a_row = 0;
        fresh_program();
    }
    // A touch on the centre of square (x, y).
    static SDL_Event on(int x, int y) { return touch(30 * x + 25, 30 * y + 15); }
    // The touches of the puzzle's winning first move: the piece, then the
    // square it steps to, or the piece again and the turn key beside it.
    std::vector<SDL_Event> winning_touches() const
    {
        int x = p.first_x, y = p.first_y, k = p.first_kind;
        if (k < NUM_STEP_KINDS)
            return {on(x, y), on(x + kind_dx[k], y + kind_dy[k])};
        int which = k == CLOCKWISE ? 1 : 0;
        int column = x == 0 ? 1 + which : x == 9 ? 7 + which : x - 1 + 2 * which;
        return {on(x, y), on(x, y), on(column, y)};
    }
    // The script is the events, each handed out once.
    void play(std::vector<SDL_Event> events)
    {
        script_events(events);
        fail_when_script_ends = true;
    }
};

}  // namespace

// The winning move by touch: "Solved!", Escape goes back to the list; the
// game's own position is never touched.
TEST_F(Puzzles, TheWinningMoveByTouchSolvesThePuzzle)
{
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    std::vector<SDL_Event> events = winning_touches();
    events.push_back(key(SDLK_ESCAPE));
    play(events);
    EXPECT_EQ(play_puzzle(screen, p), PUZZLE_SOLVED);
    EXPECT_EQ(script_left(), 0u);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
}

// A move that is not the winner ends the attempt; Try again puts the start
// back, where the winning move still solves it, and Return takes the next.
TEST_F(Puzzles, AWrongMoveEndsTheAttemptAndTryAgainStartsOver)
{
    const piece_record &sphynx = p.start.pieces[position_piece_at(
        p.start, p.start.turn == RED ? 0 : 9, p.start.turn == RED ? 0 : 7)];
    int which = sphynx.facing == UP || sphynx.facing == DOWN ? 0 : 1;  // its one turn
    int x = sphynx.x, column = x == 0 ? 1 + which : 7 + which;
    ASSERT_FALSE(p.first_x == x && p.first_y == sphynx.y) << "the sphynx's turn is the winner";
    std::vector<SDL_Event> events = {on(x, sphynx.y), on(x, sphynx.y), on(column, sphynx.y),
                                     key(SDLK_ESCAPE)};  // "Try again"
    for (const SDL_Event &e : winning_touches())
        events.push_back(e);
    events.push_back(key(SDLK_RETURN));  // "Next puzzle"
    play(events);
    EXPECT_EQ(play_puzzle(screen, p), PUZZLE_NEXT);
    EXPECT_EQ(script_left(), 0u);
}

// The list starts with the eight lessons; a page on (right), Return opens
// the first puzzle; once it is solved it is kept in puzzles.txt, and Escape
// leaves the list.
TEST_F(Puzzles, ASolvedPuzzleIsKeptInTheProgressFile)
{
    std::vector<SDL_Event> events = {key(SDLK_RIGHT), key(SDLK_RETURN)};
    for (const SDL_Event &e : winning_touches())
        events.push_back(e);
    events.push_back(key(SDLK_ESCAPE));  // "Puzzles": back to the list
    events.push_back(key(SDLK_ESCAPE));  // and back to the title
    play(events);
    EXPECT_EQ(puzzles_from_title(screen), 0);
    EXPECT_EQ(script_left(), 0u);
    EXPECT_EQ(text_of_file(std::string(folder) + "/laserboard/puzzles.txt"), "puzzles/win1-01.txt\n");
}

// With the option off the title has no PUZZLES button.
TEST_F(Puzzles, TheTitleOffersPuzzlesOnlyWithTheOption)
{
    offer_puzzles();
    EXPECT_NE(title_buttons[TITLE_PUZZLES].press, nullptr);
    set_option(OPTION_PUZZLES, 0);
    offer_puzzles();
    EXPECT_EQ(title_buttons[TITLE_PUZZLES].press, nullptr);
}

// A lesson: its words first ("Try it"), a refused move says the rule and
// changes nothing, a wrong one puts the position back, the right one
// completes it.
TEST_F(Puzzles, ALessonRefusesAWrongMoveAndCompletesOnItsOwn)
{
    static puzzle l;
    int line;
    char why[PUZZLE_WHY_MAX];
    ASSERT_EQ(read_puzzle("data/lessons/lesson-7.txt", &l, &line, why, sizeof why), 0) << why;
    play({key(SDLK_RETURN),          // "Try it"
          on(8, 0), on(9, 0),        // into column 9: refused
          on(7, 4), on(7, 3),        // a step the beam never meets: put back
          on(7, 4), on(8, 4),        // into the beam: done
          key(SDLK_ESCAPE)});        // back to the list
    EXPECT_EQ(play_puzzle(screen, l), PUZZLE_SOLVED);
    EXPECT_EQ(script_left(), 0u);
}

// A mark counts only where a whole line names a shipped puzzle: a line cut
// short by a zero byte, a long line's tail, a line ending in CR or a name
// with a prefix never marks one.
TEST(PuzzleProgress, OnlyAWholeLineMarksAPuzzleSolved)
{
    static puzzle_shelf shelf = {};
    shelf.count = 3;
    strcpy(shelf.names[0], "lessons/lesson-1.txt");
    strcpy(shelf.names[1], "puzzles/win1-01.txt");
    strcpy(shelf.names[2], "puzzles/win1-02.txt");
    std::string long_line = std::string(127, 'x') + "puzzles/win1-02.txt";
    struct { std::string text; bool solved[3]; } cases[] = {
        {"lessons/lesson-1.txt\npuzzles/win1-02.txt", {true, false, true}},
        {std::string("puzzles/win1-01.txt\0junk\n", 25), {false, false, false}},
        {long_line + "\n", {false, false, false}},
        {"puzzles/win1-01.txt\r\nxpuzzles/win1-02.txt\n\n", {false, false, false}},
        {"\npuzzles/win1-01.txt\n", {false, true, false}},
    };
    for (const auto &c : cases) {
        memset(shelf.solved, 0, sizeof shelf.solved);
        read_puzzle_progress(c.text.data(), c.text.size(), &shelf);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(shelf.solved[i], c.solved[i]) << "puzzle " << i << " in: " << c.text;
    }
}
