// The one way to run a screen: which handler each event goes to, what the
// answers do (drawn again or not, done, a quit handed up from a screen
// opened inside), quits that end a screen at once, and the menu screens
// dropping what waits behind a touch on every SDL build.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "fixture.h"
#include "screen/popup.h"
#include "screen/run_screen.h"
#include "screen/title.h"

namespace {

// What a test screen saw: the handler that took each event, the draws and
// the answers the tick was given.
struct seen {
    std::string handlers;  // one letter a handler: c b d t k
    int draws = 0;
    std::vector<int> ticked;
    std::vector<int> answers;  // what the handlers answer, in turn; then SCREEN_GOES_ON
};

int answer_next(seen &s, char handler)
{
    s.handlers += handler;
    if (s.answers.empty())
        return SCREEN_GOES_ON;
    int a = s.answers.front();
    s.answers.erase(s.answers.begin());
    return a;
}

void drawn(SDL_Surface *, void *state) { ((seen *)state)->draws++; }
int on_confirm(void *state, const input &) { return answer_next(*(seen *)state, 'c'); }
int on_back(void *state, const input &) { return answer_next(*(seen *)state, 'b'); }
int on_direction(void *state, const input &) { return answer_next(*(seen *)state, 'd'); }
int on_touch(void *state, const input &) { return answer_next(*(seen *)state, 't'); }
int on_key(void *state, const input &) { return answer_next(*(seen *)state, 'k'); }
int ticked(void *state, int answer)
{
    ((seen *)state)->ticked.push_back(answer);
    return answer;
}

// A screen with every handler, or only those the mask names (c b d t k).
screen_handlers test_screen(seen &s, const char *with = "cbdtk")
{
    screen_handlers h = {};
    h.state = &s;
    h.draw = drawn;
    auto has = [with](char c) { return strchr(with, c) != NULL; };
    h.confirm = has('c') ? on_confirm : NULL;
    h.back = has('b') ? on_back : NULL;
    h.direction = has('d') ? on_direction : NULL;
    h.touch = has('t') ? on_touch : NULL;
    h.key = has('k') ? on_key : NULL;
    h.tick = ticked;
    return h;
}

// Runs the screen over events put in SDL's queue in advance, in order.
int run_over(const screen_handlers &h, const std::vector<SDL_Event> &events)
{
    for (SDL_Event e : events)
        SDL_PushEvent(&e);
    return run_screen(video(), h);
}

class RunScreen : public ::testing::Test {
protected:
    void SetUp() override { reset_flips(); }
    void TearDown() override { reset_flips(); }
};

TEST_F(RunScreen, EachEventGoesToTheHandlerOfItsKindAndFallsBackToKey)
{
    SDL_Event down = {};
    down.type = SDL_JOYAXISMOTION;
    down.jaxis.axis = 1;
    down.jaxis.value = 32000;
    const std::vector<SDL_Event> events = {
        touch(10, 10), key(SDLK_RETURN), key(SDLK_KP_ENTER), joy_button(0), key(SDLK_ESCAPE),
        joy_button(6),  // the back button, though it is also the quit button
        key(SDLK_LEFT), key(SDLK_x), joy_button(4), down, touch(5, 5, SDL_BUTTON_RIGHT),
    };
    const struct {
        const char *with;
        const char *handlers;  // which one took each event, in order, and the Return after them
    } cases[] = {
        {"cbdtk", "tcccbbdkkktc"},
        {"k", "kkkkkkkkkkkk"},  // every kind falls back to key
        {"tk", "tkkkkkkkkktk"},
        {"cb", "cccbbc"},       // with key null the rest are ignored
    };
    for (const auto &c : cases) {
        seen s;
        // Every handler goes on, but the one that takes the last Return.
        s.answers.assign(strlen(c.handlers) - 1, SCREEN_GOES_ON);
        s.answers.push_back(7);
        std::vector<SDL_Event> all = events;
        all.push_back(key(SDLK_RETURN));
        EXPECT_EQ(run_over(test_screen(s, c.with), all), 7) << c.with;
        EXPECT_EQ(s.handlers, c.handlers) << c.with;
        EXPECT_EQ(s.draws, 1 + (int)events.size()) << c.with << ": ignored events are drawn after too";
    }
}

TEST_F(RunScreen, AnswersSayWhetherTheScreenIsDrawnAgainAndWhenItEnds)
{
    const struct {
        const char *what;
        std::vector<int> answers;
        int result, draws;
    } cases[] = {
        {"goes on twice, then done", {SCREEN_GOES_ON, SCREEN_GOES_ON, 0}, 0, 3},
        {"unchanged is not drawn", {SCREEN_UNCHANGED, SCREEN_UNCHANGED, 5}, 5, 1},
        {"done at once, not drawn", {1}, 1, 1},
        // A quit from a screen this one opened: the event is finished, with
        // its drawing, and then the screen ends on it.
        {"a quit handed up", {SCREEN_GOES_ON, SCREEN_QUIT_WINDOW}, SCREEN_QUIT_WINDOW, 3},
        {"Ctrl+C handed up", {SCREEN_QUIT_KEYS}, SCREEN_QUIT_KEYS, 2},
    };
    for (const auto &c : cases) {
        seen s;
        s.answers = c.answers;
        std::vector<SDL_Event> events(c.answers.size(), key(SDLK_x));
        events.push_back(key(SDLK_y));  // left in the queue by a screen that has ended
        EXPECT_EQ(run_over(test_screen(s), events), c.result) << c.what;
        EXPECT_EQ(s.draws, c.draws) << c.what;
        EXPECT_EQ(s.ticked, c.answers) << c.what << ": the tick sees every answer";
        EXPECT_EQ(queued_events(), 1) << c.what << ": the screen read past its end";
        reset_flips();
    }
}

// The tick's answer is the one the runner acts on.
int end_on_second(void *state, int answer)
{
    seen &s = *(seen *)state;
    s.ticked.push_back(answer);
    return s.ticked.size() == 2 ? 42 : answer;
}

TEST_F(RunScreen, TheTickCanEndTheScreen)
{
    seen s;
    screen_handlers h = test_screen(s);
    h.tick = end_on_second;
    EXPECT_EQ(run_over(h, {key(SDLK_x), key(SDLK_x), key(SDLK_x)}), 42);
    EXPECT_EQ(s.handlers, "kk");
    EXPECT_EQ(queued_events(), 1);
}

TEST_F(RunScreen, ClosingTheWindowAndCtrlCEndTheScreenAtOnceAndNoHandlerSeesThem)
{
    const struct {
        SDL_Event event;
        int result;
    } cases[] = {
        {quit_event(), SCREEN_QUIT_WINDOW},
        {key(SDLK_c, KMOD_LCTRL), SCREEN_QUIT_KEYS},
        {key(SDLK_c, KMOD_RCTRL), SCREEN_QUIT_KEYS},
    };
    for (const auto &c : cases) {
        seen s;
        EXPECT_EQ(run_over(test_screen(s), {key(SDLK_x), c.event, key(SDLK_x)}), c.result);
        EXPECT_EQ(s.handlers, "k");
        EXPECT_EQ(s.draws, 2) << "drawn at the start and after the key, not after the quit";
        EXPECT_EQ(s.ticked.size(), 1u);
        EXPECT_EQ(queued_events(), 1);
        reset_flips();
    }
    // The quit button is a screen's own to answer: it goes to key.
    seen s;
    s.answers = {3};
    EXPECT_EQ(run_over(test_screen(s, "k"), {joy_button(6)}), 3);
}

TEST_F(RunScreen, ATouchOnAMenuScreenDropsWhatWaitsBehindItOnEverySdl)
{
    scratch_data data;
    piece_record pieces[NUM_PIECES] = {};
    int32_t layout = -7, turn = -7, phase = -7, one_player = 0;
    // Behind the touch that chooses two players wait a Ctrl+C and a closed
    // window, both dropped; the window closed after the next frame ends the
    // screens, which show the layout choice once more for it.
    for (SDL_Event e : {touch(150, 197), key(SDLK_c, KMOD_LCTRL), quit_event()})
        SDL_PushEvent(&e);
    feed({key(SDLK_UNKNOWN), quit_event()});
    EXPECT_EQ(title_screen(video(), pieces, &layout, &turn, &phase, &one_player), 0);
    EXPECT_EQ(flips.count, 3) << "the start, the layout choice and the quit";
    EXPECT_EQ(queued_events(), 0);
    reset_flips();

    // The box: a touch off both words leaves it up, and drops the touch on
    // Okay behind it; Cancel, touched after the next frame, closes it.
    for (SDL_Event e : {touch(5, 5), touch(245, 190)})
        SDL_PushEvent(&e);
    feed({key(SDLK_UNKNOWN), touch(150, 190)});
    EXPECT_EQ(popup(video(), "RED WINS!", " ", 1), 0);
    EXPECT_EQ(queued_events(), 0);
}

}  // namespace
