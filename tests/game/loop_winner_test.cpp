// The game loop's tests: the winner check and the ways out of the loop.
#include "game/globals.h"
#include "game/follow.h"
#include "game/game_end.h"
#include "game/history.h"
#include "harness.h"
#include "rules/moves.h"

// ---------------------------------------------------------------------------
// The winner check and the ways out of the loop.

// The fingerprint of the pop-up as it first appears over the current frame.
static uint64_t popup_print(const char *line, int mode, const char *second = " ")
{
    // The box is drawn over whatever the screen holds, so the frame is redrawn first; a print
    // taken over another picture would match nothing shown later.
    draw_frame(screen);
    set_script({touch(OKAY_X, OKAY_Y)});
    // The index of the first flip the box will cause, which is the print returned below.
    int before = (int)flip_prints.size();
    popup(screen, line, second, mode);
    scripted = false;
    uint64_t print = flip_prints[before];
    // The reference's own flips are dropped again, or a later search would find the reference
    // itself. Only the prints are cut back; flip_count keeps what the box added, so a test that
    // counts flips resets it.
    flip_prints.resize(before);
    return print;
}

// Searches the prints gathered since the list was last cleared, so a test clears it after making
// its references and before the run it judges.
static bool was_shown(uint64_t print)
{
    for (uint64_t p : flip_prints)
        if (p == print)
            return true;
    return false;
}

TEST_F(Loop, NoFallenPharaohMeansNoPopup)
{
    scripted = true;  // a pop-up would wait for a touch and stop the run
    EXPECT_EQ(winner_check(), 0);
    EXPECT_EQ(flip_count, 0);
}

TEST_F(Loop, AFallenPharaohNamesTheWinnerAndCancelEndsThePlay)
{
    struct {
        int fallen;
        const char *message;
        const char *not_message;
    } cases[] = {
        {RED_PHARAOH_AT, "BLUE WINS!", "RED WINS!"},
        {BLUE_PHARAOH_AT, "RED WINS!", "BLUE WINS!"},
    };
    for (const auto &c : cases) {
        fresh_state();
        // Cancel in the first case leaves board null, so the second has to load the image again
        // before it can draw.
        if (!board)
            board = load_image("data/board.png");
        // A struck piece stays in the table with both coordinates at -1, which is how the check
        // sees a fallen pharaoh.
        game_pieces[c.fallen].x = game_pieces[c.fallen].y = -1;
        uint64_t winner = popup_print(c.message, 1);
        uint64_t wrong = popup_print(c.not_message, 1);
        // If both messages gave the same print, the two lookups below could not tell the right
        // winner from the wrong one.
        ASSERT_NE(winner, wrong);
        // The question appears over the frame redrawn after the first box.
        uint64_t again = popup_print("Play again?", 3);
        draw_frame(screen);  // what the screen shows when the check runs
        flip_prints.clear();
        flip_count = 0;
        // One touch for each box in turn: Okay closes the winner's box, Cancel declines the
        // question about playing again.
        set_script({touch(OKAY_X, OKAY_Y), touch(CANCEL_X, CANCEL_Y)});
        // 99 is neither result of the check, 0 to go on or 1 to end, so a status that was never
        // written fails the test.
        int status = 99;
        std::string out = run_with_stdout(winner_check, &status);
        EXPECT_EQ(status, 1) << c.message;
        EXPECT_EQ(out, "Exited cleanly\n");
        EXPECT_TRUE(was_shown(winner)) << c.message << " was not shown";
        EXPECT_FALSE(was_shown(wrong)) << c.not_message << " was shown";
        EXPECT_TRUE(was_shown(again)) << "Play again? was not asked";
        EXPECT_EQ(board, nullptr) << "the board image was kept";
        EXPECT_TRUE(script.empty());
    }
}

TEST_F(Loop, ADrawSaysItIsADrawByRepetition)
{
    fresh_state();
    if (!board)
        board = load_image("data/board.png");
    // Both pharaohs still stand here; the decided flag alone has to bring up the box.
    game_play.game_decided = GAME_DRAWN;
    uint64_t why = popup_print("DRAW!", 1, "draw by repetition");
    // The same title with the default blank second line. The box shown must match the print with
    // the reason and not this one.
    uint64_t bare = popup_print("DRAW!", 1);
    ASSERT_NE(why, bare);
    draw_frame(screen);
    flip_prints.clear();
    set_script({touch(OKAY_X, OKAY_Y), touch(CANCEL_X, CANCEL_Y)});
    int status = 99;
    run_with_stdout(winner_check, &status);
    EXPECT_TRUE(was_shown(why)) << "the draw box does not say why";
    EXPECT_FALSE(was_shown(bare));
}

TEST_F(Loop, TheWinningBeamStaysUpBeforeTheWinnerIsNamed)
{
    // Red's pharaoh stands in blue's beam up column 9: any step of blue's
    // wins, and the beam that struck it is held before the box comes.
    fresh_state();
    game_pieces[RED_PHARAOH_AT].x = 9;
    game_pieces[RED_PHARAOH_AT].y = 2;
    selected_piece = BLUE_PYRAMID_AT;
    draw_frame(screen);
    cursor[0] = 4;
    cursor[1] = 3;
    note_turn_start(0);
    ASSERT_EQ(move_to_cursor(), 1) << "the fixture's step is not allowed";
    flip_prints.clear();
    // Only a lower bound is tested, as drawing and the beam's own steps add to the time; a turn
    // that skipped the hold would have to last as long by itself to pass.
    Uint32 start = SDL_GetTicks();
    finish_turn();
    ASSERT_EQ(find_winner(), BLUE) << "the fixture's beam does not strike red's pharaoh";
    EXPECT_GE(SDL_GetTicks() - start, (Uint32)WIN_HOLD_MS) << "the winning beam was not held";
    // A press typed ahead ends the pause at once and is left for the box.
    SDL_Event ahead = key(SDLK_RETURN);
    // Emptied first, so that the one event still waiting after the hold can only be the press
    // pushed here.
    drain();
    SDL_PushEvent(&ahead);
    EXPECT_EQ(hold_winning_beam(), 1);
    EXPECT_EQ(waiting(), 1);
    drain();
}

TEST_F(Loop, PlayAgainReloadsTheLayoutBeingPlayedAndKeepsTheRest)
{
    const struct {
        int type;
        const char *path;
    } layouts[] = {
        {CLASSIC, CLASSIC_LAYOUT_FILE}, {HYPER, HYPER_LAYOUT_FILE}, {DEEP, DEEP_LAYOUT_FILE}};
    for (const auto &l : layouts) {
        fresh_state();
        layout_type = l.type;
        // Turn, phase and selection are set as a finished game might leave them and must be
        // replaced. The play mode and the cursor at (6, 2) belong to the player and must survive.
        player_turn = RED;
        game_phase = FIRE;
        single_player = 1;
        selected_piece = BLUE_SCARAB_AT;
        cursor[0] = 6;
        cursor[1] = 2;
        game_pieces[BLUE_PHARAOH_AT].x = game_pieces[BLUE_PHARAOH_AT].y = -1;
        piece_record expected[NUM_PIECES] = {};
        // The layout is read a second time into separate storage for comparison. -5 marks a value
        // the loader failed to fill in.
        int32_t lt = -5, pt = -5, gp = -5;
        ASSERT_EQ(load_layout(l.path, expected, &lt, &pt, &gp), 0);
        set_script({touch(OKAY_X, OKAY_Y), touch(OKAY_X, OKAY_Y)});
        int status = 99;
        std::string out = run_with_stdout(winner_check, &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, "");
        EXPECT_EQ(memcmp(expected, game_pieces, sizeof expected), 0) << l.path;
        EXPECT_EQ(layout_type, lt);
        EXPECT_EQ(player_turn, pt);
        EXPECT_EQ(game_phase, gp);
        EXPECT_EQ(single_player, 1);
        // The new game's first frame shows nothing selected.
        EXPECT_EQ(selected_piece, -1);
        EXPECT_EQ(cursor[0], 6);
        EXPECT_EQ(cursor[1], 2);
        EXPECT_NE(board, nullptr);
        EXPECT_TRUE(screen_is_current_frame());
    }
}

TEST_F(Loop, PlayAgainWithAnUnknownLayoutKeepsTheFinishedPosition)
{
    // 7 matches none of the three layouts, so answering Okay finds no file to load. The check
    // still returns 0, and the loop would go on with the pharaoh down.
    layout_type = 7;
    game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1;
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    set_script({touch(OKAY_X, OKAY_Y), touch(OKAY_X, OKAY_Y)});
    EXPECT_EQ(winner_check(), 0);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
    EXPECT_EQ(layout_type, 7);
}

TEST_F(Loop, AQuitEventEndsTheLoopWithTheGoodbye)
{
    cursor[0] = 2;
    // The key takes the cursor from column 2 to 3, the touch changes nothing, and the quit gets
    // its flip too before the loop ends, which makes three.
    set_script({key(SDLK_RIGHT), touch(40, 40), quit()});
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_EQ(cursor[0], 3);
    EXPECT_EQ(flip_count, 3) << "one flip per event";
    EXPECT_EQ(board, nullptr);
    EXPECT_TRUE(script.empty());
}

TEST_F(Loop, AQuitEventEndsTheLoopEvenWhenPlayAgainIsAnsweredOkay)
{
    game_pieces[BLUE_PHARAOH_AT].x = game_pieces[BLUE_PHARAOH_AT].y = -1;
    piece_record expected[NUM_PIECES] = {};
    int32_t lt = -5, pt = -5, gp = -5;
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, expected, &lt, &pt, &gp), 0);
    // The winner check still runs in the pass that handles the quit, so both Okay touches are used
    // up and the layout is reloaded, yet the loop must end.
    set_script({quit(), touch(OKAY_X, OKAY_Y), touch(OKAY_X, OKAY_Y)});
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_EQ(memcmp(expected, game_pieces, sizeof expected), 0) << "no reload";
    EXPECT_TRUE(script.empty());
}

TEST_F(Loop, AfterPlayAgainTheLoopGoesOnAndAsksAgainAfterTheNextEvent)
{
    // With no layout file to reload the finished position stays, so the
    // next event finds the fallen pharaoh again; Cancel then ends the play.
    layout_type = 7;
    cursor[1] = 3;
    game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1;
    // Loop and boxes draw on one script in order. The first touch is an event for the loop, the
    // next two answer its boxes, the key moves the cursor from row 3 to 4, and the last two answer
    // the boxes that return.
    set_script({touch(40, 40), touch(OKAY_X, OKAY_Y), touch(OKAY_X, OKAY_Y), key(SDLK_DOWN),
                touch(OKAY_X, OKAY_Y), touch(CANCEL_X, CANCEL_Y)});
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_EQ(cursor[1], 4) << "the key after the first win was not handled";
    EXPECT_TRUE(script.empty());
}

TEST_F(Loop, TheLoopTakesEventsFromSdlsOwnQueueInOrder)
{
    cursor[0] = 0;
    cursor[1] = 0;
    // Left from column 0 wraps to column 9; up from row 0 wraps to row 7, and the second up
    // reaches row 6. Taken in any order that put the quit earlier, the cursor would stop short.
    SDL_Event events[] = {key(SDLK_LEFT), key(SDLK_UP), key(SDLK_UP), quit()};
    for (SDL_Event &e : events)
        ASSERT_EQ(SDL_PushEvent(&e), 0);
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_EQ(cursor[0], 9);
    EXPECT_EQ(cursor[1], 6);
}

TEST_F(Loop, AFailedWaitEndsTheLoopAsAQuitWithoutRepeatingTheLastEvent)
{
    cursor[0] = 4;
    set_script({key(SDLK_RIGHT)});
    // The wait after the single key fails. Were the old event handled again, the cursor would go
    // on from 5 to 6.
    fail_when_script_ends = true;
    int status = 99;
    testing::internal::CaptureStderr();
    std::string out = run_with_stdout(run_loop, &status);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_NE(err.find("scripted wait failure"), std::string::npos) << err;
    EXPECT_EQ(cursor[0], 5) << "the last event was handled again";
    EXPECT_EQ(flip_count, 2) << "the failed wait still ends with the winner check and a flip";
}

TEST_F(Loop, AFailedWaitStillRunsTheWinnerCheck)
{
    game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1;
    // The first wait fails before the script is touched, so both touches are still there for the
    // boxes that the winner check opens.
    failures_before_script = 1;
    set_script({touch(OKAY_X, OKAY_Y), touch(CANCEL_X, CANCEL_Y)});
    int status = 99;
    testing::internal::CaptureStderr();
    std::string out = run_with_stdout(run_loop, &status);
    // Ends the capture begun above; the error text itself is not examined in this test.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_TRUE(script.empty()) << "the winner pop-ups were not shown";
}
