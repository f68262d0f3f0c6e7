// The game loop's tests: touch play, whose touches select, step and turn.
#include "game/globals.h"
#include "harness.h"

// ---------------------------------------------------------------------------
// Touch play: touches on the board select, step and turn.

// The middle of board square (c, r) on the screen.
static SDL_Event touch_square(int c, int r) { return touch(30 * c + 25, 30 * r + 15); }

class TouchPlay : public Loop {
protected:
    void SetUp() override
    {
        Loop::SetUp();
        play_options.value[OPTION_TOUCH_PLAY] = 1;
        if (!turn_cw_image)
            load_turn_buttons();
        play_marks.turn_buttons_for = -1;
    }
    void TearDown() override
    {
        play_options.value[OPTION_TOUCH_PLAY] = 0;
        play_marks.turn_buttons_for = -1;
        Loop::TearDown();
    }
    void touch_on(int c, int r)
    {
        SDL_Event e = touch_square(c, r);
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
    }
};

TEST_F(TouchPlay, ATouchMovesTheCursorThereAndConfirms)
{
    touch_on(6, 0);  // an empty square: only the cursor moves
    EXPECT_EQ(cursor[0], 6);
    EXPECT_EQ(cursor[1], 0);
    EXPECT_EQ(selected_piece, -1);
    touch_on(4, 4);
    EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
    EXPECT_TRUE(screen_is_current_frame());
    touch_on(2, 2);  // red's pyramid is not blue's to select
    EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
    touch_on(4, 2);  // two squares away: no move
    EXPECT_EQ(player_turn, BLUE);
    touch_on(4, 4);  // the selected piece again: its turn keys
    ASSERT_EQ(play_marks.turn_buttons_for, BLUE_PYRAMID_AT);
    touch_on(6, 0);  // the keys are up: a touch off them only puts them away
    EXPECT_EQ(play_marks.turn_buttons_for, -1);
    EXPECT_EQ(cursor[0], 4);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].facing, UP);
    touch_on(4, 3);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].x, 4);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].y, 3);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(selected_piece, -1);
}

TEST_F(TouchPlay, TheSelectedPieceTouchedAgainShowsItsTurnKeysWhichTurnIt)
{
    touch_on(4, 4);
    paint_marker();
    touch_on(4, 4);
    EXPECT_EQ(play_marks.turn_buttons_for, BLUE_PYRAMID_AT);
    // The keys stand on (3, 4) and (5, 4) and change those squares only;
    // the piece's own square is drawn as before.
    std::vector<uint16_t> with_keys = pixels_of(screen);
    play_marks.turn_buttons_for = -1;
    draw_frame(screen);
    std::vector<uint16_t> without = pixels_of(screen);
    play_marks.turn_buttons_for = BLUE_PYRAMID_AT;
    auto square_differs = [&](int c, int r) {
        for (int y = 30 * r; y < 30 * r + 30; y++)
            for (int x = 30 * c + 10; x < 30 * c + 40; x++)
                if (with_keys[y * 320 + x] != without[y * 320 + x])
                    return true;
        return false;
    };
    EXPECT_TRUE(square_differs(3, 4));
    EXPECT_TRUE(square_differs(5, 4));
    EXPECT_FALSE(square_differs(4, 4));
    EXPECT_FALSE(square_differs(4, 3));
    // The clockwise key turns the pyramid from UP to RIGHT and ends the turn.
    touch_on(5, 4);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].facing, RIGHT);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].x, 4);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(play_marks.turn_buttons_for, -1);
}

TEST_F(TouchPlay, TurnKeysAtTheEdgeMoveInAndARefusedTurnKeepsThem)
{
    // Blue's sphynx on (9, 7) facing UP may only turn counter-clockwise;
    // its keys stand on (7, 7) and (8, 7).
    touch_on(9, 7);
    touch_on(9, 7);
    ASSERT_EQ(play_marks.turn_buttons_for, BLUE_SPHYNX_AT);
    EXPECT_EQ(turn_button_column(0), 7);
    EXPECT_EQ(turn_button_column(1), 8);
    touch_on(8, 7);
    EXPECT_EQ(game_pieces[BLUE_SPHYNX_AT].facing, UP) << "a clockwise turn the rules refuse";
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(play_marks.turn_buttons_for, BLUE_SPHYNX_AT);
    touch_on(7, 7);
    EXPECT_EQ(game_pieces[BLUE_SPHYNX_AT].facing, LEFT);
    EXPECT_EQ(player_turn, RED);
}

TEST_F(TouchPlay, TouchesQueuedDuringATurnAreDroppedAndKeysAreNot)
{
    touch_on(4, 4);
    // What arrives while the beam runs and the computer thinks waits in
    // SDL's queue; the touches among it are thrown away when the turn ends.
    SDL_Event stale = touch_square(2, 2), pressed = key(SDLK_RIGHT);
    SDL_PushEvent(&stale);
    SDL_PushEvent(&pressed);
    SDL_PushEvent(&stale);
    touch_on(4, 3);
    ASSERT_EQ(player_turn, RED);
    SDL_Event left;
    ASSERT_EQ(SDL_PollEvent(&left), 1);
    EXPECT_EQ(left.type, SDL_KEYDOWN);
    EXPECT_EQ(SDL_PollEvent(&left), 0);
}

TEST_F(TouchPlay, AfterTheComputersReplyNothingIsSelectedSoTwoTouchesMove)
{
    // Confirming with the cursor picks the moved piece up again after the
    // reply; a touch on it then would only bring up its turn keys, and the
    // touch on the square it meant would only put them away.
    single_player = 1;
    seats.computer_side = RED;
    touch_on(4, 4);
    touch_on(4, 3);
    ASSERT_EQ(player_turn, BLUE) << "the computer has replied";
    EXPECT_EQ(selected_piece, -1);
    const piece_record &p = game_pieces[BLUE_PYRAMID_AT];
    ASSERT_EQ(p.x, 4) << "the reply took the pyramid; nothing left to show";
    ASSERT_EQ(piece_at(4, 2), -1);
    touch_on(4, 3);
    EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
    EXPECT_EQ(play_marks.turn_buttons_for, -1);
    touch_on(4, 2);
    EXPECT_EQ(p.y, 2) << "the second touch moved the pyramid";
    single_player = 0;
}

TEST_F(TouchPlay, TakingATurnBackPutsTheTurnKeysAwaySoTheNextTouchSelects)
{
    play_options.value[OPTION_UNDO] = 1;
    begin_new_game();
    touch_on(4, 4);
    touch_on(4, 3);
    ASSERT_EQ(player_turn, RED);
    touch_on(2, 2);
    touch_on(2, 2);
    ASSERT_EQ(play_marks.turn_buttons_for, RED_PYRAMID_AT);
    SDL_Event u = key(SDLK_u);
    handle_event(&u);
    ASSERT_EQ(player_turn, BLUE);
    EXPECT_EQ(selected_piece, -1);
    // The first touch after the undo is a touch on the board again.
    touch_on(7, 3);
    EXPECT_EQ(selected_piece, BLUE_SCARAB_AT);
    EXPECT_EQ(cursor[0], 7);
    EXPECT_EQ(cursor[1], 3);
    play_options.value[OPTION_UNDO] = 0;
    begin_new_game();
}

TEST_F(TouchPlay, OffTheBoardAndOtherButtonsDoNothing)
{
    for (SDL_Event e : {touch(5, 100), touch(315, 100), touch(4 * 30 + 25, 4 * 30 + 15, 3)}) {
        paint_marker();
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_TRUE(screen_is_marker());
        EXPECT_EQ(selected_piece, -1);
        EXPECT_EQ(cursor[0], 0);
    }
}
