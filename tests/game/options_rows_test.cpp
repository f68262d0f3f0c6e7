// The options screen's rows: a line on what each option does, the options
// grouped under headings, and a window of six rows that follows the focus
// and pages by touch on its keys, so every option can be reached by keys
// and by touch however many there are.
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
#include "game/option_groups.h"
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
        // Centred left of the down key, it stays clear of it.
        EXPECT_LE(w, OPTION_ABOUT_WIDTH) << option_table[i].name << ": '" << about << "' is too wide";
        EXPECT_LT(OPTION_ABOUT_CENTRE + w / 2, OPTION_PAGE_KEY_LEFT) << option_table[i].name;
    }
    TTF_CloseFont(font);
}

// Every option is placed in a group, shown once, under its own group's
// heading, the groups in turn and each in the options file's order.
TEST(OptionGroups, EveryOptionIsListedOnceUnderItsGroupsHeadingInTheFilesOrder)
{
    int entries[OPTION_ENTRIES];
    ASSERT_EQ(option_entries(entries), OPTION_ENTRIES);
    int seen[OPTION_COUNT] = {}, group = -1, last_option = -1;
    for (int e = 0; e < OPTION_ENTRIES; e++) {
        int i = entries[e];
        if (i < 0) {
            EXPECT_EQ(i, OPTION_HEADING(group + 1)) << "entry " << e << ": the groups out of turn";
            group = -1 - i;
            last_option = -1;
            EXPECT_STRNE(option_group_heading(group), "");
            continue;
        }
        ASSERT_LT(i, OPTION_COUNT);
        seen[i]++;
        EXPECT_GE(option_group(i), 0) << option_table[i].name << " is in no group: place it";
        EXPECT_EQ(option_group(i), group) << option_table[i].name << " under another heading";
        EXPECT_GT(i, last_option) << option_table[i].name << " out of the file's order";
        last_option = i;
    }
    EXPECT_EQ(group, GROUP_COUNT - 1);
    for (int i = 0; i < OPTION_COUNT; i++)
        EXPECT_EQ(seen[i], 1) << option_table[i].name;
}

// The options as the screen lists them, headings left out.
std::vector<int> options_in_screen_order()
{
    int entries[OPTION_ENTRIES], n = option_entries(entries);
    std::vector<int> shown;
    for (int e = 0; e < n; e++)
        if (entries[e] >= 0)
            shown.push_back(entries[e]);
    return shown;
}

TEST_F(OptionRows, TheWindowFollowsTheFocusAndTouchesMeanTheRowShown)
{
    ASSERT_GT(OPTION_ENTRIES, OPTIONS_VIEW_ROWS) << "no option lies below the window";
    int entries[OPTION_ENTRIES];
    option_entries(entries);
    std::vector<int> order = options_in_screen_order();
    int downs = (int)order.size() - 1, last = order.back();
    // Down to the last option and Return: it is changed; a touch on the top
    // row then means the first row in the window, not the first option.
    std::vector<SDL_Event> events(downs, key(SDLK_DOWN));
    events.push_back(key(SDLK_RETURN));
    events.push_back(touch_row(0));
    events.push_back(key(SDLK_ESCAPE));
    script_events(events);
    options_screen(screen);
    EXPECT_EQ(script_left(), 0u);
    int first_in_window = entries[OPTION_ENTRIES - OPTIONS_VIEW_ROWS];
    ASSERT_GE(first_in_window, 0) << "the last window starts with a heading";
    EXPECT_EQ(play_options.value[last], 1);
    EXPECT_EQ(play_options.value[first_in_window], 1) << "the touch missed the row shown";
    EXPECT_EQ(play_options.value[order[0]], 0);

    // Opened again the window starts at the top; going up from the last row
    // to the first brings it back there, its heading in sight: the top row
    // is the heading, which a touch leaves alone, and the first option
    // is under it.
    reset_options();
    events.assign(downs, key(SDLK_DOWN));
    events.insert(events.end(), downs, key(SDLK_UP));
    events.push_back(touch_row(0));
    events.push_back(touch_row(1));
    events.push_back(key(SDLK_ESCAPE));
    script_events(events);
    options_screen(screen);
    for (int i = 0; i < OPTION_COUNT; i++)
        EXPECT_EQ(play_options.value[i], i == order[0]) << option_table[i].name;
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

// Touch alone reaches every option: a touch on the up or down key, or
// anywhere in the band it stands in, above the rows or between them and
// Back, turns the window a page that way; the focus on a row keeps its
// place on the screen.
TEST_F(OptionRows, TouchesOnThePageKeysAndTheirBandsTurnTheWindowAPage)
{
    ASSERT_EQ(OPTION_COUNT, 28) << "the pages below are those of 28 options";
    const int key_x = OPTION_PAGE_KEY_LEFT + OPTION_PAGE_KEY_SIZE / 2;
    const SDL_Event down = touch(key_x, OPTION_DOWN_TOP + OPTION_PAGE_KEY_SIZE / 2),
                    up = touch(key_x, OPTION_UP_TOP + OPTION_PAGE_KEY_SIZE / 2);
    const SDL_Event later = touch(160, 196), earlier = touch(160, 20);
    const SDL_Event back = touch(160, 223);
    // The pages: PLAY, undo .. player side | records .. replay list |
    // AIDS, show moves .. status line | coordinates, move list, review,
    // SCREEN AND SOUND, sound, scale | fullscreen, pointer, animation speed,
    // volume, BUTTONS, touch play | the last six, from animation speed.
    struct {
        const char *what;
        std::vector<SDL_Event> events;
        std::vector<int> changed;
    } cases[] = {
        {"the down key: a page on", {down, touch_row(0)}, {OPTION_RECORDS}},
        {"two pages on, the aids under their heading",
         {down, later, touch_row(0), touch_row(1), touch_row(2), touch_row(3), touch_row(4),
          touch_row(5)},
         {OPTION_SHOW_MOVES, OPTION_LASER_GUIDE, OPTION_SHOW_LEGAL, OPTION_HINTS,
          OPTION_STATUS_LINE}},
        {"three pages on", {down, down, down, touch_row(0), touch_row(3), touch_row(5)},
         {OPTION_COORDINATES, OPTION_SCALE}},
        {"four pages on", {later, down, later, down, touch_row(0), touch_row(5)},
         {OPTION_FULLSCREEN, OPTION_TOUCH_PLAY}},
        {"the last page", {down, down, down, down, down, touch_row(0), touch_row(5)},
         {OPTION_ANIMATION_SPEED, OPTION_TITLE_SIDE}},
        {"no page beyond the last", {down, down, down, down, down, down, later, touch_row(5)},
         {OPTION_TITLE_SIDE}},
        {"the up key: back a page", {down, down, up, touch_row(1)}, {OPTION_BOARD_EDITOR}},
        {"and the band above", {later, later, earlier, touch_row(1)}, {OPTION_BOARD_EDITOR}},
        // the last page is the last six rows, so a page back from it is
        // six rows back from there
        {"back from the last page", {later, later, later, later, later, up, touch_row(0)},
         {OPTION_REVIEW}},
        {"no page before the first", {up, earlier, touch_row(0), touch_row(1)}, {OPTION_UNDO}},
        {"the focus keeps its place", {key(SDLK_DOWN), down, key(SDLK_RETURN)}, {OPTION_PUZZLES}},
        {"a focus where a heading comes goes to the row under it",
         {down, key(SDLK_UP), down, key(SDLK_RETURN)}, {OPTION_SHOW_MOVES}},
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
        // the page keys' corners
        {288, 6, 6, OPTION_HIT_EARLIER},  {313, 31, 6, OPTION_HIT_EARLIER},
        {288, 184, 0, OPTION_HIT_LATER},  {313, 209, 6, OPTION_HIT_LATER},
        {313, 209, 10, OPTION_HIT_NOTHING},
    };
    for (const auto &c : cases)
        EXPECT_EQ(options_view_hit(c.x, c.y, 16, c.first), c.want)
            << "(" << c.x << ", " << c.y << ") from " << c.first;
    const int pages[][3] = {{0, 1, 6}, {6, 1, 10}, {10, 1, 10}, {10, -1, 4}, {4, -1, 0}};
    for (const auto &p : pages)
        EXPECT_EQ(options_view_page(p[0], 16, p[1]), p[2]) << p[0] << " by " << p[1];
    EXPECT_EQ(options_view_page(0, 4, 1), 0) << "a list that fits has one page";
}

// Pixels of a kept flip: 16-bit, read back as 8-bit channels.
struct shown_frame {
    std::vector<uint16_t> pixels;
    SDL_Color at(int x, int y) const
    {
        uint16_t p = pixels[(size_t)y * 320 + (size_t)x];
        return SDL_Color{(Uint8)((p >> 11) << 3), (Uint8)(((p >> 5) & 63) << 2),
                         (Uint8)((p & 31) << 3), 0};
    }
    // How many pixels of the box (bounds included) pass the test.
    template <typename F> int count(int l, int t, int r, int b, F test) const
    {
        int n = 0;
        for (int y = t; y <= b; y++)
            for (int x = l; x <= r; x++)
                n += test(at(x, y));
        return n;
    }
};

// The heading's gold and the page keys' white wedge, as 16 bits show them.
bool heading_gold(SDL_Color c) { return c.r == 248 && c.g == 196 && c.b == 24; }
bool wedge_white(SDL_Color c) { return c.r >= 240 && c.g >= 240 && c.b >= 240; }

// The screen as it stands after `touches` on the down key: each of the six
// places holds a heading (gold words as wide as its group's name, no
// plate, no value) or an option's row (its plate and value, no heading's
// gold) as the list has it; the up key shows from the second page on, the
// down key up to the page before the last.
TEST_F(OptionRows, HeadingsStandWhereTheListHasThemAndTheKeysWhereRowsAreHidden)
{
    if (!TTF_WasInit())
        TTF_Init();
    TTF_Font *font = TTF_OpenFont("data/fonts/FreeSansBold.ttf", 12);
    ASSERT_NE(font, nullptr);
    int entries[OPTION_ENTRIES];
    option_entries(entries);
    const SDL_Event down = touch(OPTION_PAGE_KEY_LEFT + 13, OPTION_DOWN_TOP + 13);
    int first = 0, pages = 0, headings_seen = 0;
    for (int touches = 0;; touches++) {
        std::vector<SDL_Event> events(touches, down);
        events.push_back(key(SDLK_ESCAPE));
        count_flips(touches + 1);  // the frame after the last touch
        script_events(events);
        options_screen(screen);
        shown_frame f{kept_flip_pixels()};
        ASSERT_EQ(f.pixels.size(), 320u * 240u);
        for (int shown = 0; shown < OPTIONS_VIEW_ROWS; shown++) {
            int e = first + shown, top = OPTION_ROW_TOP + shown * OPTION_ROW_STEP;
            int gold = f.count(OPTION_ROW_LEFT, top, OPTION_ROW_RIGHT, top + OPTION_ROW_HEIGHT - 1,
                               heading_gold);
            // The value's pill, grey or green, on a row; the dark backdrop on a heading.
            SDL_Color pill = f.at(263, top + 6);
            bool plate = pill.r + pill.g + pill.b > 150;
            if (entries[e] >= 0) {
                EXPECT_EQ(gold, 0) << "page " << pages << ", place " << shown;
                EXPECT_TRUE(plate) << "page " << pages << ", place " << shown << ": no value";
                continue;
            }
            headings_seen++;
            const char *words = option_group_heading(-1 - entries[e]);
            EXPECT_GT(gold, 20) << words << ": no heading on page " << pages;
            EXPECT_FALSE(plate) << words << ": a row's value where the heading is";
            int w = 0, h = 0, right = 0;
            TTF_SizeText(font, words, &w, &h);
            for (int x = OPTION_ROW_LEFT; x <= OPTION_ROW_RIGHT; x++)
                if (f.count(x, top, x, top + OPTION_ROW_HEIGHT - 1, heading_gold) > 0)
                    right = x;
            EXPECT_NEAR(right - (OPTION_ROW_LEFT + 4), w, 3) << words << ": other words there";
        }
        auto wedge = [&](int key_top) {
            return f.count(OPTION_PAGE_KEY_LEFT, key_top, OPTION_PAGE_KEY_LEFT + 25,
                           key_top + 25, wedge_white);
        };
        bool later = first + OPTIONS_VIEW_ROWS < OPTION_ENTRIES;
        EXPECT_EQ(wedge(OPTION_UP_TOP) > 30, first > 0) << "the up key on page " << pages;
        EXPECT_EQ(wedge(OPTION_DOWN_TOP) > 30, later) << "the down key on page " << pages;
        pages++;
        if (!later)
            break;
        first = options_view_page(first, OPTION_ENTRIES, 1);
    }
    EXPECT_EQ(pages, 6);
    EXPECT_GE(headings_seen, GROUP_COUNT);
    TTF_CloseFont(font);
}

}  // namespace
