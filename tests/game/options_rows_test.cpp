// The options screen's rows: a line on what each option does, and a window
// of six rows that follows the focus, so every option can be reached by
// keys and by touch however many there are.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/actions.h"
#include "game/computer_turn.h"
#include "game/events.h"
#include "game/globals.h"
#include "game/loop.h"
#include "game/options.h"
#include "game/options_screen.h"
#include "game/startup.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/options_view.h"
#include "harness.h"
#include "script.h"

namespace {

// The middle of the row shown in place `shown` (0 at the top).
SDL_Event touch_row(int shown)
{
    return touch(100, OPTION_ROW_TOP + shown * OPTION_ROW_STEP + OPTION_ROW_HEIGHT / 2);
}

struct OptionRows : ::testing::Test, scratch_home {
    OptionRows() : scratch_home("rows") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
    }
    void TearDown() override
    {
        end_script();
        fresh_program();
    }
};

TEST_F(OptionRows, EveryOptionHasALineThatFitsTheScreen)
{
    if (!TTF_WasInit())
        TTF_Init();
    TTF_Font *font = TTF_OpenFont("data/fonts/FreeSansBold.ttf", 10);
    ASSERT_NE(font, nullptr);
    for (int i = 0; i < OPTION_COUNT; i++) {
        const char *about = option_about(i);
        ASSERT_NE(about, nullptr) << option_table[i].name << " has no description";
        int w = 0, h = 0;
        TTF_SizeText(font, about, &w, &h);
        EXPECT_LE(w, 300) << option_table[i].name << ": '" << about << "' is too wide";
    }
    TTF_CloseFont(font);
}

TEST_F(OptionRows, TheWindowFollowsTheFocusAndTouchesMeanTheRowShown)
{
    ASSERT_GT(OPTION_COUNT, OPTIONS_VIEW_ROWS) << "no option lies below the window";
    int last = OPTION_COUNT - 1;
    // Down to the last option and Return: it is changed; a touch on the top
    // row then means the first option in the window, not the first option.
    std::vector<SDL_Event> events(last, key(SDLK_DOWN));
    events.push_back(key(SDLK_RETURN));
    events.push_back(touch_row(0));
    events.push_back(key(SDLK_ESCAPE));
    script_events(events);
    options_screen(screen);
    EXPECT_EQ(script_left(), 0u);
    int first_in_window = OPTION_COUNT - OPTIONS_VIEW_ROWS;
    EXPECT_EQ(play_options.value[last], 1);
    EXPECT_EQ(play_options.value[first_in_window], 1) << "the touch missed the row shown";
    EXPECT_EQ(play_options.value[0], 0);

    // Opened again the window starts at the top; going up from the last row
    // to the first brings it back there.
    reset_options();
    events.assign(last, key(SDLK_DOWN));
    events.insert(events.end(), last, key(SDLK_UP));
    events.push_back(touch_row(0));
    events.push_back(key(SDLK_ESCAPE));
    script_events(events);
    options_screen(screen);
    EXPECT_EQ(play_options.value[0], 1);
    EXPECT_EQ(play_options.value[first_in_window], 0);
}

TEST(OptionsWindow, TheFirstRowShownKeepsTheFocusInSight)
{
    struct {
        int focus, count, first, want;
    } cases[] = {
        {0, 8, 0, 0}, {5, 8, 0, 0}, {6, 8, 0, 1}, {7, 8, 0, 2}, {2, 8, 2, 2},
        {1, 8, 2, 1}, {8, 8, 2, 2},  // Back leaves the window alone
        {3, 4, 0, 0}, {0, 8, 9, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(options_view_first(c.focus, c.count, c.first), c.want)
            << c.focus << " of " << c.count << " from " << c.first;
}

// Touch alone reaches every option: a touch above the rows or between them
// and Back turns the window a page that way; the focus on a row keeps its
// place on the screen.
TEST_F(OptionRows, TouchesAboveAndBelowTheRowsTurnTheWindowAPage)
{
    ASSERT_EQ(OPTION_COUNT, 28) << "the pages below are those of 28 options";
    const SDL_Event later = touch(160, 196), earlier = touch(160, 20);
    const SDL_Event back = touch(160, 223);
    struct {
        const char *what;
        std::vector<SDL_Event> events;
        std::vector<int> changed;
    } cases[] = {
        {"a page on", {later, touch_row(0)}, {6}},
        {"two pages on", {later, later, touch_row(0), touch_row(1), touch_row(2),
          touch_row(3), touch_row(4), touch_row(5)}, {12, 13, 14, 15, 16, 17}},
        {"three pages on: the last six", {later, later, later, touch_row(0), touch_row(5)}, {18, 23}},
        {"no page beyond the last", {later, later, later, later, later, touch_row(5)}, {27}},
        {"and back a page", {later, later, earlier, touch_row(1)}, {7}},
        {"no page before the first", {earlier, touch_row(0)}, {0}},
        {"the focus keeps its place", {key(SDLK_DOWN), later, key(SDLK_RETURN)}, {7}},
    };
    for (auto &c : cases) {
        fresh_program();
        c.events.push_back(back);
        script_events(c.events);
        options_screen(screen);
        EXPECT_EQ(script_left(), 0u) << c.what;
        for (int i = 0; i < OPTION_COUNT; i++) {
            bool want = std::find(c.changed.begin(), c.changed.end(), i) != c.changed.end();
            EXPECT_EQ(play_options.value[i] != 0, want) << c.what << ": " << option_table[i].name;
        }
    }
}

TEST(OptionsWindow, TheBandsAboveAndBelowTheRowsTurnPagesOnlyWhereOptionsAreHidden)
{
    struct {
        int x, y, first, want;
    } cases[] = {
        {160, 39, 6, OPTION_HIT_EARLIER}, {0, 0, 10, OPTION_HIT_EARLIER},
        {160, 39, 0, OPTION_HIT_NOTHING}, {160, 40, 6, 6},
        {100, 181, 0, 5},                 {160, 182, 0, OPTION_HIT_LATER},
        {319, 211, 6, OPTION_HIT_LATER},  {160, 196, 10, OPTION_HIT_NOTHING},
        {160, 212, 0, 16},                {60, 212, 0, OPTION_HIT_NOTHING},
    };
    for (const auto &c : cases)
        EXPECT_EQ(options_view_hit(c.x, c.y, 16, c.first), c.want)
            << "(" << c.x << ", " << c.y << ") from " << c.first;
    const int pages[][3] = {{0, 1, 6}, {6, 1, 10}, {10, 1, 10}, {10, -1, 4}, {4, -1, 0}};
    for (const auto &p : pages)
        EXPECT_EQ(options_view_page(p[0], 16, p[1]), p[2]) << p[0] << " by " << p[1];
    EXPECT_EQ(options_view_page(0, 4, 1), 0) << "a list that fits has one page";
}

}  // namespace
