// The window's options: scale, full screen and the pointer in the file and
// on the command line, and --desktop, which sets up a run for a desktop.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "game/globals.h"
#include "game/options.h"
#include "game/window.h"
#include "harness.h"

namespace {

// Runs parse_option_flags on a list of arguments, from fresh options.
int parse(std::initializer_list<const char *> args)
{
    reset_options();
    return parse_flags(args);
}

// Reads an options file holding `text`; the options as they were before
// (such as flags) are kept.
int load_text(const std::string &text)
{
    std::string path = scratch_file(text);
    int result = load_options(path.c_str());
    unlink(path.c_str());
    return result;
}

TEST(WindowOptions, ScaleIsOneToFourInTheFileAndOnTheCommandLine)
{
    const struct {
        const char *flag;
        int status, value;
    } cases[] = {
        {"--scale=1", OPTIONS_PLAY, 0}, {"--scale=2", OPTIONS_PLAY, 1},
        {"--scale=4", OPTIONS_PLAY, 3}, {"--scale=0", OPTIONS_BAD_ARGUMENT, 0},
        {"--scale=5", OPTIONS_BAD_ARGUMENT, 0}, {"--scale=2x", OPTIONS_BAD_ARGUMENT, 0},
        {"--scale", OPTIONS_BAD_ARGUMENT, 0},
    };
    for (const auto &c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.status, parse({c.flag})) << c.flag;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.value, play_options.value[OPTION_SCALE]) << c.flag;
    }
    // The file's scale, and a flag over it.
    reset_options();
    ASSERT_EQ(0, load_text("scale=3\nfullscreen=on\npointer=on\n"));
    EXPECT_EQ(2, play_options.value[OPTION_SCALE]);
    EXPECT_EQ(1, play_options.value[OPTION_FULLSCREEN]);
    EXPECT_EQ(1, play_options.value[OPTION_POINTER]);
    ASSERT_EQ(OPTIONS_PLAY, parse({"--scale=1", "--no-fullscreen", "--no-pointer"}));
    ASSERT_EQ(0, load_text("scale=3\nfullscreen=on\npointer=on\n"));
    EXPECT_EQ(0, play_options.value[OPTION_SCALE]);
    EXPECT_EQ(0, play_options.value[OPTION_FULLSCREEN]);
    EXPECT_EQ(0, play_options.value[OPTION_POINTER]);
    // A scale the game does not have falls back to 1, with its line named.
    reset_options();
    testing::internal::CaptureStderr();
    ASSERT_EQ(0, load_text("scale=8\n"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, play_options.value[OPTION_SCALE]);
    EXPECT_NE(std::string::npos, err.find(":1: scale cannot be '8', only 1, 2, 3 or 4; the line counts as scale=1")) << err;
    reset_options();
}

TEST(WindowOptions, TheUsageNamesEveryScaleAndTheDesktopStart)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(OPTIONS_HELP_SHOWN, parse({"--help"}));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("--scale=1|2|3|4")) << out;
    EXPECT_NE(std::string::npos, out.find("--fullscreen, --no-fullscreen")) << out;
    EXPECT_NE(std::string::npos, out.find("--pointer, --no-pointer")) << out;
    EXPECT_NE(std::string::npos, out.find("--desktop")) << out;
    reset_options();
}

TEST(WindowOptions, DesktopTurnsOnWhatADesktopPlayerWantsForOneRun)
{
    ASSERT_EQ(OPTIONS_PLAY, parse({"--desktop"}));
    EXPECT_EQ(1, play_options.desktop_start);
    for (int option : {OPTION_POINTER, OPTION_TOUCH_PLAY, OPTION_MENU_KEYS, OPTION_SHOW_MOVES,
                       OPTION_CONFIRM, OPTION_STATUS_LINE, OPTION_REPLAY_LIST,
                       OPTION_TITLE_SIDE}) {
        EXPECT_EQ(1, play_options.value[option]) << option_table[option].name;
        EXPECT_EQ(1, play_options.forced[option]) << option_table[option].name;
        EXPECT_EQ(0, play_options.saved[option]) << option_table[option].name;
    }
    // Nothing else changes, and the file cannot turn them off for the run.
    for (int option : {OPTION_UNDO, OPTION_RESUME, OPTION_LEVEL, OPTION_SOUND, OPTION_FULLSCREEN,
                       OPTION_SCALE})
        EXPECT_EQ(0, play_options.value[option]) << option_table[option].name;
    ASSERT_EQ(0, load_text("touch_play=off\npointer=off\n"));
    EXPECT_EQ(1, play_options.value[OPTION_TOUCH_PLAY]);
    EXPECT_EQ(1, play_options.value[OPTION_POINTER]);
    // A later flag turns one of them off again.
    ASSERT_EQ(OPTIONS_PLAY, parse({"--desktop", "--no-show-moves"}));
    EXPECT_EQ(0, play_options.value[OPTION_SHOW_MOVES]);
    EXPECT_EQ(1, play_options.value[OPTION_MENU_KEYS]);
    reset_options();
    EXPECT_EQ(0, play_options.desktop_start);
}

// scripts/play starts with --desktop; --no-desktop after it gives the
// handheld's run back: the file's options and the window's own scale.
TEST(WindowOptions, NoDesktopUndoesAnEarlierDesktop)
{
    ASSERT_EQ(OPTIONS_PLAY, parse({"--desktop", "--no-desktop"}));
    EXPECT_EQ(0, play_options.desktop_start);
    // The file is read after the flags, as at start-up: its values hold again.
    ASSERT_EQ(0, load_text("pointer=on\n"));
    EXPECT_EQ(1, play_options.value[OPTION_POINTER]);
    for (int option : {OPTION_TOUCH_PLAY, OPTION_MENU_KEYS, OPTION_SHOW_MOVES}) {
        EXPECT_EQ(0, play_options.value[option]) << option_table[option].name;
        EXPECT_EQ(0, play_options.forced[option]) << option_table[option].name;
    }
    reset_options();
}

TEST(WindowOptions, DesktopFitsThreeTimesWhereTheScreenHasRoomElseTwice)
{
    const struct {
        int w, h, scale;
    } screens[] = {
        {1920, 1080, 3}, {1280, 1024, 3}, {960, 800, 3}, {2560, 1440, 3},
        {1280, 800, 3}, {1366, 768, 2}, {1280, 799, 2}, {1024, 768, 2}, {959, 1200, 2}, {640, 480, 2},
    };
    for (const auto &s : screens)
        EXPECT_EQ(s.scale, desktop_scale(s.w, s.h)) << s.w << "x" << s.h;
}

TEST(WindowOptions, FullScreenOnClassicSDLIsFilledByTheLargestWholeScaleThatFits)
{
    const struct {
        int w, h, scale;
    } screens[] = {
        {320, 240, 1}, {640, 480, 2}, {800, 480, 2}, {1024, 768, 3},
        {1920, 1080, 4}, {3840, 2160, 4}, {639, 480, 1}, {200, 100, 1},
    };
    for (const auto &s : screens)
        EXPECT_EQ(s.scale, fullscreen_scale(s.w, s.h)) << s.w << "x" << s.h;
}

}  // namespace
