// The menus answer the joystick buttons of the button map: its confirm
// buttons press, its back buttons go back, and the old numbers fall silent.
#include <gtest/gtest.h>

#include "fixture.h"
#include "screen/buttons.h"
#include "screen/globals.h"
#include "screen/menu_keys.h"

namespace {

TEST(MenuButtons, TheMenusPressAndGoBackWithTheMappedButtons)
{
    const struct {
        int button, before, after;
    } cases[] = {
        {0, MENU_PRESS, MENU_NONE}, {3, MENU_PRESS, MENU_NONE},  {6, MENU_BACK, MENU_NONE},
        {8, MENU_NONE, MENU_PRESS}, {9, MENU_NONE, MENU_PRESS}, {12, MENU_NONE, MENU_BACK},
        {4, MENU_NONE, MENU_NONE},
    };
    for (const auto &c : cases) {
        SDL_Event e = joy_button(c.button);
        EXPECT_EQ(c.before, menu_action(&e)) << c.button;
    }
    button_map[BUTTON_CONFIRM] = (1u << 8) | (1u << 9);
    button_map[BUTTON_BACK] = 1u << 12;
    for (const auto &c : cases) {
        SDL_Event e = joy_button(c.button);
        EXPECT_EQ(c.after, menu_action(&e)) << c.button;
    }
    EXPECT_EQ(8, first_button(BUTTON_CONFIRM));
    reset_buttons();
    EXPECT_EQ(button_defaults[BUTTON_BACK], button_map[BUTTON_BACK]);
}

}  // namespace
