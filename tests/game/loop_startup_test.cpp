// The game loop's tests: start-up through the title screen.
#include "game/globals.h"
#include "harness.h"

// ---------------------------------------------------------------------------
// Start-up.

TEST_F(Loop, StartUpShowsTheChosenLayoutWithThePanelLaidOutAndCursorHome)
{
    // start_once went through the title screen and kept the state it left;
    // that is the classic layout as its file has it, the cursor at home.
    piece_record expected[NUM_PIECES] = {};
    int32_t lt = -5, pt = -5, gp = -5;
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, expected, &lt, &pt, &gp), 0);
    EXPECT_EQ(lt, CLASSIC);
    EXPECT_EQ(memcmp(after_start.pieces, expected, sizeof expected), 0);
    EXPECT_EQ(after_start.layout_type, lt);
    EXPECT_EQ(after_start.player_turn, pt);
    EXPECT_EQ(after_start.game_phase, gp);
    EXPECT_EQ(after_start.cursor[0], 0);
    EXPECT_EQ(after_start.cursor[1], 0);
    EXPECT_EQ(screen->w, 320);
    EXPECT_EQ(screen->h, 240);
    EXPECT_EQ(screen->format->BitsPerPixel, 16);
    EXPECT_EQ(command_buttons[0].x, 325);
    EXPECT_EQ(command_buttons[0].y, 60);
    EXPECT_EQ(fire_loc.x, 330);
    EXPECT_EQ(fire_loc.y, 180);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    char title[64] = "";
    char *caption = NULL, *icon = NULL;
    SDL_WM_GetCaption(&caption, &icon);
    if (caption)
        snprintf(title, sizeof title, "%s", caption);
    EXPECT_STREQ(title, "laserboard");
}

// Starts a one-player game on the hyperspace layout and ends the process
// with 0 when everything the game relies on is in place.
static void one_player_hyperspace_start()
{
    single_player = 0;
    cursor[0] = 4;
    cursor[1] = 5;
    set_script({touch(150, 148), touch(150, 208)});
    int status = start_game();
    piece_record expected[NUM_PIECES] = {};
    int32_t lt = -5, pt = -5, gp = -5;
    load_layout(HYPER_LAYOUT_FILE, expected, &lt, &pt, &gp);
    bool same = memcmp(expected, game_pieces, sizeof expected) == 0;
    bool beam_clear = true;
    for (int i = 0; i < BEAM_POINTS; i++)
        beam_clear = beam_clear && segments_x[i] == -1 && segments_y[i] == -1;
    bool ok = status == -1 && single_player == 1 && same && layout_type == lt &&
              player_turn == pt && game_phase == gp && cursor[0] == 0 && cursor[1] == 0 &&
              beam_clear;
    // _exit: the images loaded twice are not leaks worth reporting here.
    _exit(ok ? 0 : 1);
}

TEST_F(Loop, StartUpLoadsTheTouchedLayoutAndOnePlayerSetsSinglePlayer)
{
    // In a child: a second start-up loads the images again.
    EXPECT_EXIT(one_player_hyperspace_start(), testing::ExitedWithCode(0), "");
}

TEST_F(Loop, LeavingTheTitleScreenPrintsTheStateLineAndReturnsZero)
{
    layout_type = DEEP;
    player_turn = RED;
    game_phase = FIRE;
    single_player = 1;  // the start-up clears it before the title screen
    set_script({quit()});
    int status = 99;
    std::string out = run_with_stdout(start_game, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "2 1 2\n");
    EXPECT_EQ(single_player, 0);
}

TEST_F(Loop, CtrlCOnTheTitleScreenAlsoEndsWithTheStateLine)
{
    set_script({key(SDLK_c, KMOD_RCTRL)});
    int status = 99;
    std::string out = run_with_stdout(start_game, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "0 2 1\n");
}
