// One player playing red: the computer plays blue, opens a new game with
// blue's move, answers every red move, and takes back, saves and continues
// as it does when it plays red. With the option at blue, nothing changes.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <set>
#include <string>
#include <tuple>

#include "core/layout.h"
#include "core/state.h"
#include "game/actions.h"
#include "game/computer_turn.h"
#include "game/player_side.h"
#include "game/globals.h"
#include "harness.h"
#include "game/history.h"
#include "game/loop.h"
#include "game/options.h"
#include "game/resume.h"
#include "game/startup.h"
#include "game/turn.h"
#include "rules/laser.h"
#include "rules/model.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"
#include "screen/assets.h"
#include "search/globals.h"
#include "search/level.h"
#include "search/play_move.h"
#include "search/search.h"
#include "search/turned.h"

namespace {

typedef std::tuple<int, int, int> square_move;  // column, row, move kind

// The moves the rules allow `side` in game_pieces.
std::set<square_move> legal_set(int side)
{
    std::set<square_move> moves;
    turn_move all[MAX_SIDE_MOVES];
    int n = side_moves(side, all);
    for (int i = 0; i < n; i++) {
        const piece_record &p = game_pieces[all[i].piece];
        moves.insert(square_move{p.x, p.y, all[i].kind});
    }
    return moves;
}

// The one move that turns `before` into game_pieces for `side`, found by
// trying each legal move with the game's laser; false if none.
bool move_played(const piece_record *before, int side, square_move *found)
{
    piece_record after[NUM_PIECES];
    memcpy(after, game_pieces, sizeof after);
    int turn = player_turn;
    bool seen = false;
    memcpy(game_pieces, before, sizeof game_pieces);
    for (const square_move &m : legal_set(side)) {
        memcpy(game_pieces, before, sizeof game_pieces);
        search_move s = {std::get<0>(m) + 1, 8 - std::get<1>(m), 0, std::get<2>(m)};
        play_search_move(&s);
        player_turn = side;
        fire_laser();
        clear_beam();
        if (memcmp(game_pieces, after, sizeof after) == 0) {
            *found = m;
            seen = true;
        }
    }
    memcpy(game_pieces, after, sizeof after);
    player_turn = turn;
    return seen;
}

// What the save holds after its 26 piece lines: who plays.
std::string save_tail()
{
    char path[4096];
    if (resume_file_path(path, sizeof path, RESUME_LAYOUT) != 0)
        return "(no path)";
    FILE *f = fopen(path, "r");
    if (!f)
        return "(no save)";
    std::string text;
    char line[128];
    for (int n = 0; fgets(line, sizeof line, f); n++)
        if (n >= 3 + NUM_PIECES)
            text += line;
    fclose(f);
    return text;
}

unsigned side_seed()
{
    return 2024u;
}

struct PlayerSide : ::testing::Test, scratch_home {
    PlayerSide() : scratch_home("side") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        search_seed_source = side_seed;
        ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                              &game_phase),
                  0);
        single_player = 1;
        begin_new_game();
    }
    void TearDown() override { fresh_program(); }
    // The player as red: the option set and a new game begun.
    void play_red()
    {
        set_option(OPTION_PLAYER_SIDE, 1);
        seats.computer_side = side_for_computer();
    }
};

TEST_F(PlayerSide, TheComputerPlaysBlueAndOpensTheGameWithALegalBlueMove)
{
    play_red();
    EXPECT_EQ(seats.computer_side, BLUE);
    ASSERT_EQ(player_turn, BLUE) << "the classic board opens with blue";
    ASSERT_TRUE(computer_moves_first());
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    EXPECT_EQ(computer_turn(), 1);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(selected_piece, -1);
    square_move m;
    ASSERT_TRUE(move_played(before, BLUE, &m)) << "the board after the computer's turn is no "
                                                  "legal blue move's";
    // It is the move the level finds on the board turned round.
    search_move chosen;
    choose_move_for_side(&chosen, before, BLUE, LEVEL_NORMAL);
    EXPECT_EQ(m, (square_move{chosen.row - 1, 8 - chosen.col, chosen.kind}));
    EXPECT_FALSE(computer_moves_first()) << "red is to move now";
}

TEST_F(PlayerSide, EveryRedMoveIsAnsweredByBlueAndUndoTakesBothBack)
{
    play_red();
    set_option(OPTION_UNDO, 1);
    computer_turn();
    ASSERT_EQ(player_turn, RED);
    piece_record start[NUM_PIECES];
    memcpy(start, game_pieces, sizeof start);
    // Red's pyramid on (2, 3) in the classic layout steps down, as a player
    // does with the cursor and Return.
    int red_piece = piece_at(2, 3);
    ASSERT_GE(red_piece, 0);
    ASSERT_EQ(game_pieces[red_piece].side, RED);
    cursor[0] = 2;
    cursor[1] = 3;
    confirm_cursor();
    ASSERT_EQ(selected_piece, red_piece);
    cursor[1] = 4;
    confirm_cursor();
    EXPECT_EQ(player_turn, RED) << "blue's answer came at once";
    EXPECT_EQ(turn_log.history_count, 3) << "blue's opening, red's move, blue's answer";
    EXPECT_TRUE(turn_log.turn_history[(turn_log.history_oldest + 2) % HISTORY_TURNS].by_computer);
    SDL_Event undo = {};
    undo.type = SDL_KEYDOWN;
    undo.key.keysym.sym = SDLK_u;
    handle_event(&undo);
    EXPECT_EQ(memcmp(start, game_pieces, sizeof start), 0);
    EXPECT_EQ(player_turn, RED);
    // Blue's opening has no red move before it: it stays.
    handle_event(&undo);
    EXPECT_EQ(memcmp(start, game_pieces, sizeof start), 0);
    EXPECT_EQ(turn_log.history_count, 1);
}

TEST_F(PlayerSide, TheLevelOptionChoosesBluesSearchToo)
{
    play_red();
    const int levels[] = {LEVEL_EASY, LEVEL_NORMAL};
    for (int level : levels) {
        ASSERT_EQ(load_layout(DEEP_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                              &game_phase),
                  0);
        piece_record before[NUM_PIECES];
        memcpy(before, game_pieces, sizeof before);
        set_option(OPTION_LEVEL, level);
        computer_turn();
        search_move chosen;
        choose_move_for_side(&chosen, before, BLUE, level);
        square_move m;
        ASSERT_TRUE(move_played(before, BLUE, &m)) << "level " << level;
        EXPECT_EQ(m, (square_move{chosen.row - 1, 8 - chosen.col, chosen.kind}))
            << "level " << level;
    }
}

TEST_F(PlayerSide, ASavedGameKeepsWhoPlaysWhichSide)
{
    play_red();
    set_option(OPTION_RESUME, 1);
    computer_turn();
    ASSERT_EQ(player_turn, RED);
    EXPECT_EQ(save_tail(), "players=1\ncomputer=blue\n");

    // Continued with the option back at blue, the computer still plays blue.
    set_option(OPTION_PLAYER_SIDE, 0);
    seats.computer_side = RED;
    ASSERT_TRUE(resume_game_ready());
    ASSERT_EQ(load_resume_game(), 1);
    EXPECT_EQ(seats.computer_side, BLUE);
    EXPECT_EQ(player_turn, RED);
    EXPECT_FALSE(computer_moves_first()) << "red, the player, is to move";
}

TEST_F(PlayerSide, WithThePlayerOnBlueTheComputerWaitsForBluesMove)
{
    seats.computer_side = side_for_computer();
    EXPECT_EQ(seats.computer_side, RED);
    EXPECT_FALSE(computer_moves_first());
    // A red-to-move board in a new game: the player makes red's first move,
    // as the game always did.
    player_turn = RED;
    EXPECT_FALSE(computer_moves_first());
    // A continued game saved with red to move goes on with the reply.
    seats.game_resumed = 1;
    EXPECT_TRUE(computer_moves_first());
    // And the players file of a one-player game says nothing more than ever.
    set_option(OPTION_RESUME, 1);
    ASSERT_EQ(save_resume_game(), 0);
    EXPECT_EQ(save_tail(), "players=1\n");
}

}  // namespace
