// Menu keys on the title, the layout choice, the pop-up and the help screen:
// the ring moves with the arrows and the stick, Return and buttons 0-3 press
// the button it is on, Escape and button 6 go back; and the help screen's
// pages and ways out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/placing.h"
#include "core/state.h"
#include "fixture.h"
#include "screen/globals.h"
#include "screen/help.h"
#include "screen/menu_keys.h"
#include "screen/popup.h"
#include "screen/run_screen.h"
#include "screen/title.h"

namespace {

SDL_Event axis(int which, int value)
{
    SDL_Event e = {};
    e.type = e.jaxis.type = SDL_JOYAXISMOTION;
    e.jaxis.axis = (Uint8)which;
    e.jaxis.value = (Sint16)value;
    return e;
}

Uint16 ring_colour() { return rgb16(255, 224, 0); }

// A scratch folder with plain pictures and the three layouts.
struct menu_data : scratch_data {
    menu_data()
    {
        image("data/title_screen.png", 320, 240, 248, 0, 0);
        image("data/map_screen.png", 320, 240, 0, 0, 248);
        image("data/help_1.png", 320, 240, 0, 248, 0);
        image("data/help_2.png", 320, 240, 0, 0, 128);
        for (const char *name : {"classic_layout.txt", "hyperspace_layout.txt", "deepspace_layout.txt"})
            layout(name);
    }
};

class MenuKeys : public ::testing::Test {
protected:
    piece_record pieces[NUM_PIECES];
    int32_t layout = -7, turn = -7, phase = -7, one_player = 0;
    void SetUp() override
    {
        reset_flips();
        reset_screen_state();  // the stick at rest, whatever the last test left
        menu_setup.menu_keys_on = 1;
        clear_pieces(pieces);
    }
    void TearDown() override
    {
        reset_screen_state();
        title_buttons[TITLE_HELP].press = NULL;
        reset_flips();
    }
    int run_title(const std::vector<SDL_Event> &events)
    {
        feed(events);
        int result = title_screen(video(), pieces, &layout, &turn, &phase, &one_player);
        EXPECT_TRUE(flips.script.empty()) << "events left unread";
        return result;
    }
};

TEST_F(MenuKeys, ArrowsAndReturnChooseThePlayersAndTheLayout)
{
    menu_data data;
    // The ring starts on one player; Down is two players; on the layout
    // choice it starts on classic and Down Down is hyperspace (the order drawn).
    struct {
        std::vector<SDL_Event> events;
        int players;
        int32_t layout;
    } cases[] = {
        {{key(SDLK_RETURN), key(SDLK_RETURN)}, 1, CLASSIC},
        {{key(SDLK_DOWN), key(SDLK_RETURN), key(SDLK_DOWN), key(SDLK_RETURN)}, 0, DEEP},
        {{key(SDLK_UP), key(SDLK_UP), key(SDLK_RETURN), key(SDLK_DOWN), key(SDLK_DOWN),
          key(SDLK_RETURN)}, 1, HYPER},
        // Nothing lies right of one player or left of classic: the ring stays.
        {{key(SDLK_RIGHT), key(SDLK_DOWN), joy_button(3), key(SDLK_LEFT), key(SDLK_UP),
          key(SDLK_DOWN), key(SDLK_DOWN), joy_button(0)}, 0, HYPER},
    };
    for (const auto &c : cases) {
        SetUp();
        one_player = 0;
        layout = -7;
        EXPECT_EQ(run_title(c.events), 1);
        EXPECT_EQ(one_player, c.players);
        EXPECT_EQ(layout, c.layout);
    }
}

TEST_F(MenuKeys, TheRingIsDrawnRoundTheFocusedButtonOnly)
{
    menu_data data;
    // Probe left of the one-player button, where the ring runs.
    flips.probe_x = 83 - 3;
    flips.probe_y = 148;
    run_title({key(SDLK_DOWN), quit_event()});
    ASSERT_EQ(flips.shown.size(), 3u);
    EXPECT_EQ(flips.shown[0], ring_colour());
    EXPECT_EQ(flips.shown[1], rgb16(248, 0, 0)) << "the ring stayed on one player";
    menu_setup.menu_keys_on = 0;
    reset_flips();
    flips.probe_x = 83 - 3;
    flips.probe_y = 148;
    run_title({quit_event()});
    EXPECT_EQ(flips.shown[0], rgb16(248, 0, 0)) << "a ring without menu keys";
}

TEST_F(MenuKeys, EscapeGoesBackToTheTitleAndFromTheTitleLeaves)
{
    menu_data data;
    EXPECT_EQ(run_title({key(SDLK_RETURN), key(SDLK_ESCAPE), key(SDLK_ESCAPE)}), 0);
    EXPECT_EQ(layout, -7);
    EXPECT_EQ(one_player, 1);  // chosen before going back, as a touch would have
    SetUp();
    // Button 6 is Escape: back from the layout choice, then leave.
    EXPECT_EQ(run_title({key(SDLK_DOWN), key(SDLK_RETURN), joy_button(6), joy_button(6)}), 0);
    EXPECT_EQ(layout, -7);
}

// A title button whose screen hides Continue (the resume option turned
// off): the ring stays on that button rather than sliding onto the next.
int options_presses = 0;
int continue_never(SDL_Surface *) { return 0; }
int options_hiding_continue(SDL_Surface *)
{
    options_presses++;
    title_buttons[TITLE_CONTINUE].press = NULL;
    return 0;
}

TEST_F(MenuKeys, TheRingStaysOnAButtonWhoseScreenHidContinue)
{
    menu_data data;
    options_presses = 0;
    title_buttons[TITLE_CONTINUE].press = continue_never;
    title_buttons[TITLE_OPTIONS].press = options_hiding_continue;
    // Continue, one player, two players, options: Down three times.
    EXPECT_EQ(run_title({key(SDLK_DOWN), key(SDLK_DOWN), key(SDLK_DOWN), key(SDLK_RETURN),
                         key(SDLK_RETURN), key(SDLK_ESCAPE)}),
              0);
    EXPECT_EQ(options_presses, 2) << "the second Return pressed another button";
    EXPECT_EQ(one_player, 0);
    title_buttons[TITLE_CONTINUE].press = NULL;
    title_buttons[TITLE_OPTIONS].press = NULL;
}

// Title buttons that note which was pressed, to see where the ring went.
int pressed_button = -1;
int press_continue(SDL_Surface *) { pressed_button = TITLE_CONTINUE; return 0; }
int press_options(SDL_Surface *) { pressed_button = TITLE_OPTIONS; return 0; }
int press_help(SDL_Surface *) { pressed_button = TITLE_HELP; return 0; }

TEST_F(MenuKeys, OnTheTitleTheArrowsGoToTheButtonThatWay)
{
    menu_data data;
    title_buttons[TITLE_OPTIONS].press = press_options;
    title_buttons[TITLE_HELP].press = press_help;
    // The ring starts on one player; two players lie below it, options and
    // help below that on the left and the right.
    struct {
        std::vector<SDL_Event> keys;
        int pressed;
    } cases[] = {
        {{key(SDLK_DOWN), key(SDLK_DOWN)}, TITLE_OPTIONS},
        {{key(SDLK_DOWN), key(SDLK_DOWN), key(SDLK_RIGHT)}, TITLE_HELP},
        {{key(SDLK_DOWN), key(SDLK_DOWN), key(SDLK_LEFT)}, TITLE_OPTIONS},  // nothing left of it
        {{key(SDLK_DOWN), key(SDLK_DOWN), key(SDLK_RIGHT), key(SDLK_DOWN)}, TITLE_HELP},
        {{key(SDLK_UP), key(SDLK_DOWN), key(SDLK_DOWN)}, TITLE_OPTIONS},  // up from the top: stays
        {{axis(1, 20000), axis(1, 0), axis(1, 20000), axis(1, 0), axis(0, 20000)}, TITLE_HELP},
    };
    for (const auto &c : cases) {
        SetUp();
        pressed_button = -1;
        std::vector<SDL_Event> events = c.keys;
        events.push_back(key(SDLK_RETURN));
        events.push_back(quit_event());
        EXPECT_EQ(run_title(events), 0);
        EXPECT_EQ(pressed_button, c.pressed);
    }
    // Up from two players back to one player, and on to Continue above it.
    title_buttons[TITLE_CONTINUE].press = press_continue;
    SetUp();
    pressed_button = -1;
    EXPECT_EQ(run_title({key(SDLK_DOWN), key(SDLK_UP), key(SDLK_RETURN), quit_event()}), 0);
    EXPECT_EQ(pressed_button, TITLE_CONTINUE) << "the ring starts on Continue when offered";
    SetUp();
    pressed_button = -1;
    EXPECT_EQ(run_title({key(SDLK_DOWN), key(SDLK_DOWN), key(SDLK_UP), key(SDLK_UP),
                         key(SDLK_RETURN), quit_event()}),
              0);
    EXPECT_EQ(pressed_button, TITLE_CONTINUE);
    title_buttons[TITLE_CONTINUE].press = NULL;
    title_buttons[TITLE_OPTIONS].press = NULL;
}

int press_replay(SDL_Surface *) { pressed_button = TITLE_REPLAY; return 0; }

TEST_F(MenuKeys, TheRingStartsOnAGameButtonNeverOnReplay)
{
    // Replay stands first in the list when it is offered without Continue;
    // Return at once must still start a game, and Up reaches Replay.
    menu_data data;
    title_buttons[TITLE_REPLAY].press = press_replay;
    pressed_button = -1;
    EXPECT_EQ(run_title({key(SDLK_RETURN), key(SDLK_RETURN)}), 1);
    EXPECT_EQ(one_player, 1);
    EXPECT_EQ(pressed_button, -1) << "Return on the title opened Replay";
    SetUp();
    one_player = 0;
    EXPECT_EQ(run_title({key(SDLK_UP), key(SDLK_RETURN), quit_event()}), 0);
    EXPECT_EQ(pressed_button, TITLE_REPLAY);
    // With Continue offered too, the ring starts on Continue, as before.
    title_buttons[TITLE_CONTINUE].press = press_continue;
    SetUp();
    pressed_button = -1;
    EXPECT_EQ(run_title({key(SDLK_RETURN), quit_event()}), 0);
    EXPECT_EQ(pressed_button, TITLE_CONTINUE);
    title_buttons[TITLE_CONTINUE].press = NULL;
    title_buttons[TITLE_REPLAY].press = NULL;
}

TEST_F(MenuKeys, OnePushOfTheStickMovesTheRingOnce)
{
    menu_data data;
    // Held down (no reading in the dead zone between), the stick moves the
    // ring once: the press lands on two players, not back on one player.
    EXPECT_EQ(run_title({axis(1, 20000), axis(1, 25000), joy_button(1), axis(1, 0),
                         axis(1, 20000), axis(1, 0), axis(1, 20000), joy_button(2)}),
              1);
    EXPECT_EQ(one_player, 0);
    EXPECT_EQ(layout, HYPER);
}

TEST_F(MenuKeys, TouchesStillWorkWithMenuKeysOn)
{
    menu_data data;
    EXPECT_EQ(run_title({key(SDLK_DOWN), touch(150, 148), touch(150, 170)}), 1);
    EXPECT_EQ(one_player, 1);
    EXPECT_EQ(layout, DEEP);
}

TEST_F(MenuKeys, ThePopupStartsOnOkayAndLeftReachesCancel)
{
    struct {
        int mode;
        std::vector<SDL_Event> events;
        int result;
    } cases[] = {
        {1, {key(SDLK_RETURN)}, 1},
        {3, {key(SDLK_RETURN)}, 1},
        {3, {key(SDLK_LEFT), key(SDLK_RETURN)}, 0},
        {3, {key(SDLK_LEFT), key(SDLK_LEFT), joy_button(0)}, 1},
        {1, {key(SDLK_LEFT), key(SDLK_RETURN)}, 1},  // Okay is the only word
    };
    for (const auto &c : cases) {
        reset_flips();
        feed(c.events);
        EXPECT_EQ(popup(video(), "Play again?", " ", c.mode), c.result) << c.mode;
        EXPECT_TRUE(flips.script.empty());
    }
}

TEST_F(MenuKeys, EscapeInThePopupIsClosingTheWindow)
{
    feed({key(SDLK_ESCAPE)});
    EXPECT_EXIT(popup(video(), "RED WINS!", " ", 1), testing::ExitedWithCode(0), "");
    reset_flips();
    feed({joy_button(6)});
    EXPECT_EXIT(popup(video(), "RED WINS!", " ", 1), testing::ExitedWithCode(0), "");
}

// The help screen, with and without menu keys.
class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_flips();
        flips.probe_x = 160;
        flips.probe_y = 120;
    }
    void TearDown() override
    {
        reset_screen_state();
        reset_flips();
    }
    // Runs the help screen; the probe pixel of each flip says which page showed.
    std::vector<Uint16> pages(const std::vector<SDL_Event> &events)
    {
        feed(events);
        EXPECT_EQ(help_screen(video()), 0);
        EXPECT_TRUE(flips.script.empty()) << "events left unread";
        return flips.shown;
    }
};

TEST_F(Help, TouchesReturnAndEscapePageAndClose)
{
    menu_data data;
    Uint16 one = rgb16(0, 248, 0), two = rgb16(0, 0, 128);
    const int lx = 50, ly = 224;  // the left key
    struct {
        std::vector<SDL_Event> events;
        std::vector<Uint16> shown;
    } cases[] = {
        {{touch(160, 120), touch(5, 5)}, {one, two}},
        {{key(SDLK_RETURN), key(SDLK_RETURN)}, {one, two}},
        {{key(SDLK_ESCAPE)}, {one}},
        {{touch(lx, ly)}, {one}},
        {{touch(160, 120), touch(lx, ly), joy_button(0), joy_button(6)}, {one, two, one, two}},
        {{touch(160, 120, 3), key(SDLK_a), touch(300, 224), touch(300, 224)}, {one, one, one, two}},
    };
    for (const auto &c : cases) {
        SetUp();
        EXPECT_EQ(pages(c.events), c.shown);
    }
}

TEST_F(Help, MenuKeysMoveTheRingBetweenTheTwoKeys)
{
    menu_data data;
    menu_setup.menu_keys_on = 1;
    Uint16 one = rgb16(0, 248, 0), two = rgb16(0, 0, 128);
    // The ring starts on the right key: Return is NEXT, then on page 2 Left
    // and Return is PAGE 1, and Left Return there is TITLE.
    EXPECT_EQ(pages({key(SDLK_RETURN), key(SDLK_LEFT), key(SDLK_RETURN), key(SDLK_LEFT),
                     key(SDLK_RETURN)}),
              (std::vector<Uint16>{one, two, two, one, one}));
    SetUp();
    flips.probe_x = 224 - 3;
    flips.probe_y = 224;
    pages({key(SDLK_ESCAPE)});
    EXPECT_EQ(flips.shown[0], ring_colour());
}

TEST_F(Help, OptionsWithControlsAddAThirdPageWithAStripForEach)
{
    menu_data data;
    data.image("data/help_2_more.png", 320, 240, 0, 128, 128);
    data.image("data/help_3.png", 320, 240, 128, 0, 128);
    data.image("data/help_undo.png", 304, 31, 200, 200, 0);
    data.image("data/help_game_menu.png", 304, 31, 0, 200, 200);
    Uint16 one = rgb16(0, 248, 0), more = rgb16(0, 128, 128), three = rgb16(128, 0, 128);
    menu_setup.help_option_strips = 1 << HELP_STRIP_UNDO | 1 << HELP_STRIP_GAME_MENU;
    // Page 2 leads on to page 3, whose left key goes back to page 2.
    EXPECT_EQ(pages({key(SDLK_RETURN), touch(160, 120), touch(50, 224), key(SDLK_RETURN),
                     key(SDLK_RETURN)}),
              (std::vector<Uint16>{one, more, three, more, three}));
    // The strips stand one below the other from the top, in the order of
    // the options: undo first, then the game menu.
    SetUp();
    flips.probe_x = 20;
    flips.probe_y = 42 + 10;
    pages({key(SDLK_RETURN), key(SDLK_RETURN), key(SDLK_ESCAPE)});
    EXPECT_EQ(flips.shown.back(), rgb16(200, 200, 0));
    SetUp();
    flips.probe_x = 20;
    flips.probe_y = 42 + 33 + 10;
    pages({key(SDLK_RETURN), key(SDLK_RETURN), key(SDLK_ESCAPE)});
    EXPECT_EQ(flips.shown.back(), rgb16(0, 200, 200));
    menu_setup.help_option_strips = 0;
}

TEST_F(Help, WithEveryOptionOnTheBoardEditorsStripHasAFourthPageToItself)
{
    menu_data data;
    data.image("data/help_2_more.png", 320, 240, 0, 128, 128);
    data.image("data/help_3_more.png", 320, 240, 128, 0, 128);
    data.image("data/help_4.png", 320, 240, 0, 0, 200);
    const char *strips[] = {"show_moves", "undo", "touch_play", "menu_keys",
                            "game_menu", "aids", "board_editor", "puzzles", "coordinates"};
    for (int i = 0; i < HELP_STRIP_COUNT; i++)
        data.image("data/help_" + std::string(strips[i]) + ".png", 304, 31, 8 * i, 200, 0);
    menu_setup.help_option_strips = (1 << HELP_STRIP_COUNT) - 1;
    Uint16 more = rgb16(0, 128, 128), three = rgb16(128, 0, 128), four = rgb16(0, 0, 200);
    flips.probe_x = 160;
    flips.probe_y = 224 + 8;  // below the keys: the page's own backdrop
    EXPECT_EQ(pages({key(SDLK_RETURN), key(SDLK_RETURN), key(SDLK_RETURN), key(SDLK_RETURN)}),
              (std::vector<Uint16>{rgb16(0, 248, 0), more, three, four}));
    // Page 3 holds the six strips it always held, show moves first; page 4
    // starts with the board editor's.
    for (int page : {2, 3}) {
        SetUp();
        flips.probe_x = 20;
        flips.probe_y = (page == 2 ? 34 : 42) + 10;
        std::vector<SDL_Event> to_page(page, key(SDLK_RETURN));
        to_page.push_back(key(SDLK_ESCAPE));
        pages(to_page);
        EXPECT_EQ(flips.shown.back(), rgb16(page == 2 ? 0 : 48, 200, 0)) << "page " << page + 1;
    }
    menu_setup.help_option_strips = 0;
}

TEST_F(Help, ClosingTheWindowOrCtrlCIsHandedBackToTheTitle)
{
    menu_data data;
    // The quit comes back as help's result, not as an event put back in
    // the queue.
    const struct {
        SDL_Event event;
        int result;
    } quits[] = {{quit_event(), SCREEN_QUIT_WINDOW}, {key(SDLK_c, KMOD_LCTRL), SCREEN_QUIT_KEYS}};
    for (const auto &q : quits) {
        SetUp();
        feed({q.event});
        EXPECT_EQ(help_screen(video()), q.result);
        EXPECT_EQ(queued_events(), 0) << "the quit was put back in the queue";
    }
    // On the title, the help button opens the screen and the quit it hands
    // back ends the title screens with nothing chosen.
    SetUp();
    title_buttons[TITLE_HELP].press = help_screen;
    piece_record pieces[NUM_PIECES] = {};
    int32_t layout = -7, turn = -7, phase = -7, one_player = 0;
    feed({key(SDLK_h), quit_event()});
    EXPECT_EQ(title_screen(video(), pieces, &layout, &turn, &phase, &one_player), 0);
    title_buttons[TITLE_HELP].press = NULL;
    EXPECT_EQ(layout, -7);
}

}  // namespace
