// The save slots: a slot written whole beside the save with its move
// number and read back exactly, the save left as it always was, the newest
// saved game chosen, a damaged or refused slot listed as unreadable without
// touching the others, the save's lock over the slots; Save as in the menu
// in play by keys and by touch, and the title's Continue and Saves page.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/layout.h"
#include "core/state.h"
#include "game/events.h"
#include "game/globals.h"
#include "game/options.h"
#include "game/resume.h"
#include "game/save_slots.h"
#include "game/startup.h"
#include "harness.h"
#include "screen/game_menu_view.h"
#include "screen/globals.h"
#include "screen/record_list_view.h"
#include "script.h"

namespace {

const SDL_Event ESCAPE = key(SDLK_ESCAPE), RETURN = key(SDLK_RETURN),
                DOWN_KEY = key(SDLK_DOWN), UP_KEY = key(SDLK_UP);

// The classic board with red's anubis and a pyramid captured, red to move,
// on the deep space board's name, one player against a computer on `side`.
void game_in_progress(int one_player = 1, int32_t side = RED)
{
    int32_t lt, turn, phase;
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &lt, &turn, &phase), 0);
    game_pieces[1].x = game_pieces[1].y = -1;
    game_pieces[4].x = game_pieces[4].y = -1;
    layout_type = DEEP;
    player_turn = RED;
    game_phase = MOVE;
    single_player = one_player;
    seats.computer_side = side;
}

// The middle of row `row` of a list page, as a touch.
SDL_Event touch_row(int row)
{
    return touch(160, RECORD_LIST_TOP + RECORD_LIST_ROW_H * row + RECORD_LIST_ROW_H / 2);
}

// Sets a file's last change to `seconds` after the epoch.
void set_changed(const std::string &path, time_t seconds)
{
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

struct SaveSlots : ::testing::Test, scratch_home {
    std::string save_path;
    SaveSlots() : scratch_home("slots") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        save_path = std::string(folder) + "/laserboard/save_layout.txt";
        game_in_progress();
    }
    void TearDown() override
    {
        end_script();
        fresh_program();
    }
    std::string slot(int n) const
    {
        return std::string(folder) + "/laserboard/save_slot_" + std::to_string(n) + ".txt";
    }
    std::string row(int which)
    {
        saved_game_look look;
        look_at_saved_game(which, &look);
        char text[96];
        saved_game_row(which, look, text, sizeof text);
        return text;
    }
};

TEST_F(SaveSlots, ASlotIsTheSaveWithItsMoveNumberAndComesBackExactly)
{
    char why[200];
    char path[4096];
    ASSERT_EQ(slot_file_path(2, path, sizeof path), 0);
    EXPECT_EQ(std::string(path), slot(2));
    ASSERT_EQ(save_resume_game(), 0);
    std::string save = text_of_file(save_path);
    turn_log.history_count = 11;
    ASSERT_EQ(save_into_slot(2, why, sizeof why), SAVE_WRITTEN) << why;
    // The save's own lines, then the number of the move to make.
    EXPECT_EQ(text_of_file(slot(2)), save + "move=12\n");
    EXPECT_EQ(text_of_file(save_path), save) << "the save is left as it was";
    EXPECT_EQ(access(slot(1).c_str(), F_OK), -1);
    EXPECT_EQ(access(slot(3).c_str(), F_OK), -1);

    // Continued from the slot, the game is the one saved, and a slot saved
    // from it again counts on from move 12.
    piece_record saved[NUM_PIECES];
    memcpy(saved, game_pieces, sizeof saved);
    game_pieces[0].x = 3;
    player_turn = BLUE;
    single_player = 0;
    turn_log.history_count = 0;
    ASSERT_EQ(load_saved_game(2), 1);
    EXPECT_EQ(memcmp(saved, game_pieces, sizeof saved), 0);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(layout_type, DEEP);
    EXPECT_EQ(single_player, 1);
    EXPECT_EQ(seats.game_resumed, 1);
    turn_log.history_count = 2;
    EXPECT_EQ(game_move_number(), 14);

    // Each slot's row names its board, players, move and date.
    struct {
        int one_player;
        int32_t computer;
        const char *row;
    } cases[] = {{1, RED, "Slot 3: Deep space, you blue, move 1, "},
                 {1, BLUE, "Slot 3: Deep space, you red, move 1, "},
                 {0, RED, "Slot 3: Deep space, two players, move 1, "}};
    for (const auto &c : cases) {
        game_in_progress(c.one_player, c.computer);
        seats.game_resumed = 0;
        turn_log.history_count = 0;
        ASSERT_EQ(save_into_slot(3, why, sizeof why), SAVE_WRITTEN) << why;
        std::string words = row(3);
        EXPECT_EQ(words.substr(0, strlen(c.row)), c.row);
        EXPECT_EQ(words.size(), strlen(c.row) + strlen("01-04 14:59")) << words;
        game_in_progress(1 - c.one_player, c.computer == RED ? BLUE : RED);
        ASSERT_EQ(load_saved_game(3), 1);
        EXPECT_EQ(single_player, c.one_player);
        if (c.one_player) {
            EXPECT_EQ(seats.computer_side, c.computer);
        }
    }
    EXPECT_EQ(row(1), "Slot 1: empty");
    EXPECT_EQ(row(THE_SAVE).substr(0, 33), "Last game: Deep space, you blue, ");
}

TEST_F(SaveSlots, WithNoSlotUsedTheSaveAndTheTitleAreAsBefore)
{
    play_options.value[OPTION_RESUME] = 1;
    ASSERT_EQ(save_resume_game(), 0);
    EXPECT_EQ(text_of_file(save_path).find("move="), std::string::npos);
    offer_continue();
    EXPECT_EQ(title_buttons[TITLE_SAVES].press, nullptr);
    EXPECT_EQ(title_buttons[TITLE_CONTINUE].press, continue_saved_game);
    EXPECT_EQ(newest_saved_game(), THE_SAVE);
    play_options.value[OPTION_RESUME] = 0;
    offer_continue();
    EXPECT_EQ(title_buttons[TITLE_CONTINUE].press, nullptr);
}

TEST_F(SaveSlots, TheNewestGameThatCanBeContinuedIsChosen)
{
    char why[200];
    EXPECT_EQ(newest_saved_game(), NO_SAVED_GAME);
    ASSERT_EQ(save_resume_game(), 0);
    for (int n = 1; n <= 3; n++)
        ASSERT_EQ(save_into_slot(n, why, sizeof why), SAVE_WRITTEN) << why;
    struct {
        time_t save, one, two, three;
        int newest;
    } cases[] = {
        {100, 200, 400, 300, 2},
        {500, 200, 400, 300, THE_SAVE},
        {100, 200, 300, 900, 3},
        {400, 400, 400, 400, THE_SAVE},  // a tie goes to the save
    };
    for (const auto &c : cases) {
        set_changed(save_path, c.save);
        set_changed(slot(1), c.one);
        set_changed(slot(2), c.two);
        set_changed(slot(3), c.three);
        EXPECT_EQ(newest_saved_game(), c.newest) << c.save << " " << c.two;
    }
    // The newest file that cannot be continued is passed over.
    write_text_file(slot(3), "CLASSIC\nRED\n");
    set_changed(slot(3), 900);
    testing::internal::CaptureStderr();
    EXPECT_EQ(newest_saved_game(), THE_SAVE);
    testing::internal::GetCapturedStderr();
}

TEST_F(SaveSlots, ADamagedOrRefusedSlotIsListedUnreadableAndNoOtherSlotIsTouched)
{
    char why[200];
    for (int n = 1; n <= 3; n++)
        ASSERT_EQ(save_into_slot(n, why, sizeof why), SAVE_WRITTEN) << why;
    std::string good = text_of_file(slot(2));
    size_t anubis = good.find("A R D 6 0");
    ASSERT_NE(anubis, std::string::npos);
    struct {
        const char *what;
        std::string text;  // empty: a FIFO, "/": a folder
        bool replaced;     // whether Save as then writes the slot
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), true},
        {"its move line damaged", good.substr(0, good.size() - 3) + "x\n", true},
        {"a second move line", good + "move=3\n", true},
        {"two pieces on one square",
         good.substr(0, anubis) + "A R D 5 0" + good.substr(anubis + 9), true},
        {"larger than a saved game may be", std::string(70000, '\n'), true},
        {"a FIFO", "", false},
        {"a folder", "/", false},
    };
    for (const auto &c : cases) {
        unlink(slot(2).c_str());
        rmdir(slot(2).c_str());
        if (c.text.empty())
            ASSERT_EQ(mkfifo(slot(2).c_str(), 0644), 0);
        else if (c.text == "/")
            ASSERT_EQ(mkdir(slot(2).c_str(), 0755), 0);
        else
            write_text_file(slot(2), c.text);
        std::string one = text_of_file(slot(1)), three = text_of_file(slot(3));
        game_pieces[0].x = 3;  // the game on the board, which stays
        piece_record before[NUM_PIECES];
        memcpy(before, game_pieces, sizeof before);
        testing::internal::CaptureStderr();
        saved_game_look look;
        EXPECT_EQ(look_at_saved_game(2, &look), SAVED_UNREADABLE) << c.what;
        EXPECT_EQ(row(2), "Slot 2: cannot be read") << c.what;
        EXPECT_EQ(load_saved_game(2), 0) << c.what;
        EXPECT_EQ(newest_saved_game() == 2, false) << c.what;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << c.what;
        // Saving into it replaces it when it is a file, and never writes
        // another slot.
        game_in_progress();
        int saved = save_into_slot(2, why, sizeof why);
        EXPECT_EQ(saved == SAVE_WRITTEN, c.replaced) << c.what << ": " << why;
        if (c.replaced) {
            EXPECT_EQ(look_at_saved_game(2, &look), SAVED_GAME) << c.what;
        }
        EXPECT_EQ(text_of_file(slot(1)), one) << c.what;
        EXPECT_EQ(text_of_file(slot(3)), three) << c.what;
    }
}

TEST_F(SaveSlots, TheSlotsAreWrittenUnderTheSavesLock)
{
    char why[200];
    ASSERT_EQ(save_into_slot(1, why, sizeof why), SAVE_WRITTEN) << why;
    std::string first = text_of_file(slot(1));
    // Another copy of the game holds the lock: this run lets go of its own
    // when the saves move to another folder, and the other copy takes it.
    int other = open((std::string(folder) + "/laserboard/save.lock").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    setenv("XDG_DATA_HOME", (std::string(folder) + "/elsewhere").c_str(), 1);
    ASSERT_EQ(save_resume_game(), 0);
    setenv("XDG_DATA_HOME", folder, 1);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    player_turn = BLUE;
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_into_slot(1, why, sizeof why), SAVE_LOCKED);
    EXPECT_EQ(save_into_slot(2, why, sizeof why), SAVE_LOCKED);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(text_of_file(slot(1)), first);
    EXPECT_EQ(access(slot(2).c_str(), F_OK), -1);
    close(other);
}

// The menu in play with resume on ends with Save as; its page keeps the
// game in the slot chosen by keys or by touch, and leaves the save alone.
TEST_F(SaveSlots, SaveAsInTheMenuInPlayKeepsTheGameInTheSlotChosen)
{
    play_options.value[OPTION_GAME_MENU] = 1;
    begin_new_game();
    game_in_progress(0);
    std::vector<SDL_Event> by_keys = {ESCAPE,   DOWN_KEY, DOWN_KEY, DOWN_KEY,
                                      DOWN_KEY, DOWN_KEY, DOWN_KEY, RETURN,
                                      DOWN_KEY, RETURN};
    // Without resume the box is as it always was: six entries, no Save as.
    script_events({ESCAPE});
    EXPECT_EQ(handle_event(&by_keys[0]), LOOP_GO_ON);
    EXPECT_EQ(game_menu_entries(), GAME_MENU_ENTRIES);

    play_options.value[OPTION_RESUME] = 1;
    script_events(std::vector<SDL_Event>(by_keys.begin() + 1, by_keys.end()));
    EXPECT_EQ(handle_event(&by_keys[0]), LOOP_GO_ON);
    EXPECT_EQ(game_menu_entries(), GAME_MENU_ENTRIES + 1);
    EXPECT_EQ(script_left(), 0u);
    // The page starts on the first empty slot; Down, Return: slot 2.
    EXPECT_EQ(access(slot(1).c_str(), F_OK), -1);
    EXPECT_NE(text_of_file(slot(2)).find("players=2\nmove=1\n"), std::string::npos);
    EXPECT_EQ(access(save_path.c_str(), F_OK), -1) << "Save as is not the save";

    // By touch: the entry, then slot 3's row; Escape leaves without saving.
    int save_as_row = GAME_MENU_ENTRIES;
    SDL_Event entry = touch((GAME_MENU_LEFT + GAME_MENU_RIGHT) / 2,
                            game_menu_entry_top(save_as_row) + GAME_MENU_ENTRY_HEIGHT / 2);
    script_events({entry, touch_row(2)});
    EXPECT_EQ(handle_event(&ESCAPE), LOOP_GO_ON);
    EXPECT_EQ(row(3).substr(0, 40), "Slot 3: Deep space, two players, move 1,");
    std::string three = text_of_file(slot(3));
    script_events({entry, ESCAPE});
    EXPECT_EQ(handle_event(&ESCAPE), LOOP_GO_ON);
    EXPECT_EQ(text_of_file(slot(3)), three);
    EXPECT_EQ(access(slot(1).c_str(), F_OK), -1);
}

// Once a slot is used the title shows SAVES, Continue opens the newest
// saved game, and the Saves page continues the one chosen.
TEST_F(SaveSlots, TheTitlesContinueOpensTheNewestAndItsPageListsTheSlots)
{
    char why[200];
    play_options.value[OPTION_RESUME] = 1;
    ASSERT_EQ(save_resume_game(), 0);  // the deep space game, red to move
    game_in_progress(0);
    layout_type = HYPER;
    player_turn = BLUE;
    ASSERT_EQ(save_into_slot(2, why, sizeof why), SAVE_WRITTEN) << why;
    set_changed(save_path, 100);
    set_changed(slot(2), 200);
    offer_continue();
    ASSERT_NE(title_buttons[TITLE_SAVES].press, nullptr);
    ASSERT_NE(title_buttons[TITLE_CONTINUE].press, nullptr);

    layout_type = CLASSIC;
    EXPECT_EQ(title_buttons[TITLE_CONTINUE].press(screen), 1);
    EXPECT_EQ(layout_type, HYPER) << "Continue opened slot 2, the newest";
    EXPECT_EQ(player_turn, BLUE);

    // The page starts on slot 2: Up twice reaches the last game; Return
    // on slot 1, which is empty, does nothing.
    script_events({UP_KEY, RETURN, UP_KEY, RETURN});
    EXPECT_EQ(title_buttons[TITLE_SAVES].press(screen), 1);
    EXPECT_EQ(layout_type, DEEP);
    EXPECT_EQ(single_player, 1);
    // A touch on slot 2's row; Escape leaves with nothing loaded.
    script_events({touch_row(2)});
    EXPECT_EQ(saves_screen(screen), 1);
    EXPECT_EQ(layout_type, HYPER);
    script_events({ESCAPE});
    EXPECT_EQ(saves_screen(screen), 0);

    // Resume off: neither is offered.
    play_options.value[OPTION_RESUME] = 0;
    offer_continue();
    EXPECT_EQ(title_buttons[TITLE_SAVES].press, nullptr);
    EXPECT_EQ(title_buttons[TITLE_CONTINUE].press, nullptr);
}

}  // namespace
