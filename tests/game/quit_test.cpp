// Every way out of the game from every screen, as main runs it: closing the
// window, Ctrl+C and the quit button on the title, the layout choice, help,
// the options screen, in play, in the menu in play and in the winner's box.
// Each ends the program with status 0 and the words it has always printed:
// the state line from the title screens, "Exited cleanly" when the window
// closes in play, nothing when the game is left at once.
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "harness.h"
#include "screen/buttons.h"

namespace {

enum { FROM_TITLE, IN_PLAY };

// The title screens' state line: whatever layout_type, player_turn and
// game_phase hold, since leaving the title loads nothing.
const char *const STATE_LINE = "state line";

struct way_out {
    const char *what;
    int from;
    void (*prepare)();  // or null
    std::vector<SDL_Event> events;
    const char *out;    // all of stdout, or STATE_LINE
};

void game_menu_on() { play_options.value[OPTION_GAME_MENU] = 1; }
void red_pharaoh_down() { game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1; }
void quit_on_button_10() { button_map[BUTTON_QUIT] = 1u << 10; }

// Plays the events as main would, from a fresh start-up or from play, and
// ends the process as main does: with what the game returned, unless the
// game ended the process itself. stdout goes to `out_path`.
void play_to_the_end(const way_out &c, const char *out_path)
{
    if (!freopen(out_path, "w", stdout))
        _exit(9);
    if (c.prepare)
        c.prepare();
    script.assign(c.events.begin(), c.events.end());
    scripted = true;
    // Help, the options screen and the menu hand a quit back to the screen
    // they came from as their result; should one put it back in SDL's
    // queue instead, the screen would read it there. A game that waits for
    // more than that is stopped by the harness.
    queue_after_script = true;
    int status = c.from == FROM_TITLE ? start_game() : -1;
    exit(status >= 0 ? status : run_loop());
}

std::string file_text(const char *path)
{
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST_F(Loop, EveryWayOutOfEveryScreenEndsWithStatusZeroAndItsOwnWords)
{
    const SDL_Event window = quit(), ctrl_c = key(SDLK_c, KMOD_LCTRL), quit_button = button(6);
    const SDL_Event two_players = touch(150, 197), help = key(SDLK_h), options = key(SDLK_o);
    const SDL_Event escape = key(SDLK_ESCAPE), nothing = key(SDLK_UNKNOWN);
    const way_out cases[] = {
        {"the window closed on the title", FROM_TITLE, NULL, {window}, STATE_LINE},
        {"Ctrl+C on the title", FROM_TITLE, NULL, {ctrl_c}, STATE_LINE},
        {"the quit button on the title", FROM_TITLE, NULL, {quit_button}, ""},
        {"a quit button of the map on the title", FROM_TITLE, quit_on_button_10, {button(10)},
         ""},
        {"the window closed on the layout choice", FROM_TITLE, NULL, {two_players, window},
         STATE_LINE},
        {"Ctrl+C on the layout choice", FROM_TITLE, NULL, {two_players, ctrl_c}, STATE_LINE},
        {"the quit button on the layout choice", FROM_TITLE, NULL, {two_players, quit_button},
         ""},
        // Help and the options screen hand a quit back to the title; there
        // the quit button is their back button.
        {"the window closed in help", FROM_TITLE, NULL, {help, window}, STATE_LINE},
        {"Ctrl+C in help", FROM_TITLE, NULL, {help, ctrl_c}, STATE_LINE},
        {"the quit button: out of help, then out", FROM_TITLE, NULL,
         {help, quit_button, quit_button}, ""},
        {"the window closed on the options screen", FROM_TITLE, NULL, {options, window},
         STATE_LINE},
        {"Ctrl+C on the options screen", FROM_TITLE, NULL, {options, ctrl_c}, STATE_LINE},
        {"the quit button: out of the options, then out", FROM_TITLE, NULL,
         {options, quit_button, quit_button}, ""},
        {"the window closed in play", IN_PLAY, NULL, {nothing, window}, "Exited cleanly\n"},
        {"Ctrl+C in play", IN_PLAY, NULL, {nothing, ctrl_c}, ""},
        {"the quit button in play", IN_PLAY, NULL, {nothing, quit_button}, ""},
        {"a quit button of the map in play", IN_PLAY, quit_on_button_10, {button(10)}, ""},
        // The menu in play hands a quit back to the loop.
        {"the window closed in the menu", IN_PLAY, game_menu_on, {escape, window},
         "Exited cleanly\n"},
        {"Ctrl+C in the menu", IN_PLAY, game_menu_on, {escape, ctrl_c}, ""},
        {"the quit button: out of the menu, then out", IN_PLAY, game_menu_on,
         {escape, quit_button, quit_button}, ""},
        // The winner's box ends the program itself; a joystick button
        // leaves it up.
        {"the window closed in the winner's box", IN_PLAY, red_pharaoh_down, {nothing, window},
         ""},
        {"Ctrl+C in the winner's box", IN_PLAY, red_pharaoh_down, {nothing, ctrl_c}, ""},
        {"the quit button in the winner's box, then the window", IN_PLAY, red_pharaoh_down,
         {nothing, quit_button, window}, ""},
    };
    scratch_home home("ways-out");
    ASSERT_TRUE(home.ready());
    std::string out_path = home.path("stdout");
    char state_line[64];
    snprintf(state_line, sizeof state_line, "%d %d %d\n", layout_type, player_turn, game_phase);
    for (const way_out &c : cases) {
        unlink(out_path.c_str());
        EXPECT_EXIT(play_to_the_end(c, out_path.c_str()), testing::ExitedWithCode(0), "")
            << c.what;
        std::string want = c.out == STATE_LINE ? state_line : c.out;
        EXPECT_EQ(file_text(out_path.c_str()), want) << c.what;
    }
}

}  // namespace
