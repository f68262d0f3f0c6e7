// Taking turns back: the ring that holds a whole game and forgets only its
// oldest turns, captures undone, and the computer's reply taken back with
// the human move before it. The turns are ended through the real end of a
// turn (without drawing), so the laser's captures are the game's own.
#include <gtest/gtest.h>

#include <string.h>

#include "core/state.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/move_list.h"
#include "game/turn.h"
#include "harness.h"
#include "core/placing.h"
#include "rules/laser.h"
#include "rules/moves.h"
#include "rules/panel.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"
#include "screen/text_page.h"

namespace {

// One whole turn of the side to move, as the loop plays it: the position
// noted, the step applied through the panel's button, the turn ended.
void play_step(int piece, int button, int by_computer = 0)
{
    layout_panel(325, 60);
    note_turn_start(by_computer);
    apply_button(piece, button);
    end_turn(TURN_NO_DRAWING);
}

enum { BUTTON_UP = 1, BUTTON_DOWN = 6, BUTTON_LEFT = 3, BUTTON_RIGHT = 4 };

struct History : ::testing::Test {
    // Nothing is struck unless a piece steps into a beam.
    void SetUp() override
    {
        fresh_program();
        place_quiet();
    }
};

TEST_F(History, AtTheStartNothingIsTakenBack)
{
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    EXPECT_EQ(take_back_turn(), 0);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
    EXPECT_EQ(player_turn, BLUE);
}

TEST_F(History, TurnsComeBackOneByOneToTheStart)
{
    piece_record start[NUM_PIECES], after_blue[NUM_PIECES];
    memcpy(start, game_pieces, sizeof start);
    play_step(BLUE_PYRAMID_AT, BUTTON_UP);
    memcpy(after_blue, game_pieces, sizeof after_blue);
    play_step(RED_PYRAMID_AT, BUTTON_RIGHT);
    ASSERT_EQ(player_turn, BLUE);
    selected_piece = BLUE_PYRAMID_AT;

    ASSERT_EQ(take_back_turn(), 1);
    EXPECT_EQ(memcmp(after_blue, game_pieces, sizeof after_blue), 0);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(selected_piece, -1);
    ASSERT_EQ(take_back_turn(), 1);
    EXPECT_EQ(memcmp(start, game_pieces, sizeof start), 0);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(take_back_turn(), 0);
    EXPECT_EQ(memcmp(start, game_pieces, sizeof start), 0);
}

TEST_F(History, APieceTheLaserRemovedComesBackWithItsFacing)
{
    // Red's pyramid steps left into column 0, where red's own beam runs
    // down: struck on its back, it leaves the board.
    game_pieces[RED_PYRAMID_AT] = piece_record{1, 3, PYRAMID, RED, UP};
    player_turn = RED;
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    play_step(RED_PYRAMID_AT, BUTTON_LEFT);
    ASSERT_EQ(game_pieces[RED_PYRAMID_AT].x, -1) << "the position does not capture";
    ASSERT_EQ(take_back_turn(), 1);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(game_phase, MOVE);
}

TEST_F(History, InOnePlayerPlayTheReplyGoesBackWithTheMoveBeforeIt)
{
    single_player = 1;
    piece_record start[NUM_PIECES];
    memcpy(start, game_pieces, sizeof start);
    play_step(BLUE_PYRAMID_AT, BUTTON_UP);
    play_step(RED_PYRAMID_AT, BUTTON_RIGHT, 1);
    play_step(BLUE_PYRAMID_AT, BUTTON_UP);
    play_step(RED_PYRAMID_AT, BUTTON_DOWN, 1);
    ASSERT_EQ(turn_log.history_count, 4);

    ASSERT_EQ(take_back_turn(), 1);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(turn_log.history_count, 2);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].y, 3) << "blue's second move is still on the board";
    EXPECT_EQ(game_pieces[RED_PYRAMID_AT].x, 3) << "red's first reply was taken back too";
    ASSERT_EQ(take_back_turn(), 1);
    EXPECT_EQ(memcmp(start, game_pieces, sizeof start), 0);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(take_back_turn(), 0);
}

TEST_F(History, AReplyWhoseHumanMoveWasForgottenStays)
{
    // A reply remembered alone, as when the ring has dropped the move before
    // it: taking it back alone would leave red to move with no one to play.
    single_player = 1;
    player_turn = RED;
    play_step(RED_PYRAMID_AT, BUTTON_RIGHT, 1);
    piece_record after[NUM_PIECES];
    memcpy(after, game_pieces, sizeof after);
    EXPECT_EQ(take_back_turn(), 0);
    EXPECT_EQ(memcmp(after, game_pieces, sizeof after), 0);
    EXPECT_EQ(player_turn, BLUE);
    // In two-player play the same turn is simply taken back.
    single_player = 0;
    EXPECT_EQ(take_back_turn(), 1);
    EXPECT_EQ(player_turn, RED);
}

// A position that tells turn n apart from every other: piece 0's square
// and piece 1's square spell n in digits.
void number_position(int n)
{
    game_pieces[0].x = n % 10;
    game_pieces[0].y = (n / 10) % 8;
    game_pieces[1].x = (n / 80) % 10;
    game_pieces[1].y = (n / 800) % 8;
}

int position_number()
{
    return game_pieces[0].x + 10 * game_pieces[0].y + 80 * game_pieces[1].x +
           800 * game_pieces[1].y;
}

TEST_F(History, AFullRingForgetsTheOldestTurnsNeverTheNewest)
{
    const int played = HISTORY_TURNS + 37;
    for (int n = 0; n < played; n++) {
        number_position(n);
        player_turn = n % 2 ? RED : BLUE;
        note_turn_start(0);
        remember_turn();
    }
    EXPECT_EQ(turn_log.history_count, HISTORY_TURNS);
    // Back from the newest: turn played - 1 first, then down to turn 37.
    for (int n = played - 1; n >= played - HISTORY_TURNS; n--) {
        ASSERT_EQ(take_back_turn(), 1) << "turn " << n << " was forgotten";
        ASSERT_EQ(position_number(), n);
        ASSERT_EQ(player_turn, n % 2 ? RED : BLUE);
    }
    EXPECT_EQ(take_back_turn(), 0);
    EXPECT_EQ(position_number(), played - HISTORY_TURNS);
}

TEST_F(History, RedoPlaysTheTurnsTakenBackAgainUntilANewMove)
{
    piece_record after[3][NUM_PIECES];
    const struct {
        int piece, button;
    } turns[3] = {{BLUE_PYRAMID_AT, BUTTON_UP}, {RED_PYRAMID_AT, BUTTON_RIGHT},
                  {BLUE_PYRAMID_AT, BUTTON_UP}};
    for (int i = 0; i < 3; i++) {
        play_step(turns[i].piece, turns[i].button);
        memcpy(after[i], game_pieces, sizeof after[i]);
    }
    EXPECT_EQ(redo_turn(), 0) << "nothing was taken back";
    ASSERT_EQ(take_back_turn(), 1);
    ASSERT_EQ(take_back_turn(), 1);
    EXPECT_EQ(redo_turn(), 1);
    EXPECT_EQ(memcmp(after[1], game_pieces, sizeof after[1]), 0);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(turn_log.history_count, 2);
    EXPECT_EQ(redo_turn(), 1);
    EXPECT_EQ(memcmp(after[2], game_pieces, sizeof after[2]), 0);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(redo_turn(), 0) << "redo went past the newest turn";
    // The turns redone can be taken back again, as if never undone.
    ASSERT_EQ(take_back_turn(), 1);
    EXPECT_EQ(memcmp(after[1], game_pieces, sizeof after[1]), 0);
    // A new move after a take-back leaves nothing to redo.
    play_step(BLUE_PYRAMID_AT, BUTTON_DOWN);
    piece_record moved[NUM_PIECES];
    memcpy(moved, game_pieces, sizeof moved);
    EXPECT_EQ(redo_turn(), 0);
    EXPECT_EQ(memcmp(moved, game_pieces, sizeof moved), 0);
    // Nor does a new game.
    ASSERT_EQ(take_back_turn(), 1);
    clear_history();
    EXPECT_EQ(redo_turn(), 0);
}

TEST_F(History, InOnePlayerPlayRedoPutsBackTheMoveWithItsReply)
{
    single_player = 1;
    play_step(BLUE_PYRAMID_AT, BUTTON_UP);
    play_step(RED_PYRAMID_AT, BUTTON_RIGHT, 1);
    piece_record replied[NUM_PIECES];
    memcpy(replied, game_pieces, sizeof replied);
    ASSERT_EQ(take_back_turn(), 1);
    ASSERT_EQ(turn_log.history_count, 0);
    EXPECT_EQ(redo_turn(), 2);
    EXPECT_EQ(memcmp(replied, game_pieces, sizeof replied), 0);
    EXPECT_EQ(player_turn, BLUE) << "the human is to move after the reply";
    EXPECT_EQ(turn_log.history_count, 2);
}

TEST_F(History, RedoInAFullRingPutsBackTheNewestTurns)
{
    const int played = HISTORY_TURNS + 5;
    for (int n = 0; n < played; n++) {
        number_position(n);
        player_turn = n % 2 ? RED : BLUE;
        note_turn_start(0);
        remember_turn();
    }
    number_position(played);
    for (int k = 0; k < 3; k++)
        ASSERT_EQ(take_back_turn(), 1);
    ASSERT_EQ(position_number(), played - 3);
    for (int n = played - 2; n <= played; n++) {
        ASSERT_EQ(redo_turn(), 1);
        EXPECT_EQ(position_number(), n);
    }
    EXPECT_EQ(turn_log.history_count, HISTORY_TURNS);
    ASSERT_EQ(take_back_turn(), 1);
    EXPECT_EQ(position_number(), played - 1);
}

TEST_F(History, ANewGameHasNothingToTakeBack)
{
    play_step(BLUE_PYRAMID_AT, BUTTON_UP);
    clear_history();
    EXPECT_EQ(take_back_turn(), 0);
    EXPECT_EQ(player_turn, RED);
}

}  // namespace

namespace {

TEST_F(History, TheMovesSoFarAreTheRecordsLinesInTheFormTheCoordinatesGive)
{
    // Three quiet turns: blue's pyramid e4 up to e5, red's c6 right to d6,
    // blue's on to e6; then red's back, and blue's on to e7, which lets
    // blue's beam strike red's pharaoh on j6; red's pyramid steps again, and
    // blue's anubis steps from i3 up into its own beam on j4 and is struck there.
    const struct {
        int coordinates;
        const char *lines[6];
    } forms[] = {
        {1,
         {"1. blue pyramid e4 to e5", "2. red pyramid c6 to d6", "3. blue pyramid e5 to e6",
          "4. red pyramid d6 to c6", "5. blue pyramid e6 to e7; the laser removes red pharaoh j6",
          "7. blue anubis i3 to j4; the laser removes blue anubis j4"}},
        {0,
         {"1. blue pyramid 4,4 to 4,3", "2. red pyramid 2,2 to 3,2", "3. blue pyramid 4,3 to 4,2",
          "4. red pyramid 3,2 to 2,2", "5. blue pyramid 4,2 to 4,1; the laser removes red pharaoh 9,2",
          "7. blue anubis 8,5 to 9,4; the laser removes blue anubis 9,4"}},
    };
    for (const auto &f : forms) {
        fresh_program();
        place_quiet({{8, 5, ANUBIS, BLUE, UP}});
        play_options.value[OPTION_COORDINATES] = f.coordinates;
        play_step(BLUE_PYRAMID_AT, BUTTON_UP);
        play_step(RED_PYRAMID_AT, BUTTON_RIGHT);
        play_step(BLUE_PYRAMID_AT, BUTTON_UP);
        char lines[8][MOVE_LINE];
        ASSERT_EQ(moves_so_far(lines, 8), 3);
        for (int i = 0; i < 3; i++)
            EXPECT_STREQ(lines[i], f.lines[i]);
        // At most `max`: the newest.
        ASSERT_EQ(moves_so_far(lines, 2), 2);
        EXPECT_STREQ(lines[1], f.lines[2]);
        game_pieces[RED_PHARAOH_AT].x = 9;
        game_pieces[RED_PHARAOH_AT].y = 2;
        play_step(RED_PYRAMID_AT, BUTTON_LEFT);  // red's own laser runs down column 0
        play_step(BLUE_PYRAMID_AT, BUTTON_UP);   // blue's up column 9 strikes j6
        play_step(RED_PYRAMID_AT, BUTTON_RIGHT);
        play_step(BLUE_ANUBIS_AT, BUTTON_RIGHT);  // up and right into blue's own beam, back first
        ASSERT_EQ(game_pieces[BLUE_ANUBIS_AT].x, -1) << "the anubis was not struck";
        ASSERT_EQ(moves_so_far(lines, 8), 7);
        for (int i = 3; i < 5; i++)
            EXPECT_STREQ(lines[i], f.lines[i]);
        // The anubis is gone from the board after its own move: the move is
        // still named, with the beam that took it.
        EXPECT_STREQ(lines[6], f.lines[5]);
        // A turn taken back leaves the list.
        ASSERT_EQ(take_back_turn(), 1);
        EXPECT_EQ(moves_so_far(lines, 8), 6);
    }
}

TEST_F(History, ThePageOpensOnTheNewestMovesAndPagesBackNineAtATime)
{
    ensure_game_screen();
    play_options.value[OPTION_COORDINATES] = 1;
    // Twenty quiet turns, each a short line of its own.
    for (int i = 0; i < 10; i++) {
        play_step(BLUE_PYRAMID_AT, i % 2 ? BUTTON_DOWN : BUTTON_UP);
        play_step(RED_PYRAMID_AT, i % 2 ? BUTTON_LEFT : BUTTON_RIGHT);
    }
    static char lines[20][MOVE_LINE];
    ASSERT_EQ(moves_so_far(lines, 20), 20);
    // The print of the page showing lines [from, from + 9).
    auto page_print = [&](int from) {
        const char *shown[9];
        for (int i = 0; i < 9; i++)
            shown[i] = lines[from + i];
        SDL_Surface *apart = SDL_CreateRGBSurface(0, 320, 240, 16, screen->format->Rmask,
                                                  screen->format->Gmask, screen->format->Bmask, 0);
        draw_text_page(apart, "MOVES SO FAR", shown, 9);
        SDL_FreeSurface(apart);
        return flip_prints.back();
    };
    const std::vector<uint64_t> pages = {page_print(11), page_print(2), page_print(0),
                                         page_print(9)};
    // Up a page, up again (only two rows are left), down a page: each of
    // the pages above shown in turn.
    size_t from = flip_prints.size();
    script_events({key(SDLK_UP), key(SDLK_UP), key(SDLK_DOWN), key(SDLK_ESCAPE)});
    EXPECT_EQ(move_list_screen(screen), 0);
    EXPECT_EQ(script_left(), 0u);
    end_script();
    std::vector<uint64_t> shown(flip_prints.begin() + from, flip_prints.end());
    std::vector<uint64_t> seen;
    for (uint64_t p : shown)
        if (seen.empty() || seen.back() != p)
            seen.push_back(p);
    EXPECT_EQ(seen, pages);
}

}  // namespace
