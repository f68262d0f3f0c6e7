// The puzzle solver against a plain minimax over the rules model: every
// legal move of both sides, each turn played whole by position_play_turn,
// nothing skipped but what the answer no longer depends on.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <set>
#include <string>
#include <utility>

#include "core/position.h"
#include "rules/model.h"
#include "search/solver.h"

namespace {

int other(int side)
{
    return side == RED ? BLUE : RED;
}

bool plain_defence_fails(const position &pos, int turns);

// The side to move forces the win within `turns`, by trying every line.
bool plain_wins(const position &pos, int turns)
{
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(pos, pos.turn, moves);
    for (int i = 0; i < count; i++) {
        position child = pos;
        position_play_turn(child, moves[i].piece, moves[i].kind, NULL);
        int winner = position_winner(child);
        if (winner == pos.turn)
            return true;
        if (winner == -1 && turns > 1 && plain_defence_fails(child, turns - 1))
            return true;
    }
    return false;
}

// Every defence of the side to move loses within `turns` attacker turns.
bool plain_defence_fails(const position &pos, int turns)
{
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(pos, pos.turn, moves);
    for (int i = 0; i < count; i++) {
        position child = pos;
        position_play_turn(child, moves[i].piece, moves[i].kind, NULL);
        int winner = position_winner(child);
        if (winner == pos.turn || (winner == -1 && !plain_wins(child, turns)))
            return false;
    }
    return true;
}

// The first moves after which every defence loses within turns - 1.
std::set<std::pair<int, int>> plain_first_moves(const position &pos, int turns)
{
    std::set<std::pair<int, int>> firsts;
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(pos, pos.turn, moves);
    for (int i = 0; i < count; i++) {
        position child = pos;
        position_play_turn(child, moves[i].piece, moves[i].kind, NULL);
        int winner = position_winner(child);
        if (winner == pos.turn ||
            (winner == -1 && turns > 1 && plain_defence_fails(child, turns - 1)))
            firsts.insert({moves[i].piece, moves[i].kind});
    }
    return firsts;
}

// A position from piece lines ("S R D 0 0"), the other slots captured pyramids.
position board(int turn, const char *lines)
{
    position pos;
    pos.turn = turn;
    pos.phase = MOVE;
    for (int i = 0; i < NUM_PIECES; i++)
        pos.pieces[i] = piece_record{-1, -1, PYRAMID, RED, UP};
    const char *kinds = " SPYCA", *sides = " RB", *facings = "URDL";
    int n = 0;
    for (const char *c = lines; *c && n < NUM_PIECES; c += 10, n++) {
        piece_record &p = pos.pieces[n];
        p.kind = (int)(strchr(kinds, c[0]) - kinds);
        p.side = (int)(strchr(sides, c[2]) - sides);
        p.facing = (int)(strchr(facings, c[4]) - facings);
        p.x = c[6] - '0';
        p.y = c[8] - '0';
        if (!c[9])
            break;
    }
    return pos;
}

// A random small board: both sphynxes, both pharaohs and `extra` pieces a
// side on free squares, from rand().
position random_board(int extra)
{
    position pos = board(rand() % 2 ? RED : BLUE, "S R D 0 0\nS B U 9 7");
    pos.pieces[0].facing = rand() % 2 ? DOWN : RIGHT;
    pos.pieces[1].facing = rand() % 2 ? UP : LEFT;
    static const int kinds[] = {PHARAOH, PYRAMID, SCARAB, ANUBIS};
    int n = 2;
    for (int s = RED; s <= BLUE; s++)
        for (int k = 0; k <= extra; k++) {
            int x, y;
            do {
                x = rand() % BOARD_COLS;
                y = rand() % BOARD_ROWS;
            } while (position_piece_at(pos, x, y) >= 0);
            int kind = k == 0 ? PHARAOH : kinds[1 + rand() % 3];
            pos.pieces[n++] = piece_record{x, y, kind, s, rand() % 4};
        }
    return pos;
}

// The first moves of the solver's fastest win within `turns`, as
// plain_first_moves gives them at that depth.
std::set<std::pair<int, int>> solver_first_moves(const position &pos, int turns)
{
    static solve_result r;
    solve_position(pos, turns, &r);
    std::set<std::pair<int, int>> firsts;
    for (int i = 0; i < r.first_count; i++)
        firsts.insert({r.first[i].piece, r.first[i].kind});
    return firsts;
}

}  // namespace

// Each rule a proof must follow, on a board where it decides the answer.
TEST(Solver, AgreesWithThePlainMinimaxOnPositionsWhereEachRuleDecides)
{
    struct named_case {
        const char *what;
        int turn;
        const char *lines;
        int win_in;  // the fewest turns of a forced win within 3; 0 for none
    };
    const named_case cases[] = {
        // Red's beam turns down column 4 at its pyramid: the blue pharaoh
        // below is struck at once.
        {"a mirror", RED, "S R R 0 0\nS B U 9 7\nY R U 4 0\nP B U 4 5\nP R U 1 3", 1},
        // The same beam strikes red's own pharaoh first: red must step it
        // aside, and then the beam runs on to blue's.
        {"a self-capture", RED, "S R R 0 0\nS B U 9 7\nY R U 4 0\nP R U 4 3\nP B U 4 6", 1},
        // A blue anubis facing the beam holds it in front of the pharaoh.
        {"an anubis shield", RED,
         "S R R 0 0\nS B L 9 7\nY R U 4 0\nA B U 4 3\nP B U 4 6\nP R U 0 6", 0},
        // Turned away, the anubis is struck and the pharaoh behind falls next.
        {"an anubis struck", RED,
         "S R R 0 0\nS B L 9 7\nY R U 4 0\nA B L 4 3\nP B U 4 6\nP R U 0 6", 2},
        // Red's scarab exchanges squares with the blue anubis that holds the
        // beam, and turns the beam along row 2 onto the pharaoh.
        {"a scarab's exchange", RED,
         "S R R 0 0\nS B L 9 7\nY R U 3 0\nA B U 3 2\nC R U 3 3\nP B U 6 2\nP R U 0 6", 1},
        // As the anubis struck, but red's pharaoh stands in column 9, which
        // no red piece may step into: blue's beam up it (the sphynx turned
        // up, if need be) strikes red's pharaoh before red's second shot.
        {"a counter-attack", RED,
         "S R R 0 0\nS B U 9 7\nY R U 4 0\nA B L 4 3\nP B U 4 6\nP R U 9 0\nA R U 8 0\n"
         "A R U 8 1",
         0},
        // The sphynx's own quarter turn sends the beam along row 0.
        {"the sphynx's turn", RED, "S R D 0 0\nS B U 9 7\nP B U 6 0\nP R U 2 5", 1},
    };
    for (const named_case &c : cases) {
        SCOPED_TRACE(c.what);
        position pos = board(c.turn, c.lines);
        int plain = 0;
        for (int t = 3; t >= 1; t--)
            if (plain_wins(pos, t))
                plain = t;
        EXPECT_EQ(plain, c.win_in);
        EXPECT_EQ(fastest_win(pos, 3), plain);
        if (plain > 0)
            EXPECT_EQ(solver_first_moves(pos, plain), plain_first_moves(pos, plain));
    }
}

// Random small boards: the same answer and the same first moves at every depth.
TEST(Solver, AgreesWithThePlainMinimaxOnRandomBoards)
{
    srand(2027);
    int wins = 0;
    for (int n = 0; n < 150; n++) {
        position pos = random_board(n < 120 ? 2 : 1);
        int turns = n < 120 ? 2 : 3;
        SCOPED_TRACE(n);
        int fastest = 0;
        for (int t = 1; t <= turns; t++) {
            bool plain = plain_wins(pos, t);
            ASSERT_EQ(forced_win(pos, t), plain ? 1 : 0) << t << " turns";
            if (plain && !fastest)
                fastest = t;
        }
        wins += fastest > 0;
        if (fastest > 0)
            EXPECT_EQ(solver_first_moves(pos, fastest), plain_first_moves(pos, fastest));
    }
    // Enough of the boards hold a win that the comparison means something.
    EXPECT_GT(wins, 20);
}

// The main line starts with a winning move and ends with the pharaoh struck.
TEST(Solver, MainLineEndsWithTheDefendersPharaohStruck)
{
    position pos = board(RED, "S R R 0 0\nS B L 9 7\nY R U 4 0\nA B L 4 3\nP B U 4 6\nP R U 0 6");
    static solve_result r;
    ASSERT_EQ(solve_position(pos, 3, &r), 2);
    ASSERT_EQ(r.line_count, 3);
    EXPECT_EQ(r.line[0].piece, r.first[0].piece);
    for (int i = 0; i < r.line_count; i++)
        position_play_turn(pos, r.line[i].piece, r.line[i].kind, NULL);
    EXPECT_EQ(position_winner(pos), RED);
    EXPECT_GT(r.positions, 0);
}
