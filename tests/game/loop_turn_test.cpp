// The game loop's tests: touches outside touch play and the end of a turn,
// the computer's reply included.
#include "game/globals.h"
#include "harness.h"

// ---------------------------------------------------------------------------
// Touches and the end of a turn.

TEST_F(Loop, TouchesAndOtherEventsChangeNothingAndDrawNothing)
{
    cursor[0] = 4;
    cursor[1] = 4;
    selected_piece = BLUE_PYRAMID_AT;
    std::vector<SDL_Event> events = {touch(4 * 30 + 20, 4 * 30 + 10), touch(100, 100, 3)};
    SDL_Event up = key(SDLK_RETURN);
    up.type = up.key.type = SDL_KEYUP;
    events.push_back(up);
    SDL_Event release = button(0);
    release.type = release.jbutton.type = SDL_JOYBUTTONUP;
    events.push_back(release);
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    events.push_back(motion);
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    for (const SDL_Event &e : events) {
        paint_marker();
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_TRUE(screen_is_marker()) << "event type " << (int)e.type;
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
        EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
        EXPECT_EQ(cursor[0], 4);
        EXPECT_EQ(player_turn, BLUE);
    }
}

TEST_F(Loop, FinishTurnAnimatesTheBeamOverTheMovedPositionThenHandsOver)
{
    // Blue's laser runs up column 9 and strikes a red pyramid on (9, 2)
    // from below, on a side without a mirror. Red's laser would strike the
    // blue anubis on (3, 0) instead, so the side that fires shows.
    place({
        {0, 0, SPHYNX, RED, RIGHT},
        {9, 7, SPHYNX, BLUE, UP},
        {4, 7, PHARAOH, RED, DOWN},
        {5, 7, PHARAOH, BLUE, UP},
        {9, 2, PYRAMID, RED, RIGHT},
        {3, 0, ANUBIS, BLUE, UP},
        {5, 5, ANUBIS, BLUE, UP},
    });
    enum { TARGET = 4, RED_SIDE_VICTIM = 5, MOVED = 6 };
    // The move itself has been made: the anubis stepped up from (5, 6).
    selected_piece = MOVED;
    game_phase = FIRE;
    // The frame the beam must run over: the moved piece highlighted,
    // nothing struck yet, blue still to move.
    draw_frame(screen);
    std::vector<uint16_t> before_capture = pixels_of(screen);
    paint_marker();

    keep_flip = 1;
    finish_turn();

    ASSERT_FALSE(kept_flip.empty()) << "the beam was never shown";
    int differing = 0;
    for (size_t i = 0; i < kept_flip.size(); i++)
        if (kept_flip[i] != before_capture[i])
            differing++;
    // The first shown step adds three beam pixels to that frame, no more.
    EXPECT_GT(differing, 0);
    EXPECT_LE(differing, 3);

    EXPECT_EQ(game_pieces[TARGET].x, -1);
    EXPECT_EQ(game_pieces[TARGET].y, -1);
    EXPECT_EQ(game_pieces[RED_SIDE_VICTIM].x, 3) << "red's laser fired";
    EXPECT_EQ(selected_piece, -1);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(game_phase, MOVE);
    for (int i = 0; i < BEAM_POINTS; i++)
        EXPECT_EQ(segments_x[i], -1) << "the beam path was left behind";
    // What stays on the screen is the frame after the capture, red to move.
    EXPECT_TRUE(screen_is_current_frame());
    std::vector<uint16_t> after = pixels_of(screen);
    Uint16 red_background = (Uint16)SDL_MapRGB(screen->format, 255, 100, 100);
    EXPECT_EQ(after[120 * 320 + 3], red_background);
}

TEST_F(Loop, FinishTurnHandsRedsTurnToBlue)
{
    player_turn = RED;
    finish_turn();
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(game_phase, MOVE);
}

TEST_F(Loop, InOnePlayerPlayTheComputerRepliesWithinTheSameTurn)
{
    single_player = 1;
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    // Blue moves its pyramid up; red's reply follows before the loop goes on.
    select_then_confirm_at(BLUE_PYRAMID_AT, 4, 3, key(SDLK_RETURN));
    EXPECT_EQ(player_turn, BLUE) << "the computer did not reply";
    EXPECT_EQ(game_phase, MOVE);
    int red_changes = 0;
    for (int i = 0; i < NUM_PIECES; i++)
        if (game_pieces[i].side == RED &&
            memcmp(&game_pieces[i], &before[i], sizeof before[i]) != 0)
            red_changes++;
    EXPECT_EQ(red_changes, 1) << "red made no move, or more than one";
    // The cursor is on blue's moved pyramid, which is blue's again to play.
    EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
}

TEST_F(Loop, InOnePlayerPlayTheComputerDoesNotMoveForBlue)
{
    single_player = 1;
    player_turn = RED;  // red's first move of a layout is the human's
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    finish_turn();
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
}

TEST_F(Loop, InOnePlayerPlayTheComputerMakesNoMoveOnceBlueHasWon)
{
    // Blue's pharaoh comes first in the table, and red's laser already aims
    // at it: a reply by red would strike it too, and the table order would
    // then name red the winner of a game blue has won.
    place({
        {9, 7, SPHYNX, BLUE, UP},
        {5, 0, PHARAOH, BLUE, UP},
        {0, 0, SPHYNX, RED, RIGHT},
        {4, 7, PHARAOH, RED, UP},
        {2, 3, PYRAMID, RED, UP},
    });
    single_player = 1;
    selected_piece = 0;
    draw_frame(screen);
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    // A quarter turn points blue's laser along row 7 at red's pharaoh.
    handle_event(&(const SDL_Event &)key(SDLK_l));
    EXPECT_EQ(game_pieces[3].x, -1) << "blue's laser did not strike red's pharaoh";
    EXPECT_EQ(game_pieces[1].x, 5) << "red moved and struck blue's pharaoh";
    for (int i = 2; i < NUM_PIECES; i++) {
        if (i == 3)
            continue;
        EXPECT_EQ(memcmp(&game_pieces[i], &before[i], sizeof before[i]), 0) << "piece " << i;
    }
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(find_winner(), BLUE);
}
