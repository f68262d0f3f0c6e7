// The joystick button map: its lines in the options file, kept by the
// file's rewrite, and the mapped buttons doing their jobs in play while the
// old numbers no longer do.
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "core/state.h"
#include "game/globals.h"
#include "game/loop.h"
#include "game/options.h"
#include "harness.h"
#include "core/placing.h"
#include "rules/laser.h"
#include "screen/buttons.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"

namespace {

// Play needs a screen to draw on; the game's own start-up may have made it.
struct ButtonMap : ::testing::Test {
    void SetUp() override
    {
        ensure_game_screen();  // as start-up lays it out: the buttons know their moves
        fresh_program();
    }
    void TearDown() override { fresh_program(); }
};

TEST_F(ButtonMap, TheDefaultsAreTheNumbersTheGameHasAlwaysUsed)
{
    const struct {
        int job;
        std::initializer_list<int> buttons;
    } jobs[] = {{BUTTON_CONFIRM, {0, 1, 2, 3}}, {BUTTON_TURN_LEFT, {4}}, {BUTTON_TURN_RIGHT, {5}},
                {BUTTON_UNDO, {7}},             {BUTTON_BACK, {6}},      {BUTTON_QUIT, {6}},
                {BUTTON_HINT, {8}}};
    for (const auto &j : jobs)
        for (int b = 0; b < BUTTON_NUMBERS; b++) {
            bool listed = false;
            for (int l : j.buttons)
                listed = listed || l == b;
            EXPECT_EQ(listed, button_does(j.job, b) != 0) << "job " << j.job << " button " << b;
        }
    EXPECT_EQ(0, first_button(BUTTON_CONFIRM));
    EXPECT_EQ(0, button_does(BUTTON_CONFIRM, -1));
    EXPECT_EQ(0, button_does(BUTTON_CONFIRM, BUTTON_NUMBERS));
}

TEST_F(ButtonMap, TheFileNamesEachJobsButtonsAndABadListKeepsTheOldOnes)
{
    std::string path = scratch_file(
        "button_confirm=8\nbutton_turn_left = 9, 12\nbutton_turn_right=10\r\n"
        "button_undo=11,x\nbutton_back=\nbutton_quit=31,32\nbutton_jump=3\nsound=on\nbutton_hint=13\n");
    testing::internal::CaptureStderr();
    ASSERT_EQ(0, load_options(path.c_str()));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1u << 8, button_map[BUTTON_CONFIRM]);
    EXPECT_EQ((1u << 9) | (1u << 12), button_map[BUTTON_TURN_LEFT]);
    EXPECT_EQ(1u << 10, button_map[BUTTON_TURN_RIGHT]);
    EXPECT_EQ(button_defaults[BUTTON_UNDO], button_map[BUTTON_UNDO]);
    EXPECT_EQ(button_defaults[BUTTON_BACK], button_map[BUTTON_BACK]);
    EXPECT_EQ(button_defaults[BUTTON_QUIT], button_map[BUTTON_QUIT]);
    EXPECT_EQ(1u << 13, button_map[BUTTON_HINT]);
    EXPECT_EQ(1, play_options.value[OPTION_SOUND]);  // the other lines are read as ever
    for (const char *line : {":4: 'button_undo=11,x' is not read", ":5: 'button_back=' is not read",
                             ":6: 'button_quit=31,32' is not read"})
        EXPECT_NE(std::string::npos, err.find(path + line)) << line << "\n" << err;
    EXPECT_EQ(std::string::npos, err.find("button_jump")) << err;  // not ours: left alone
    // The options screen's rewrite keeps the button lines as they were.
    set_option(OPTION_UNDO, 1);
    ASSERT_EQ(0, save_options(path.c_str()));
    std::string kept = text_of_file(path);
    EXPECT_EQ(0u, kept.find("button_confirm=8\nbutton_turn_left = 9, 12\n")) << kept;
    EXPECT_NE(std::string::npos, kept.find("\nbutton_undo=11,x\nbutton_back=\n")) << kept;
    unlink(path.c_str());
    reset_options();
    EXPECT_EQ(button_defaults[BUTTON_CONFIRM], button_map[BUTTON_CONFIRM]);
}

TEST_F(ButtonMap, InPlayTheMappedButtonsDoTheJobsAndTheOldNumbersDoNothing)
{
    place_quiet();
    cursor[0] = 4;
    cursor[1] = 4;
    button_map[BUTTON_CONFIRM] = 1u << 8;
    button_map[BUTTON_TURN_RIGHT] = 1u << 9;
    button_map[BUTTON_QUIT] = 1u << 10;
    for (int old : {0, 3, 5, 6}) {
        SDL_Event e = button(old);
        EXPECT_EQ(LOOP_GO_ON, handle_event(&e)) << old;
        EXPECT_EQ(-1, selected_piece) << old;
        EXPECT_EQ(BLUE, player_turn) << old;
    }
    SDL_Event confirm = button(8), turn = button(9), quit = button(10);
    handle_event(&confirm);
    EXPECT_EQ(BLUE_PYRAMID_AT, selected_piece);
    handle_event(&turn);
    EXPECT_EQ(RIGHT, game_pieces[BLUE_PYRAMID_AT].facing);
    EXPECT_EQ(RED, player_turn);  // the turn was finished
    EXPECT_EXIT(handle_event(&quit), testing::ExitedWithCode(0), "");
}

}  // namespace
