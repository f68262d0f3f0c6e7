// The record of every game: played with the records option on, a game is
// written when a pharaoh falls (or when it is left), undo takes its moves
// out, reading it back plays every move by the rules to the game's final
// position, a damaged record is refused at its line, and only the newest
// hundred are kept. With the option off nothing is written.
#include <SDL.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "core/layout.h"
#include "core/state.h"
#include "game/actions.h"
#include "game/computer_turn.h"
#include "game/player_side.h"
#include "game/globals.h"
#include "game/replay_list.h"
#include "game/statistics.h"
#include "harness.h"
#include "screen/record_list_view.h"
#include "game/history.h"
#include "game/loop.h"
#include "game/options.h"
#include "rules/record_text.h"
#include "game/records.h"
#include "game/startup.h"
#include "game/turn.h"
#include "rules/laser.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"
#include "screen/buttons.h"
#include "game/replay_screen.h"
#include "game/resume.h"
#include "rules/record_check.h"

namespace {

// Blue wins in three: blue's beam runs up column 9, turns left at its
// pyramid on (9, 3) and is held by its own anubis on (6, 3); once that
// anubis steps up, the beam runs on to red's pharaoh on (4, 3).
const char *const three_moves = "tests/e2e/blue_wins_in_three.txt";

struct Records : ::testing::Test, scratch_home {
    std::string games;
    Records() : scratch_home("records"), games(std::string(folder) + "/laserboard/games") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        set_option(OPTION_RECORDS, 1);
        ASSERT_EQ(load_layout(three_moves, game_pieces, &layout_type, &player_turn, &game_phase),
                  0);
        begin_new_game();
    }
    void TearDown() override { fresh_program(); }
    // Selects the piece on (fc, fr) and confirms on (tc, tr), as a player
    // does with the cursor and Return.
    void step(int fc, int fr, int tc, int tr)
    {
        cursor[0] = fc;
        cursor[1] = fr;
        confirm_cursor();
        cursor[0] = tc;
        cursor[1] = tr;
        confirm_cursor();
    }
    // Selects the piece on (c, r) and turns it.
    void turn(int c, int r, int clockwise)
    {
        cursor[0] = c;
        cursor[1] = r;
        confirm_cursor();
        turn_selected(clockwise);
    }
    std::vector<std::string> files()
    {
        std::vector<std::string> out;
        DIR *d = opendir(games.c_str());
        if (!d)
            return out;
        while (dirent *e = readdir(d))
            if (e->d_name[0] != '.')
                out.push_back(e->d_name);
        closedir(d);
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string text(const std::string &name) { return text_of_file(games + "/" + name); }
    void play_the_win()
    {
        turn(6, 6, 1);
        step(3, 1, 4, 1);
        step(6, 3, 6, 2);
    }
    // Four turns that leave the board as it was: blue's anubis on (6, 6)
    // turns and turns back, red's pyramid steps and steps back.
    void back_and_forth()
    {
        turn(6, 6, 1);
        step(3, 1, 4, 1);
        turn(6, 6, 0);
        step(4, 1, 3, 1);
    }
    // The newest record read back as the Replay screen reads it.
    int newest(game_record *r, int *line, std::string *why)
    {
        char text[160] = "";
        int result = load_newest_record(r, line, text, sizeof text);
        *why = text;
        return result;
    }
};

TEST_F(Records, AWonGameIsWrittenInWordsAndReadsBackToItsFinalPosition)
{
    play_the_win();
    ASSERT_EQ(find_winner(), BLUE);
    ASSERT_EQ(files(), std::vector<std::string>{"game-000001.txt"});
    std::string t = text("game-000001.txt");
    std::string moves = t.substr(t.find("two players\n"));
    EXPECT_EQ(moves,
              "two players\n"
              "1. blue anubis 6,6 turns clockwise; the laser removes nothing\n"
              "2. red pyramid 3,1 to 4,1; the laser removes nothing\n"
              "3. blue anubis 6,3 to 6,2; the laser removes red pharaoh 4,3\n"
              "blue wins\n");
    // The start is the layout file's position, in the layout format.
    FILE *layout = fopen(three_moves, "r");
    char start[2048] = "";
    size_t n = fread(start, 1, sizeof start - 1, layout);
    fclose(layout);
    EXPECT_EQ(t.substr(0, n), std::string(start, n));

    piece_record final_position[NUM_PIECES];
    memcpy(final_position, game_pieces, sizeof final_position);
    game_record r;
    int line;
    char why[160];
    FILE *f = fopen((games + "/game-000001.txt").c_str(), "r");
    ASSERT_EQ(read_record(f, &r, &line, why, sizeof why), 0) << line << ": " << why;
    fclose(f);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.result, RECORD_BLUE_WON);
    piece_record replayed[NUM_PIECES];
    int32_t turn_after;
    EXPECT_EQ(record_position(&r, 3, replayed, &turn_after), 2) << "the laser took red's pharaoh";
    EXPECT_EQ(memcmp(replayed, final_position, sizeof replayed), 0);
    EXPECT_EQ(memcmp(game_pieces, final_position, sizeof replayed), 0) << "the game was left as it was";
    EXPECT_EQ(turn_after, RED);
    // Reading it did not touch the game either: a new game starts clean.
    begin_new_game();
    EXPECT_EQ(files().size(), 1u) << "a game without a move is not recorded";
}

TEST_F(Records, UndoTakesMovesOutAndALeftGameIsWrittenUnfinished)
{
    set_option(OPTION_UNDO, 1);
    turn(6, 6, 1);
    step(3, 1, 4, 1);
    SDL_Event undo = {};
    undo.type = SDL_KEYDOWN;
    undo.key.keysym.sym = SDLK_u;
    handle_event(&undo);
    EXPECT_EQ(game_log.current_record.count, 1);
    // Redo puts the move back in the record, and u takes it out again.
    SDL_Event redo = undo;
    redo.key.keysym.sym = SDLK_y;
    handle_event(&redo);
    EXPECT_EQ(game_log.current_record.count, 2);
    handle_event(&undo);
    EXPECT_EQ(game_log.current_record.count, 1);
    // Left for a new game: the old one is written as it stood.
    begin_new_game();
    ASSERT_EQ(files(), std::vector<std::string>{"game-000001.txt"});
    std::string t = text("game-000001.txt");
    EXPECT_NE(t.find("1. blue anubis 6,6 turns clockwise; the laser removes nothing\n"
                     "not finished\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("2. "), std::string::npos) << t;
}

// Undo back to the first move leaves no record of a game with no moves
// (a stale one-move file would count as a game); redo, or a new move,
// writes it again under a name claimed afresh.
TEST_F(Records, UndoingEveryMoveLeavesNoRecordUntilAMoveIsMadeAgain)
{
    set_option(OPTION_UNDO, 1);
    turn(6, 6, 1);
    ASSERT_EQ(files(), std::vector<std::string>{"game-000001.txt"});
    SDL_Event undo = {};
    undo.type = SDL_KEYDOWN;
    undo.key.keysym.sym = SDLK_u;
    handle_event(&undo);
    EXPECT_EQ(game_log.current_record.count, 0);
    EXPECT_EQ(files(), std::vector<std::string>{});
    EXPECT_STREQ(current_record_name(), "");
    SDL_Event redo = undo;
    redo.key.keysym.sym = SDLK_y;
    handle_event(&redo);
    ASSERT_EQ(files(), std::vector<std::string>{"game-000001.txt"});
    EXPECT_NE(text("game-000001.txt").find("1. blue anubis 6,6 turns clockwise"), std::string::npos);
    // Taken back again and a different first move made: one record, of it.
    handle_event(&undo);
    turn(6, 6, 0);
    begin_new_game();
    ASSERT_EQ(files(), std::vector<std::string>{"game-000001.txt"});
    std::string t = text("game-000001.txt");
    EXPECT_NE(t.find("1. blue anubis 6,6 turns counter-clockwise"), std::string::npos) << t;
}

TEST_F(Records, OnlyTheNewestHundredAreKept)
{
    ASSERT_EQ(system(("mkdir -p " + games + " && cd " + games +
                      " && for i in $(seq 1 104); do printf x > $(printf game-%06d.txt $i); "
                      "done && printf x > notes.txt && printf x > game-000005.review && "
                      "printf x > game-000006.review")
                         .c_str()),
              0);
    play_the_win();
    std::vector<std::string> left = files();
    ASSERT_EQ(left.size(), 102u) << "a hundred records, one review and the file that is not one";
    EXPECT_EQ(left.front(), "game-000006.review") << "a removed record's review went with it";
    EXPECT_EQ(left[1], "game-000006.txt");
    EXPECT_EQ(left[100], "game-000105.txt");
    EXPECT_EQ(left.back(), "notes.txt");
    char newest[4200];
    ASSERT_EQ(newest_record_path(newest, sizeof newest), 0);
    EXPECT_EQ(std::string(newest), games + "/game-000105.txt");
}

TEST_F(Records, WithTheOptionOffNothingIsWritten)
{
    set_option(OPTION_RECORDS, 0);
    begin_new_game();
    play_the_win();
    ASSERT_EQ(find_winner(), BLUE);
    begin_new_game();
    EXPECT_TRUE(files().empty());
}

// The Replay screen steps with the arrows and goes back on the button map's
// back button, as the other screens do; the old number then does nothing.
TEST_F(Records, TheReplayStepsAndGoesBackOnTheMappedBackButton)
{
    play_the_win();
    static game_record r;
    int line;
    char why[160];
    ASSERT_EQ(load_newest_record(&r, &line, why, sizeof why), 0) << line << ": " << why;
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    button_map[BUTTON_BACK] = 1u << 10;
    flip_count = 0;
    set_script({key(SDLK_RIGHT), key(SDLK_RIGHT), button(6), key(SDLK_LEFT), button(10)});
    fail_when_script_ends = true;
    EXPECT_EQ(replay_screen(screen, &r), 0);
    fail_when_script_ends = false;
    scripted = false;
    wait_failures_in_a_row = 0;
    EXPECT_TRUE(script.empty()) << "the screen left before the mapped back button";
    EXPECT_EQ(flip_count, 4) << "the start, two steps on and one back";
    SDL_Event handed;
    SDL_PumpEvents();
    EXPECT_EQ(SDL_PeepEvents(&handed, 1, SDL_GETEVENT, SDL_EVENTMASK(SDL_QUIT)), 0)
        << "going back handed a quit to the title";
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << "the game was left as it was";
}

// The record of the win above with one line changed, and the line the
// reader must name.
TEST_F(Records, ADamagedRecordIsRefusedAtItsLine)
{
    play_the_win();
    std::string good = text("game-000001.txt");
    auto replaced = [&](const std::string &from, const std::string &to) {
        std::string t = good;
        size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    struct {
        std::string text;
        int line;
        const char *why;
    } cases[] = {
        {replaced("CLASSIC\n", "CHESS\n"), 1, "names no board"},
        {replaced("P R D 4 3\n", "P R D 4 9\n"), 6, "off the board"},
        {replaced("S B U 9 7\n", "S B U 0 0\n"), 5, "a second piece on 0,0"},
        {replaced("two players\n", "three players\n"), 30, "expected"},
        {replaced("1. blue anubis 6,6", "1. blue anubis 6,5"), 31, "no blue anubis on 6,5"},
        {replaced("2. red pyramid 3,1 to 4,1", "2. red pyramid 3,1 to 5,1"), 32, "not next to"},
        {replaced("2. red pyramid 3,1 to 4,1", "2. red pyramid 3,1 to 2,0"), 32,
         "is taken, and the line names no exchange"},
        {replaced("removes red pharaoh 4,3", "removes nothing"), 33,
         "removes the red pharaoh on 4,3, not nothing"},
        {replaced("1. blue anubis 6,6 turns clockwise", "1. blue sphynx 9,7 turns clockwise"), 31,
         "the rules do not allow this move"},
        {replaced("removes red pharaoh 4,3", "removes red pharaoh 4,4"), 33,
         "does not remove a red pharaoh on 4,4"},
        {replaced("2. red", "3. red"), 32, "expected move 2"},
        {replaced("1. blue anubis 6,6 turns clockwise; the laser removes nothing\n2. red", "1. red"),
         31, "it is blue's turn, not red's"},
        {replaced("blue wins\n", "red wins\n"), 34, "blue wins"},
        {replaced("blue wins\n", "blue wins\nand more\n"), 35, "nothing may follow"},
        {replaced("blue wins\n", "blue wins"), 34, "no line feed"},
        {replaced("blue wins\n", ""), 34, "ends here"},
        {replaced("nothing\n2.", "nothing" + std::string(200, ' ') + "\n2."), 31, "longer than"},
        {replaced("two players", std::string("two\0players", 11)), 30, "zero byte"},
        {replaced("turns clockwise", "turns round"), 31, "clockwise or counter-clockwise"},
    };
    for (const auto &c : cases) {
        FILE *f = fmemopen((void *)c.text.data(), c.text.size(), "r");
        ASSERT_NE(f, nullptr);
        game_record r;
        int line = -1;
        char why[160] = "";
        EXPECT_EQ(read_record(f, &r, &line, why, sizeof why), -1) << c.why;
        fclose(f);
        EXPECT_EQ(line, c.line) << c.why << ": " << why;
        EXPECT_NE(std::string(why).find(c.why), std::string::npos) << why;
    }
}

// The record is written after every turn, so a kill in the middle of a
// game loses at most the turn in play.
TEST_F(Records, AKillAfterTheFifthTurnLeavesTheTurnsBeforeIt)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        back_and_forth();
        turn(6, 6, 1);
        raise(SIGKILL);
        _exit(1);
    }
    int status;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(files(), std::vector<std::string>{"game-000001.txt"});
    static game_record r;
    int line;
    std::string why;
    ASSERT_EQ(newest(&r, &line, &why), 0) << line << ": " << why;
    EXPECT_GE(r.count, 4);
    EXPECT_EQ(r.result, RECORD_UNFINISHED);
    // A copy killed before it claimed a name leaves its temporary file; the
    // next new record clears it away.
    std::string left = games + "/.game.new." + std::to_string(child) + ".abcdef";
    write_text_file(left, "half a record");
    begin_new_game();
    turn(6, 6, 1);
    EXPECT_EQ(files(), (std::vector<std::string>{"game-000001.txt", "game-000002.txt"}));
    EXPECT_NE(access(left.c_str(), F_OK), 0) << left;
}

// A game longer than a record holds: the record keeps its first moves, says
// it is full, and ends as the game did; the player hears of it once.
TEST_F(Records, AGameWonAfterTheRecordIsFullIsRecordedWithItsEnding)
{
    // Each turn writes the record to the disk: in memory, where the machine
    // has room there, two thousand writes take no time.
    char memory[] = "/dev/shm/laserboard-records-XXXXXX";
    bool in_memory = access("/dev/shm", W_OK) == 0 && mkdtemp(memory) != nullptr;
    if (in_memory) {
        setenv("XDG_DATA_HOME", memory, 1);
        games = std::string(memory) + "/laserboard/games";
    }
    // The turns are played without drawing their beams: two thousand beams
    // would take minutes, and they draw nothing the record needs.
    int anubis = piece_at(6, 6), pyramid = piece_at(3, 1);
    for (int i = 0; i < RECORD_MOVES / 4; i++)
        for (auto m : {std::make_pair(anubis, (int)CLOCKWISE), {pyramid, RIGHT},
                       {anubis, (int)COUNTERCLOCK}, {pyramid, LEFT}}) {
            note_turn_start(0);
            ASSERT_EQ(apply_move(m.first, m.second), 1);
            end_turn(TURN_NO_DRAWING);
        }
    ASSERT_EQ(find_winner(), -1);
    ASSERT_EQ(game_log.current_record.count, RECORD_MOVES);
    testing::internal::CaptureStderr();
    play_the_win();
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(find_winner(), BLUE);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("holds its first 2000 moves"), std::string::npos) << err;
    std::string t = text("game-000001.txt");
    std::string end = "2000. red pyramid 4,1 to 3,1; the laser removes nothing\n" +
                      std::string(record_full_words) + "\nblue wins\n";
    ASSERT_GE(t.size(), end.size());
    EXPECT_EQ(t.substr(t.size() - end.size()), end);
    static game_record r;
    int line;
    std::string why;
    ASSERT_EQ(newest(&r, &line, &why), 0) << line << ": " << why;
    EXPECT_EQ(r.count, RECORD_MOVES);
    EXPECT_EQ(r.full, 1);
    EXPECT_EQ(r.result, RECORD_BLUE_WON);
    if (in_memory) {
        setenv("XDG_DATA_HOME", folder, 1);
        EXPECT_EQ(system((std::string("rm -rf ") + memory).c_str()), 0);
    }
}

// Two copies of the game recording at the same moment each get a file of
// their own: the name is claimed, never taken over. The copies start
// together (when a name is claimed) and make their winning move together
// (when the end is written).
TEST_F(Records, TwoCopiesFinishingAtOnceLeaveTwoRecords)
{
    for (int round = 0; round < 5; round++) {
        std::string home = std::string(folder) + "/round-" + std::to_string(round);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        int go[2][2], ready[2];
        ASSERT_EQ(pipe(go[0]), 0);
        ASSERT_EQ(pipe(go[1]), 0);
        ASSERT_EQ(pipe(ready), 0);
        pid_t copies[2];
        for (int k = 0; k < 2; k++) {
            copies[k] = fork();
            ASSERT_GE(copies[k], 0);
            if (copies[k] == 0) {
                char c;
                (void)!read(go[k][0], &c, 1);
                begin_new_game();
                turn(6, 6, 1);
                step(3, 1, 4, 1);
                (void)!write(ready[1], "r", 1);
                (void)!read(go[k][0], &c, 1);
                step(6, 3, 6, 2);
                _exit(find_winner() == BLUE ? 0 : 1);
            }
        }
        for (int k = 0; k < 2; k++)
            ASSERT_EQ(write(go[k][1], "g", 1), 1);
        char both[2];
        ASSERT_EQ(read(ready[0], both, 1), 1);
        ASSERT_EQ(read(ready[0], both + 1, 1), 1);
        for (int k = 0; k < 2; k++)
            ASSERT_EQ(write(go[k][1], "g", 1), 1);
        for (pid_t copy : copies) {
            int status;
            ASSERT_EQ(waitpid(copy, &status, 0), copy);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        for (int fd : {go[0][0], go[0][1], go[1][0], go[1][1], ready[0], ready[1]})
            close(fd);
        games = home + "/laserboard/games";
        EXPECT_EQ(files(), (std::vector<std::string>{"game-000001.txt", "game-000002.txt"}))
            << "round " << round;
    }
    setenv("XDG_DATA_HOME", folder, 1);
}

// Past the largest number a name takes no record is written over another:
// the game says so once and plays on. Names of another width are not
// records at all.
TEST_F(Records, PastTheLastNumberNoRecordIsWrittenAndThatIsSaid)
{
    write_text_file(games + "/game-999999999.txt", "kept");
    write_text_file(games + "/game-42.txt", "not a record");
    testing::internal::CaptureStderr();
    play_the_win();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(files(), (std::vector<std::string>{"game-42.txt", "game-999999999.txt"}));
    EXPECT_EQ(text("game-999999999.txt"), "kept");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("game-999999999.txt, the last name a record takes"), std::string::npos)
        << err;
}

TEST_F(Records, SwitchingRecordsOffStopsRecordingTheGameInPlay)
{
    turn(6, 6, 1);
    set_option(OPTION_RECORDS, 0);
    step(3, 1, 4, 1);
    step(6, 3, 6, 2);
    ASSERT_EQ(find_winner(), BLUE);
    begin_new_game();
    ASSERT_EQ(files(), std::vector<std::string>{"game-000001.txt"});
    std::string t = text("game-000001.txt");
    EXPECT_NE(t.find("1. blue anubis 6,6 turns clockwise; the laser removes nothing\n"
                     "not finished\n"),
              std::string::npos)
        << t;
}

// The save names the record of its game, and the game continued from it
// goes on in that record rather than starting one of its own.
TEST_F(Records, AContinuedGameGoesOnInTheRecordItWasSavedWith)
{
    set_option(OPTION_RESUME, 1);
    turn(6, 6, 1);
    step(3, 1, 4, 1);
    char save[4096];
    ASSERT_EQ(resume_file_path(save, sizeof save, RESUME_LAYOUT), 0);
    EXPECT_NE(text_of_file(save).find("players=2\nrecord=game-000001.txt\n"), std::string::npos)
        << text_of_file(save);
    // The next run continues it.
    fresh_program();
    set_option(OPTION_RECORDS, 1);
    set_option(OPTION_RESUME, 1);
    ASSERT_EQ(load_resume_game(), 1);
    begin_new_game();
    step(6, 3, 6, 2);
    ASSERT_EQ(find_winner(), BLUE);
    ASSERT_EQ(files(), std::vector<std::string>{"game-000001.txt"});
    std::string t = text("game-000001.txt");
    EXPECT_NE(t.find("2. red pyramid 3,1 to 4,1; the laser removes nothing\n"
                     "3. blue anubis 6,3 to 6,2; the laser removes red pharaoh 4,3\n"
                     "blue wins\n"),
              std::string::npos)
        << t;
}

// The Replay screen's reader checks the start as the layout checker does,
// and the end against what the game writes: each refused at its line.
TEST_F(Records, TheReplayScreenRefusesAStartOrAnEndTheGameNeverPlays)
{
    play_the_win();
    std::string good = text("game-000001.txt");
    auto replaced = [&](const std::string &from, const std::string &to) {
        std::string t = good;
        size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // Two moves in, blue to move: the computer playing blue resigns.
    std::string resigned = replaced("two players\n", "one player, the computer plays blue\n");
    resigned = resigned.substr(0, resigned.find("3. ")) + "blue resigns: red wins\n";
    struct {
        std::string text;
        int line;
        const char *why;
    } cases[] = {
        {replaced("MOVE\n", "FIRE\n"), 3, "the phase FIRE"},
        {replaced("P R D 4 3\n", "Y R D 4 3\n"), 29, "red has no pharaoh"},
        {replaced("S B U 9 7\n", "S B U 5 4\n"), 5, "not on its laser square"},
        {resigned, 33, "the computer never resigns"},
    };
    for (const auto &c : cases) {
        std::string t = c.text;
        write_text_file(games + "/game-000002.txt", t);
        static game_record r;
        int line = -1;
        std::string why;
        EXPECT_EQ(newest(&r, &line, &why), -1) << c.why;
        EXPECT_EQ(line, c.line) << c.why << ": " << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

}  // namespace

namespace {

// Reads a record from text; returns read_record's result, the line and why.
int read_text(const std::string &text, game_record *r, int *line, std::string *why)
{
    FILE *f = fmemopen((void *)text.data(), text.size(), "r");
    char because[160] = "";
    int result = f ? read_record(f, r, line, because, sizeof because) : -2;
    if (f)
        fclose(f);
    *why = because;
    return result;
}

TEST_F(Records, AGameOnAPlayersOwnBoardNamesItAfterThePlayers)
{
    played_board.own = 1;
    snprintf(played_board.name, sizeof played_board.name, "my-board");
    begin_new_game();
    play_the_win();
    played_board.own = 0;
    std::string t = text("game-000001.txt");
    EXPECT_NE(t.find("two players\nboard: my-board\n1. blue anubis"), std::string::npos) << t;
    game_record r;
    int line;
    std::string why;
    ASSERT_EQ(read_text(t, &r, &line, &why), 0) << line << ": " << why;
    EXPECT_STREQ(r.board, "my-board");
    EXPECT_EQ(r.count, 3);
    // A name is one line of the list's characters, and comes only before
    // the first move.
    const struct {
        const char *from, *to, *why;
    } bad[] = {
        {"board: my-board\n", "board: my/../board\n", "only a-z"},
        {"board: my-board\n", "board: \n", "1 to"},
        {"board: my-board\n1. blue anubis 6,6 turns clockwise; the laser removes nothing\n",
         "1. blue anubis 6,6 turns clockwise; the laser removes nothing\nboard: my-board\n",
         "expected move 2"},
    };
    for (const auto &b : bad) {
        std::string spoiled = t;
        spoiled.replace(spoiled.find(b.from), strlen(b.from), b.to);
        EXPECT_EQ(read_text(spoiled, &r, &line, &why), -1) << b.to;
        EXPECT_NE(why.find(b.why), std::string::npos) << why;
    }
}

TEST_F(Records, TheStatisticsCountTheKeptRecordsFromThePlayersSide)
{
    play_the_win();
    ASSERT_EQ(files(), std::vector<std::string>{"game-000001.txt"});
    std::string won = text("game-000001.txt");
    size_t at = won.find("two players\n");
    ASSERT_NE(at, std::string::npos);
    // The same game as one player's, oldest first: won, won, lost (the
    // player had red), won; then a file that is not a record.
    auto as_one_player = [&](const char *players) {
        std::string t = won;
        t.replace(at, strlen("two players"), players);
        return t;
    };
    const char *red_computer = "one player, the computer plays red";
    const char *blue_computer = "one player, the computer plays blue";
    write_text_file(games + "/game-000002.txt", as_one_player(red_computer));
    write_text_file(games + "/game-000003.txt", as_one_player(red_computer));
    write_text_file(games + "/game-000004.txt", as_one_player(blue_computer));
    write_text_file(games + "/game-000005.txt", as_one_player(red_computer));
    write_text_file(games + "/game-000006.txt", "not a record\n");
    record_statistics s;
    count_statistics(&s);
    const board_tally &b = s.boards[layout_type];
    EXPECT_EQ(b.games, 4);
    EXPECT_EQ(b.wins, 3);
    EXPECT_EQ(b.losses, 1);
    EXPECT_EQ(b.draws, 0);
    EXPECT_EQ(b.two_player, 1);
    EXPECT_EQ(s.longest_streak, 2) << "two wins, a loss, a win";
    EXPECT_EQ(s.unreadable, 1);
    for (int other = CLASSIC; other <= DEEP; other++) {
        if (other != layout_type) {
            EXPECT_EQ(s.boards[other].games + s.boards[other].two_player, 0);
        }
    }
    // Stats is offered with records on and a record kept, and not without.
    offer_stats();
    EXPECT_NE(title_buttons[TITLE_STATS].press, nullptr);
    set_option(OPTION_RECORDS, 0);
    offer_stats();
    EXPECT_EQ(title_buttons[TITLE_STATS].press, nullptr);
}

// The win above with the coordinates shown: the record names its squares
// in the board's letters, reads back to the same game as the same record
// written with numbers, and each form reads anywhere in a record.
TEST_F(Records, WithCoordinatesOnTheRecordNamesSquaresInLettersAndEitherFormReadsBack)
{
    const std::string numbers =
        "two players\n"
        "1. blue anubis 6,6 turns clockwise; the laser removes nothing\n"
        "2. red pyramid 3,1 to 4,1; the laser removes nothing\n"
        "3. blue anubis 6,3 to 6,2; the laser removes red pharaoh 4,3\n"
        "blue wins\n";
    const std::string letters =
        "two players\n"
        "1. blue anubis g2 turns clockwise; the laser removes nothing\n"
        "2. red pyramid d7 to e7; the laser removes nothing\n"
        "3. blue anubis g5 to g6; the laser removes red pharaoh e5\n"
        "blue wins\n";
    set_option(OPTION_COORDINATES, 1);
    play_the_win();
    set_option(OPTION_COORDINATES, 0);
    ASSERT_EQ(load_layout(three_moves, game_pieces, &layout_type, &player_turn, &game_phase), 0);
    begin_new_game();
    play_the_win();
    ASSERT_EQ(files().size(), 2u);
    std::string lettered_text = text("game-000001.txt"), numbered_text = text("game-000002.txt");
    EXPECT_EQ(lettered_text.substr(lettered_text.find("two players\n")), letters);
    EXPECT_EQ(numbered_text.substr(numbered_text.find("two players\n")), numbers)
        << "with the coordinates off the record is as it always was";
    EXPECT_EQ(lettered_text.substr(0, lettered_text.find("two players\n")),
              numbered_text.substr(0, numbered_text.find("two players\n")))
        << "the start is in the layout format either way";

    static game_record lettered, numbered, mixed;
    int line;
    std::string why;
    ASSERT_EQ(read_text(lettered_text, &lettered, &line, &why), 0) << line << ": " << why;
    ASSERT_EQ(read_text(numbered_text, &numbered, &line, &why), 0) << line << ": " << why;
    EXPECT_EQ(lettered.squares, RECORD_SQUARES_LETTERS);
    EXPECT_EQ(numbered.squares, RECORD_SQUARES_NUMBERS);
    ASSERT_EQ(lettered.count, 3);
    EXPECT_EQ(numbered.count, 3);
    EXPECT_EQ(lettered.result, numbered.result);
    EXPECT_EQ(memcmp(lettered.moves, numbered.moves, 3 * sizeof lettered.moves[0]), 0);
    // The words of a move, in the record's own form or in the one asked for.
    char words[RECORD_LINE];
    record_move_words(&lettered, 3, words, sizeof words);
    EXPECT_STREQ(words, "blue anubis g5 to g6; the laser removes red pharaoh e5");
    record_move_words_as(&numbered, 2, RECORD_SQUARES_LETTERS, words, sizeof words);
    EXPECT_STREQ(words, "red pyramid d7 to e7; the laser removes nothing");
    record_move_words_as(&lettered, 2, RECORD_SQUARES_NUMBERS, words, sizeof words);
    EXPECT_STREQ(words, "red pyramid 3,1 to 4,1; the laser removes nothing");
    // Written back, each record is its file again.
    char out[4096] = "";
    FILE *f = fmemopen(out, sizeof out - 1, "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(write_record(f, &lettered), 0);
    fclose(f);
    EXPECT_EQ(std::string(out), lettered_text);

    // Forms mixed within a record read as the same game, written back in
    // the form of its first square.
    std::string spoiled = lettered_text;
    spoiled.replace(spoiled.find("d7 to e7"), 8, "3,1 to e7");
    ASSERT_EQ(read_text(spoiled, &mixed, &line, &why), 0) << line << ": " << why;
    EXPECT_EQ(mixed.squares, RECORD_SQUARES_LETTERS);
    EXPECT_EQ(memcmp(mixed.moves, numbered.moves, 3 * sizeof mixed.moves[0]), 0);

    // A lettered record's faults are named in its letters; a letter or a
    // number past the board's edge is no square.
    const struct {
        const char *from, *to;
        int line;
        const char *why;
    } bad[] = {
        {"anubis g2", "anubis g3", 31, "no blue anubis on g3"},
        {"g5 to g6", "g5 to g7", 33, "g7 is not next to g5"},
        {"d7 to e7", "d7 to c8", 32, "c8 is taken, and the line names no exchange"},
        {"pharaoh e5", "pharaoh e6", 33, "does not remove a red pharaoh on e6"},
        {"removes red pharaoh e5", "removes nothing", 33, "removes the red pharaoh on e5"},
        {"anubis g2", "anubis k2", 31, "does not start with a piece and its square"},
        {"anubis g2", "anubis g9", 31, "does not start with a piece and its square"},
        {"anubis g2", "anubis g0", 31, "does not start with a piece and its square"},
        {"g5 to g6", "g5 to G6", 33, "not one of the board's"},
    };
    for (const auto &b : bad) {
        std::string t = lettered_text;
        t.replace(t.find(b.from), strlen(b.from), b.to);
        game_record r;
        EXPECT_EQ(read_text(t, &r, &line, &why), -1) << b.to;
        EXPECT_EQ(line, b.line) << b.to << ": " << why;
        EXPECT_NE(why.find(b.why), std::string::npos) << b.to << ": " << why;
    }
}

// A one-player record says at which level the computer played: the
// easiest it played a move at, so a game finished after switching to an
// easier level counts there. A record from before the level was kept
// reads as before, its level unknown.
TEST_F(Records, AOnePlayerRecordNamesTheEasiestLevelTheComputerPlayedAt)
{
    single_player = 1;
    seats.computer_side = RED;
    set_option(OPTION_LEVEL, 0);  // normal
    begin_new_game();
    auto level_line = [&]() {
        std::string t = text("game-000001.txt");
        size_t at = t.find("one player, the computer plays red\n");
        return at == std::string::npos ? t : t.substr(at + 35, t.find('\n', at + 35) - at - 35);
    };
    // Blue's anubis turns to and fro; the computer answers each time. (The
    // piece the player moved is picked up again after the reply: put down.)
    int moves = 0;
    auto blue_then_red = [&](int clockwise) {
        selected_piece = -1;
        ASSERT_EQ(game_pieces[piece_at(6, 6)].kind, ANUBIS);
        turn(6, 6, clockwise);
        if (player_turn == RED)
            computer_turn();
        moves += 2;
        ASSERT_EQ(player_turn, BLUE);
        ASSERT_EQ(game_log.current_record.count, moves);
    };
    blue_then_red(1);
    EXPECT_EQ(level_line(), "level: normal");
    set_option(OPTION_LEVEL, 3);  // easy
    blue_then_red(0);
    EXPECT_EQ(level_line(), "level: easy");
    set_option(OPTION_LEVEL, 0);
    blue_then_red(1);
    EXPECT_EQ(level_line(), "level: easy") << "the easiest level played stays";
    std::string t = text("game-000001.txt");
    static game_record r;
    int line;
    std::string why;
    ASSERT_EQ(read_text(t, &r, &line, &why), 0) << line << ": " << why;
    EXPECT_EQ(r.level, RECORD_LEVEL_EASY);
    EXPECT_EQ(r.count, 6);

    // Without the line (an older record) it reads with the level unknown,
    // and is written back without one.
    std::string old = t;
    old.erase(old.find("level: easy\n"), strlen("level: easy\n"));
    ASSERT_EQ(read_text(old, &r, &line, &why), 0) << line << ": " << why;
    EXPECT_EQ(r.level, RECORD_LEVEL_UNKNOWN);
    char out[8192] = "";
    FILE *f = fmemopen(out, sizeof out - 1, "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(write_record(f, &r), 0);
    fclose(f);
    EXPECT_EQ(std::string(out), old);

    // The line comes once, right after who played, with a level's word,
    // and only against the computer.
    const struct {
        const char *from, *to;
        int line;
        const char *why;
    } bad[] = {
        {"level: easy\n", "level: medium\n", 31, "easy, normal, hard or expert"},
        {"level: easy\n", "level: easy \n", 31, "easy, normal, hard or expert"},
        {"level: easy\n", "level: easy\nlevel: easy\n", 32, "expected move 1"},
        {"one player, the computer plays red\n", "two players\n", 31,
         "only a game against the computer"},
    };
    for (const auto &b : bad) {
        std::string spoiled = t;
        spoiled.replace(spoiled.find(b.from), strlen(b.from), b.to);
        EXPECT_EQ(read_text(spoiled, &r, &line, &why), -1) << b.to;
        EXPECT_EQ(line, b.line) << b.to << ": " << why;
        EXPECT_NE(why.find(b.why), std::string::npos) << b.to << ": " << why;
    }
}

// The statistics from a table of records, oldest first: each one-player
// game counted under its board and its level (unknown when the record does
// not say), two players' games apart, and the longest run of wins.
TEST(Statistics, EachGameCountsUnderItsBoardAndItsLevel)
{
    enum { W = 1, L = 2, D = 3, U = 4, TWO = 5 };  // won, lost, drawn, unfinished, two players
    const struct {
        int layout, level, computer_side, outcome;
    } games[] = {
        {CLASSIC, RECORD_LEVEL_HARD, RED, W},
        {CLASSIC, RECORD_LEVEL_HARD, BLUE, W},  // the player had red
        {HYPER, RECORD_LEVEL_HARD, RED, W},
        {DEEP, RECORD_LEVEL_EASY, RED, U},      // neither makes nor breaks the run
        {CLASSIC, RECORD_LEVEL_UNKNOWN, RED, W},
        {HYPER, RECORD_LEVEL_EXPERT, RED, L},
        {CLASSIC, RECORD_LEVEL_NORMAL, BLUE, D},
        {DEEP, RECORD_LEVEL_UNKNOWN, RED, L},
        {HYPER, 0, RED, TWO},
        {CLASSIC, RECORD_LEVEL_NORMAL, RED, W},
        {CLASSIC, 9, RED, W},                   // a level out of range counts as unknown
    };
    record_statistics s = {};
    int streak = 0;
    static game_record r;
    for (const auto &g : games) {
        r = game_record{};
        r.layout = g.layout;
        r.level = g.level;
        r.players = g.outcome == TWO ? 2 : 1;
        r.computer_side = g.computer_side;
        int player = g.computer_side == RED ? BLUE : RED;
        int won = player == BLUE ? RECORD_BLUE_WON : RECORD_RED_WON;
        int lost = player == BLUE ? RECORD_BLUE_RESIGNED : RECORD_RED_RESIGNED;
        r.result = g.outcome == W || g.outcome == TWO ? won
                   : g.outcome == L                   ? lost
                   : g.outcome == D                   ? RECORD_DRAWN
                                                      : RECORD_UNFINISHED;
        count_record(r, &s, &streak);
    }
    const struct {
        const board_tally &t;
        int games, wins, losses, draws;
        const char *what;
    } want[] = {
        {s.levels[RECORD_LEVEL_EASY], 1, 0, 0, 0, "easy"},
        {s.levels[RECORD_LEVEL_NORMAL], 2, 1, 0, 1, "normal"},
        {s.levels[RECORD_LEVEL_HARD], 3, 3, 0, 0, "hard"},
        {s.levels[RECORD_LEVEL_EXPERT], 1, 0, 1, 0, "expert"},
        {s.levels[RECORD_LEVEL_UNKNOWN], 3, 2, 1, 0, "unknown"},
        {s.boards[CLASSIC], 6, 5, 0, 1, "classic"},
        {s.boards[HYPER], 2, 1, 1, 0, "hyper"},
        {s.boards[DEEP], 2, 0, 1, 0, "deep"},
    };
    for (const auto &w : want) {
        EXPECT_EQ(w.t.games, w.games) << w.what;
        EXPECT_EQ(w.t.wins, w.wins) << w.what;
        EXPECT_EQ(w.t.losses, w.losses) << w.what;
        EXPECT_EQ(w.t.draws, w.draws) << w.what;
    }
    EXPECT_EQ(s.boards[HYPER].two_player, 1);
    EXPECT_EQ(s.longest_streak, 4) << "three wins, an unfinished game, a win";

    // The page: the levels easiest first and the unknown last, the boards,
    // and the lines under them.
    s.unreadable = 2;
    statistics_text page;
    statistics_page(s, &page);
    ASSERT_EQ(page.blocks[0].count, 5);
    ASSERT_EQ(page.blocks[1].count, 3);
    const char *labels[] = {"Easy", "Normal", "Hard", "Expert", "Level unknown"};
    for (int i = 0; i < 5; i++)
        EXPECT_STREQ(page.blocks[0].rows[i].label, labels[i]);
    EXPECT_EQ(page.blocks[0].rows[2].wins, 3);
    EXPECT_EQ(page.blocks[0].rows[4].games, 3);
    EXPECT_STREQ(page.blocks[1].rows[0].label, "Classic");
    EXPECT_EQ(page.blocks[1].rows[0].games, 6);
    ASSERT_EQ(page.line_count, 2);
    EXPECT_STREQ(page.lines[0], "Longest run of wins: 4    Games of two players: 1");
    EXPECT_STREQ(page.lines[1], "Records that could not be read: 2");
}

}  // namespace

namespace {

TEST(ReplayList, ARowNamesTheBoardThePlayersTheEndAndTheLength)
{
    static game_record r = {};
    r.layout = HYPER;
    r.players = 1;
    r.computer_side = BLUE;
    r.result = RECORD_DRAWN;
    r.count = 12;
    char row[80];
    record_row_text(&r, 0, row, sizeof row);
    EXPECT_STREQ(row, "Hyperspace, you red, drawn, 12 moves");
    r.players = 2;
    r.result = RECORD_RED_RESIGNED;
    r.count = 1;
    record_row_text(&r, 0, row, sizeof row);
    EXPECT_STREQ(row, "Hyperspace, two players, red resigns, 1 move");
    // Where touches land: above the rows a newer page, a row, below the
    // rows an older page, the foot line nothing; rows past the list nothing.
    const struct {
        int y, count, first, want;
    } hits[] = {
        {10, 20, 8, RECORD_LIST_NEWER},
        {RECORD_LIST_TOP, 20, 8, 8},
        {RECORD_LIST_TOP + RECORD_LIST_ROW_H * 7 + 1, 20, 8, 15},
        {RECORD_LIST_TOP + RECORD_LIST_ROW_H * 8, 20, 8, RECORD_LIST_OLDER},
        {230, 20, 8, RECORD_LIST_NOTHING},
        {RECORD_LIST_TOP + RECORD_LIST_ROW_H * 3, 10, 8, RECORD_LIST_NOTHING},
    };
    for (const auto &h : hits)
        EXPECT_EQ(record_list_hit(100, h.y, h.count, h.first), h.want) << h.y;
}

}  // namespace
