// The saved game: written whole beside the old one, read back exactly with
// its captures and its number of players, kept when the disk is full or the
// folder cannot be made, removed when asked, and a damaged save refused.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <string>

#include "core/layout.h"
#include "core/state.h"
#include "files/user_files.h"
#include "game/globals.h"
#include "game/resume.h"
#include "harness.h"

namespace {

// A game in progress: the classic board with red's anubis and a pyramid
// captured, red to move, one player.
void game_in_progress()
{
    int32_t lt, turn, phase;
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &lt, &turn, &phase), 0);
    game_pieces[1].x = game_pieces[1].y = -1;
    game_pieces[4].x = game_pieces[4].y = -1;
    layout_type = DEEP;
    player_turn = RED;
    game_phase = MOVE;
    single_player = 1;
}

struct Resume : ::testing::Test, scratch_home {
    std::string layout_path, players_path;
    Resume() : scratch_home("resume") {}
    void SetUp() override
    {
        fresh_program();
        char path[4096];
        ASSERT_EQ(resume_file_path(path, sizeof path, RESUME_LAYOUT), 0);
        layout_path = path;
        ASSERT_EQ(resume_file_path(path, sizeof path, RESUME_PLAYERS), 0);
        players_path = path;
        // A save that works clears what an earlier failure left reported.
        game_in_progress();
        ASSERT_EQ(save_resume_game(), 0);
        remove_resume_game();
    }
    void TearDown() override { fresh_program(); }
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
        // One file holds the position and who plays it.
        std::string save = text_of_file(layout_path);
        EXPECT_EQ(save.substr(save.size() - 10), c.players_line);
        EXPECT_NE(save.find("- -\n"), std::string::npos);
        EXPECT_EQ(text_of_file(players_path), "(missing)");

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
        EXPECT_EQ(seats.game_resumed, 1);
    }
}

TEST_F(Resume, AFullDiskKeepsThePreviousSaveWhole)
{
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    std::string before = text_of_file(layout_path);
    player_turn = BLUE;
    game_pieces[5].x = game_pieces[5].y = -1;
    // A file size limit below the save's size fails its writes as a full
    // disk does (the captured message fits under it).
    struct rlimit old_limit, tiny = {200, 200};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    tiny.rlim_max = old_limit.rlim_max;
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    testing::internal::CaptureStderr();
    int first = save_resume_game(), second = save_resume_game();
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old_limit), 0);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(text_of_file(layout_path), before);
    EXPECT_NE(err.find("save_layout.txt"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "reported more than once: " << err;
    // The failed copies are cleared away: the folder holds the save and its lock.
    std::string cmd = std::string("test $(ls ") + folder + "/laserboard | wc -l) -eq 2";
    EXPECT_EQ(system(cmd.c_str()), 0);
    // Once there is room again, the game is saved.
    EXPECT_EQ(save_resume_game(), 0);
    EXPECT_NE(text_of_file(layout_path), before);
}

TEST_F(Resume, ALinkPlantedWhereTheTemporaryFileGoesIsNeverWrittenThrough)
{
    std::string victim = std::string(folder) + "/victim";
    write_text_file(victim, "mine\n");
    // The names a temporary file of this run had, and of a killed run.
    for (const std::string &name : {layout_path + ".new." + std::to_string((long)getpid()),
                                    layout_path + ".new.999999999"})
        ASSERT_EQ(symlink(victim.c_str(), name.c_str()), 0);
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    EXPECT_EQ(text_of_file(victim), "mine\n");
    EXPECT_EQ(text_of_file(layout_path).substr(0, 5), "DEEP\n");
    // The killed run's leftover goes with the next save.
    EXPECT_NE(access((layout_path + ".new.999999999").c_str(), F_OK), 0);
}

TEST_F(Resume, AFolderThatCannotBeMadeIsReportedOnceAndPlayGoesOn)
{
    // A regular file where the folder should be: not even root can write there.
    std::string file = std::string(folder) + "/plain";
    write_text_file(file, "x");
    setenv("XDG_DATA_HOME", file.c_str(), 1);
    game_in_progress();
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_resume_game(), -1);
    EXPECT_EQ(save_resume_game(), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(text_of_file(file), "x");
}

TEST_F(Resume, NoSaveIsAFreshStartWithoutAWord)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(resume_game_ready(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A data folder that is a file holds no save either; saving says why.
    std::string file = std::string(folder) + "/plain";
    write_text_file(file, "x");
    setenv("XDG_DATA_HOME", file.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(resume_game_ready(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    game_in_progress();
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_resume_game(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "laserboard: cannot save the game to " + file +
                  "/laserboard/save_layout.txt: Not a directory\n");
}

TEST_F(Resume, AFifoOrADeviceInPlaceOfTheSaveIsReportedAndNeverBlocks)
{
    for (const char *make : {"mkfifo", "ln -s /dev/zero"}) {
        unlink(layout_path.c_str());
        ASSERT_EQ(system((std::string(make) + " " + layout_path).c_str()), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(resume_game_ready(), 0) << make;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(", not a regular file); it is ignored"), std::string::npos) << err;
        EXPECT_EQ(load_resume_game(), 0) << make;
    }
    // An earlier version's save whose players file is a FIFO.
    unlink(layout_path.c_str());
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    std::string save = text_of_file(layout_path);
    write_text_file(layout_path, save.substr(0, save.size() - 10));
    ASSERT_EQ(mkfifo(players_path.c_str(), 0644), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(resume_game_ready(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("(save_players.txt: a FIFO, not a regular file)"), std::string::npos) << err;
}

TEST_F(Resume, ADamagedSaveIsReportedAndIgnored)
{
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    std::string good = text_of_file(layout_path);
    struct {
        const char *what;
        std::string layout, players;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "players=1\n"},
        {"a piece line damaged", good.substr(0, 20) + "Q" + good.substr(21), "players=1\n"},
        {"an unknown header word", "SOMEWHERE" + good.substr(good.find('\n')), "players=1\n"},
        {"its players line damaged", good.substr(0, good.size() - 2) + "3\n", ""},
        {"a line after the players line", good + "players=1\n", ""},
        {"an earlier save's players file damaged", good.substr(0, good.size() - 10),
         "players=3\n"},
        {"an earlier save's players file missing", good.substr(0, good.size() - 10), ""},
        {"two pieces on one square",
         good.substr(0, good.find("A R D 6 0")) + "A R D 5 0" + good.substr(good.find("A R D 6 0") + 9),
         ""},
    };
    for (const auto &c : cases) {
        write_text_file(layout_path, c.layout);
        if (c.players.empty())
            unlink(players_path.c_str());
        else
            write_text_file(players_path, c.players);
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

TEST_F(Resume, ABoardWithAProblemIsNeitherSavedNorContinuedAndItsLineIsNamed)
{
    // Red's pyramid of line 9 moved onto red's pharaoh's square, (5, 0).
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    std::string good = text_of_file(layout_path);
    game_pieces[5].x = game_pieces[2].x;
    game_pieces[5].y = game_pieces[2].y;
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_resume_game(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "laserboard: this game cannot be saved, as the save could not be read back: line 9: "
              "a second piece on (5, 0), after the one on line 6; the game sees only the first\n");
    EXPECT_EQ(text_of_file(layout_path), good) << "the last good save stays";

    // The same fault in a save on the disk: red's anubis of line 7 on (5, 0).
    size_t at = good.find("A R D 6 0");
    ASSERT_NE(at, std::string::npos);
    write_text_file(layout_path, good.substr(0, at) + "A R D 5 0" + good.substr(at + 9));
    testing::internal::CaptureStderr();
    EXPECT_EQ(resume_game_ready(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "laserboard: the saved game in " + layout_path +
                  " cannot be continued (line 7: a second piece on (5, 0), after the one on line "
                  "6; the game sees only the first); it is ignored\n");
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

TEST_F(Resume, AnEarlierVersionsTwoFileSaveIsContinuedAndTheNextSaveIsOneFile)
{
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    std::string save = text_of_file(layout_path);
    write_text_file(layout_path, save.substr(0, save.size() - 10));
    write_text_file(players_path, "players=2\n");
    single_player = 1;
    ASSERT_EQ(resume_game_ready(), 1);
    ASSERT_EQ(load_resume_game(), 1);
    EXPECT_EQ(single_player, 0);
    EXPECT_EQ(player_turn, RED);
    ASSERT_EQ(save_resume_game(), 0);
    EXPECT_EQ(text_of_file(layout_path).substr(save.size() - 10), "players=2\n");
    EXPECT_EQ(access(players_path.c_str(), F_OK), -1);
}

TEST_F(Resume, ASecondCopyOfTheGameSaysOnceItWillNotSaveAndLeavesTheFirstOnesSave)
{
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    std::string first = text_of_file(layout_path);
    // Another copy of the game holds the lock: a lock taken through a
    // descriptor of its own is one this run cannot share.
    std::string lock = std::string(folder) + "/laserboard/save.lock";
    int other = open(lock.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    // This run lets go of its lock when the save moves to another folder
    // and comes back.
    setenv("XDG_DATA_HOME", (std::string(folder) + "/elsewhere").c_str(), 1);
    ASSERT_EQ(save_resume_game(), 0);
    setenv("XDG_DATA_HOME", folder, 1);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    player_turn = BLUE;
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_resume_game(), -1);
    EXPECT_EQ(save_resume_game(), -1);
    remove_resume_game();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("another copy of the game"), std::string::npos) << err;
    EXPECT_EQ(text_of_file(layout_path), first);
    close(other);
}

TEST_F(Resume, TwoGamesAtOnceOnlyTheFirstToSaveWritesTheSave)
{
    // This test's process lets go of the lock it took in SetUp (a lock
    // follows its descriptor into a forked child): its save moves elsewhere.
    setenv("XDG_DATA_HOME", (std::string(folder) + "/elsewhere").c_str(), 1);
    game_in_progress();
    ASSERT_EQ(save_resume_game(), 0);
    setenv("XDG_DATA_HOME", folder, 1);
    // The first game: another process that saves and keeps running.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        game_in_progress();
        char ok = save_resume_game() == 0 ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        (void)!read(done[0], &ok, 1);
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    std::string saved = text_of_file(layout_path);
    // This game, started second: it neither saves nor removes the save.
    game_in_progress();
    player_turn = BLUE;
    testing::internal::CaptureStderr();
    int first_try = save_resume_game(), second_try = save_resume_game();
    remove_resume_game();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first_try, -1);
    EXPECT_EQ(second_try, -1);
    EXPECT_EQ(text_of_file(layout_path), saved);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    (void)!write(done[1], &ok, 1);
    int status;
    waitpid(first, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        close(fd);
}

// One copy of the game in its own process, saving twice with its stderr in
// a file: what it says and whether it saved, as "y" or "n" on a pipe. It
// keeps running, and so keeps its lock, until the pipe closes.
pid_t saving_copy(const std::string &home, const std::string &err, int report, const int hold[2])
{
    pid_t pid = fork();
    if (pid != 0)
        return pid;
    close(hold[1]);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    if (!freopen(err.c_str(), "w", stderr))
        _exit(2);
    game_in_progress();
    int first = save_resume_game(), second = save_resume_game();
    char saved = first == 0 && second == 0 ? 'y' : first != 0 && second != 0 ? 'n' : '?';
    fflush(stderr);
    (void)!write(report, &saved, 1);
    char c;
    (void)!read(hold[0], &c, 1);
    _exit(0);
}

// A lock that cannot be opened or taken is not held: with a FIFO, a folder,
// a link or a link to nowhere at save.lock neither of two copies saves and
// each says why once; with a file the first copy saves and the second does
// not.
TEST_F(Resume, EachKindOfLockWithTwoCopies)
{
    const struct {
        const char *kind, *make;
        bool first_saves;
        const char *second_says;
    } cases[] = {
        {"a file", "printf x > save.lock", true, "another copy of the game"},
        {"a FIFO", "mkfifo save.lock", false, "cannot take the lock"},
        {"a folder", "mkdir save.lock", false, "cannot take the lock"},
        {"a link", "printf x > target && ln -s target save.lock", false, "cannot take the lock"},
        {"a link to nowhere", "ln -s nowhere save.lock", false, "cannot take the lock"},
    };
    int n = 0;
    for (const auto &c : cases) {
        std::string home = std::string(folder) + "/lock-" + std::to_string(n++);
        std::string dir = home + "/laserboard";
        ASSERT_EQ(system(("mkdir -p " + dir + " && cd " + dir + " && " + c.make).c_str()), 0);
        int report[2], hold[2];
        ASSERT_EQ(pipe(report), 0);
        ASSERT_EQ(pipe(hold), 0);
        char saved[2] = {0, 0};
        pid_t first = saving_copy(home, home + "/first.err", report[1], hold);
        ASSERT_EQ(read(report[0], &saved[0], 1), 1);
        pid_t second = saving_copy(home, home + "/second.err", report[1], hold);
        ASSERT_EQ(read(report[0], &saved[1], 1), 1);
        close(hold[1]);
        for (pid_t copy : {first, second})
            waitpid(copy, NULL, 0);
        close(hold[0]);
        close(report[0]);
        close(report[1]);
        EXPECT_EQ(saved[0], c.first_saves ? 'y' : 'n') << c.kind;
        EXPECT_EQ(saved[1], 'n') << c.kind;
        EXPECT_EQ(access((dir + "/save_layout.txt").c_str(), F_OK) == 0, c.first_saves) << c.kind;
        std::string first_err = text_of_file(home + "/first.err");
        std::string second_err = text_of_file(home + "/second.err");
        EXPECT_EQ(std::count(first_err.begin(), first_err.end(), '\n'), c.first_saves ? 0 : 1)
            << c.kind << ": " << first_err;
        EXPECT_EQ(std::count(second_err.begin(), second_err.end(), '\n'), 1)
            << c.kind << ": " << second_err;
        EXPECT_NE(second_err.find(c.second_says), std::string::npos) << c.kind << ": " << second_err;
    }
}

}  // namespace
