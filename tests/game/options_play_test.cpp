// The player's options in play on a headless screen, driven through the
// loop's own event handling with presses waiting in SDL's queue: the beam
// held and a press during the pause used up, the last turn marked on every
// frame, turns taken back by key and button, the game saved after every
// turn and removed once won, and Continue on the title. With the options
// off, the same presses do what they always did.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "core/layout.h"
#include "core/state.h"
#include "game/actions.h"
#include "game/computer_turn.h"
#include "game/events.h"
#include "game/follow.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/loop.h"
#include "game/options.h"
#include "game/resume.h"
#include "game/startup.h"
#include "game/turn.h"
#include "harness.h"
#include "core/placing.h"
#include "screen/buttons.h"
#include "rules/laser.h"
#include "rules/panel.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/marks.h"
#include "screen/panel_layout.h"
#include "screen/title.h"

namespace {

// The quiet position with a blue scarab on (6, 3); the other slots hold
// captured red pyramids, so that the table is a whole game's, as a save
// needs.
enum { BLUE_SCARAB = QUIET_PIECES };
void quiet_game()
{
    place_quiet({{6, 3, SCARAB, BLUE, UP}}, piece_record{-1, -1, PYRAMID, RED, UP});
}

// The squares on the screen: square (c, r) covers x 30c+10..30c+39, y 30r..30r+29.

// True when square (c, r) carries the outline in the side's colour on a
// frame drawn with the cursor out of the way (it covers the square's rim).
bool square_marked(int c, int r, int side)
{
    int cx = cursor[0], cy = cursor[1];
    cursor[0] = c == 9 ? 0 : 9;
    cursor[1] = 7;
    draw_frame(screen);
    cursor[0] = cx;
    cursor[1] = cy;
    Uint16 want = side == RED ? (Uint16)SDL_MapRGB(screen->format, 255, 40, 40)
                              : (Uint16)SDL_MapRGB(screen->format, 60, 140, 255);
    int x = 30 * c + 10, y = 30 * r;
    // The middle of the top, left and right edges: the cursor's corners
    // lie elsewhere, and a piece leaves its outer two pixels clear.
    return at(x + 15, y + 1) == want && at(x + 1, y + 15) == want &&
           at(x + 28, y + 15) == want && at(x + 15, y + 28) == want;
}

struct OptionsInPlay : ::testing::Test, scratch_home {
    OptionsInPlay() : scratch_home("play") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        quiet_game();
        begin_new_game();
        drain();
    }
    void TearDown() override
    {
        drain();
        fresh_program();
    }
    // Selects the piece on (fc, fr) and confirms on (tc, tr), as a player
    // does with the cursor and Return.
    void step(int fc, int fr, int tc, int tr)
    {
        cursor[0] = fc;
        cursor[1] = fr;
        SDL_Event ret = key(SDLK_RETURN);
        handle_event(&ret);
        cursor[0] = tc;
        cursor[1] = tr;
        handle_event(&ret);
    }
};

TEST_F(OptionsInPlay, APressDuringTheHeldBeamEndsItAndIsNotTakenAsAMove)
{
    struct {
        bool show_moves;
        SDL_Event press;
        int left_waiting;  // presses still queued after the move
    } cases[] = {
        {false, key(SDLK_RIGHT), 1},  // as ever: the press waits its turn
        {true, key(SDLK_RIGHT), 0},
        {true, button(0), 0},
        {true, touch(100, 100), 0},
        // The ways out stay for the loop, which still has to act on them.
        {true, key(SDLK_c, KMOD_LCTRL), 1},
    };
    for (const auto &c : cases) {
        quiet_game();
        player_turn = BLUE;
        set_option(OPTION_SHOW_MOVES, c.show_moves);
        drain();
        SDL_PushEvent(const_cast<SDL_Event *>(&c.press));
        step(4, 4, 4, 3);
        EXPECT_EQ(player_turn, RED) << "the move was not made";
        EXPECT_EQ(waiting(), c.left_waiting) << "press type " << (int)c.press.type;
        EXPECT_EQ(cursor[0], 4) << "the press was handled as a cursor step";
    }
}

TEST_F(OptionsInPlay, TheBeamIsHeldForTheWholePauseWhenNothingIsPressed)
{
    set_option(OPTION_SHOW_MOVES, 1);
    Uint32 start = SDL_GetTicks();
    step(4, 4, 4, 3);
    EXPECT_GE(SDL_GetTicks() - start, (Uint32)BEAM_HOLD_MS - HOLD_STEP_MS);
    // A closed window also ends the pause, and stays queued for the loop.
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(hold_beam(), 1);
    EXPECT_EQ(waiting(), 1);
}

TEST_F(OptionsInPlay, EveryFrameMarksTheLastTurnInTheMoversColour)
{
    set_option(OPTION_SHOW_MOVES, 1);
    // Blue's pyramid steps up: both its squares carry blue's outline, and
    // the mark stays on the frames drawn while red thinks it over.
    step(4, 4, 4, 3);
    EXPECT_TRUE(square_marked(4, 4, BLUE));
    EXPECT_TRUE(square_marked(4, 3, BLUE));
    SDL_Event right = key(SDLK_RIGHT);
    handle_event(&right);
    EXPECT_TRUE(square_marked(4, 4, BLUE));
    EXPECT_TRUE(square_marked(4, 3, BLUE));

    // Red's quarter turn: one square, in red, and blue's mark is gone.
    cursor[0] = 2;
    cursor[1] = 2;
    SDL_Event ret = key(SDLK_RETURN), turn = key(SDLK_r);
    handle_event(&ret);
    handle_event(&turn);
    ASSERT_EQ(player_turn, BLUE);
    EXPECT_TRUE(square_marked(2, 2, RED));
    EXPECT_FALSE(square_marked(4, 3, BLUE));
    EXPECT_FALSE(square_marked(4, 4, BLUE));
    EXPECT_EQ(play_marks.last_move_mark.count, 1);

    // Blue's pyramid swaps with its scarab: both squares, in blue.
    game_pieces[BLUE_PYRAMID_AT].x = 5;
    game_pieces[BLUE_PYRAMID_AT].y = 3;
    step(5, 3, 6, 3);
    ASSERT_EQ(game_pieces[BLUE_SCARAB].x, 5) << "the swap was not made";
    EXPECT_TRUE(square_marked(5, 3, BLUE));
    EXPECT_TRUE(square_marked(6, 3, BLUE));
    EXPECT_FALSE(square_marked(2, 2, RED));
}

TEST_F(OptionsInPlay, WithShowMovesOffNothingIsMarked)
{
    step(4, 4, 4, 3);
    EXPECT_EQ(play_marks.last_move_mark.count, 0);
    EXPECT_FALSE(square_marked(4, 3, BLUE));
    EXPECT_FALSE(square_marked(4, 4, BLUE));
}

TEST_F(OptionsInPlay, TheComputersReplyIsMarkedInRed)
{
    set_option(OPTION_SHOW_MOVES, 1);
    single_player = 1;
    piece_record before[NUM_PIECES];
    step(4, 4, 4, 3);
    memcpy(before, turn_log.turn_start.pieces, sizeof before);  // the position red replied to
    ASSERT_EQ(player_turn, BLUE);
    EXPECT_EQ(play_marks.last_move_mark.side, RED);
    ASSERT_GE(play_marks.last_move_mark.count, 1);
    // The marked squares are where red's moved piece was or now is.
    for (int k = 0; k < play_marks.last_move_mark.count; k++) {
        int x = play_marks.last_move_mark.x[k], y = play_marks.last_move_mark.y[k];
        bool red_moved_here = false;
        for (int i = 0; i < NUM_PIECES; i++)
            if (game_pieces[i].side == RED &&
                memcmp(&game_pieces[i], &before[i], sizeof before[i]) != 0 &&
                ((before[i].x == x && before[i].y == y) ||
                 (game_pieces[i].x == x && game_pieces[i].y == y)))
                red_moved_here = true;
        EXPECT_TRUE(red_moved_here) << "square " << x << "," << y;
        EXPECT_TRUE(square_marked(x, y, RED)) << "square " << x << "," << y;
    }
}

TEST_F(OptionsInPlay, UndoKeysAndButtonSevenTakeTheLastTurnBack)
{
    const SDL_Event undos[] = {key(SDLK_u), key(SDLK_BACKSPACE), button(7)};
    for (const SDL_Event &undo : undos) {
        for (int on = 0; on <= 1; on++) {
            quiet_game();
            player_turn = BLUE;
            begin_new_game();
            set_option(OPTION_UNDO, on);
            piece_record start[NUM_PIECES];
            memcpy(start, game_pieces, sizeof start);
            step(4, 4, 4, 3);
            piece_record moved[NUM_PIECES];
            memcpy(moved, game_pieces, sizeof moved);
            handle_event(&undo);
            if (on) {
                EXPECT_EQ(memcmp(start, game_pieces, sizeof start), 0);
                EXPECT_EQ(player_turn, BLUE);
            } else {
                EXPECT_EQ(memcmp(moved, game_pieces, sizeof moved), 0) << "undo is off";
                EXPECT_EQ(player_turn, RED);
            }
            // The frame on the screen is the frame of the position.
            std::string shown((const char *)screen->pixels, screen->pitch * screen->h);
            draw_frame(screen);
            EXPECT_EQ(shown, std::string((const char *)screen->pixels, screen->pitch * screen->h))
                << "undo " << (int)undo.type << " on=" << on << " left a stale frame";
        }
    }
}

TEST_F(OptionsInPlay, YRedoesATurnTakenBackOnlyWithUndoOnAndAMappedButtonToo)
{
    // y takes nothing back and redoes nothing without undo; with it, it
    // puts back the turn that u took back, frame and all. No button redoes
    // until one is mapped to the job.
    for (int on = 0; on <= 1; on++) {
        quiet_game();
        player_turn = BLUE;
        begin_new_game();
        set_option(OPTION_UNDO, 1);
        step(4, 4, 4, 3);
        piece_record moved[NUM_PIECES];
        memcpy(moved, game_pieces, sizeof moved);
        SDL_Event undo = key(SDLK_u), redo = key(SDLK_y);
        handle_event(&undo);
        ASSERT_EQ(player_turn, BLUE);
        set_option(OPTION_UNDO, on);
        handle_event(&redo);
        EXPECT_EQ(player_turn, on ? RED : BLUE) << "on=" << on;
        if (on) {
            EXPECT_EQ(memcmp(moved, game_pieces, sizeof moved), 0);
        }
        std::string shown((const char *)screen->pixels, screen->pitch * screen->h);
        draw_frame(screen);
        EXPECT_EQ(shown, std::string((const char *)screen->pixels, screen->pitch * screen->h))
            << "redo left a stale frame";
    }
    SDL_Event undo = key(SDLK_u);
    handle_event(&undo);
    ASSERT_EQ(player_turn, BLUE);
    for (int b = 0; b < BUTTON_NUMBERS; b++)
        if (!button_does(BUTTON_CONFIRM, b) && !button_does(BUTTON_QUIT, b)) {
            SDL_Event pressed = button(b);
            handle_event(&pressed);
        }
    ASSERT_EQ(player_turn, BLUE) << "a button redid the turn unmapped";
    button_map[BUTTON_REDO] = 1u << 11;
    SDL_Event eleven = button(11);
    handle_event(&eleven);
    EXPECT_EQ(player_turn, RED) << "the mapped button did not redo";
    reset_buttons();
}

TEST_F(OptionsInPlay, InOnePlayerPlayUndoTakesBackTheReplyAndTheMoveBeforeIt)
{
    // Red's reply is whatever the search plays; both turns go back.
    set_option(OPTION_UNDO, 1);
    single_player = 1;
    piece_record start[NUM_PIECES];
    memcpy(start, game_pieces, sizeof start);
    step(4, 4, 4, 3);
    ASSERT_EQ(player_turn, BLUE);
    ASSERT_EQ(turn_log.history_count, 2);
    SDL_Event undo = key(SDLK_u);
    handle_event(&undo);
    EXPECT_EQ(memcmp(start, game_pieces, sizeof start), 0);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(turn_log.history_count, 0);
}

// The saved position as load_layout reads it back.
bool saved_position(piece_record *pieces, int32_t *turn)
{
    char path[4096];
    if (resume_file_path(path, sizeof path, RESUME_LAYOUT) != 0)
        return false;
    int32_t lt = -1, phase = -1;
    *turn = -1;
    memset(pieces, 0, sizeof(piece_record) * NUM_PIECES);
    return access(path, F_OK) == 0 && load_layout(path, pieces, &lt, turn, &phase) == 0;
}

TEST_F(OptionsInPlay, EveryFinishedTurnIsSavedAndAWonGameRemovesTheSave)
{
    piece_record saved[NUM_PIECES];
    int32_t turn;
    step(4, 4, 4, 3);
    EXPECT_FALSE(saved_position(saved, &turn)) << "saved with the option off";

    set_option(OPTION_RESUME, 1);
    cursor[0] = 2;
    cursor[1] = 2;
    SDL_Event ret = key(SDLK_RETURN), turn_key = key(SDLK_r);
    handle_event(&ret);
    handle_event(&turn_key);
    ASSERT_TRUE(saved_position(saved, &turn));
    EXPECT_EQ(memcmp(saved, game_pieces, sizeof saved), 0);
    EXPECT_EQ(turn, BLUE);

    // Red's pharaoh put in the way of blue's beam up column 9: blue's next
    // step wins, and the winning turn removes the save.
    game_pieces[RED_PHARAOH_AT].x = 9;
    game_pieces[RED_PHARAOH_AT].y = 2;
    step(4, 3, 5, 3);
    ASSERT_EQ(find_winner(), 2) << "blue's beam did not strike red's pharaoh";
    EXPECT_FALSE(saved_position(saved, &turn)) << "a won game was left to continue";
}

// Saves a one-player game in which the computer was about to reply, then
// puts a different two-player position in play and turns resume on, as a
// fresh start of the game finds things. Ends the process with 2 when the
// save cannot be written.
void save_a_game_awaiting_the_reply()
{
    quiet_game();
    player_turn = RED;
    single_player = 1;
    if (save_resume_game() != 0)
        _exit(2);
    quiet_game();
    player_turn = BLUE;
    single_player = 0;
    set_option(OPTION_RESUME, 1);
}

// Starts the game with resume on and a save of a one-player game in which
// the computer was about to reply; Return on the title continues it. Ends
// the process with 0 when the save was loaded, the computer has replied and
// blue is to move.
void continue_from_the_title()
{
    save_a_game_awaiting_the_reply();
    // Were Continue missing, the title would end on the quit instead of
    // waiting for ever.
    SDL_Event ret = key(SDLK_RETURN), quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&ret);
    SDL_PushEvent(&quit);
    int status = start_game();
    bool shown = title_buttons[TITLE_CONTINUE].press != NULL;
    bool ok = status == -1 && shown && seats.game_resumed && single_player == 1 &&
              player_turn == BLUE && turn_log.history_count == 1;
    _exit(ok ? 0 : 1);
}

TEST_F(OptionsInPlay, ReturnOnTheTitleContinuesTheSavedGameWithItsPlayers)
{
    EXPECT_EXIT(continue_from_the_title(), testing::ExitedWithCode(0), "");
}

// As above with touch play on, and a touch queued behind Return: the touch
// was made while the computer's reply ran, so it is dropped, and the quit
// behind it stays for the loop. Ends the process with 0 when it was so.
void continue_with_a_touch_queued()
{
    save_a_game_awaiting_the_reply();
    set_option(OPTION_TOUCH_PLAY, 1);
    SDL_Event ret = key(SDLK_RETURN), quit = {}, touch = {};
    quit.type = SDL_QUIT;
    touch.type = SDL_MOUSEBUTTONDOWN;
    touch.button.button = SDL_BUTTON_LEFT;
    touch.button.x = 30 * 4 + 20;
    touch.button.y = 30 * 4 + 15;
    SDL_PushEvent(&ret);
    SDL_PushEvent(&touch);
    SDL_PushEvent(&quit);
    int status = start_game();
    SDL_Event left[4];
    int touches = SDL_PeepEvents(left, 4, SDL_PEEKEVENT, SDL_EVENTMASK(SDL_MOUSEBUTTONDOWN));
    int quits = SDL_PeepEvents(left, 4, SDL_PEEKEVENT, SDL_QUITMASK);
    bool ok = status == -1 && seats.game_resumed && player_turn == BLUE && touches == 0 &&
              quits == 1;
    _exit(ok ? 0 : 1);
}

TEST_F(OptionsInPlay, TouchesMadeWhileAContinuedGamesReplyRunsAreDropped)
{
    EXPECT_EXIT(continue_with_a_touch_queued(), testing::ExitedWithCode(0), "");
}

}  // namespace
