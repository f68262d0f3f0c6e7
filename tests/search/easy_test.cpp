// The easy level and playing blue, against the game's own rules: the easy
// level plays only moves the rules allow, strikes a pharaoh it can
// strike at once, never leaves its own open to a single answer when it need
// not, and depends on its seed; a level plays blue on the position turned
// half round, and the move it finds there is turned back onto the real board.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/layout.h"
#include "rules/laser.h"
#include "rules/model.h"
#include "search/easy_search.h"
#include "search/globals.h"
#include "search/level.h"
#include "search/movegen.h"
#include "search/play_move.h"
#include "search/search.h"
#include "search/turned.h"
#include "search_fixture.h"

namespace {

typedef std::tuple<int, int, int> square_move;  // column, row, move kind

// The moves the rules allow `side` in `pieces`.
std::set<square_move> legal_set(const piece_record *pieces, int side)
{
    std::set<square_move> moves;
    memcpy(game_pieces, pieces, sizeof game_pieces);
    turn_move all[MAX_SIDE_MOVES];
    int n = side_moves(side, all);
    for (int i = 0; i < n; i++) {
        const piece_record &p = game_pieces[all[i].piece];
        moves.insert(square_move{p.x, p.y, all[i].kind});
    }
    return moves;
}

// Plays `m` for `side` on `pieces` with the game's own move and laser.
void play(piece_record *pieces, const search_move &m, int side)
{
    memcpy(game_pieces, pieces, sizeof game_pieces);
    play_search_move(&m);
    player_turn = side;
    fire_laser();
    clear_beam();
    memcpy(pieces, game_pieces, sizeof game_pieces);
}

struct position {
    piece_record pieces[NUM_PIECES];
    std::string name;
};

// Positions from random games of the three layouts, every fifth ply.
const std::vector<position> &positions()
{
    static std::vector<position> all = [] {
        std::vector<position> out;
        const char *files[] = {CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE};
        std::mt19937 random(99u);
        for (const char *file : files)
            for (int game = 0; game < 2; game++) {
                position p;
                EXPECT_EQ(load_layout(file, p.pieces, &layout_type, &player_turn, &game_phase), 0);
                for (int ply = 0; ply < 40; ply++) {
                    int side = ply % 2 == 0 ? BLUE : RED;
                    std::set<square_move> moves = legal_set(p.pieces, side);
                    if (moves.empty())
                        break;
                    auto it = moves.begin();
                    std::advance(it, random() % moves.size());
                    piece_record before[NUM_PIECES];
                    memcpy(before, p.pieces, sizeof before);
                    search_move m = {std::get<0>(*it) + 1, 8 - std::get<1>(*it), 0,
                                     std::get<2>(*it)};
                    play(p.pieces, m, side);
                    memcpy(game_pieces, p.pieces, sizeof game_pieces);
                    if (find_winner() != -1) {
                        memcpy(p.pieces, before, sizeof before);
                        continue;
                    }
                    if (ply % 5 == 4) {
                        p.name = std::string(file) + " game " + std::to_string(game) + " ply " +
                                 std::to_string(ply);
                        out.push_back(p);
                    }
                }
            }
        return out;
    }();
    return all;
}

unsigned fixed_seed = 1;
unsigned seed_for_test()
{
    return fixed_seed;
}

struct Easy : ::testing::Test {
    unsigned (*saved)() = nullptr;
    void SetUp() override
    {
        saved = search_seed_source;
        search_seed_source = seed_for_test;
    }
    void TearDown() override { search_seed_source = saved; }
};

TEST_F(Easy, PlaysOnlyLegalMovesAndNamesThePiecesCode)
{
    ASSERT_GT(positions().size(), 30u);
    for (const position &p : positions()) {
        std::set<square_move> allowed = legal_set(p.pieces, RED);
        search_move m;
        choose_move_at_level(&m, p.pieces, LEVEL_EASY);
        ASSERT_FALSE(allowed.empty()) << p.name;
        square_move got{m.row - 1, 8 - m.col, m.kind};
        EXPECT_EQ(allowed.count(got), 1u) << p.name << ": (" << m.row - 1 << ", " << 8 - m.col
                                          << ") kind " << m.kind << " is not allowed";
        int i = piece_at(m.row - 1, 8 - m.col);
        ASSERT_GE(i, 0) << p.name;
        EXPECT_EQ(m.code, piece_code(p.pieces[i].kind, p.pieces[i].side, p.pieces[i].facing))
            << p.name;
    }
}

TEST_F(Easy, TheSeedDecidesTheMoveAndTheSameSeedRepeatsIt)
{
    int differ = 0;
    for (const position &p : positions()) {
        search_move a, b, c;
        fixed_seed = 11;
        choose_easy_move(&a, p.pieces);
        choose_easy_move(&b, p.pieces);
        fixed_seed = 12;
        choose_easy_move(&c, p.pieces);
        EXPECT_EQ(memcmp(&a, &b, sizeof a), 0) << p.name;
        differ += memcmp(&a, &c, sizeof a) != 0;
    }
    // The random amounts are larger than the material: another seed often
    // plays another move.
    EXPECT_GT(differ, (int)positions().size() / 3);
}

TEST_F(Easy, StrikesAPharaohAtOnceAndNeverOffersItsOwnToOneAnswer)
{
    // Red's pharaoh is in slot 2 and blue's in slot 3 in both positions.
    enum { STRIKES_BLUES_PHARAOH, KEEPS_ITS_OWN };
    struct { int expect; std::vector<placed> pieces; } cases[] = {
        // Red's sphynx turned to fire right strikes blue's pharaoh on (6, 0).
        {STRIKES_BLUES_PHARAOH,
         {{0, 0, SPHYNX, RED, DOWN}, {9, 7, SPHYNX, BLUE, UP}, {0, 5, PHARAOH, RED, UP},
          {6, 0, PHARAOH, BLUE, UP}, {4, 4, PYRAMID, RED, UP}}},
        // Blue's beam runs up column 9 and is turned left along row 2 by
        // blue's pyramid on (9, 2); a red anubis on (5, 2) holds it on its
        // shield before it reaches red's pharaoh on (2, 2). Moving or
        // turning the anubis would open the row.
        {KEEPS_ITS_OWN,
         {{0, 0, SPHYNX, RED, RIGHT}, {9, 7, SPHYNX, BLUE, UP}, {2, 2, PHARAOH, RED, UP},
          {5, 7, PHARAOH, BLUE, UP}, {9, 2, PYRAMID, BLUE, UP}, {5, 2, ANUBIS, RED, RIGHT}}},
    };
    for (const auto &c : cases) {
        place(c.pieces);
        piece_record pieces[NUM_PIECES];
        memcpy(pieces, game_pieces, sizeof pieces);
        for (unsigned seed = 1; seed <= 20; seed++) {
            fixed_seed = seed;
            search_move m;
            choose_easy_move(&m, pieces);
            piece_record after[NUM_PIECES];
            memcpy(after, pieces, sizeof after);
            play(after, m, RED);
            if (c.expect == STRIKES_BLUES_PHARAOH) {
                EXPECT_EQ(after[3].x, -1) << "seed " << seed << ": blue's pharaoh stands";
                continue;
            }
            // Now blue's every answer: none may strike red's pharaoh.
            for (const square_move &answer : legal_set(after, BLUE)) {
                piece_record reply[NUM_PIECES];
                memcpy(reply, after, sizeof reply);
                search_move b = {std::get<0>(answer) + 1, 8 - std::get<1>(answer), 0,
                                 std::get<2>(answer)};
                play(reply, b, BLUE);
                EXPECT_NE(reply[2].x, -1) << "seed " << seed << ": red played " << m.row << " "
                                          << m.col << " " << m.kind << " and blue answered "
                                          << b.row << " " << b.col << " " << b.kind;
            }
        }
    }
}

TEST(Turned, TurningTwiceGivesThePositionBack)
{
    for (const position &p : positions()) {
        piece_record pieces[NUM_PIECES];
        memcpy(pieces, p.pieces, sizeof pieces);
        turn_pieces_round(pieces);
        EXPECT_NE(memcmp(pieces, p.pieces, sizeof pieces), 0) << p.name;
        turn_pieces_round(pieces);
        EXPECT_EQ(memcmp(pieces, p.pieces, sizeof pieces), 0) << p.name;
    }
}

TEST(Turned, BluesMoveIsTheMoveFoundTurnedRoundAndTurnedBack)
{
    unsigned (*saved)() = search_seed_source;
    search_seed_source = [] { return 31u; };
    const int levels[] = {LEVEL_NORMAL, LEVEL_EASY};
    for (int level : levels) {
        // The normal level's four plies are slow under the sanitizers: a
        // few of its positions are enough.
        size_t every = level == LEVEL_NORMAL ? 6 : 1;
        for (size_t k = 0; k < positions().size(); k += every) {
            const position &p = positions()[k];
            std::set<square_move> allowed = legal_set(p.pieces, BLUE);
            search_move m;
            choose_move_for_side(&m, p.pieces, BLUE, level);
            square_move got{m.row - 1, 8 - m.col, m.kind};
            EXPECT_EQ(allowed.count(got), 1u) << p.name << " level " << level << ": ("
                                              << m.row - 1 << ", " << 8 - m.col << ") kind "
                                              << m.kind << " is not allowed for blue";
            int i = piece_at(m.row - 1, 8 - m.col);
            ASSERT_GE(i, 0) << p.name;
            EXPECT_EQ(p.pieces[i].side, BLUE) << p.name;
            EXPECT_EQ(m.code, piece_code(p.pieces[i].kind, BLUE, p.pieces[i].facing)) << p.name;

            // The same move played on the turned position leaves the
            // turned copy of what it leaves on the real one.
            piece_record turned[NUM_PIECES], real[NUM_PIECES];
            memcpy(turned, p.pieces, sizeof turned);
            turn_pieces_round(turned);
            search_move t;
            choose_move_at_level(&t, turned, level);
            play(turned, t, RED);
            memcpy(real, p.pieces, sizeof real);
            play(real, m, BLUE);
            turn_pieces_round(turned);
            EXPECT_EQ(memcmp(turned, real, sizeof real), 0) << p.name << " level " << level;
        }
        // Red's move is the level's own.
        search_move a, b;
        choose_move_for_side(&a, positions()[0].pieces, RED, level);
        choose_move_at_level(&b, positions()[0].pieces, level);
        EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
    }
    search_seed_source = saved;
}

}  // namespace
