// What the one reader makes of an event: the ways of leaving the game,
// confirm, back and the arrows, by the keys and by the button map.
#include <gtest/gtest.h>

#include "fixture.h"
#include "screen/buttons.h"
#include "screen/globals.h"
#include "screen/input.h"

namespace {

// Builds single SDL events and checks how classify_input, quit_kind and stick_push read them. The
// first two tests run tables of events through one shared checker, under the map reset_buttons
// sets and then under a changed one. The third feeds stick readings in sequence, so its rows
// depend on their order. The button map is global, so a test that changes it has to put it back.
SDL_Event axis_event(int which, int value)
{
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.axis = (Uint8)which;
    e.jaxis.value = (Sint16)value;
    return e;
}

// In direction, 0 is up, 1 right, 2 down, 3 left and -1 no arrow, so a zeroed field would mean up,
// not nothing.
struct reading {
    const char *what;
    SDL_Event event;
    int quit;
    bool confirm, back;
    int direction;
};

void expect_readings(const std::vector<reading> &cases)
{
    for (const reading &c : cases) {
        input in = classify_input(&c.event);
        EXPECT_EQ(c.quit, in.quit) << c.what;
        // quit_kind must agree with the quit field of the full reading, so both are held to the
        // same expected value.
        EXPECT_EQ(c.quit, quit_kind(&c.event)) << c.what;
        EXPECT_EQ(c.confirm, in.confirm) << c.what;
        EXPECT_EQ(c.back, in.back) << c.what;
        EXPECT_EQ(c.direction, in.direction) << c.what;
        EXPECT_EQ(c.event.type, in.event.type) << c.what;
    }
}

TEST(Input, EachEventReadsAsTheSameThingOnEveryScreen)
{
    reset_buttons();
    expect_readings({
        {"closing the window", quit_event(), QUIT_WINDOW, false, false, -1},
        {"Ctrl+C", key(SDLK_c, KMOD_LCTRL), QUIT_KEYS, false, false, -1},
        {"right Ctrl+C", key(SDLK_c, KMOD_RCTRL), QUIT_KEYS, false, false, -1},
        {"Ctrl+Shift+C", key(SDLK_c, (SDLMod)(KMOD_LCTRL | KMOD_LSHIFT)), QUIT_KEYS, false,
         false, -1},
        {"c alone", key(SDLK_c), QUIT_NONE, false, false, -1},
        {"Shift+C", key(SDLK_c, KMOD_LSHIFT), QUIT_NONE, false, false, -1},
        {"Ctrl+Q", key(SDLK_q, KMOD_LCTRL), QUIT_NONE, false, false, -1},
        {"button 6: quit and back", joy_button(6), QUIT_BUTTON, false, true, -1},
        {"button 0", joy_button(0), QUIT_NONE, true, false, -1},
        {"button 3", joy_button(3), QUIT_NONE, true, false, -1},
        {"button 4", joy_button(4), QUIT_NONE, false, false, -1},
        {"button 31", joy_button(31), QUIT_NONE, false, false, -1},
        {"Return", key(SDLK_RETURN), QUIT_NONE, true, false, -1},
        {"keypad Enter", key(SDLK_KP_ENTER), QUIT_NONE, true, false, -1},
        {"Escape", key(SDLK_ESCAPE), QUIT_NONE, false, true, -1},
        {"up", key(SDLK_UP), QUIT_NONE, false, false, 0},
        {"right", key(SDLK_RIGHT), QUIT_NONE, false, false, 1},
        {"down", key(SDLK_DOWN), QUIT_NONE, false, false, 2},
        {"left", key(SDLK_LEFT), QUIT_NONE, false, false, 3},
        {"a touch", touch(100, 100), QUIT_NONE, false, false, -1},
        {"the stick", axis_event(0, -32000), QUIT_NONE, false, false, -1},
    });
}

TEST(Input, TheQuitBackAndConfirmButtonsAreTheButtonMaps)
{
    // Each entry is a mask with bit n standing for button n: 1u << 10 makes button 10 quit. Button
    // 6 moves to confirm here, so it must stop quitting and going back.
    button_map[BUTTON_QUIT] = 1u << 10;
    button_map[BUTTON_BACK] = 1u << 11;
    button_map[BUTTON_CONFIRM] = 1u << 6;
    expect_readings({
        {"button 10 quits", joy_button(10), QUIT_BUTTON, false, false, -1},
        {"button 11 goes back", joy_button(11), QUIT_NONE, false, true, -1},
        {"button 6 confirms now", joy_button(6), QUIT_NONE, true, false, -1},
        {"button 0 is free", joy_button(0), QUIT_NONE, false, false, -1},
    });
    reset_buttons();
}

TEST(Input, AStickPushCountsOnceUntilTheStickHasBeenAtRest)
{
    // Beyond 10000 either way counts as pushed: -10000 is rest, -10001 is up. Going straight from
    // -10001 to 10001 gives a new push with no rest between.
    const struct {
        int axis, value, push, held;
    } readings[] = {
        {1, -32000, -1, -1}, {1, -32000, 0, -1}, {1, -10001, 0, -1},  // held up
        {0, 32000, 0, -1},                                           // the other axis
        {1, -10000, 0, 0},   {1, -10001, -1, -1}, {1, 10001, 1, 1},   // rest, up, down
        {1, 10000, 0, 0},    {1, 0, 0, 0},        {1, 32767, 1, 1},
    };
    int held = 0;
    for (const auto &r : readings) {
        SDL_Event e = axis_event(r.axis, r.value);
        EXPECT_EQ(r.push, stick_push(&e, 1, &held)) << r.axis << ": " << r.value;
        EXPECT_EQ(r.held, held) << r.axis << ": " << r.value;
    }
    SDL_Event key_press = key(SDLK_DOWN);
    // The last row left held at 1; an event that is not a stick motion gives no push and must not
    // clear it.
    EXPECT_EQ(0, stick_push(&key_press, 1, &held));
    EXPECT_EQ(1, held);
}

}  // namespace
