// The command panel's place on the screen: each button on its grid from the
// panel's origin, the fire and save buttons beside it, and the button found
// under a pixel.
#include <gtest/gtest.h>

#include "rules/panel.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"

TEST(PanelLayout, ButtonsSitOnTheirGridAtTheGamesOrigin)
{
    for (panel_button &b : command_buttons)
        b = panel_button{0, 0, BUTTON_ON, -1, 1};
    layout_panel(325, 60);
    struct { int x, y, kind; } want[NUM_BUTTONS] = {
        {325, 60, UP_LEFT},  {355, 60, UP},    {385, 60, UP_RIGHT},   {325, 90, LEFT},
        {385, 90, RIGHT},    {325, 120, DOWN_LEFT}, {355, 120, DOWN}, {385, 120, DOWN_RIGHT},
        {340, 150, COUNTERCLOCK}, {370, 150, CLOCKWISE},
    };
    for (int b = 0; b < NUM_BUTTONS; b++) {
        EXPECT_EQ(command_buttons[b].x, want[b].x) << "button " << b;
        EXPECT_EQ(command_buttons[b].y, want[b].y) << "button " << b;
        EXPECT_EQ(command_buttons[b].kind, want[b].kind) << "button " << b;
        EXPECT_EQ(command_buttons[b].state, BUTTON_OFF) << "button " << b;
        EXPECT_EQ(command_buttons[b].pressed, 0) << "button " << b;
    }
    EXPECT_EQ(fire_loc.x, 330);
    EXPECT_EQ(fire_loc.y, 180);
    EXPECT_EQ(save_loc.x, 351);
    EXPECT_EQ(save_loc.y, 1);
}

TEST(PanelLayout, OriginMovesEverythingButTheSaveButton)
{
    for (panel_button &b : command_buttons)
        b = panel_button{0, 0, BUTTON_ON, -1, 1};
    layout_panel(0, 10);
    EXPECT_EQ(command_buttons[0].x, 0);
    EXPECT_EQ(command_buttons[0].y, 10);
    EXPECT_EQ(command_buttons[9].x, 45);
    EXPECT_EQ(command_buttons[9].y, 100);
    EXPECT_EQ(fire_loc.x, 5);
    EXPECT_EQ(fire_loc.y, 130);
    EXPECT_EQ(save_loc.x, 351);
    EXPECT_EQ(save_loc.y, 1);
    for (int b = 0; b < NUM_BUTTONS; b++) {
        EXPECT_EQ(command_buttons[b].state, BUTTON_OFF);
        EXPECT_EQ(command_buttons[b].pressed, 0);
    }
    layout_panel(325, 60);
}

TEST(PanelLayout, ButtonAtPixelUsesInclusiveBoxesAndTableOrder)
{
    layout_panel(325, 60);
    struct { int px, py, button; } cases[] = {
        {325, 60, 0},   {355, 90, 0},   // shared corner: the earlier button wins
        {356, 61, 1},   {385, 60, 1},   // right edge of button 1 is also button 2's left
        {386, 60, 2},   {415, 90, 2},   {416, 90, -1},
        {340, 75, 0},   {390, 100, 4},  {370, 90, 1},   // bottom edge of button 1
        {371, 105, -1},                                  // the empty centre
        {330, 125, 5},  {355, 125, 5},  {361, 125, 6},  {400, 140, 7},
        {356, 150, 6},  {340, 151, 8},  {340, 160, 8},  {369, 170, 8},  {371, 170, 9},  {400, 180, 9},
        {401, 180, -1}, {324, 60, -1},  {325, 59, -1},  {340, 181, -1}, {0, 0, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(panel_button_at(c.px, c.py), c.button) << "(" << c.px << ", " << c.py << ")";
}
