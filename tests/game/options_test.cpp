// The options file and the command line: defaults, bad values, unknown
// lines kept, flags that hold for one run, and a rewrite that never leaves
// half a file.
#include <gtest/gtest.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "files/regular_file.h"
#include "files/user_files.h"
#include "game/globals.h"
#include "game/options.h"
#include "harness.h"

namespace {

// A folder of the test's own, removed afterwards.
struct Options : ::testing::Test, scratch_folder {
    Options() : scratch_folder("options") {}
    // Lies in a `laserboard` folder that SetUp does not make, so a test that needs the folder must
    // first create it, through write or make_parent_folders.
    std::string path;
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // folder that was not made.
        ASSERT_TRUE(ready());
        path = std::string(folder) + "/laserboard/options";
        // The options belong to the whole program, so a value or a flag from an earlier test would
        // otherwise carry over into this one. TearDown resets them again for tests that do not use
        // this fixture.
        reset_options();
    }
    void TearDown() override { reset_options(); }
    void write(const std::string &text) { write_text_file(path, text); }
    std::string read() { return text_of_file(path); }
};

TEST_F(Options, AMissingFileMeansEveryOptionOff)
{
    // No file at all counts as success. The -1 is for a path that holds something load_options
    // cannot use, as the folder, FIFO and device tests check.
    EXPECT_EQ(load_options(path.c_str()), 0);
    for (int i = 0; i < OPTION_COUNT; i++)
        EXPECT_EQ(play_options.value[i], 0) << option_table[i].name;
}

TEST_F(Options, AFileThatCannotBeReadIsAFailureWithItsReason)
{
    // A folder opens like a file but every read fails: that is not an
    // empty options file.
    ASSERT_EQ(make_parent_folders((path + "/x").c_str()), 0);
    // Cleared first so that the EISDIR below must come from load_options. Making the parents of
    // `path/x` has turned `path` itself into a folder.
    errno = 0;
    EXPECT_EQ(load_options(path.c_str()), -1);
    EXPECT_EQ(errno, EISDIR);
    for (int i = 0; i < OPTION_COUNT; i++)
        EXPECT_EQ(play_options.value[i], 0) << option_table[i].name;
}

TEST_F(Options, TheFileSetsItsOptionsAndBadValuesFallBackToTheDefaultWithTheirLine)
{
    write("# mine\nshow_moves=on\nundo=yes\nlevel=hard\nresume=off\nresume=ON\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_options(path.c_str()), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(play_options.value[OPTION_SHOW_MOVES], 1);
    EXPECT_EQ(play_options.value[OPTION_UNDO], 0);
    EXPECT_EQ(play_options.value[OPTION_LEVEL], 1);
    EXPECT_EQ(play_options.value[OPTION_RESUME], 0);
    EXPECT_NE(err.find(path + ":3: undo cannot be 'yes'"), std::string::npos) << err;
    EXPECT_NE(err.find(path + ":6: resume cannot be 'ON'"), std::string::npos) << err;
    EXPECT_EQ(err.find(":2:"), std::string::npos) << err;
}

TEST_F(Options, RewritingKeepsUnknownLinesInPlaceAndAddsMissingOptions)
{
    std::string long_line(600, 'x');
    // Three traps in one file: undo appears twice, one unknown line is 600 characters long, and
    // the last line has no newline, so the first added option could run into it.
    write("# my settings\nundo=on\ncolour=green\n" + long_line + "\nundo=off\nlast line");
    ASSERT_EQ(load_options(path.c_str()), 0);
    set_option(OPTION_SHOW_MOVES, 1);
    ASSERT_EQ(save_options(path.c_str()), 0);
    // The later undo=off wins but is written where the first undo line stood, and the second undo
    // line goes. Unknown lines keep their places, `last line` gains its newline, and the options
    // the file did not name follow in a fixed order.
    EXPECT_EQ(read(), "# my settings\nundo=off\ncolour=green\n" + long_line +
                          "\nlast line\nshow_moves=on\nresume=off\nlevel=normal\n"
                          "touch_play=off\nmenu_keys=off\nsound=off\ngame_menu=off\nscale=1\nfullscreen=off\npointer=off\nplayer_side=blue\nrecords=off\nlaser_guide=off\nshow_legal=off\nhints=off\nboard_editor=off\npuzzles=off\nrepetition_draw=off\nconfirm=off\nanimation_speed=normal\nvolume=10\nstatus_line=off\ncoordinates=off\nreplay_list=off\nmove_list=off\ntitle_side=off\nreview=off\n");
    // Read back, the file gives the same options.
    reset_options();
    ASSERT_EQ(load_options(path.c_str()), 0);
    EXPECT_EQ(play_options.value[OPTION_SHOW_MOVES], 1);
    EXPECT_EQ(play_options.value[OPTION_UNDO], 0);
}

TEST_F(Options, AFailedRewriteLeavesTheOldFileWhole)
{
    write("undo=on\n");
    set_option(OPTION_UNDO, 0);
    // A folder that is a regular file cannot hold the new file.
    std::string blocked = std::string(folder) + "/plain";
    // Makes `plain` a regular file, so `plain/options` has no folder to be written in and the save
    // must return -1.
    FILE *f = fopen(blocked.c_str(), "w");
    fclose(f);
    EXPECT_EQ(save_options((blocked + "/options").c_str()), -1);
    EXPECT_EQ(read(), "undo=on\n");
    // And nothing half-written is left beside a good file.
    EXPECT_EQ(save_options(path.c_str()), 0);
    // The options file must be the only name listed, so a temporary file left under a visible name
    // would make the count 2. `plain` lies one folder higher and is not counted.
    std::string cmd = std::string("test $(ls ") + folder + "/laserboard | wc -l) -eq 1";
    EXPECT_EQ(system(cmd.c_str()), 0);
}

// A file just inside the reader's limit, whose rewrite (the options it does
// not name added) would pass it: the old file stays, and the next start
// still reads it.
TEST_F(Options, ARewriteThatWouldPassTheReadersLimitKeepsTheOldFile)
{
    // Built to exactly 65408 bytes, 128 below the limit of 65536. The file names only undo, and
    // the lines for the other options need more than those 128 bytes, so it can be read but its
    // rewrite cannot fit.
    std::string big;
    // Each added line is 64 bytes: 2 for the hash and blank, 61 x's and a newline. The loop stops
    // after 1021 lines, at 65344 bytes. The extra 16 keeps room for the ending: without it one
    // more line would fit, the size would reach 65408, and the unsigned subtraction below would
    // wrap round to a huge count.
    while (big.size() + 64 + 16 <= 65408)
        big += "# " + std::string(61, 'x') + "\n";
    // The 9 is the length of the ending, a newline and then `undo=on` with its own newline. Here
    // 65408 - 65344 - 9 gives 55 y's.
    big += std::string(65408 - big.size() - 9, 'y') + "\nundo=on\n";
    ASSERT_EQ(big.size(), 65408u);
    write(big);
    ASSERT_EQ(load_options(path.c_str()), 0);
    set_option(OPTION_LEVEL, 1);
    // Cleared so that EFBIG can only be the save's own reason; read_problem then gives the same
    // reason in words.
    errno = 0;
    EXPECT_EQ(save_options(path.c_str()), -1);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_NE(std::string(read_problem()).find("more than the 65536"), std::string::npos)
        << read_problem();
    EXPECT_EQ(read(), big);
    reset_options();
    EXPECT_EQ(load_options(path.c_str()), 0);
    // `saved` is what belongs in the file, while `value` is what this run plays with and may come
    // from a flag.
    EXPECT_EQ(play_options.saved[OPTION_UNDO], 1);
    // Nothing is left beside it.
    std::string cmd = std::string("test $(ls -a ") + folder + "/laserboard | wc -l) -eq 3";
    EXPECT_EQ(system(cmd.c_str()), 0);
}

TEST_F(Options, AFifoADeviceOrAHugeFileIsRefusedAtOnceAndPlayGoesOnWithTheDefaults)
{
    // Makes only the folder above `path`; each case then puts its own object at `path`.
    ASSERT_EQ(make_parent_folders(path.c_str()), 0);
    const struct {
        const char *what;
        std::string make;
        const char *why;
    } cases[] = {
        {"a FIFO", "mkfifo " + path, "a FIFO, not a regular file"},
        {"a link to /dev/zero", "ln -s /dev/zero " + path, "a device, not a regular file"},
        {"a link to /dev/full", "ln -s /dev/full " + path, "a device, not a regular file"},
        {"a huge file", "truncate -s 3G " + path,
         "3221225472 bytes, more than the 65536 a file of its kind can hold"},
    };
    for (const auto &c : cases) {
        // Removes the object of the round before, and for a link only the link, not the device
        // behind it. In the first round there is nothing to remove, so the result is not checked.
        unlink(path.c_str());
        ASSERT_EQ(system(c.make.c_str()), 0) << c.what;
        // The round before ended with undo switched on, which would spoil the check for zeros
        // below.
        reset_options();
        EXPECT_EQ(load_options(path.c_str()), -1) << c.what;
        EXPECT_STREQ(read_problem(), c.why) << c.what;
        for (int i = 0; i < OPTION_COUNT; i++)
            EXPECT_EQ(play_options.value[i], 0) << c.what;
        // What is there is not the player's options file: it is not replaced.
        set_option(OPTION_UNDO, 1);
        EXPECT_EQ(save_options(path.c_str()), -1) << c.what;
    }
    struct stat st;
    // lstat looks at /dev/full itself. A save that followed the link and put a new file over its
    // target would have left a regular file here.
    ASSERT_EQ(lstat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(Options, ZeroBytesCarriageReturnsBlanksCapitalsAndLongValuesAreReportedWithTheirLine)
{
    std::string long_value(300, 'h');
    // The length 20 is given because a plain C string would end at the zero byte: 10 characters of
    // level=hard, the zero, a newline, 7 of undo=on and a newline.
    std::string text = std::string("level=hard\0\nundo=on\n", 20) +
                       "show_moves=on\r\n"
                       "resume = on\n"
                       "Sound=on\n"
                       "level=" + long_value + "\n"
                       "menu_keys=\x1b[31mred\n"
                       "touch_play=on\n";
    // Puts the folder and an empty file in place, since fopen creates no folders.
    write("");
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_options(path.c_str()), 0);
    std::string err = testing::internal::GetCapturedStderr();
    // Blanks and a carriage return are read past; a zero byte, capitals and
    // bad values are not read. Every other line is read as it stands.
    EXPECT_EQ(play_options.value[OPTION_UNDO], 1);
    EXPECT_EQ(play_options.value[OPTION_SHOW_MOVES], 1);
    EXPECT_EQ(play_options.value[OPTION_RESUME], 1);
    EXPECT_EQ(play_options.value[OPTION_SOUND], 0);
    // Zero shows that neither level line took effect: hard would have given 1, and the 300 h's
    // fall back to normal.
    EXPECT_EQ(play_options.value[OPTION_LEVEL], 0);
    EXPECT_EQ(play_options.value[OPTION_MENU_KEYS], 0);
    EXPECT_EQ(play_options.value[OPTION_TOUCH_PLAY], 1);
    const char *expected[] = {
        ":1: a zero byte in 'level=hard\\x00'; the line is not read",
        ":3: 'show_moves=on\\x0d' is read as show_moves=on (the carriage return",
        ":4: 'resume = on' is read as resume=on (the blanks",
        ":5: 'Sound=on' is not read: the option is sound, in lower case",
        ":6: level cannot be 'hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh...' (300 characters)",
        ":7: menu_keys cannot be '\\x1b[31mred'",
    };
    for (const char *e : expected)
        EXPECT_NE(err.find(path + e), std::string::npos) << e << "\n" << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 6) << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << "a control character printed raw";
    EXPECT_EQ(err.find(":2:"), std::string::npos) << err;
    // The options screen's rewrite keeps the lines apart and writes each of
    // our options once.
    set_option(OPTION_SOUND, 1);
    ASSERT_EQ(save_options(path.c_str()), 0);
    // Lines that were not read still mark the place of their option: the line with the zero byte
    // becomes level=normal and `Sound=on` becomes sound=on. The second level line is dropped, so
    // each option appears once.
    EXPECT_EQ(read(), "level=normal\nundo=on\nshow_moves=on\nresume=on\nsound=on\n"
                      "menu_keys=off\ntouch_play=on\ngame_menu=off\nscale=1\nfullscreen=off\npointer=off\nplayer_side=blue\nrecords=off\nlaser_guide=off\nshow_legal=off\nhints=off\nboard_editor=off\npuzzles=off\nrepetition_draw=off\nconfirm=off\nanimation_speed=normal\nvolume=10\nstatus_line=off\ncoordinates=off\nreplay_list=off\nmove_list=off\ntitle_side=off\nreview=off\n");
}

TEST_F(Options, FlagsHoldForThisRunOverTheFileAndAreNotSaved)
{
    write("show_moves=on\nundo=on\n");
    // The flags are parsed before the file is loaded, and the load must not undo them.
    ASSERT_EQ(parse_flags({"--no-show-moves", "--resume", "--level=hard"}), OPTIONS_PLAY);
    ASSERT_EQ(load_options(path.c_str()), 0);
    EXPECT_EQ(play_options.value[OPTION_SHOW_MOVES], 0);
    EXPECT_EQ(play_options.value[OPTION_UNDO], 1);
    EXPECT_EQ(play_options.value[OPTION_RESUME], 1);
    EXPECT_EQ(play_options.value[OPTION_LEVEL], 1);
    ASSERT_EQ(save_options(path.c_str()), 0);
    // show_moves stays on although this run plays with it off, and resume and level get their
    // defaults rather than the values from the flags.
    EXPECT_EQ(read(), "show_moves=on\nundo=on\nresume=off\nlevel=normal\n"
                      "touch_play=off\nmenu_keys=off\nsound=off\ngame_menu=off\nscale=1\nfullscreen=off\npointer=off\nplayer_side=blue\nrecords=off\nlaser_guide=off\nshow_legal=off\nhints=off\nboard_editor=off\npuzzles=off\nrepetition_draw=off\nconfirm=off\nanimation_speed=normal\nvolume=10\nstatus_line=off\ncoordinates=off\nreplay_list=off\nmove_list=off\ntitle_side=off\nreview=off\n");
}

TEST_F(Options, TheLevelHasThreeValuesInTheFileTheFlagAndTheUsage)
{
    write("level=master\n");
    testing::internal::CaptureStderr();
    ASSERT_EQ(load_options(path.c_str()), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(":1: level cannot be 'master', only normal, hard, expert or easy; the line counts as level=normal"),
              std::string::npos) << err;
    write("level=expert\n");
    ASSERT_EQ(load_options(path.c_str()), 0);
    // A value is the place of its word in the list normal, hard, expert, easy, counted from 0, so
    // expert is 2 and easy is 3.
    EXPECT_EQ(play_options.value[OPTION_LEVEL], 2);
    ASSERT_EQ(save_options(path.c_str()), 0);
    EXPECT_NE(read().find("level=expert\n"), std::string::npos) << read();
    reset_options();
    ASSERT_EQ(parse_flags({"--level=expert"}), OPTIONS_PLAY);
    EXPECT_EQ(play_options.value[OPTION_LEVEL], 2);
    EXPECT_EQ(play_options.forced[OPTION_LEVEL], 1);
    EXPECT_EQ(option_value_count(OPTION_LEVEL), 4);
    EXPECT_EQ(option_value_count(OPTION_UNDO), 2);
    // A value beyond the option's last is refused as any unknown one.
    set_option(OPTION_LEVEL, 4);
    // Level takes 0 to 3, so 4 is the first number refused, and the expert set by the flag stays.
    EXPECT_EQ(play_options.value[OPTION_LEVEL], 2);
    set_option(OPTION_UNDO, 2);
    EXPECT_EQ(play_options.value[OPTION_UNDO], 0);
    char *text = NULL;
    size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    print_usage(out);
    // The stream's text and size are settled only once it is flushed or closed, so the close comes
    // before the text is read. The buffer is then the caller's to free.
    fclose(out);
    EXPECT_NE(std::string(text).find("--level=normal|hard|expert|easy\n"), std::string::npos) << text;
    free(text);
}

TEST_F(Options, TouchMenuKeysAndSoundHaveFlagsBothWaysAndLinesInTheFile)
{
    write("touch_play=on\nmenu_keys=on\nsound=on\n");
    ASSERT_EQ(parse_flags({"--no-touch-play", "--menu-keys"}), OPTIONS_PLAY);
    ASSERT_EQ(load_options(path.c_str()), 0);
    // The file says on for all three: one flag overrides it, one agrees with it, and sound has no
    // flag and follows the file.
    EXPECT_EQ(play_options.value[OPTION_TOUCH_PLAY], 0);
    EXPECT_EQ(play_options.value[OPTION_MENU_KEYS], 1);
    EXPECT_EQ(play_options.value[OPTION_SOUND], 1);
    reset_options();
    // Where two flags of one option disagree, the last one holds, so sound ends up off.
    ASSERT_EQ(parse_flags({"--touch-play", "--no-menu-keys", "--sound", "--no-sound"}), OPTIONS_PLAY);
    EXPECT_EQ(play_options.value[OPTION_TOUCH_PLAY], 1);
    EXPECT_EQ(play_options.value[OPTION_MENU_KEYS], 0);
    EXPECT_EQ(play_options.value[OPTION_SOUND], 0);
}

TEST_F(Options, TheEasyLevelAndThePlayersSideAreReadWrittenAndSetByFlags)
{
    write("level=easy\nplayer_side=red\n");
    ASSERT_EQ(load_options(path.c_str()), 0);
    EXPECT_EQ(play_options.value[OPTION_LEVEL], 3);
    EXPECT_EQ(play_options.value[OPTION_PLAYER_SIDE], 1);
    ASSERT_EQ(save_options(path.c_str()), 0);
    EXPECT_NE(read().find("level=easy\nplayer_side=red\n"), std::string::npos) << read();
    reset_options();
    ASSERT_EQ(parse_flags({"--level=easy", "--play-red"}), OPTIONS_PLAY);
    EXPECT_EQ(play_options.value[OPTION_LEVEL], 3);
    EXPECT_EQ(play_options.value[OPTION_PLAYER_SIDE], 1);
    // Parsed without a reset in between, so a later flag must also replace a side that an earlier
    // call forced.
    ASSERT_EQ(parse_flags({"--play-blue"}), OPTIONS_PLAY);
    EXPECT_EQ(play_options.value[OPTION_PLAYER_SIDE], 0);
    // A value past an option's last is refused, as a wrong word is.
    set_option(OPTION_LEVEL, 4);
    // Still 0, so neither the refused 4 nor the earlier --level=easy has reached the value meant
    // for the file.
    EXPECT_EQ(play_options.saved[OPTION_LEVEL], 0);
    set_option(OPTION_PLAYER_SIDE, 2);
    EXPECT_EQ(play_options.saved[OPTION_PLAYER_SIDE], 0);
    EXPECT_EQ(option_value_count(OPTION_LEVEL), 4);
    EXPECT_EQ(option_value_count(OPTION_SOUND), 2);
}

TEST(OptionFlags, UnknownFlagsAndValuesAreRefusedAndHelpIsShown)
{
    const char *bad[] = {"--undo=on", "--level=novice", "--level", "-u", "undo", "--show_moves",
                         "--play-red=on", "--player-side=red", ""};
    for (const char *arg : bad) {
        // These tests have no fixture to clear the options, so each round does it, and the last
        // line of the test does it for whatever runs next.
        reset_options();
        testing::internal::CaptureStderr();
        // A good flag comes first, so the refusal must not depend on the bad argument being the
        // first one.
        EXPECT_EQ(parse_flags({"--undo", arg}), OPTIONS_BAD_ARGUMENT) << arg;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("'") + arg + "'"), std::string::npos) << err;
        EXPECT_NE(err.find("usage: laserboard"), std::string::npos) << err;
    }
    // A value flag with a bad value says what the flag takes.
    for (const char *arg : {"--level=", "--level=novice"}) {
        reset_options();
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse_flags({arg}), OPTIONS_BAD_ARGUMENT);
        std::string err = testing::internal::GetCapturedStderr();
        // Found at position 0, so the explanation comes before anything else that is printed.
        EXPECT_EQ(err.find(std::string("laserboard: '") + arg +
                           "' names no level: --level= takes normal, hard, expert or easy\n"),
                  0u)
            << err;
    }
    // Help that was asked for goes to standard output, while the usage after a bad argument goes
    // to standard error.
    testing::internal::CaptureStdout();
    EXPECT_EQ(parse_flags({"--help"}), OPTIONS_HELP_SHOWN);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("--level=normal|hard|expert|easy"), std::string::npos) << out;
    EXPECT_NE(out.find("--play-red, --play-blue"), std::string::npos) << out;
    EXPECT_NE(out.find("--no-resume"), std::string::npos) << out;
    reset_options();
}

TEST(UserFiles, PathsFollowTheXdgVariablesAndFallBackUnderHome)
{
    struct {
        const char *xdg_config, *xdg_data, *home;
        int folder;
        const char *expected;
    } cases[] = {
        {"/c", "/d", "/h", USER_CONFIG, "/c/laserboard/f"},
        {"/c", "/d", "/h", USER_DATA, "/d/laserboard/f"},
        {"", "", "/h", USER_CONFIG, "/h/.config/laserboard/f"},
        {NULL, NULL, "/h", USER_DATA, "/h/.local/share/laserboard/f"},
        {NULL, NULL, NULL, USER_DATA, NULL},
        // Relative folders would land in the working directory, which is
        // the game's data folder: they are ignored, as XDG says.
        {"data", "data", "/h", USER_CONFIG, "/h/.config/laserboard/f"},
        {".", ".", "/h", USER_DATA, "/h/.local/share/laserboard/f"},
        {NULL, NULL, "home", USER_DATA, NULL},
        {"c", "d", "h", USER_CONFIG, NULL},
    };
    const char *names[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"};
    // Copies are kept because a pointer from getenv may not survive a later setenv. `had` tells a
    // variable that was unset from one that was empty.
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; i++) {
        const char *v = getenv(names[i]);
        had[i] = v != NULL;
        saved[i] = v ? v : "";
    }
    for (const auto &c : cases) {
        const char *values[] = {c.xdg_config, c.xdg_data, c.home};
        // NULL removes the variable and an empty string sets it to nothing; the cases expect the
        // same fallback under HOME for both.
        for (int i = 0; i < 3; i++)
            values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
        char out[64];
        int r = user_file_path(out, sizeof out, c.folder, "f");
        if (c.expected) {
            EXPECT_EQ(r, 0);
            EXPECT_STREQ(out, c.expected);
        } else {
            EXPECT_EQ(r, -1);
        }
    }
    char tiny[8];
    EXPECT_EQ(user_file_path(tiny, sizeof tiny, USER_DATA, "f"), -1);
    // When there is no place, the reason names the variable at fault.
    const struct {
        const char *xdg, *home;
        int folder;
        const char *why;
    } reasons[] = {
        {NULL, NULL, USER_DATA, "neither XDG_DATA_HOME nor HOME is set to a full path"},
        {NULL, "home", USER_DATA, "XDG_DATA_HOME is not set and HOME is not a full path"},
        {"c", "h", USER_CONFIG, "XDG_CONFIG_HOME is not a full path and HOME is not a full path"},
        {"/a-long-folder-name", "/h", USER_CONFIG, "XDG_CONFIG_HOME is too long a path"},
        {NULL, "/a-long-home-folder", USER_DATA, "HOME is too long a path"},
    };
    for (const auto &r : reasons) {
        unsetenv("XDG_CONFIG_HOME");
        r.xdg ? setenv(r.folder == USER_DATA ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME", r.xdg, 1)
              : unsetenv("XDG_DATA_HOME");
        r.home ? setenv("HOME", r.home, 1) : unsetenv("HOME");
        // Too small for the two long folders: `/a-long-folder-name/laserboard/options` alone has
        // 38 characters. The other reasons come from the variables and not from the size.
        char small[24];
        EXPECT_EQ(user_file_path(small, sizeof small, r.folder, "options"), -1) << r.why;
        // Takes only the folder and not the buffer's size, so it is asked directly after the call
        // whose failure it explains.
        EXPECT_STREQ(user_folder_problem(r.folder), r.why);
    }
    // The checks above are all EXPECT, which do not leave the test, so the variables are put back
    // even after a mismatch.
    for (int i = 0; i < 3; i++)
        had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
}

}  // namespace
