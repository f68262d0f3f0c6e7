// The saved game: written whole beside the old one, read back exactly with
// its captures and its number of players, kept when the disk is full or the
// folder cannot be made, removed when asked, and a damaged save refused.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "core/state.h"
#include "game/resume.h"
#include "game/user_files.h"

namespace {

std::string slurp(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "r");
    if (!f)
        return "(missing)";
    std::string out;
    int c;
    while ((c = fgetc(f)) != EOF)
        out += (char)c;
    fclose(f);
    return out;
}

void spit(const std::string &path, const std::string &text)
{
    ASSERT_EQ(make_parent_folders(path.c_str()), 0);
    FILE *f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(text.c_str(), f);
    fclose(f);
}

// A game in progress: two pieces captured, red to move, one player.
void game_in_progress()
{
    for (int i = 0; i < NUM_PIECES; i++)
        game_pieces[i] = piece_record{i % 10, i / 10, 1 + i % 5, 1 + i % 2, i % 4};
    game_pieces[7].x = game_pieces[7].y = -1;
    game_pieces[19].x = game_pieces[19].y = -1;
    layout_type = DEEP;
    player_turn = RED;
    game_phase = MOVE;
    single_player = 1;
}

struct Resume : ::testing::Test {
    char folder[64] = "/tmp/laserboard-resume-XXXXXX";
    std::string layout_path, players_path;
    void SetUp() override
    {
        ASSERT_NE(mkdtemp(folder), nullptr);
        setenv("XDG_DATA_HOME", folder, 1);
        char path[4096];
        ASSERT_EQ(resume_file_path(path, sizeof path, RESUME_LAYOUT), 0);
        layout_path = path;
        ASSERT_EQ(resume_file_path(path, sizeof path, RESUME_PLAYERS), 0);
        players_path = path;
        game_resumed = 0;
        // A save that works clears what an earlier failure left reported.
        game_in_progress();
        ASSERT_EQ(save_resume_game(), 0);
        remove_resume_game();
    }
    void TearDown() override
    {
        unsetenv("XDG_DATA_HOME");
        std::string cmd = std::string("rm -rf ") + folder;
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
};

TEST_F(Resume, TheSaveLivesInThePlayersDataFolder)
{
    EXPECT_EQ(layout_path, std::string(folder) + "/laserboard/save_layout.txt");
    EXPECT_EQ(players_path, std::string(folder) + "/laserboard/save_players.txt");
}

TEST_F(Resume, ASavedGameComesBackExactlyWithItsCapturesAndPlayers)
{
    struct {
        int one_player;
        const char *players_line;
    } cases[] = {{1, "players=1\n"}, {0, "players=2\n"}};
    for (const auto &c : cases) {
        game_in_progress();
        single_player = c.one_player;
        piece_record saved[NUM_PIECES];
        memcpy(saved, game_pieces, sizeof saved);
        ASSERT_EQ(save_resume_game(), 0);
        EXPECT_EQ(slurp(players_path), c.players_line);
        EXPECT_NE(slurp(layout_path).find("- -\n"), std::string::npos);

        memset(game_pieces, 0, sizeof game_pieces);
        layout_type = CLASSIC;
        player_turn = BLUE;
        single_player = 1 - c.one_player;
        ASSERT_EQ(resume_game_ready(), 1);
        ASSERT_EQ(load_resume_game(), 1);
        EXPECT_EQ(memcmp(saved, game_pieces, sizeof saved), 0);
        EXPECT_EQ(layout_type, DEEP);
        EXPECT_EQ(player_turn, RED);
        EXPECT_EQ(game_phase, MOVE);
        EXPECT_EQ(single_player, c.one_player);
        EXPECT_EQ(game_resumed, 1);
    }
}

TEST_F(Resume, AFullDiskKeepsThePreviousSaveWhole)
{
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    std::string before = slurp(layout_path), players_before = slurp(players_path);
    // The new copy of the position is written beside the old one under this
    // name; pointing it at /dev/full makes every write of it fail.
    std::string temp = layout_path + ".new." + std::to_string((long)getpid());
    ASSERT_EQ(symlink("/dev/full", temp.c_str()), 0);
    player_turn = BLUE;
    game_pieces[0].x = game_pieces[0].y = -1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_resume_game(), -1);
    // The failed copy is cleared away each time; the disk is still full.
    EXPECT_EQ(access(temp.c_str(), F_OK), -1) << "the failed copy was left behind";
    ASSERT_EQ(symlink("/dev/full", temp.c_str()), 0);
    EXPECT_EQ(save_resume_game(), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(slurp(layout_path), before);
    EXPECT_EQ(slurp(players_path), players_before);
    EXPECT_NE(err.find("save_layout.txt"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "reported more than once: " << err;
    // Once there is room again, the game is saved.
    EXPECT_EQ(save_resume_game(), 0);
    EXPECT_NE(slurp(layout_path), before);
}

TEST_F(Resume, AFolderThatCannotBeMadeIsReportedOnceAndPlayGoesOn)
{
    // A regular file where the folder should be: not even root can write there.
    std::string file = std::string(folder) + "/plain";
    spit(file, "x");
    setenv("XDG_DATA_HOME", file.c_str(), 1);
    game_in_progress();
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_resume_game(), -1);
    EXPECT_EQ(save_resume_game(), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(slurp(file), "x");
}

TEST_F(Resume, NoSaveIsAFreshStartWithoutAWord)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(resume_game_ready(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Resume, ADamagedSaveIsReportedAndIgnored)
{
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    std::string good = slurp(layout_path);
    struct {
        const char *what;
        std::string layout, players;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "players=1\n"},
        {"a piece line damaged", good.substr(0, 20) + "Q" + good.substr(21), "players=1\n"},
        {"an unknown header word", "SOMEWHERE" + good.substr(good.find('\n')), "players=1\n"},
        {"the players file damaged", good, "players=3\n"},
        {"the players file missing", good, ""},
    };
    for (const auto &c : cases) {
        spit(layout_path, c.layout);
        if (c.players.empty())
            unlink(players_path.c_str());
        else
            spit(players_path, c.players);
        piece_record before[NUM_PIECES];
        memcpy(before, game_pieces, sizeof before);
        testing::internal::CaptureStderr();
        EXPECT_EQ(resume_game_ready(), 0) << c.what;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
        EXPECT_EQ(load_resume_game(), 0) << c.what;
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << c.what;
    }
}

TEST_F(Resume, RemovingTheSaveRemovesBothFiles)
{
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    remove_resume_game();
    EXPECT_EQ(access(layout_path.c_str(), F_OK), -1);
    EXPECT_EQ(access(players_path.c_str(), F_OK), -1);
    EXPECT_EQ(resume_game_ready(), 0);
}

}  // namespace
