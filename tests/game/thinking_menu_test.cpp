// The menu in play while the expert level thinks on its thread: it opens
// over the think, closing it lets the search go on to the move it finds
// without a thread, and Resign, Restart and Change board stop the search
// and act at once. The entries that would change the game meanwhile are
// greyed. The first key (Escape) waits in SDL's queue, where the thinking
// screen looks; the menu and the boxes after it take the script.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>
#include <vector>

#include "core/layout.h"
#include "core/state.h"
#include "game/background_search.h"
#include "game/computer_turn.h"
#include "game/globals.h"
#include "game/options.h"
#include "game/records.h"
#include "game/startup.h"
#include "game/think_menu.h"
#include "game/loop.h"
#include "harness.h"
#include "rules/record_text.h"
#include "screen/assets.h"
#include "screen/game_menu_view.h"
#include "screen/run_screen.h"
#include "script.h"
#include "search/engine.h"
#include "search/globals.h"
#include "search/level.h"

namespace {

const SDL_Event ESCAPE = key(SDLK_ESCAPE), RETURN = key(SDLK_RETURN), DOWN_KEY = key(SDLK_DOWN);
const SDL_Event OKAY = touch(OKAY_X, OKAY_Y);
// The title's two-player button, then the layout choice's classic board.
const SDL_Event TWO_PLAYERS = touch(150, 197), CLASSIC_BOARD = touch(150, 127);
const int EXPERT_OPTION = 2;  // the level option's value for the expert level

unsigned fixed_seed()
{
    return 4242u;
}

SDL_Event touch_entry(int entry)
{
    return touch((GAME_MENU_LEFT + GAME_MENU_RIGHT) / 2,
                 game_menu_entry_top(entry) + GAME_MENU_ENTRY_HEIGHT / 2);
}

double now_ms()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

hard_context unthreaded;  // the search on this thread, to compare with

// One-player play against the expert level on red, with the menu in play
// and records on, in a home of the test's own.
struct MenuWhileThinking : ::testing::Test, scratch_home {
    MenuWhileThinking() : scratch_home("thinking-menu") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        drop_waiting_events();
        play_options.value[OPTION_GAME_MENU] = 1;
        play_options.value[OPTION_RECORDS] = 1;
        play_options.value[OPTION_LEVEL] = EXPERT_OPTION;
        search_seed_source = fixed_seed;
        single_player = 1;
        seats.computer_side = RED;
    }
    void TearDown() override
    {
        end_script();
        drop_waiting_events();
        fresh_program();
    }
    // The classic board as its file holds it (blue moves first), as a new game.
    void classic_game()
    {
        ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                              &game_phase),
                  0);
        begin_new_game();
    }
    // Blue's piece on (fc, fr) steps to (tc, tr), as the player does with
    // the cursor and Return, and red replies.
    void blue_steps(int fc, int fr, int tc, int tr)
    {
        cursor[0] = fc;
        cursor[1] = fr;
        handle_event(&RETURN);
        EXPECT_EQ(selected_piece, piece_at(fc, fr));
        cursor[0] = tc;
        cursor[1] = tr;
        handle_event(&RETURN);
    }
    // Blue's pyramid steps from (9, 4) to (8, 4) (or back, `back`), and red's
    // think finds Escape waiting and `menu` scripted for the menu and what
    // it opens; the choice made there waits for the winner check after the
    // event, as the loop runs it. Returns the milliseconds the turn and the
    // winner check took.
    double blue_moves_then(const std::vector<SDL_Event> &menu, bool back = false)
    {
        SDL_Event escape = ESCAPE;
        SDL_PushEvent(&escape);
        script_events(menu);
        double start = now_ms();
        if (back)
            blue_steps(8, 4, 9, 4);
        else
            blue_steps(9, 4, 8, 4);
        EXPECT_TRUE(think_choice_waiting());
        EXPECT_EQ(player_turn, seats.computer_side) << "the computer moved or the game changed";
        EXPECT_EQ(winner_check(), 0);
        EXPECT_FALSE(think_choice_waiting());
        return now_ms() - start;
    }
};

// True when the board holds the classic layout as it starts.
bool is_fresh_classic()
{
    piece_record pieces[NUM_PIECES];
    int32_t type, turn, phase;
    EXPECT_EQ(load_layout(CLASSIC_LAYOUT_FILE, pieces, &type, &turn, &phase), 0);
    return memcmp(pieces, game_pieces, sizeof pieces) == 0 && player_turn == turn;
}

game_record newest_record()
{
    static game_record r;
    int line = -1;
    char why[160] = "";
    EXPECT_EQ(load_newest_record(&r, &line, why, sizeof why), 0) << line << ": " << why;
    return r;
}

TEST_F(MenuWhileThinking, ClosedAgainTheSearchGoesOnToTheMoveFoundWithoutAThread)
{
    // Red to move on a bench position, as a game the computer opens.
    ASSERT_EQ(load_layout("tests/search/positions/classic_25.txt", game_pieces, &layout_type,
                          &player_turn, &game_phase),
              0);
    player_turn = RED;
    begin_new_game();
    piece_record start[NUM_PIECES], expected[NUM_PIECES];
    memcpy(start, game_pieces, sizeof start);
    position pos = current_position();
    search_move m = search_position(unthreaded, pos, LEVEL_EXPERT, nullptr, 0, fixed_seed(), 0).move;
    play_computer_reply(&m);
    memcpy(expected, game_pieces, sizeof expected);
    memcpy(game_pieces, start, sizeof start);
    player_turn = RED;
    begin_new_game();

    // A key before Escape waits for the move, as keys do while the computer
    // thinks. In the menu Options and (with no move of the player's to take
    // back) Resign are refused; the focus steps over Resign to Help, whose
    // page Escape leaves, and the think goes on.
    // Moves so far and Save as (shown with resume on), on the rows after
    // Options, are refused too.
    play_options.value[OPTION_RESUME] = 1;
    menu_setup.game_menu_moves_shown = 1;
    SDL_Event right = key(SDLK_RIGHT), escape = ESCAPE;
    SDL_PushEvent(&right);
    SDL_PushEvent(&escape);
    script_events({touch_entry(GAME_MENU_OPTIONS), touch_entry(GAME_MENU_RESIGN),
                   touch_entry(GAME_MENU_ENTRIES), touch_entry(GAME_MENU_ENTRIES + 1), DOWN_KEY,
                   DOWN_KEY, DOWN_KEY, RETURN, ESCAPE});
    int64_t nodes = hard_shared_context.nodes;
    EXPECT_EQ(computer_turn(), 1);
    menu_setup.game_menu_moves_shown = 0;
    EXPECT_EQ(script_left(), 0u) << "the menu did not take its keys";
    EXPECT_FALSE(background_search_given_up());
    EXPECT_EQ(hard_shared_context.nodes - nodes, level_budget(LEVEL_EXPERT)) << "the search was cut short";
    EXPECT_EQ(memcmp(game_pieces, expected, sizeof expected), 0) << "another move was played";
    EXPECT_EQ(player_turn, BLUE);
    SDL_Event waiting;
    ASSERT_EQ(SDL_PollEvent(&waiting), 1) << "the key that came first was lost";
    EXPECT_EQ(waiting.type, SDL_KEYDOWN);
    EXPECT_EQ(waiting.key.keysym.sym, SDLK_RIGHT);
    EXPECT_EQ(SDL_PollEvent(&waiting), 0) << "an event the menu took came back";
}

TEST_F(MenuWhileThinking, ResignStopsTheSearchAndThePlayerLosesAtOnce)
{
    // A first exchange at the normal level, then blue steps back and the
    // expert thinks: Escape, Resign; the winner box, then Play again.
    classic_game();
    play_options.value[OPTION_LEVEL] = 0;
    blue_steps(9, 4, 8, 4);
    ASSERT_EQ(player_turn, BLUE);
    ASSERT_EQ(piece_at(9, 4), -1);
    play_options.value[OPTION_LEVEL] = EXPERT_OPTION;
    int64_t nodes = hard_shared_context.nodes;
    double ms = blue_moves_then({DOWN_KEY, DOWN_KEY, DOWN_KEY, RETURN, OKAY, OKAY}, true);
    RecordProperty("resign_ms", (int)(ms + 0.5));
    EXPECT_EQ(script_left(), 0u) << "the winner box and Play again? were not both shown";
    EXPECT_TRUE(background_search_given_up());
    EXPECT_LT(hard_shared_context.nodes - nodes, level_budget(LEVEL_EXPERT))
        << "the search ran to its end";
    EXPECT_LT(ms, 2000) << "the resignation waited for the search";
    // The player resigned on blue's turn, the move red was answering taken
    // back: a record that reads back, of the first exchange and blue's
    // resignation.
    game_record r = newest_record();
    EXPECT_EQ(r.result, RECORD_BLUE_RESIGNED);
    EXPECT_EQ(r.count, 2);
    // Play again: the same board from its start, blue to move.
    EXPECT_TRUE(is_fresh_classic());
    EXPECT_EQ(selected_piece, -1);
}

TEST_F(MenuWhileThinking, RestartAndChangeBoardStopTheSearchAndBeginAnotherGame)
{
    const struct {
        const char *what;
        std::vector<SDL_Event> menu;
        int players_after;
    } cases[] = {
        {"Restart", {DOWN_KEY, RETURN}, 1},
        {"Change board: two players on the classic board",
         {DOWN_KEY, DOWN_KEY, RETURN, TWO_PLAYERS, CLASSIC_BOARD}, 0},
    };
    for (const auto &c : cases) {
        single_player = 1;
        classic_game();
        int64_t nodes = hard_shared_context.nodes;
        blue_moves_then(c.menu);
        EXPECT_EQ(script_left(), 0u) << c.what;
        EXPECT_TRUE(background_search_given_up()) << c.what;
        EXPECT_LT(hard_shared_context.nodes - nodes, level_budget(LEVEL_EXPERT)) << c.what;
        EXPECT_TRUE(is_fresh_classic()) << c.what << ": the computer's move or the player's stayed";
        EXPECT_EQ(single_player, c.players_after) << c.what;
        EXPECT_EQ(turn_log.history_count, 0) << c.what;
    }
}

// The pixels of one entry's row of the box, at most a colour distance
// from (r, g, b).
int entry_pixels_near(int entry, int r, int g, int b)
{
    int count = 0, top = game_menu_entry_top(entry);
    SDL_LockSurface(screen);
    for (int y = top; y < top + GAME_MENU_ENTRY_HEIGHT; y++)
        for (int x = GAME_MENU_LEFT + 6; x <= GAME_MENU_RIGHT - 6; x++) {
            Uint8 pr, pg, pb;
            Uint16 p = ((Uint16 *)screen->pixels)[y * screen->pitch / 2 + x];
            SDL_GetRGB(p, screen->format, &pr, &pg, &pb);
            count += abs(pr - r) + abs(pg - g) + abs(pb - b) < 40;
        }
    SDL_UnlockSurface(screen);
    return count;
}

TEST_F(MenuWhileThinking, TheBoxGreysTheEntriesItRefuses)
{
    TTF_Font *font = open_font_file("data/fonts/FreeSansBold.ttf", 13);
    ASSERT_NE(font, nullptr);
    uint32_t refused = 1u << GAME_MENU_RESIGN | 1u << GAME_MENU_OPTIONS;
    // The focus on a refused entry gets no bar.
    draw_game_menu_refusing(screen, font, GAME_MENU_RESIGN, refused, "THINKING...");
    TTF_CloseFont(font);
    for (int entry = 0; entry < GAME_MENU_ENTRIES; entry++) {
        bool greyed = (refused >> entry) & 1u;
        EXPECT_EQ(entry_pixels_near(entry, 255, 255, 255) == 0, greyed) << "entry " << entry;
        if (greyed) {
            EXPECT_GT(entry_pixels_near(entry, 100, 104, 120), 20) << "entry " << entry;
        }
        EXPECT_EQ(entry_pixels_near(entry, 255, 224, 0), 0) << "entry " << entry;
    }
}

}  // namespace
