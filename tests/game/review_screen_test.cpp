// The review on the Replay screen, with the review option on: the thread
// judges the game while the screen answers every event at once, what it
// has done is kept when the screen is left, a whole review is written
// beside the record; a blunder's mark, its better move outlined and the
// graph are drawn, and a touch on the graph jumps to its move. With the
// option off the replay draws what it always drew.
#include <SDL.h>
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "files/regular_file.h"
#include "game/options.h"
#include "game/replay_screen.h"
#include "game/review_worker.h"
#include "harness.h"
#include "rules/record_text.h"
#include "screen/review_view.h"

namespace {

// The game with a planted blunder (red's pharaoh into blue's beam at move
// 12, blue's win missed at 13) and a longer game of 61 moves.
const char *const planted = "tests/search/reviews/planted_blunder.txt";
const char *const long_game = "tests/search/reviews/long_game.txt";

struct ReviewScreen : ::testing::Test, scratch_home {
    ReviewScreen() : scratch_home("review") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        set_option(OPTION_REVIEW, 1);
        script.clear();
        scripted = false;
        fail_when_script_ends = false;
        wait_failures_in_a_row = 0;
        flip_count = 0;
        flip_prints.clear();
        keep_flip = -1;
        kept_flip.clear();
    }
    void TearDown() override
    {
        review_leave();
        review_wait();
        scripted = false;
        fail_when_script_ends = false;
        wait_failures_in_a_row = 0;
        drain();
        fresh_program();
    }
    // Reads a record.
    void read(const char *path, game_record *r)
    {
        FILE *f = open_regular_file(path, RECORD_FILE_MAX);
        ASSERT_NE(f, nullptr) << path;
        int line;
        char why[160];
        ASSERT_EQ(read_record(f, r, &line, why, sizeof why), 0) << line << ": " << why;
        fclose(f);
    }
    // Waits until the thread has judged every move (two minutes at most).
    void wait_whole(const game_record &r)
    {
        static game_review v;
        for (int i = 0; i < 6000 && review_take(&v) <= r.count; i++)
            SDL_Delay(20);
        ASSERT_EQ(v.searched, r.count + 1) << "the review never ended";
    }
    // Runs the replay through a script; the frames shown go to flip_prints.
    void replay(const game_record &r, std::initializer_list<SDL_Event> events)
    {
        replay(r, std::vector<SDL_Event>(events));
    }
    void replay(const game_record &r, const std::vector<SDL_Event> &events)
    {
        flip_count = 0;
        flip_prints.clear();
        set_script({});
        script.assign(events.begin(), events.end());
        fail_when_script_ends = true;
        EXPECT_EQ(replay_screen(screen, &r), 0);
        fail_when_script_ends = false;
        scripted = false;
        wait_failures_in_a_row = 0;
        EXPECT_TRUE(script.empty()) << "the screen left before its script ended";
    }
    // The pixel (x, y) of the kept flip.
    Uint16 kept(int x, int y) { return kept_flip.at(y * 320 + x); }
    Uint16 rgb(int r, int g, int b) { return (Uint16)SDL_MapRGB(screen->format, r, g, b); }
};

// `count` presses of the right arrow.
std::vector<SDL_Event> rights(int count)
{
    return std::vector<SDL_Event>(count, key(SDLK_RIGHT));
}

TEST_F(ReviewScreen, TheBlundersMarkItsBetterMoveAndTheGraphThatJumps)
{
    static game_record r;
    read(planted, &r);
    std::string record = std::string(folder) + "/game-000001.txt";
    write_text_file(record, text_of_file(planted));
    review_follow(&r, record.c_str());
    wait_whole(r);
    review_leave();
    review_wait();
    EXPECT_NE(text_of_file(std::string(folder) + "/game-000001.review").find("\n12 blunder "),
              std::string::npos) << "the whole review is kept beside the record";

    // Moment 12: the blunder's red mark, the better move (red pyramid f3 to
    // f4: square 5,4) outlined in yellow, the graph's band with no
    // progress bar left.
    std::vector<SDL_Event> to_12 = rights(12);
    to_12.push_back(key(SDLK_ESCAPE));
    keep_flip = 13;
    replay(r, to_12);
    ASSERT_EQ(kept_flip.size(), 320u * 240u);
    EXPECT_EQ(kept(13, 229), rgb(240, 40, 40)) << "the blunder's mark";
    EXPECT_EQ(kept(30 * 5 + 10, 30 * 4 + 15), rgb(255, 230, 0)) << "the better move's outline";
    EXPECT_NE(kept(REVIEW_GRAPH_LEFT + 1, REVIEW_GRAPH_TOP + 1), rgb(0, 220, 0))
        << "a progress bar after the review ended";
    int column_12 = REVIEW_GRAPH_LEFT + 12 * REVIEW_GRAPH_WIDTH / r.count;
    EXPECT_EQ(kept(column_12, REVIEW_GRAPH_BOTTOM - 2), rgb(255, 255, 255)) << "the moment shown";
    std::vector<uint64_t> stepped = flip_prints;

    // A touch on the graph at move 13's column shows what thirteen steps show.
    int column_13 = REVIEW_GRAPH_LEFT + 13 * REVIEW_GRAPH_WIDTH / r.count;
    replay(r, {touch(column_13, REVIEW_GRAPH_TOP + 10), key(SDLK_ESCAPE)});
    ASSERT_EQ(flip_prints.size(), 2u);
    std::vector<uint64_t> jumped = flip_prints;
    std::vector<SDL_Event> to_13 = rights(13);
    to_13.push_back(key(SDLK_ESCAPE));
    replay(r, to_13);
    EXPECT_EQ(jumped[1], flip_prints.back()) << "the touch did not show move 13";
    // The touch regions at the edges still step: the graph takes only its band.
    replay(r, {touch(5, 100), touch(315, 100), key(SDLK_ESCAPE)});
    ASSERT_EQ(flip_prints.size(), 2u) << "no step back from the start, one step on";
    EXPECT_EQ(flip_prints[1], stepped[1]) << "a touch at the right edge steps on";
}

TEST_F(ReviewScreen, EveryEventIsAnsweredWhileTheReviewRunsAndWhatIsDoneIsKept)
{
    static game_record r;
    read(long_game, &r);
    static game_review v;
    // The screen takes its keys and leaves while the thread still searches.
    replay(r, {key(SDLK_RIGHT), key(SDLK_RIGHT), key(SDLK_LEFT), key(SDLK_ESCAPE)});
    EXPECT_EQ(flip_prints.size(), 4u) << "the start and three steps";
    review_take(&v);
    EXPECT_LT(v.searched, r.count + 1) << "the screen waited for the review";
    // Once left, the thread stops after its position and keeps what it did.
    review_wait();
    int done = review_take(&v);
    if (done == 0) {
        // Left before the thread's first position ended, as on a loaded
        // machine: let it finish one, then leave again.
        review_follow(&r, NULL);
        for (int i = 0; i < 6000 && review_take(&v) == 0; i++)
            SDL_Delay(20);
        review_leave();
        review_wait();
        done = review_take(&v);
    }
    EXPECT_GT(done, 0);
    review_follow(&r, NULL);
    EXPECT_GE(review_take(&v), done) << "coming back started the review over";
    wait_whole(r);
    // The graph's bars follow the review: red's lead above the middle.
    review_take(&v);
    bool red_ahead = false;
    for (int k = 0; k <= r.count; k++)
        red_ahead = red_ahead || review_red_score(&v, k) > 50;
    EXPECT_TRUE(red_ahead) << "red never led in a game the review calls red's";
}

TEST_F(ReviewScreen, WithTheOptionOffTheReplayDrawsWhatItAlwaysDrew)
{
    static game_record r;
    read(planted, &r);
    set_option(OPTION_REVIEW, 0);
    std::vector<SDL_Event> walk = rights(13);
    walk.push_back(key(SDLK_ESCAPE));
    auto run = [&]() {
        replay(r, walk);
        return flip_prints;
    };
    static game_review v;
    int before = review_take(&v);  // another test of this program may have reviewed
    std::vector<uint64_t> off = run();
    EXPECT_EQ(off.size(), 14u);
    SDL_Delay(200);
    EXPECT_EQ(review_take(&v), before) << "a review began with the option off";
    EXPECT_EQ(waiting(), 0) << "events were sent with the option off";
    // With a whole review at hand, off still draws the same frames; on draws others.
    review_follow(&r, NULL);
    wait_whole(r);
    review_leave();
    review_wait();
    drain();
    EXPECT_EQ(run(), off);
    set_option(OPTION_REVIEW, 1);
    std::vector<uint64_t> on = run();
    ASSERT_EQ(on.size(), off.size());
    for (size_t i = 0; i < on.size(); i++)
        EXPECT_NE(on[i], off[i]) << "frame " << i << " shows no review";
}

}  // namespace
