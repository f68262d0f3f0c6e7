// The one search call: every level answers a position given as a value,
// for either side, in one unit of score, and the deeper levels keep their
// state in the context they are given, so two contexts search side by side
// exactly as each searches alone.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <thread>
#include <vector>

#include "core/layout.h"
#include "core/position.h"
#include "search/engine.h"
#include "search/globals.h"
#include "rules/laser.h"
#include "search/level.h"
#include "search/movegen.h"
#include "search/play_move.h"

namespace {

// Two contexts of the test's own, besides the shared one.
hard_context first_context, second_context;

// A position made in memory: the sphynxes in their corners pointing along
// the edge columns, the pharaohs in mid-board, and `extra` red pyramids
// more than blue has. With `open_pharaoh` blue's pharaoh stands on row 0,
// where red's beam runs once its sphynx turns right.
position made_position(int turn, bool open_pharaoh, int extra)
{
    position p;
    for (piece_record &r : p.pieces)
        r = piece_record{-1, -1, 0, 0, 0};
    const piece_record placed[] = {
        {0, 0, SPHYNX, RED, DOWN},    {9, 7, SPHYNX, BLUE, UP},
        {3, 5, PHARAOH, RED, UP},     {open_pharaoh ? 5 : 6, open_pharaoh ? 0 : 2, PHARAOH, BLUE, DOWN},
        {2, 3, PYRAMID, RED, UP},     {7, 4, PYRAMID, BLUE, DOWN},
        {4, 2, ANUBIS, RED, RIGHT},   {5, 5, ANUBIS, BLUE, LEFT},
        {3, 3, PYRAMID, RED, LEFT},   {6, 4, PYRAMID, BLUE, RIGHT},
    };
    int n = 0;
    for (const piece_record &r : placed)
        p.pieces[n++] = r;
    for (int i = 0; i < extra; i++)
        p.pieces[n++] = piece_record{2, 1 + 5 * i, PYRAMID, RED, UP};
    p.turn = turn;
    p.phase = MOVE;
    return p;
}

// The same position with the colours swapped and the board turned half
// round: blue stands where red stood.
position turned_round(const position &p)
{
    position t = p;
    for (piece_record &r : t.pieces) {
        if (r.x >= 0) {
            r.x = 9 - r.x;
            r.y = 7 - r.y;
        }
        r.side = r.side == RED ? BLUE : r.side == BLUE ? RED : r.side;
        r.facing = (r.facing + 2) & 3;
    }
    t.turn = p.turn == RED ? BLUE : RED;
    return t;
}

const int levels[] = {LEVEL_NORMAL, LEVEL_HARD, LEVEL_EXPERT, LEVEL_EASY};

bool same_move(const search_move &a, const search_move &b)
{
    return a.row == b.row && a.col == b.col && a.code == b.code && a.kind == b.kind;
}

TEST(SearchPosition, EveryLevelStrikesAnOpenPharaohForEitherSideWithTheWinScore)
{
    // Red's sphynx turned counter-clockwise points right, along row 0, at
    // blue's pharaoh; turned round, blue's does the same to red's.
    position red_wins = made_position(RED, true, 0);
    position blue_wins = turned_round(red_wins);
    for (int level : levels) {
        search_result r = search_position(first_context, red_wins, level, nullptr, 0, 1, 20000);
        EXPECT_TRUE(same_move(r.move, search_move{1, 8, -1, COUNTERCLOCK}))
            << "level " << level << ": " << r.move.row << " " << r.move.col << " " << r.move.kind;
        EXPECT_EQ(r.score, SEARCH_WIN) << "level " << level;
        search_result b = search_position(first_context, blue_wins, level, nullptr, 0, 1, 20000);
        // Blue's sphynx on (9, 7), cell 101, pointing up, turns left.
        EXPECT_TRUE(same_move(b.move, search_move{10, 1, 1, COUNTERCLOCK}))
            << "level " << level << ": " << b.move.row << " " << b.move.col << " " << b.move.kind;
        EXPECT_EQ(b.score, SEARCH_WIN) << "level " << level;
    }
}

TEST(SearchPosition, ScoresAPyramidAheadAsAboutAHundredAtEveryLevel)
{
    // The normal level counts 75000 a pyramid and the deeper levels 100;
    // both come back in hundredths of a pyramid, from the mover's side.
    // The easy level's random amounts are worth five pyramids, so it is
    // left out.
    for (int level : {LEVEL_NORMAL, LEVEL_HARD, LEVEL_EXPERT}) {
        search_result ahead = search_position(first_context, made_position(RED, false, 1), level,
                                              nullptr, 0, 3, 20000);
        EXPECT_GE(ahead.score, 50) << "level " << level;
        EXPECT_LE(ahead.score, 200) << "level " << level;
        search_result behind = search_position(first_context, turned_round(made_position(RED, false, 1)),
                                               level, nullptr, 0, 3, 20000);
        EXPECT_GE(behind.score, 50) << "blue a pyramid ahead, level " << level;
        EXPECT_LE(behind.score, 200) << "blue a pyramid ahead, level " << level;
    }
}

TEST(SearchPosition, ADeeperLevelSearchesAPositionMadeInMemoryWithoutTouchingTheGlobals)
{
    position pos = made_position(RED, false, 0);
    piece_record pieces[NUM_PIECES];
    memcpy(pieces, game_pieces, sizeof pieces);
    int32_t turn = player_turn, phase = game_phase;
    int32_t board[GRID_CELLS];
    memcpy(board, game_board, sizeof board);
    hard_grid shared = hard_shared;
    int64_t normal_nodes = search_nodes, hard_count_before = hard_nodes;
    int64_t shared_nodes = hard_shared_context.nodes;
    uint8_t shared_generation = hard_shared_context.generation;

    for (int level : {LEVEL_HARD, LEVEL_EXPERT}) {
        search_result r = search_position(first_context, pos, level, nullptr, 0, 5, 20000);
        EXPECT_EQ(r.nodes, 20000) << "level " << level << ": the budget given is spent";
        EXPECT_GE(r.depth, 2) << "level " << level;
        EXPECT_NE(r.move.row, NO_MOVE);
        EXPECT_LT(r.move.code, 0) << "red moves a red piece";
    }
    EXPECT_EQ(memcmp(pieces, game_pieces, sizeof pieces), 0);
    EXPECT_EQ(turn, player_turn);
    EXPECT_EQ(phase, game_phase);
    EXPECT_EQ(memcmp(board, game_board, sizeof board), 0);
    EXPECT_EQ(memcmp(&shared, &hard_shared, sizeof shared), 0);
    EXPECT_EQ(normal_nodes, search_nodes);
    EXPECT_EQ(hard_count_before, hard_nodes);
    EXPECT_EQ(shared_nodes, hard_shared_context.nodes);
    EXPECT_EQ(shared_generation, hard_shared_context.generation);
}

// The bench's positions and three midgames, red to move, each with a seed.
struct case_position {
    position pos;
    unsigned seed;
    std::string name;
};

std::vector<case_position> cases()
{
    const char *files[] = {CLASSIC_LAYOUT_FILE, "tests/search/positions/classic_25.txt",
                           "tests/search/positions/hyper_29.txt", "tests/search/positions/deep_27.txt",
                           "tests/search/midgames/classic_110.txt", "tests/search/midgames/deep_150.txt"};
    std::vector<case_position> out;
    unsigned seed = 7;
    for (const char *file : files) {
        case_position c;
        int32_t layout;
        EXPECT_EQ(load_layout(file, c.pos.pieces, &layout, &c.pos.turn, &c.pos.phase), 0) << file;
        c.pos.turn = RED;
        c.seed = seed++;
        c.name = file;
        out.push_back(c);
    }
    return out;
}

bool same_result(const search_result &a, const search_result &b)
{
    return same_move(a.move, b.move) && a.score == b.score && a.depth == b.depth && a.nodes == b.nodes;
}

// What a context finds for each case, searched one after the other.
std::vector<search_result> searched_in(hard_context &cx, const std::vector<case_position> &all,
                                       size_t from, size_t step)
{
    std::vector<search_result> found;
    for (size_t i = from; i < all.size(); i += step)
        found.push_back(search_position(cx, all[i].pos, LEVEL_HARD, nullptr, 0, all[i].seed, 30000));
    return found;
}

TEST(SearchPosition, TwoContextsInterleavedOrSideBySideFindWhatEachFindsAlone)
{
    std::vector<case_position> all = cases();
    std::vector<search_result> alone;
    for (const case_position &c : all) {
        memset(&first_context, 0, sizeof first_context);  // as new
        alone.push_back(search_position(first_context, c.pos, LEVEL_HARD, nullptr, 0, c.seed, 30000));
    }
    // Interleaved on one thread: each context's table and killers hold the
    // other positions' searches in between.
    for (size_t i = 0; i < all.size(); i++) {
        hard_context &cx = i % 2 ? second_context : first_context;
        search_result r = search_position(cx, all[i].pos, LEVEL_HARD, nullptr, 0, all[i].seed, 30000);
        EXPECT_TRUE(same_result(r, alone[i])) << all[i].name << " interleaved";
    }
    // Side by side on two threads at once.
    std::vector<search_result> even, odd;
    std::thread a([&] { even = searched_in(first_context, all, 0, 2); });
    std::thread b([&] { odd = searched_in(second_context, all, 1, 2); });
    a.join();
    b.join();
    for (size_t i = 0; i < all.size(); i++) {
        const search_result &r = i % 2 ? odd[i / 2] : even[i / 2];
        EXPECT_TRUE(same_result(r, alone[i])) << all[i].name << " side by side";
    }
}

// The position after red plays `m` in `pos` and its laser fires, blue to
// move, played on the game's own tables as the game plays it.
position after_red_move(const position &pos, const search_move &m)
{
    set_current_position(pos);
    play_search_move(&m);
    player_turn = RED;
    clear_beam();
    fire_laser();
    clear_beam();
    position after = current_position();
    after.turn = BLUE;
    return after;
}

TEST(SearchPosition, AnEarlierPositionOfTheGameIsADrawToTheDeeperLevels)
{
    // Red is well ahead, and the position its best move leads to is given
    // as one of the game's earlier ones: it plays another move, still ahead.
    std::vector<case_position> all = cases();
    const case_position &c = all[1];
    search_result best = search_position(first_context, c.pos, LEVEL_HARD, nullptr, 0, c.seed, 30000);
    ASSERT_GT(best.score, 60) << c.name << ": pick a position where red is ahead";
    uint64_t key = search_position_key(after_red_move(c.pos, best.move), RED);
    search_result again = search_position(first_context, c.pos, LEVEL_HARD, &key, 1, c.seed, 30000);
    EXPECT_FALSE(same_move(best.move, again.move)) << c.name << ": red walked into a draw";
    EXPECT_GT(again.score, 0) << c.name;
    // For blue, the key is the position's turned round.
    position p = after_red_move(c.pos, best.move);
    EXPECT_EQ(search_position_key(p, BLUE), search_position_key(turned_round(p), RED));
    EXPECT_NE(search_position_key(p, RED), search_position_key(p, BLUE));
}

}  // namespace
