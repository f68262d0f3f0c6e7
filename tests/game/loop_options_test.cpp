// The game loop's tests: the options screen opened from the title, whose
// choices hold in the same run.
#include "game/globals.h"
#include "harness.h"

// ---------------------------------------------------------------------------
// The options screen opened from the title, in the same run.

// Menu keys and sound turned on and off again on the options screen, as the
// title's Options button opens it: each holds from the title on, in the
// same run. Sound is under SCREEN AND SOUND, menu keys under BUTTONS below.
TEST_F(Loop, MenuKeysAndSoundChosenOnTheOptionsScreenHoldAtOnce)
{
    scratch_home home("options");
    ASSERT_EQ(title_buttons[TITLE_OPTIONS].press, &options_from_title);
    SDL_Event ret = key(SDLK_RETURN), back = key(SDLK_ESCAPE);
    std::vector<SDL_Event> events = downs_to_option(OPTION_SOUND);
    events.push_back(ret);
    for (const SDL_Event &e : downs_to_option(OPTION_MENU_KEYS, OPTION_SOUND))
        events.push_back(e);
    events.push_back(ret);
    events.push_back(back);
    for (int on = 1; on >= 0; on--) {
        script.assign(events.begin(), events.end());
        scripted = true;
        EXPECT_EQ(title_buttons[TITLE_OPTIONS].press(screen), 0);
        EXPECT_TRUE(script.empty());
        EXPECT_EQ(play_options.value[OPTION_MENU_KEYS], on);
        EXPECT_EQ(menu_setup.menu_keys_on, on) << "menu keys on the title";
        EXPECT_EQ(devices.sound_ready, on) << "the mixer";
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, on == 1);
    }
    scripted = false;
    reset_options();
    menu_setup.menu_keys_on = 0;
}

// With menu keys on, the options screen takes the keys and buttons of the
// other menus: Right steps to the next row, buttons 1-3 press like 0, and
// button 6 goes back.
TEST_F(Loop, OnTheOptionsScreenMenuKeysStepAndPressAsElsewhere)
{
    scratch_home home("options");
    reset_options();
    menu_setup.menu_keys_on = 1;
    set_script({button(2), key(SDLK_RIGHT), button(3), key(SDLK_RIGHT), key(SDLK_KP_ENTER),
                button(6)});
    options_screen(screen);
    EXPECT_TRUE(script.empty()) << "button 6 did not go back";
    // The first rows: undo, resume and level, under PLAY.
    EXPECT_EQ(play_options.value[OPTION_UNDO], 1) << "button 2 on the first row";
    EXPECT_EQ(play_options.value[OPTION_RESUME], 1) << "Right, then button 3";
    EXPECT_EQ(play_options.value[OPTION_LEVEL], 1) << "Right, then the keypad's Enter";
    scripted = false;
    reset_options();
    menu_setup.menu_keys_on = 0;
}

TEST_F(Loop, WithSoundOffTheAudioIsNeverOpened)
{
    // The start-up ran with every option at its default.
    EXPECT_EQ(play_options.value[OPTION_SOUND], 0);
    handle_event(&(const SDL_Event &)key(SDLK_RETURN));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
