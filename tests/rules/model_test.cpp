// The rules model: legal moves from the piece table alone, with no panel
// laid out, and a whole turn played without drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "fixture.h"

// The legal kinds of a piece as a list, in the order legal_moves gives.
static std::vector<int> kinds_of(int piece)
{
    int out[NUM_MOVE_KINDS];
    int n = legal_moves(piece, out);
    return std::vector<int>(out, out + n);
}

// The empty table with no panel laid out: every button's kind 0.
static void bare_table(int turn = RED)
{
    empty_table(turn);
    for (panel_button &b : command_buttons)
        b = panel_button{0, 0, BUTTON_OFF, 0, 0};
}

TEST(RulesModel, LegalMovesNeedNoPanelAndComeInButtonOrder)
{
    struct {
        const char *what;
        int kind, side, facing, x, y;
        std::vector<int> want;
    } cases[] = {
        {"a lone pyramid mid-board", PYRAMID, RED, UP, 4, 4,
         {UP_LEFT, UP, UP_RIGHT, LEFT, RIGHT, DOWN_LEFT, DOWN, DOWN_RIGHT, COUNTERCLOCK, CLOCKWISE}},
        {"a red pyramid in the corner (0, 7)", PYRAMID, RED, UP, 0, 7,
         {UP, UP_RIGHT, RIGHT, COUNTERCLOCK, CLOCKWISE}},
        {"a red piece next to blue's column", ANUBIS, RED, UP, 8, 4,
         {UP_LEFT, UP, LEFT, DOWN_LEFT, DOWN, COUNTERCLOCK, CLOCKWISE}},
        {"a blue piece on (7, 1)", SCARAB, BLUE, UP, 7, 1,
         {UP_LEFT, UP, LEFT, RIGHT, DOWN_LEFT, DOWN, DOWN_RIGHT, COUNTERCLOCK, CLOCKWISE}},
        {"a red sphynx facing down", SPHYNX, RED, DOWN, 0, 0, {COUNTERCLOCK}},
        {"a red sphynx facing right", SPHYNX, RED, RIGHT, 0, 0, {CLOCKWISE}},
    };
    for (const auto &c : cases) {
        bare_table();
        int i = place(4, c.kind, c.side, c.facing, c.x, c.y);
        EXPECT_EQ(kinds_of(i), c.want) << c.what;
        for (int kind = 0; kind < NUM_MOVE_KINDS; kind++) {
            bool listed = std::find(c.want.begin(), c.want.end(), kind) != c.want.end();
            EXPECT_EQ(is_legal(i, kind), listed ? 1 : 0) << c.what << ", kind " << kind;
        }
    }
}

TEST(RulesModel, ExchangesFollowTheKindsAndSides)
{
    struct {
        int mover, mover_side, target, target_side;
        bool allowed;
    } cases[] = {
        {PYRAMID, RED, SCARAB, RED, true},    {PYRAMID, RED, SCARAB, BLUE, false},
        {ANUBIS, BLUE, SCARAB, BLUE, true},   {PHARAOH, RED, SCARAB, RED, false},
        {SCARAB, RED, PYRAMID, BLUE, true},   {SCARAB, RED, ANUBIS, RED, true},
        {SCARAB, RED, SCARAB, RED, false},    {SCARAB, RED, PHARAOH, BLUE, false},
        {PYRAMID, RED, PYRAMID, RED, false},
    };
    for (const auto &c : cases) {
        bare_table();
        int i = place(3, c.mover, c.mover_side, UP, 4, 4);
        place(5, c.target, c.target_side, UP, 5, 4);
        EXPECT_EQ(is_legal(i, RIGHT), c.allowed ? 1 : 0)
            << "mover " << c.mover << " side " << c.mover_side << " onto " << c.target << " side "
            << c.target_side;
    }
}

TEST(RulesModel, PiecesOffTheBoardOrHiddenHaveNoMoves)
{
    bare_table();
    int captured = place(2, PYRAMID, RED, UP, -1, -1);
    EXPECT_TRUE(kinds_of(captured).empty());
    EXPECT_EQ(is_legal(captured, CLOCKWISE), 0);
    EXPECT_EQ(is_legal(-1, UP), 0);
    EXPECT_EQ(is_legal(NUM_PIECES, UP), 0);
    EXPECT_EQ(is_legal(place(3, PYRAMID, RED, UP, 4, 4), NUM_MOVE_KINDS), 0);

    // A second piece on a square is never found there, so it has no move.
    place(4, ANUBIS, RED, UP, 4, 4);
    turn_move moves[MAX_SIDE_MOVES];
    int n = side_moves(RED, moves);
    EXPECT_EQ(n, NUM_MOVE_KINDS);
    for (int m = 0; m < n; m++)
        EXPECT_EQ(moves[m].piece, 3);
}

TEST(RulesModel, SideMovesListEveryPieceOfTheSide)
{
    bare_table();
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    place(1, PHARAOH, RED, UP, 4, 0);
    place(2, PYRAMID, BLUE, UP, 6, 6);
    turn_move moves[MAX_SIDE_MOVES];
    int n = side_moves(RED, moves);
    // The sphynx's one turn, then the pharaoh's five steps and two turns.
    ASSERT_EQ(n, 8);
    EXPECT_EQ(moves[0].piece, 0);
    EXPECT_EQ(moves[0].kind, CLOCKWISE);
    for (int m = 1; m < n; m++)
        EXPECT_EQ(moves[m].piece, 1);
    EXPECT_EQ(side_moves(BLUE, moves), NUM_MOVE_KINDS);
}

TEST(RulesModel, PlayTurnMovesFiresAndHandsOver)
{
    // Red turns its pyramid on (5, 0) to face UP: the beam from red's sphynx
    // turns down there and strikes blue's pharaoh on (5, 4).
    bare_table(RED);
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    int pyramid = place(1, PYRAMID, RED, RIGHT, 5, 0);
    int pharaoh = place(2, PHARAOH, BLUE, UP, 5, 4);
    selected_piece = pyramid;
    game_phase = FIRE;
    EXPECT_EQ(play_turn(pyramid, COUNTERCLOCK), pharaoh);
    EXPECT_EQ(game_pieces[pyramid].facing, UP);
    EXPECT_EQ(game_pieces[pharaoh].x, -1);
    EXPECT_EQ(game_pieces[pharaoh].y, -1);
    EXPECT_EQ(find_winner(), RED);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(game_phase, MOVE);
    EXPECT_EQ(selected_piece, -1);
    EXPECT_TRUE(beam_path().empty()) << "nothing draws the beam, so none is left";

    // A turn that strikes nothing reports -1 and hands the move back.
    EXPECT_EQ(play_turn(pyramid, CLOCKWISE), -1);
    EXPECT_EQ(player_turn, RED);
}

TEST(RulesModel, ApplyMovePlaysAnyKindUnchecked)
{
    bare_table();
    int i = place(6, PHARAOH, RED, UP, 9, 4);
    apply_move(i, LEFT);  // a step the rules allow
    EXPECT_EQ(game_pieces[i].x, 8);
    apply_move(i, RIGHT);  // red into column 9: barred, but played anyway
    EXPECT_EQ(game_pieces[i].x, 9);
    apply_move(i, COUNTERCLOCK);
    EXPECT_EQ(game_pieces[i].facing, LEFT);
    piece_record before = game_pieces[i];
    EXPECT_EQ(apply_move(i, 42), 1);
    EXPECT_EQ(std::memcmp(&before, &game_pieces[i], sizeof before), 0);
}

TEST(RulesModel, NoMoveIsOpenWhileTheLaserFires)
{
    bare_table();
    EXPECT_EQ(moves_open(), 1);
    game_phase = FIRE;
    EXPECT_EQ(moves_open(), 0);
    game_phase = MOVE;
}
