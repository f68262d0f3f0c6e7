// Random games from the built-in layouts: whatever legal moves are made,
// the piece table keeps its shape and every shot takes at most one piece.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/layout.h"
#include "fixture.h"

// Checks the table's invariants; returns a description of the first
// broken one, or an empty string.
static std::string broken_invariant()
{
    int on_square[BOARD_COLS][BOARD_ROWS] = {};
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = game_pieces[i];
        bool off = p.x == -1 && p.y == -1;
        bool on = p.x >= 0 && p.x < BOARD_COLS && p.y >= 0 && p.y < BOARD_ROWS;
        if (!off && !on)
            return "piece " + std::to_string(i) + " on (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        if (on && ++on_square[p.x][p.y] > 1)
            return "two pieces on (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        if (p.facing < 0 || p.facing > 3)
            return "piece " + std::to_string(i) + " faces " + std::to_string(p.facing);
        if (p.kind == SPHYNX) {
            int cx = p.side == RED ? 0 : 9, cy = p.side == RED ? 0 : 7;
            if (p.x != cx || p.y != cy)
                return "sphynx " + std::to_string(i) + " left its corner";
        }
    }
    return "";
}

// Checks the path of the shot just fired by `side`: it starts on the side's
// corner, every point is a square's centre, and it ends in -1 entries.
static std::string broken_path(int side)
{
    if (segments_x[0] != (side == RED ? 15 : 285) || segments_y[0] != (side == RED ? 15 : 225))
        return "path does not start on the laser square";
    bool ended = false;
    for (int i = 0; i < BEAM_POINTS; i++) {
        bool empty = segments_x[i] == -1 && segments_y[i] == -1;
        if (ended && !empty)
            return "entry " + std::to_string(i) + " follows the end of the path";
        ended |= empty;
        if (!empty && ((segments_x[i] + 30) % 30 != 15 || (segments_y[i] + 30) % 30 != 15))
            return "entry " + std::to_string(i) + " is not a square's centre";
    }
    return "";
}

// The number of pieces standing on the board.
static int standing()
{
    int n = 0;
    for (const piece_record &p : game_pieces)
        n += p.x != -1;
    return n;
}

// True when a step of a piece of `side` from column `from_x` onto (x, y) is
// one the side may never make: red into column 9 from column 8, or onto
// (1, 0) or (1, 7) from anywhere but column 0; blue the same turned half
// round. (A swap may leave a piece in such a place; stepping about from
// there is not barred.)
static bool barred_step(int side, int from_x, int x, int y)
{
    bool beside_corner = (y == 0 || y == 7) && x == (side == RED ? 1 : 8);
    if (side == RED)
        return (x == 9 && from_x == 8) || (beside_corner && from_x != 0);
    return (x == 0 && from_x == 1) || (beside_corner && from_x != 9);
}

TEST(RandomPlayouts, TableStaysSoundAndEachShotTakesAtMostOnePiece)
{
    const char *layouts[] = {CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE};
    std::mt19937 rng(20261218);
    int games = 0, wins = 0, captures = 0;
    for (const char *path : layouts) {
        for (int game = 0; game < 150; game++, games++) {
            empty_table();
            ASSERT_EQ(load_layout(path, game_pieces, &layout_type, &player_turn, &game_phase), 0);
            for (int move = 0; move < 300; move++) {
                int side = player_turn;
                std::vector<turn_move> moves = moves_of(side);
                ASSERT_FALSE(moves.empty()) << path << " game " << game << " move " << move;
                auto m = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)];
                int before = standing();
                int from_x = game_pieces[m.piece].x;
                apply_move(m.piece, m.kind);
                const piece_record &mover = game_pieces[m.piece];
                if (m.kind < NUM_STEP_KINDS) {
                    ASSERT_FALSE(barred_step(side, from_x, mover.x, mover.y))
                        << "piece " << m.piece << " kind " << m.kind << " " << path << " game " << game << " move " << move;
                }
                ASSERT_EQ(standing(), before) << "a move removed a piece";
                clear_beam();
                fire_laser();
                int taken = before - standing();
                ASSERT_TRUE(taken == 0 || taken == 1) << path << " game " << game << " move " << move;
                captures += taken;
                std::string fault = broken_invariant();
                ASSERT_EQ(fault, "") << path << " game " << game << " move " << move;
                fault = broken_path(side);
                ASSERT_EQ(fault, "") << path << " game " << game << " move " << move;
                if (find_winner() != -1) {
                    wins++;
                    break;
                }
                player_turn = side == RED ? BLUE : RED;
                game_phase = MOVE;
            }
        }
    }
    // The playouts must have reached real games, not stalled at the start.
    EXPECT_GT(wins, games / 4);
    EXPECT_GT(captures, games);
    clear_beam();
    reset_panel();
}
