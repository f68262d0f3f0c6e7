// The moves so far beside the board: the window the move list option opens
// at 3x, the column's lines after moves, undo and redo, its scrolling by
// keys, touches and the wheel, and the board's touches mapped as before.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/loop.h"
#include "game/move_list.h"
#include "game/move_panel.h"
#include "game/options.h"
#include "game/turn.h"
#include "game/window.h"
#include "harness.h"
#include "rules/moves.h"
#include "screen/globals.h"
#include "screen/move_panel.h"
#include "screen/panel_layout.h"
#include "screen/scale.h"

namespace {

enum { BUTTON_UP = 1, BUTTON_DOWN = 6, BUTTON_LEFT = 3, BUTTON_RIGHT = 4 };

// One whole turn of the side to move, without drawing: the position noted,
// the step applied through the panel's button, the turn ended.
void play_step(int piece, int button)
{
    layout_panel(325, 60);
    note_turn_start(0);
    apply_button(piece, button);
    end_turn(TURN_NO_DRAWING);
}

// The 16-bit pixel at (x, y) of a surface.
Uint16 pixel_at(SDL_Surface *s, int x, int y)
{
    return reinterpret_cast<const Uint16 *>(static_cast<const Uint8 *>(s->pixels) + y * s->pitch)[x];
}

// Where the column lies in the window at 3x.
const SDL_Rect COLUMN = {3 * 320, 0, 3 * MOVE_PANEL_WIDTH, 3 * 240};

// The game opened as the options say, with the window's state put back to
// the plain 320x240 of the other tests afterwards.
struct MovePanel : ::testing::Test {
    SDL_Surface *reference = nullptr;
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        place_quiet();
        play_options.value[OPTION_MOVE_LIST] = 1;
        play_options.value[OPTION_SCALE] = 2;  // 3x
        play_options.value[OPTION_COORDINATES] = 1;  // squares as the board's edge names them
    }
    void TearDown() override
    {
        end_script();
        if (reference)
            SDL_FreeSurface(reference);
        if (devices.scaled_window && screen != devices.scaled_window)
            SDL_FreeSurface(screen);
        devices.scaled_window = NULL;
        devices.window_scale = 1;
        devices.beside_width = 0;
        beside_picture = NULL;
        SDL_SetEventFilter(NULL);
        unsetenv("SDL12COMPAT_WINDOW_SCALING");
        screen = SDL_SetVideoMode(320, 240, 16, 0);
        fresh_program();
    }
    // Opens the window; the game draws on `screen` from then on.
    void open()
    {
        screen = open_window();
        ASSERT_NE(screen, nullptr);
    }
    // The column as it should show these lines scrolled `back` rows, drawn
    // apart from the game's window; compared with what a flip put there.
    bool column_shows(const std::vector<std::string> &lines, int back = 0)
    {
        SDL_Surface *w = devices.scaled_window;
        if (!reference)
            reference = SDL_CreateRGBSurface(0, w->w, w->h, 16, w->format->Rmask,
                                             w->format->Gmask, w->format->Bmask, 0);
        std::vector<const char *> texts;
        for (const std::string &l : lines)
            texts.push_back(l.c_str());
        draw_move_panel(reference, COLUMN, 3, texts.data(), (int)texts.size(), back);
        for (int y = 0; y < COLUMN.h; y++)
            for (int x = COLUMN.x; x < COLUMN.x + COLUMN.w; x++)
                if (pixel_at(reference, x, y) != pixel_at(w, x, y))
                    return false;
        return true;
    }
    // Hands an event to the loop and shows what it did, as the loop does.
    void event(const SDL_Event &e)
    {
        handle_event(&e);
        SDL_Flip(screen);
    }
};

TEST_F(MovePanel, TheWindowWidensOnlyWithTheOptionAtTwoTimesAndMore)
{
    const struct {
        int move_list, scale, w, h, beside;
    } cases[] = {
        {1, 3, 1260, 720, 300}, {1, 2, 840, 480, 200}, {1, 4, 1680, 960, 400},
        {1, 1, 320, 240, 0},    {0, 3, 960, 720, 0},   {0, 1, 320, 240, 0},
    };
    for (const auto &c : cases) {
        play_options.value[OPTION_MOVE_LIST] = c.move_list;
        play_options.value[OPTION_SCALE] = c.scale - 1;
        open();
        SDL_Surface *video = SDL_GetVideoSurface();
        EXPECT_EQ(screen->w, 320) << c.move_list << " at " << c.scale;
        EXPECT_EQ(screen->h, 240) << c.move_list << " at " << c.scale;
        EXPECT_EQ(devices.beside_width, c.beside) << c.move_list << " at " << c.scale;
        EXPECT_EQ(move_panel_shown(), c.beside > 0) << c.move_list << " at " << c.scale;
        // Without the column, sdl12-compat enlarges a 320x240 mode itself,
        // as it always has; classic SDL opens the mode at its full size.
        if (c.beside > 0 || !sdl_scales_itself()) {
            EXPECT_EQ(video->w, c.w) << c.move_list << " at " << c.scale;
            EXPECT_EQ(video->h, c.h) << c.move_list << " at " << c.scale;
        }
        TearDown();
        SetUp();
    }
    // A full screen is the board's alone.
    play_options.value[OPTION_FULLSCREEN] = 1;
    EXPECT_FALSE(move_panel_wanted());
}

TEST_F(MovePanel, TheColumnListsTheMovesNewestInGoldAndFollowsUndoAndRedo)
{
    play_options.value[OPTION_UNDO] = 1;
    open();
    SDL_Flip(screen);
    EXPECT_TRUE(column_shows({})) << "no move yet";
    play_step(BLUE_PYRAMID_AT, BUTTON_UP);
    play_step(RED_PYRAMID_AT, BUTTON_RIGHT);
    play_step(BLUE_PYRAMID_AT, BUTTON_UP);
    SDL_Flip(screen);
    const std::vector<std::string> three = {"1. blue pyramid e4 to e5", "2. red pyramid c6 to d6",
                                            "3. blue pyramid e5 to e6"};
    EXPECT_TRUE(column_shows(three));
    // The newest line, third from the top, is gold; the older ones are not.
    auto gold_in_row = [&](int row) {
        Uint16 gold = (Uint16)SDL_MapRGB(devices.scaled_window->format, 255, 224, 96);
        int n = 0;
        for (int y = 3 * (14 + 6 * row); y < 3 * (14 + 6 * (row + 1)); y++)
            for (int x = COLUMN.x; x < COLUMN.x + COLUMN.w; x++)
                n += pixel_at(devices.scaled_window, x, y) == gold;
        return n;
    };
    EXPECT_GT(gold_in_row(2), 50);
    EXPECT_EQ(gold_in_row(0), 0);
    EXPECT_EQ(gold_in_row(3), 0);
    // The picture beside it is the game's frame enlarged, untouched by it.
    for (int y : {0, 100, 239})
        for (int x : {0, 160, 319})
            ASSERT_EQ(pixel_at(screen, x, y), pixel_at(devices.scaled_window, 3 * x + 2, 3 * y + 2))
                << x << "," << y;
    // u takes the newest turn out of the list, y puts it back.
    event(key(SDLK_u));
    EXPECT_TRUE(column_shows({three[0], three[1]}));
    event(key(SDLK_u));
    event(key(SDLK_u));
    EXPECT_TRUE(column_shows({}));
    event(key(SDLK_y));
    event(key(SDLK_y));
    event(key(SDLK_y));
    EXPECT_TRUE(column_shows(three));
    // With the option turned off in play the column is bare and takes no press.
    play_options.value[OPTION_MOVE_LIST] = 0;
    SDL_Flip(screen);
    EXPECT_FALSE(move_panel_shown());
    EXPECT_EQ(pixel_at(devices.scaled_window, COLUMN.x + 20, 3 * 16),
              (Uint16)SDL_MapRGB(devices.scaled_window->format, 16, 18, 34));
}

TEST_F(MovePanel, KeysTouchesAndTheWheelScrollTheColumnANewMoveShowsTheNewest)
{
    open();
    // Forty quiet turns: one row each, four more than the column shows.
    for (int i = 0; i < 20; i++) {
        play_step(BLUE_PYRAMID_AT, i % 2 ? BUTTON_DOWN : BUTTON_UP);
        play_step(RED_PYRAMID_AT, i % 2 ? BUTTON_LEFT : BUTTON_RIGHT);
    }
    SDL_Flip(screen);
    static char words[HISTORY_TURNS][MOVE_LINE];
    ASSERT_EQ(moves_so_far(words, HISTORY_TURNS), 40);
    std::vector<std::string> lines(words, words + 40);
    ASSERT_TRUE(column_shows(lines, 0));
    const int most = 40 - MOVE_PANEL_ROWS;
    // Each press, and where the column stands after it, one after another.
    const struct {
        const char *what;
        SDL_Event press;
        int back;
    } presses[] = {
        {"Page Up", key(SDLK_PAGEUP), most},         // a page back stops at the oldest
        {"Page Down", key(SDLK_PAGEDOWN), 0},
        {"a touch on its upper half", touch(330, 20), most},
        {"a touch on its lower half", touch(400, 200), 0},
        {"the wheel up", touch(350, 120, SDL_BUTTON_WHEELUP), 3},
        {"the wheel down", touch(350, 120, SDL_BUTTON_WHEELDOWN), 0},
        {"the wheel up again", touch(350, 120, SDL_BUTTON_WHEELUP), 3},
    };
    for (const auto &p : presses) {
        event(p.press);
        EXPECT_EQ(move_panel_scrolled(), p.back) << p.what;
        EXPECT_TRUE(column_shows(lines, p.back)) << p.what;
    }
    // A new move brings the newest back into view.
    play_step(BLUE_PYRAMID_AT, BUTTON_UP);
    SDL_Flip(screen);
    EXPECT_EQ(move_panel_scrolled(), 0);
    ASSERT_EQ(moves_so_far(words, HISTORY_TURNS), 41);
    lines.push_back(words[40]);
    EXPECT_TRUE(column_shows(lines, 0));
}

TEST_F(MovePanel, TouchesOnTheBoardMapAsBeforeAndTouchesOnTheColumnLeaveTheBoardAlone)
{
    play_options.value[OPTION_TOUCH_PLAY] = 1;
    open();
    SDL_Flip(screen);
    // A touch in the window, through SDL's filter, then the loop.
    auto touch_window = [&](int x, int y) {
        SDL_Event press = touch(x, y), got;
        if (unscale_touches(&press) == 0)
            ASSERT_EQ(SDL_PollEvent(&got), 1);
        else
            got = press;
        event(got);
    };
    // Blue's pyramid on square (4, 4), touched in the middle: selected.
    touch_window(3 * (30 * 4 + 25), 3 * (30 * 4 + 15));
    EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
    EXPECT_EQ(cursor[0], 4);
    EXPECT_EQ(cursor[1], 4);
    // Touched again: its turn keys come up; a touch on the column leaves
    // them up, the cursor and the selection where they were.
    touch_window(3 * (30 * 4 + 25), 3 * (30 * 4 + 15));
    ASSERT_EQ(play_marks.turn_buttons_for, BLUE_PYRAMID_AT);
    touch_window(1000, 60);
    touch_window(1250, 700);
    EXPECT_EQ(play_marks.turn_buttons_for, BLUE_PYRAMID_AT);
    EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
    EXPECT_EQ(cursor[0], 4);
    EXPECT_EQ(turn_log.history_count, 0);
    // A touch off the keys puts them away; then the step to (4, 3) is made.
    touch_window(3 * (30 * 0 + 25), 3 * (30 * 7 + 15));
    EXPECT_EQ(play_marks.turn_buttons_for, -1);
    touch_window(3 * (30 * 4 + 25), 3 * (30 * 3 + 15));
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].x, 4);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].y, 3);
    EXPECT_TRUE(column_shows({"1. blue pyramid e4 to e5"}));
}

}  // namespace
