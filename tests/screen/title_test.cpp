// The title and layout-choice screens: their touch regions, edges included,
// the keys and buttons that leave them, and a layout that cannot be loaded.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/placing.h"
#include "core/state.h"
#include "fixture.h"
#include "screen/globals.h"
#include "screen/title.h"

namespace {

// Colours of the two fixture pictures, as the probe pixel reads them.
Uint16 title_shown() { return rgb16(248, 0, 0); }
Uint16 layouts_shown() { return rgb16(0, 0, 248); }

// A scratch folder with both pictures and the three layouts.
struct title_data : scratch_data {
    explicit title_data(bool with_deep = true)
    {
        image("data/title_screen.png", 320, 240, 248, 0, 0);
        image("data/map_screen.png", 320, 240, 0, 0, 248);
        layout("classic_layout.txt");
        layout("hyperspace_layout.txt");
        if (with_deep)
            layout("deepspace_layout.txt");
    }
};

class Title : public ::testing::Test {
protected:
    piece_record pieces[NUM_PIECES];
    int32_t layout = -7, turn = -7, phase = -7, one_player = 0;
    void SetUp() override
    {
        reset_flips();
        layout = turn = phase = -7;
        clear_pieces(pieces);
    }
    void TearDown() override { reset_flips(); }
    // Runs the screens over the scripted events; checks that every event
    // was taken and none is left over.
    int run(const std::vector<SDL_Event> &events)
    {
        feed(events);
        int result = title_screen(video(), pieces, &layout, &turn, &phase, &one_player);
        EXPECT_TRUE(flips.script.empty()) << "events left unread";
        EXPECT_EQ(0, queued_events()) << "events left in the queue";
        return result;
    }
    bool nothing_loaded() const { return layout == -7 && turn == -7 && phase == -7 && pieces[0].kind == 0; }
};

// Title touches: where, and whether they lead to the layout choice with one
// player or two, or change nothing.
enum outcome { STAYS, TWO_PLAYERS, ONE_PLAYER };
const struct {
    int x, y;
    outcome expected;
} title_touches[] = {
    {90, 183, TWO_PLAYERS},  {221, 212, TWO_PLAYERS}, {221, 183, TWO_PLAYERS},
    {90, 212, TWO_PLAYERS},  {89, 183, STAYS},        {90, 182, STAYS},
    {222, 200, STAYS},       {150, 213, STAYS},       {83, 133, ONE_PLAYER},
    {232, 163, ONE_PLAYER},  {82, 140, STAYS},        {233, 140, STAYS},
    {150, 132, STAYS},       {150, 164, STAYS},       {150, 170, STAYS},
    {100, 200, TWO_PLAYERS},  // also inside the hyperspace region, which is not live here
    {150, 120, STAYS},        // inside the classic region only
    {0, 0, STAYS},           {319, 239, STAYS},
};

TEST_F(Title, TitleTouchesChooseThePlayersOnlyInsideTheirRegions)
{
    title_data data;
    for (const auto &t : title_touches) {
        SetUp();
        one_player = 0;
        int result = run({touch(t.x, t.y), quit_event()});
        EXPECT_EQ(0, result) << t.x << "," << t.y;
        EXPECT_TRUE(nothing_loaded()) << t.x << "," << t.y;
        EXPECT_EQ(t.expected == ONE_PLAYER ? 1 : 0, one_player) << t.x << "," << t.y;
        // Shown: the title on entry, then after the touch and after the quit.
        Uint16 after = t.expected == STAYS ? title_shown() : layouts_shown();
        EXPECT_EQ((std::vector<Uint16>{title_shown(), after, after}), flips.shown)
            << t.x << "," << t.y;
    }
}

TEST_F(Title, TheTwoPlayerRegionLeavesTheOnePlayerFlagAsItWas)
{
    title_data data;
    one_player = 1;
    run({touch(150, 200), quit_event()});
    EXPECT_EQ(1, one_player);
}

// Layout-choice touches and the layout each loads (-1: none).
const struct {
    int x, y;
    int32_t expected;
} layout_touches[] = {
    {108, 114, CLASSIC}, {194, 140, CLASSIC}, {150, 127, CLASSIC}, {107, 114, -1},
    {108, 113, -1},      {195, 140, -1},      {194, 141, -1},      {83, 193, HYPER},
    {230, 223, HYPER},   {82, 200, -1},       {231, 200, -1},      {150, 192, -1},
    {150, 224, -1},      {87, 155, DEEP},     {223, 183, DEEP},    {86, 160, -1},
    {224, 160, -1},      {150, 154, -1},      {150, 184, -1},
};

TEST_F(Title, LayoutTouchesLoadTheirLayoutOnlyInsideTheirRegions)
{
    title_data data;
    for (const auto &t : layout_touches) {
        SetUp();
        std::vector<SDL_Event> events = {touch(150, 200), touch(t.x, t.y)};
        if (t.expected == -1)
            events.push_back(quit_event());
        int result = run(events);
        EXPECT_EQ(t.expected == -1 ? 0 : 1, result) << t.x << "," << t.y;
        if (t.expected == -1) {
            EXPECT_TRUE(nothing_loaded()) << t.x << "," << t.y;
        } else {
            EXPECT_EQ(t.expected, layout) << t.x << "," << t.y;
            EXPECT_EQ(SPHYNX, pieces[0].kind) << t.x << "," << t.y;
            EXPECT_EQ(MOVE, phase);
        }
        // The layout choice stays shown, once more after the load.
        EXPECT_EQ(size_t(events.size() + 1), flips.shown.size());
        EXPECT_EQ(layouts_shown(), flips.shown.back());
    }
}

TEST_F(Title, OnePlayerThenQuitOnTheLayoutChoiceReturnsZeroWithOnePlayerSet)
{
    title_data data;
    EXPECT_EQ(0, run({touch(150, 150), quit_event()}));
    EXPECT_EQ(1, one_player);
    EXPECT_TRUE(nothing_loaded());
}

TEST_F(Title, OnePlayerThenALayoutLoadsItWithOnePlayerSet)
{
    title_data data;
    EXPECT_EQ(1, run({touch(150, 150), touch(150, 170)}));
    EXPECT_EQ(1, one_player);
    EXPECT_EQ(DEEP, layout);
}

TEST_F(Title, RightButtonPressesAreIgnoredOnBothScreens)
{
    title_data data;
    EXPECT_EQ(0, run({touch(150, 200, SDL_BUTTON_RIGHT), touch(150, 150, SDL_BUTTON_MIDDLE),
                      touch(150, 200), touch(150, 127, SDL_BUTTON_RIGHT), quit_event()}));
    EXPECT_EQ(0, one_player);
    EXPECT_TRUE(nothing_loaded());
    EXPECT_EQ((std::vector<Uint16>{title_shown(), title_shown(), title_shown(), layouts_shown(),
                                   layouts_shown(), layouts_shown()}),
              flips.shown);
}

TEST_F(Title, CtrlCReturnsZeroAtOnceWithoutDrawing)
{
    title_data data;
    for (SDLMod ctrl : {KMOD_LCTRL, KMOD_RCTRL, SDLMod(KMOD_LCTRL | KMOD_SHIFT)}) {
        SetUp();
        EXPECT_EQ(0, run({key(SDLK_c, ctrl)}));
        EXPECT_EQ(1, flips.count);  // the title on entry, nothing after
        SetUp();
        EXPECT_EQ(0, run({touch(150, 200), key(SDLK_c, ctrl)}));
        EXPECT_EQ(2, flips.count);
        EXPECT_TRUE(nothing_loaded());
    }
}

TEST_F(Title, OtherKeysAndCWithoutCtrlAreIgnoredButRedrawn)
{
    title_data data;
    EXPECT_EQ(0, run({key(SDLK_c), key(SDLK_c, KMOD_LSHIFT), key(SDLK_RETURN, KMOD_LCTRL),
                      key(SDLK_q, KMOD_LCTRL), joy_button(5), quit_event()}));
    EXPECT_EQ(7, flips.count);
    EXPECT_EQ(title_shown(), flips.shown.back());
}

TEST_F(Title, JoystickButtonSixEndsTheProgramWithStatusZero)
{
    title_data data;
    // Runs the screens over the events; a return would exit with 3.
    auto run_to_exit = [this](std::vector<SDL_Event> events) {
        feed(events);
        title_screen(video(), pieces, &layout, &turn, &phase, &one_player);
        exit(3);
    };
    EXPECT_EXIT(run_to_exit({joy_button(6)}), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT((run_to_exit({touch(150, 200), joy_button(6)})), ::testing::ExitedWithCode(0),
                "");
}

TEST_F(Title, ALayoutThatCannotBeLoadedIsNamedInABoxAndTheLayoutChoiceComesBack)
{
    title_data data(false);
    data.image("data/popup_box.png", 300, 200, 0, 248, 0);
    flips.probe_x = 20;
    flips.probe_y = 30;
    testing::internal::CaptureStderr();
    int result = run({touch(150, 200), touch(150, 170), touch(245, 190), touch(150, 127)});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, result);
    EXPECT_EQ(CLASSIC, layout);
    EXPECT_NE(std::string::npos, err.find("data/boards/deepspace_layout.txt")) << err;
    Uint16 box = rgb16(0, 248, 0);
    EXPECT_EQ((std::vector<Uint16>{title_shown(), layouts_shown(), box, box, layouts_shown(),
                                   layouts_shown()}),
              flips.shown);
    flips.probe_x = flips.probe_y = 0;
}

TEST_F(Title, TheBoxSaysWhyALayoutCannotBeLoadedAndAFileWithProblemsIsReported)
{
    title_data data;
    FILE *f = fopen("data/boards/short.txt", "w");
    fputs("CLASSIC\nBLUE\nMOVE\nS R D 0 0\n", f);
    fclose(f);
    ASSERT_EQ(0, system("mkdir -p data/boards/folder.txt"));
    // A record with a lower-case letter loads, and the checker names it.
    ASSERT_EQ(0, system("sed '4s/^S/s/' data/boards/classic_layout.txt > data/boards/odd.txt"));
    const struct {
        const char *path, *why;
    } cases[] = {
        {"data/boards/none.txt", "is missing"},
        {"data/boards/folder.txt", "is a folder"},
        {"data/boards/short.txt", "is incomplete"},
    };
    for (const auto &c : cases) {
        std::string err = stderr_of([&] {
            const char *why = load_chosen_layout(c.path, pieces, &layout, &turn, &phase);
            EXPECT_STREQ(why, c.why) << c.path;
        });
        EXPECT_TRUE(nothing_loaded()) << c.path;
        EXPECT_NE(std::string::npos, err.find(c.path)) << err;
    }
    std::string clean = stderr_of([&] {
        EXPECT_EQ(nullptr, load_chosen_layout("data/boards/classic_layout.txt", pieces, &layout,
                                              &turn, &phase));
    });
    EXPECT_EQ("", clean);
    std::string odd = stderr_of([&] {
        EXPECT_EQ(nullptr,
                  load_chosen_layout("data/boards/odd.txt", pieces, &layout, &turn, &phase));
    });
    EXPECT_EQ(0u, odd.find("data/boards/odd.txt:4: 's'")) << odd;
}

TEST_F(Title, ABoardWithAProblemIsNamedInABoxToPlayAnywayOrGoBack)
{
    title_data data;
    // Two pieces on one square: the game would see only the first.
    ASSERT_EQ(0, system("sed -i '5s/A R D 4 0/A R D 5 0/' data/boards/classic_layout.txt"));
    const SDL_Event back = touch(40, 185), play_anyway = touch(200, 185);
    // Going back leaves the table as it was and the layout choice up; the
    // next touch on a good board plays it without a question.
    std::string err = stderr_of([&] {
        EXPECT_EQ(1, run({touch(150, 200), touch(150, 127), back, touch(150, 210)}));
    });
    EXPECT_EQ(HYPER, layout);
    EXPECT_NE(std::string::npos, err.find("classic_layout.txt:6: a second piece on (5, 0)")) << err;
    // Playing anyway plays the board as the reader leaves it.
    layout = turn = phase = -7;
    memset(pieces, 0, sizeof pieces);
    stderr_of([&] { EXPECT_EQ(1, run({touch(150, 200), touch(150, 127), play_anyway})); });
    EXPECT_EQ(CLASSIC, layout);
    EXPECT_EQ(5, pieces[1].x);
    EXPECT_EQ(0, pieces[1].y);
    // A board with no problem is played at once.
    ASSERT_EQ(0, system("sed -i '5s/A R D 5 0/A R D 4 0/' data/boards/classic_layout.txt"));
    layout = -7;
    EXPECT_EQ(1, run({touch(150, 200), touch(150, 127)}));
    EXPECT_EQ(CLASSIC, layout);
}

TEST_F(Title, MissingPicturesAreReportedAndTheRegionsStillWork)
{
    scratch_data data;
    data.layout("hyperspace_layout.txt");
    testing::internal::CaptureStderr();
    int result = run({touch(150, 200), touch(150, 200)});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, result);
    EXPECT_EQ(HYPER, layout);
    EXPECT_EQ("Couldn't load image file 'data/title_screen.png'.\n"
              "Couldn't load image file 'data/map_screen.png'.\n",
              err);
}

}  // namespace

namespace {

// What the stand-in button actions saw.
int presses = 0;
int press_result = 0;
int count_press(SDL_Surface *) { return presses++, press_result; }

// The title's own buttons with a stand-in action on each, taken off again.
struct TitleButtons : Title {
    void SetUp() override
    {
        Title::SetUp();
        presses = press_result = 0;
        for (title_button &b : title_buttons)
            b.press = count_press;
    }
    void TearDown() override
    {
        for (title_button &b : title_buttons)
            b.press = NULL, b.image = NULL;
        Title::TearDown();
    }
};

TEST_F(TitleButtons, ATouchOrTheKeyPressesAButtonAndTheTitleStaysUnlessAGameIsReady)
{
    title_data data;
    for (const title_button &b : title_buttons) {
        presses = 0;
        EXPECT_EQ(0, run({touch(b.left, b.top), touch(b.right, b.bottom), key(b.key),
                          touch(b.left - 1, b.top), quit_event()}));
        EXPECT_EQ(3, presses) << b.left << "," << b.top;
        EXPECT_TRUE(nothing_loaded());
        reset_flips();
    }
    // A button that has loaded a game ends the title screens with 1.
    press_result = 1;
    EXPECT_EQ(1, run({touch(title_buttons[TITLE_CONTINUE].left, title_buttons[TITLE_CONTINUE].top)}));
    // On the layout choice the keys and the regions are the layouts' own.
    press_result = 0;
    presses = 0;
    EXPECT_EQ(0, run({touch(150, 200), key(SDLK_o), key(SDLK_RETURN), touch(10, 220), quit_event()}));
    EXPECT_EQ(0, presses);
}

TEST_F(TitleButtons, AButtonWithoutAnActionIsPartOfThePictureOnly)
{
    title_data data;
    title_buttons[TITLE_HELP].press = NULL;
    const title_button &help = title_buttons[TITLE_HELP];
    EXPECT_EQ(0, run({touch(help.left, help.top), key(help.key), quit_event()}));
    EXPECT_EQ(0, presses);
}

TEST_F(Title, AOnePlayerWhoTakesRedSeesTheRedCornerOverTheTitle)
{
    // The title picture says the one player plays blue; the corner drawn
    // for red goes over it at (40, 130), 240x52, only for a player on red.
    title_data data;
    data.image("data/title_red_side.png", 240, 52, 0, 252, 0);
    Uint16 *px = (Uint16 *)video()->pixels;
    int pitch = video()->pitch / 2;
    for (int red : {0, 1}) {
        menu_setup.one_player_red = red;
        feed({quit_event()});
        title_screen(video(), pieces, &layout, &turn, &phase, &one_player);
        Uint16 corner = red ? rgb16(0, 252, 0) : title_shown();
        EXPECT_EQ(px[130 * pitch + 40], corner) << red;
        EXPECT_EQ(px[181 * pitch + 279], corner) << red;
        EXPECT_EQ(px[182 * pitch + 279], title_shown()) << "the corner reaches too far down";
        EXPECT_EQ(px[129 * pitch + 40], title_shown()) << "the corner reaches too far up";
    }
    menu_setup.one_player_red = 0;
}

TEST_F(TitleButtons, AWorkingButtonsImageIsShownOverTheTitle)
{
    title_data data;
    SDL_Surface *green = SDL_CreateRGBSurface(0, 20, 10, 16, 0xf800, 0x07e0, 0x001f, 0);
    SDL_FillRect(green, NULL, SDL_MapRGB(green->format, 0, 252, 0));
    title_button &cont = title_buttons[TITLE_CONTINUE];
    cont.image = green;
    feed({quit_event()});
    title_screen(video(), pieces, &layout, &turn, &phase, &one_player);
    Uint16 *px = (Uint16 *)video()->pixels;
    int pitch = video()->pitch / 2;
    EXPECT_EQ(px[cont.top * pitch + cont.left], rgb16(0, 252, 0));
    EXPECT_EQ(px[(cont.top + 10) * pitch + cont.left], title_shown());
    cont.press = NULL;
    feed({quit_event()});
    title_screen(video(), pieces, &layout, &turn, &phase, &one_player);
    EXPECT_EQ(px[cont.top * pitch + cont.left], title_shown());
    SDL_FreeSurface(green);
}

}  // namespace
