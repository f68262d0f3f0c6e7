// A long game in which no piece is taken: the deeper levels are told how
// many plies it has stood still, and once it has stood still long enough an
// edge that takes nothing counts for nothing and a draw is worth having.
#include <gtest/gtest.h>

#include <string>

#include "core/layout.h"
#include "core/position.h"
#include "rules/model.h"
#include "search/engine.h"
#include "search/grid.h"
#include "search/hard_search.h"
#include "search/level.h"

namespace {

hard_context context;

// The position of a layout file, red to move.
position loaded(const char *file)
{
    position p;
    int32_t layout;
    EXPECT_EQ(load_layout(file, p.pieces, &layout, &p.turn, &p.phase), 0) << file;
    p.turn = RED;
    return p;
}

// `pos` after red's move `m`, its laser and the turn handed to blue.
position after(const position &pos, const search_move &m)
{
    position p = pos;
    int piece = position_piece_at(p, square_x(m.row), square_y(m.col));
    EXPECT_GE(piece, 0);
    position_play_turn(p, piece, m.kind, NULL);
    return p;
}

bool same_move(const search_move &a, const search_move &b)
{
    return a.row == b.row && a.col == b.col && a.code == b.code && a.kind == b.kind;
}

TEST(QuietGame, CountsThePliesSinceAPieceWasLastTaken)
{
    struct {
        std::vector<int> standing;  // the earlier positions' pieces, oldest first
        int now;
        int quiet;
    } cases[] = {
        {{}, 26, 0},                  // the game's first move
        {{26, 26, 26}, 26, 3},        // nothing taken yet
        {{26, 25, 25, 25}, 25, 3},    // taken on the first ply
        {{26, 26, 25}, 24, 0},        // the last move took a piece
        {{25, 24, 24, 23, 23}, 23, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(search_quiet_plies(c.standing.data(), (int)c.standing.size(), c.now), c.quiet)
            << c.standing.size() << " earlier positions, " << c.now << " pieces now";

    position p = loaded("tests/search/positions/classic_25.txt");
    EXPECT_EQ(search_standing(p.pieces), 26 - 6) << "six pieces have been taken";
}

TEST(QuietGame, ALongQuietGameSettlesForTheDrawTheComputerAvoidedBefore)
{
    // deep_13 is level: red's best move leads to `back`. Told that `back`
    // came earlier in the game, red steers round it while the game moves
    // (a draw costs the computer HARD_REPETITION_COST), and takes it once no
    // piece has been taken for HARD_QUIET_TO plies, when a draw is worth
    // HARD_QUIET_DRAW and the edges of the level position nothing.
    position level = loaded("tests/search/positions/deep_13.txt");
    search_result best = search_position(context, level, LEVEL_HARD, nullptr, 0, 1, 0);
    ASSERT_LT(best.score, 40) << "pick a level position";
    position back = after(level, best.move);
    ASSERT_EQ(search_standing(back.pieces), search_standing(level.pieces)) << "pick a quiet move";
    uint64_t key = search_position_key(back, RED);

    for (int quiet : {0, HARD_QUIET_FROM}) {
        search_result r = search_position(context, level, LEVEL_HARD, &key, 1, 1, 0, quiet);
        EXPECT_FALSE(same_move(r.move, best.move)) << quiet << " quiet plies: red walked into a draw";
    }
    for (int quiet : {HARD_QUIET_TO, 5 * HARD_QUIET_TO}) {
        search_result r = search_position(context, level, LEVEL_HARD, &key, 1, 1, 0, quiet);
        EXPECT_TRUE(same_move(r.move, best.move)) << quiet << " quiet plies: red played on";
        EXPECT_EQ(r.score, HARD_QUIET_DRAW) << quiet << " quiet plies";
    }
}

}  // namespace
