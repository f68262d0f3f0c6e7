// The message box: where its parts go, its touch regions in every button
// mode, the ways out of it, and a missing box picture or font.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/popup.h"

namespace {

// Differs from both the box colour and white, so an untouched pixel can be told from a drawn one.
const Uint16 UNDER = 0x0841;  // what the screen shows before the box

Uint16 box_colour() { return rgb16(0, 0, 128); }
Uint16 white() { return rgb16(255, 255, 255); }

// The size "Okay" and "Cancel" render at in the box's font.
struct word_size {
    int w, h;
};
// The font path is relative, so it is looked up in whatever folder is current when this is called.
word_size measured(const char *word)
{
    TTF_Font *f = TTF_OpenFont("data/fonts/FreeSansBold.ttf", 25);
    word_size size = {0, 0};
    TTF_SizeText(f, word, &size.w, &size.h);
    TTF_CloseFont(f);
    return size;
}

class Popup : public ::testing::Test {
protected:
    word_size okay, cancel;
    void SetUp() override
    {
        // Measured before the test body runs, so the sizes are known even to the test that then
        // takes the font away.
        okay = measured("Okay");
        cancel = measured("Cancel");
        ASSERT_GT(okay.w, 0);
        fresh();
    }
    // A clean screen and flip log for the next case.
    void fresh()
    {
        reset_flips();
        SDL_FillRect(video(), NULL, UNDER);
    }
    void TearDown() override { reset_flips(); }
    // The last event must be the one that closes the box, since popup returns only then. If it
    // closes too early, the leftover events fail the checks below.
    int run(int mode, const std::vector<SDL_Event> &events, const char *first = "RED WINS!",
            const char *second = " ")
    {
        feed(events);
        int result = popup(video(), first, second, mode);
        EXPECT_TRUE(flips.script.empty()) << "events left unread";
        EXPECT_EQ(0, queued_events()) << "events left in the queue";
        return result;
    }
    // White pixels inside a rectangle of the screen.
    int white_in(int x, int y, int w, int h)
    {
        int n = 0;
        // Rows and columns stop before y + h and x + w, unlike the touch regions, which include
        // their far edges.
        for (int j = y; j < y + h; j++)
            for (int i = x; i < x + w; i++)
                n += pixel16(video(), i, j) == white();
        return n;
    }
};

// A scratch folder with a 300x200 box picture (and the font).
struct box_data : scratch_data {
    // On the 320x240 screen a 300x200 box leaves margins of 10 and 20, so it covers (10, 20) to
    // (309, 219).
    box_data() { image("data/popup_box.png", 300, 200, 0, 0, 128); }
};

TEST_F(Popup, TheBoxIsCentredAndDrawnOverWhatWasThere)
{
    box_data data;
    // The probe is the box's top-left pixel. Its colour is expected twice in flips.shown: for the
    // drawing on entry and the one after the touch.
    flips.probe_x = 10;
    flips.probe_y = 20;
    EXPECT_EQ(1, run(3, {touch(237, 180)}));
    EXPECT_EQ((std::vector<Uint16>{box_colour(), box_colour()}), flips.shown);
    EXPECT_EQ(box_colour(), pixel16(video(), 309, 219));
    // These four pixels lie one step outside the left, top, right and bottom edges, so a box
    // shifted or stretched by a pixel fails.
    EXPECT_EQ(UNDER, pixel16(video(), 9, 20));
    EXPECT_EQ(UNDER, pixel16(video(), 10, 19));
    EXPECT_EQ(UNDER, pixel16(video(), 310, 219));
    EXPECT_EQ(UNDER, pixel16(video(), 309, 220));
}

// A touch in a mode, and what it does: close with 1, close with 0, or leave
// the box up (then a touch on Okay closes it).
enum outcome { OKAY, CANCEL, STAYS };
struct touch_case {
    int mode, x, y;
    outcome expected;
};

TEST_F(Popup, TouchesCloseTheBoxOnlyOnTheirRegionsEdgesIncluded)
{
    box_data data;
    // Top-left corners of the Okay and Cancel regions. Their far edges come from the measured
    // words and still count as hits: ox + okay.w closes the box, one pixel further does not.
    const int ox = 237, oy = 180, cx = 140, cy = 180;
    const touch_case cases[] = {
        {3, ox, oy, OKAY},
        {3, ox + okay.w, oy + okay.h, OKAY},
        {3, ox + okay.w, oy, OKAY},
        {3, ox + okay.w + 1, oy, STAYS},
        {3, ox, oy + okay.h + 1, STAYS},
        {3, ox - 1, oy + 5, STAYS},
        {3, ox + 5, oy - 1, STAYS},
        {3, cx, cy, CANCEL},
        {3, cx + cancel.w, cy + cancel.h, CANCEL},
        {3, cx - 1, cy, STAYS},
        {3, cx + cancel.w + 1, cy, STAYS},
        {3, cx, cy + cancel.h + 1, STAYS},
        {3, 5, 5, STAYS},
        {1, cx + 3, cy + 3, CANCEL},  // Cancel is not drawn, but its region is live
        {1, ox, oy, OKAY},
        {1, 160, 100, STAYS},
        {2, ox + 3, oy + 3, OKAY},  // Okay is not drawn, but its region is live
        {2, cx, cy, CANCEL},
        {4, ox, oy, OKAY},
        {4, 5, 5, CANCEL},  // mode 4: anywhere else closes with 0
        {4, cx, cy, CANCEL},
        {0, cx, cy, CANCEL},
        {0, ox, oy, OKAY},
        {0, 5, 5, STAYS},
        {7, 5, 5, STAYS},
        {7, cx, cy, CANCEL},
    };
    for (const auto &c : cases) {
        fresh();
        std::vector<SDL_Event> events = {touch(c.x, c.y)};
        // Without a second touch popup would go on waiting for an event. Okay is live in every
        // mode, so it can end any of these cases.
        if (c.expected == STAYS)
            events.push_back(touch(ox, oy));
        int result = run(c.mode, events);
        // OKAY and STAYS both end with 1; the flip count below separates them, with 2 flips for
        // one event and 3 for two.
        EXPECT_EQ(c.expected == CANCEL ? 0 : 1, result)
            << "mode " << c.mode << " at " << c.x << "," << c.y;
        // Drawn on entry and again after every event.
        EXPECT_EQ(int(events.size()) + 1, flips.count)
            << "mode " << c.mode << " at " << c.x << "," << c.y;
    }
}

TEST_F(Popup, EachModeDrawsItsOwnButtonWords)
{
    box_data data;
    const struct {
        int mode;
        bool okay_drawn, cancel_drawn;
    } cases[] = {{1, true, false}, {2, false, true}, {3, true, true},
                 {4, false, false}, {0, false, false}, {5, false, false}};
    for (const auto &c : cases) {
        fresh();
        // Okay's region closes the box even in modes that don't draw the word, so one touch serves
        // all the cases.
        run(c.mode, {touch(237, 180)});
        EXPECT_EQ(c.okay_drawn, white_in(237, 180, okay.w, okay.h) > 0) << c.mode;
        EXPECT_EQ(c.cancel_drawn, white_in(140, 180, cancel.w, cancel.h) > 0) << c.mode;
        // Both lines are drawn in every mode: the message centred at cy + 40.
        word_size line = measured("RED WINS!");
        // The box is centred on x = 160 and its top is at 20, which puts the first line at y = 60.
        int left = 160 - line.w / 2;
        EXPECT_GT(white_in(left, 60, line.w, line.h), 0) << c.mode;
        // Equal counts mean that no white lies beside the line's own rectangle, so a line drawn
        // off centre fails.
        EXPECT_EQ(white_in(10, 60, 300, line.h), white_in(left, 60, line.w, line.h)) << c.mode;
    }
}

// The top-most, then left-most fully white pixel of a 32-bit surface, or
// of the screen when `s` is the video surface.
std::pair<int, int> first_white(SDL_Surface *s)
{
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++) {
            Uint8 r, g, b, a;
            if (s->format->BytesPerPixel == 2) {
                if (pixel16(s, x, y) == white())
                    return {x, y};
                continue;
            }
            // Blended text has soft edges. Asking for full alpha skips them, as they would not
            // come out pure white on the screen either.
            SDL_GetRGBA(get_pixel32(s, x, y), s->format, &r, &g, &b, &a);
            if (r == 255 && g == 255 && b == 255 && a == 255)
                return {x, y};
        }
    return {-1, -1};
}

TEST_F(Popup, EachLineIsCentredOnTheBoxAtItsOwnRow)
{
    box_data data;
    TTF_Font *f = TTF_OpenFont("data/fonts/FreeSansBold.ttf", 25);
    SDL_Color w = {255, 255, 255, 0};
    // The same words rendered apart from the box tell where the first white pixel lies inside the
    // text, which is then added to the expected corner.
    SDL_Surface *text = TTF_RenderText_Blended(f, "Play again?", w);
    std::pair<int, int> in_text = first_white(text);
    // With the other line empty and mode 4 drawing no button words, this text is the only white on
    // the screen. The tops work out at 60 and 85.
    const struct {
        const char *first, *second;
        int top;
    } cases[] = {{"Play again?", "", 20 + 40}, {"", "Play again?", 20 + 65}};
    for (const auto &c : cases) {
        fresh();
        run(4, {touch(140, 180)}, c.first, c.second);
        std::pair<int, int> on_screen = first_white(video());
        EXPECT_EQ(c.top + in_text.second, on_screen.second) << c.top;
        // The first white pixel found is the left-most of the top-most row.
        EXPECT_EQ(10 + 150 - text->w / 2 + in_text.first, on_screen.first) << c.top;
    }
    SDL_FreeSurface(text);
    TTF_CloseFont(f);
}

TEST_F(Popup, OtherButtonsKeysAndJoystickEventsLeaveTheBoxUp)
{
    box_data data;
    SDL_Event axis{};
    axis.type = SDL_JOYAXISMOTION;
    axis.jaxis.value = 30000;
    // Seven events that must be ignored, then a touch on Cancel. The right click lies on Okay, so
    // acting on it would give 1 instead of 0. Plain C and Ctrl+X each hold only half of Ctrl+C.
    EXPECT_EQ(0, run(3, {touch(237, 180, SDL_BUTTON_RIGHT), touch(140, 180, SDL_BUTTON_MIDDLE),
                         joy_button(6), axis, key(SDLK_c), key(SDLK_RETURN), key(SDLK_x, KMOD_LCTRL),
                         touch(140, 180)}));
    // One drawing on entry and one for each of the eight events, the ignored ones included.
    EXPECT_EQ(9, flips.count);
}

TEST_F(Popup, TwoCallsInARowEachWorkFromScratch)
{
    box_data data;
    EXPECT_EQ(1, run(1, {touch(237, 180)}, "BLUE WINS!"));
    fresh();
    // A different mode and the other button, so a result or mode kept from the first call would
    // show. The two flips are counted from fresh() on.
    EXPECT_EQ(0, run(3, {touch(140, 180)}, "Play again?"));
    EXPECT_EQ(2, flips.count);
}

TEST_F(Popup, QuitAndCtrlCEndTheProgramWithStatusZeroThroughTheExitHandlers)
{
    box_data data;
    // Runs in the child process of EXPECT_EXIT. The handler's line on stderr shows that the
    // program left through exit(), as _exit or abort would skip it. If popup returns instead,
    // exit(3) gives the wrong status.
    auto run_to_exit = [](SDL_Event e) {
        atexit([] { fputs("exit handlers ran\n", stderr); });
        // Gives the way out a board surface to free.
        board = solid32(300, 240, 0, 0, 0);
        feed({e});
        popup(video(), "Play again?", " ", 3);
        exit(3);
    };
    EXPECT_EXIT(run_to_exit(quit_event()), ::testing::ExitedWithCode(0), "exit handlers ran");
    EXPECT_EXIT(run_to_exit(key(SDLK_c, KMOD_LCTRL)), ::testing::ExitedWithCode(0),
                "exit handlers ran");
    EXPECT_EXIT(run_to_exit(key(SDLK_c, KMOD_RCTRL)), ::testing::ExitedWithCode(0),
                "exit handlers ran");
}

TEST_F(Popup, QuitFromPopupFreesTheBoardAndExitsWithZero)
{
    EXPECT_EXIT(
        {
            board = solid32(300, 240, 0, 0, 0);
            quit_from_popup();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Popup, AMissingBoxPictureGivesAPlainBoxWithTheSameRegions)
{
    // This folder has the font but no box picture.
    scratch_data data;
    flips.probe_x = 10;
    flips.probe_y = 20;
    testing::internal::CaptureStderr();
    // The first touch misses both regions and the second hits Okay's far corner, which still
    // counts. With the entry that makes three drawings.
    int result = run(3, {touch(5, 5), touch(237 + okay.w, 180 + okay.h)});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, result);
    // The whole text is compared, so the message must come once and not again for each of the
    // three drawings.
    EXPECT_EQ("Couldn't load image file 'data/popup_box.png'.\n", err);
    ASSERT_EQ(3u, flips.shown.size());
    // The plain box's colour is not laid down here: it only has to differ from what was below and
    // be the same at the opposite corner.
    EXPECT_NE(UNDER, flips.shown[0]);
    EXPECT_EQ(flips.shown[0], pixel16(video(), 309, 219));
    EXPECT_EQ(UNDER, pixel16(video(), 9, 20));
    EXPECT_EQ(UNDER, pixel16(video(), 310, 220));
    EXPECT_GT(white_in(237, 180, okay.w, okay.h), 0);
    fresh();
    testing::internal::CaptureStderr();
    // A second call without the picture must work as well, this time closing through Cancel.
    EXPECT_EQ(0, run(3, {touch(140, 180)}));
    testing::internal::GetCapturedStderr();
}

TEST_F(Popup, AnEmptyLineIsLeftOutAndTheBoxStillWorks)
{
    box_data data;
    EXPECT_EQ(0, run(3, {touch(140 + cancel.w, 180)}, ""));
    // The second line is a lone space by default, so with the first one empty this strip across
    // the box holds no white.
    EXPECT_EQ(0, white_in(10, 60, 300, 26));
}

TEST_F(Popup, WithoutTheFontTheButtonRegionsKeepTheirWordsUsualSize)
{
    scratch_data data(false);
    // The sizes were measured in SetUp with the font present, so the regions must match them
    // although popup cannot measure the words now.
    const touch_case cases[] = {
        {3, 237, 180, OKAY},
        {3, 237 + okay.w, 180 + okay.h, OKAY},
        {3, 140 + cancel.w, 180 + cancel.h, CANCEL},
        {3, 237 + okay.w + 1, 180, STAYS},
    };
    for (const auto &c : cases) {
        fresh();
        std::vector<SDL_Event> events = {touch(c.x, c.y)};
        // The closing touch is on Cancel here, so STAYS ends with 0 and differs from OKAY by the
        // result alone.
        if (c.expected == STAYS)
            events.push_back(touch(140, 180));
        testing::internal::CaptureStderr();
        int result = run(c.mode, events);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.expected == OKAY ? 1 : 0, result) << c.x << "," << c.y;
        // Without a font neither the lines nor the button words can be drawn, so the whole screen
        // must be free of white.
        EXPECT_EQ(0, white_in(0, 0, 320, 240));
    }
}

}  // namespace
