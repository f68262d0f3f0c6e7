// The hard level against the game's own rules, on positions from random
// games of the built-in layouts and on random piece tables: its moves are
// the command panel's, its shots the game laser's, its threats the moves
// that really strike the pharaoh, and its search plays only allowed moves
// and leaves its board as built.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/layout.h"
#include "rules/laser.h"
#include "rules/moves.h"
#include "rules/panel.h"
#include "search/globals.h"
#include "search/hard_board.h"
#include "search/hard_eval.h"
#include "search/hard_ops.h"
#include "search/hard_search.h"
#include "search/level.h"
#include "search/movegen.h"
#include "search/play_move.h"
#include "search/search.h"
#include "search_fixture.h"

namespace {

struct position {
    piece_record pieces[NUM_PIECES];
    std::string name;
};

// The moves the game's rules allow `side` in game_pieces, but for the slots
// of no kind, which the hard board leaves empty.
std::vector<rules_move> panel_moves(int side)
{
    std::vector<rules_move> moves;
    for (const rules_move &m : rules_moves(side))
        if (game_pieces[m.piece].kind != 0)
            moves.push_back(m);
    return moves;
}

square_move as_square_move(hard_move m)
{
    int cell = hard_from(m);
    return square_move{cell / 10 - 1, 8 - cell % 10, hard_move_kind(m)};
}

// Positions met in random games from the three layouts (random moves the
// panel allows, games that end are cut short), and random piece tables
// with sphynxes anywhere in any facing, mirrors on the laser squares and
// pieces of no side.
std::vector<position> test_positions()
{
    std::vector<position> out;
    const char *files[] = {CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE};
    std::mt19937 random(7231u);
    for (const char *file : files)
        for (int game = 0; game < 4; game++) {
            if (load_layout(file, game_pieces, &layout_type, &player_turn, &game_phase) != 0)
                ADD_FAILURE() << file << " cannot be loaded";
            game_phase = MOVE;
            for (int ply = 0; ply < 60; ply++) {
                int side = ply % 2 == 0 ? BLUE : RED;
                std::vector<rules_move> moves = panel_moves(side);
                if (moves.empty())
                    break;
                const rules_move &m = moves[random() % moves.size()];
                piece_record before[NUM_PIECES];
                memcpy(before, game_pieces, sizeof before);
                apply_move(m.piece, m.kind);
                player_turn = side;
                fire_laser();
                clear_beam();
                if (find_winner() != -1) {
                    memcpy(game_pieces, before, sizeof before);
                    continue;
                }
                if (ply % 3 == 0) {
                    position p;
                    memcpy(p.pieces, game_pieces, sizeof p.pieces);
                    p.name = std::string(file) + " game " + std::to_string(game) + " ply " +
                             std::to_string(ply);
                    out.push_back(p);
                }
            }
        }
    for (int t = 0; t < 60; t++) {
        position p;
        clear_pieces(p.pieces);
        bool used[80] = {};
        int count = 4 + (int)(random() % 20);
        for (int i = 0; i < count; i++) {
            piece_record &r = p.pieces[i];
            r.kind = i < 2 ? SPHYNX : i < 4 ? PHARAOH : 1 + (int)(random() % 5);
            r.side = i < 4 ? (i % 2 == 0 ? RED : BLUE) : (random() % 9 == 0 ? 0 : 1 + (int)(random() % 2));
            r.facing = (int)(random() % 4);
            int square = i < 2 && random() % 4 != 0 ? (i == 0 ? 0 : 79) : (int)(random() % 80);
            if (used[square] || random() % 12 == 0)
                continue;
            used[square] = true;
            r.x = square % 10;
            r.y = square / 10;
        }
        p.name = "random table " + std::to_string(t);
        out.push_back(p);
    }
    return out;
}

const std::vector<position> &positions()
{
    static std::vector<position> all = test_positions();
    return all;
}

TEST(HardBoard, MovesAreExactlyThePanels)
{
    for (const position &p : positions()) {
        memcpy(game_pieces, p.pieces, sizeof game_pieces);
        hard_build(game_pieces);
        for (int side = RED; side <= BLUE; side++) {
            std::multiset<square_move> panel, hard;
            for (const rules_move &m : panel_moves(side))
                panel.insert(m.move);
            hard_move list[HARD_MAX_MOVES];
            int n = hard_generate(side, list, true);
            for (int i = 0; i < n; i++)
                hard.insert(as_square_move(list[i]));
            EXPECT_EQ(hard, panel) << p.name << ", side " << side;
        }
    }
}

// The piece a laser shot removed from the table, or -1.
int struck_piece(const piece_record *before)
{
    for (int i = 0; i < NUM_PIECES; i++)
        if (before[i].x != -1 && game_pieces[i].x == -1)
            return i;
    return -1;
}

TEST(HardBoard, EveryMoveAndShotDoAsTheGameDoes)
{
    int strikes = 0;
    for (const position &p : positions()) {
        for (int side = RED; side <= BLUE; side++) {
            memcpy(game_pieces, p.pieces, sizeof game_pieces);
            for (const rules_move &m : panel_moves(side)) {
                memcpy(game_pieces, p.pieces, sizeof game_pieces);
                hard_build(game_pieces);
                uint8_t built[GRID_CELLS];
                memcpy(built, hard_cells, sizeof built);
                uint64_t key = hard_key;
                hard_move hm = hard_pack(10 * (std::get<0>(m.move) + 1) + 8 - std::get<1>(m.move),
                                         std::get<2>(m.move));
                std::string what = p.name + ", move " + std::to_string(hm);

                hard_play(hm);
                hard_shot shot = hard_fire(side, nullptr);
                hard_remove(shot);
                EXPECT_TRUE(hard_tally_agrees()) << what << ": tallies after the move and its shot";
                uint8_t played[GRID_CELLS];
                memcpy(played, hard_cells, sizeof played);
                uint64_t played_key = hard_key;
                hard_restore(shot);
                hard_unplay(hm);
                EXPECT_EQ(memcmp(hard_cells, built, sizeof built), 0) << what << ": not taken back";
                EXPECT_EQ(hard_key, key) << what;
                EXPECT_TRUE(hard_men_agree()) << what;
                EXPECT_TRUE(hard_tally_agrees()) << what << ": tallies after taking it back";

                apply_move(m.piece, m.kind);
                piece_record moved[NUM_PIECES];
                memcpy(moved, game_pieces, sizeof moved);
                player_turn = side;
                clear_beam();
                fire_laser();
                clear_beam();
                int struck = struck_piece(moved);
                EXPECT_EQ(shot.cell != 0, struck >= 0) << what;
                strikes += struck >= 0;
                hard_build(game_pieces);
                EXPECT_EQ(memcmp(hard_cells, played, sizeof played), 0) << what << ": boards differ";
                EXPECT_EQ(hard_key, played_key) << what << ": the key is not the position's";
                if (HasFailure())
                    return;
            }
        }
    }
    EXPECT_GT(strikes, 100) << "the positions hardly exercise the laser";
}

// The threats as the plain reading has them: every move tried, its shot
// fired, the moves that strike the pharaoh on `pharaoh` counted.
int threats_by_trying(int attacker, int pharaoh)
{
    hard_move list[HARD_MAX_MOVES];
    int n = hard_generate(attacker, list, false), found = 0;
    for (int i = 0; i < n; i++) {
        hard_play(list[i]);
        found += hard_fire(attacker, nullptr).cell == pharaoh;
        hard_unplay(list[i]);
    }
    return found;
}

TEST(HardEvaluation, ThreatsAreTheMovesThatStrikeThePharaoh)
{
    int seen = 0;
    for (const position &p : positions()) {
        hard_build(p.pieces);
        for (int attacker = RED; attacker <= BLUE; attacker++) {
            int defender = attacker == RED ? BLUE : RED, pharaoh = 0;
            for (int cell = 0; cell < GRID_CELLS && !pharaoh; cell++)
                if (hard_kind(hard_cells[cell]) == PHARAOH && hard_side(hard_cells[cell]) == defender &&
                    hard_cells[cell] != HARD_BORDER)
                    pharaoh = cell;
            if (!pharaoh || hard_fire(attacker, nullptr).cell == pharaoh)
                continue;
            int expected = threats_by_trying(attacker, pharaoh);
            EXPECT_EQ(hard_threats(attacker, pharaoh, 99), expected) << p.name << ", attacker " << attacker;
            seen += expected > 0;
        }
    }
    EXPECT_GT(seen, 5) << "too few positions with a threat";
}

}  // namespace

namespace {

// The moves the panel allows red in `pieces`, as square moves.
std::set<square_move> red_panel_moves(const piece_record *pieces)
{
    memcpy(game_pieces, pieces, sizeof game_pieces);
    std::set<square_move> moves;
    for (const rules_move &m : panel_moves(RED))
        moves.insert(m.move);
    return moves;
}

TEST(HardSearch, PlaysOnlyPanelMovesAndLeavesItsBoardAsBuilt)
{
    int played = 0;
    for (const position &p : positions()) {
        std::set<square_move> allowed = red_panel_moves(p.pieces);
        piece_record pieces[NUM_PIECES];
        memcpy(pieces, p.pieces, sizeof pieces);
        search_move m;
        int64_t before = hard_nodes;
        choose_hard_move(&m, pieces, 2000, 1);
        EXPECT_LE(hard_nodes - before, 2000) << p.name << ": the budget is a limit";
        EXPECT_EQ(memcmp(pieces, p.pieces, sizeof pieces), 0) << p.name << ": the pieces changed";
        uint8_t searched[GRID_CELLS];
        memcpy(searched, hard_cells, sizeof searched);
        uint64_t key = hard_key;
        EXPECT_TRUE(hard_men_agree()) << p.name;
        hard_build(pieces);
        EXPECT_EQ(memcmp(searched, hard_cells, sizeof searched), 0) << p.name << ": board not as built";
        EXPECT_EQ(key, hard_key) << p.name << ": the key drifted";
        if (allowed.empty()) {
            EXPECT_EQ(m.row, NO_MOVE) << p.name;
            continue;
        }
        square_move got{m.row - 1, 8 - m.col, m.kind};
        EXPECT_EQ(allowed.count(got), 1u) << p.name << ": (" << m.row - 1 << ", " << 8 - m.col
                                          << ") kind " << m.kind << " is not allowed";
        EXPECT_EQ(m.code, piece_code(pieces[piece_at(m.row - 1, 8 - m.col)].kind,
                                     pieces[piece_at(m.row - 1, 8 - m.col)].side,
                                     pieces[piece_at(m.row - 1, 8 - m.col)].facing))
            << p.name << ": the move names the piece's code";
        played++;
    }
    EXPECT_GT(played, 50);
}

TEST(HardSearch, AMoveDependsOnlyOnItsPosition)
{
    // Whatever was searched before, the table and the killers start empty:
    // the same position gives the same move, nodes and score every time.
    const std::vector<position> &all = positions();
    for (size_t i = 0; i + 1 < all.size(); i += 7) {
        search_move first, second;
        int64_t n0 = hard_nodes;
        choose_hard_move(&first, all[i].pieces, 3000, 1);
        int64_t nodes = hard_nodes - n0;
        int score = hard_root_score;
        search_move other;
        choose_hard_move(&other, all[i + 1].pieces, 3000, 1);
        n0 = hard_nodes;
        choose_hard_move(&second, all[i].pieces, 3000, 1);
        EXPECT_EQ(hard_nodes - n0, nodes) << all[i].name;
        EXPECT_EQ(hard_root_score, score) << all[i].name;
        EXPECT_EQ(memcmp(&first, &second, sizeof first), 0) << all[i].name;
    }
}

// The position after red plays `m` in `pieces` and red's laser fires, blue to move.
void after_red_move(const piece_record *pieces, const search_move &m, piece_record *out)
{
    memcpy(game_pieces, pieces, sizeof game_pieces);
    play_search_move(&m);
    player_turn = RED;
    clear_beam();
    fire_laser();
    clear_beam();
    memcpy(out, game_pieces, sizeof game_pieces);
}

// Plays red's move `m` on `pieces` in the game's own tables, fires red's
// laser as the game does after it, and builds the hard board from the result.
void play_red_move(const piece_record *pieces, const search_move &m)
{
    piece_record after[NUM_PIECES];
    after_red_move(pieces, m, after);
    hard_build(after);
}

TEST(HardSearch, TakesAWinAtOnceAndParriesAThreat)
{
    // Red's beam runs right along row 0 and a red pyramid facing UP on
    // (5, 0) turns it down column 5 onto blue's pharaoh on (5, 3): every red
    // move that leaves the beam alone wins, and the search plays one.
    piece_record pieces[NUM_PIECES];
    place_in(pieces, {{0, 0, SPHYNX, RED, RIGHT}, {9, 7, SPHYNX, BLUE, LEFT},
                    {0, 7, PHARAOH, RED, UP}, {5, 3, PHARAOH, BLUE, UP},
                    {5, 0, PYRAMID, RED, UP}});
    search_move m;
    choose_hard_move(&m, pieces, 5000, 1);
    play_red_move(pieces, m);
    EXPECT_EQ(find_winner(), RED) << "move " << m.row << " " << m.col << " " << m.kind;
    EXPECT_GE(hard_root_score, 29000);

    // Blue's sphynx on (9, 7) fires UP along column 9 and strikes its own
    // pyramid on (9, 2) facing RIGHT; turned to face UP, the pyramid would
    // send the beam LEFT along row 2 onto red's pharaoh on (2, 2). Red must
    // not leave its pharaoh open to that one blue move.
    place_in(pieces, {{0, 0, SPHYNX, RED, DOWN}, {9, 7, SPHYNX, BLUE, UP},
                    {2, 2, PHARAOH, RED, UP}, {5, 6, PHARAOH, BLUE, UP},
                    {9, 2, PYRAMID, BLUE, RIGHT}, {4, 5, ANUBIS, RED, UP}});
    hard_build(pieces);
    ASSERT_EQ(hard_threats(BLUE, 10 * 3 + 6, 9), 1) << "the pyramid's counter-clockwise turn strikes";
    choose_hard_move(&m, pieces, 20000, 1);
    play_red_move(pieces, m);
    int pharaoh = 0;
    for (int cell = 0; cell < GRID_CELLS; cell++)
        if (hard_cells[cell] == hard_code(PHARAOH, RED, UP))
            pharaoh = cell;
    ASSERT_NE(pharaoh, 0) << "red's pharaoh stands";
    EXPECT_EQ(hard_threats(BLUE, pharaoh, 9), 0) << "move " << m.row << " " << m.col << " " << m.kind;
}

TEST(HardSearch, TheHorizonSeesThePieceTheOtherBeamStrikesAlready)
{
    // Blue's sphynx fires UP column 9 onto the side of red's anubis on
    // (9, 3): any blue move that leaves that beam alone takes it. Searched
    // one ply deep, only the quiescence search after each red move can see
    // that; red must turn the anubis to face the beam or step it aside,
    // though a step of its pyramid off the edge gains more free squares.
    piece_record pieces[NUM_PIECES];
    place_in(pieces, {{0, 0, SPHYNX, RED, DOWN}, {9, 7, SPHYNX, BLUE, UP},
                    {1, 4, PHARAOH, RED, UP}, {7, 2, PHARAOH, BLUE, UP},
                    {9, 3, ANUBIS, RED, LEFT}, {5, 0, PYRAMID, RED, UP}});
    hard_build(pieces);
    ASSERT_EQ(hard_fire(BLUE, nullptr).cell, grid_cell(9, 3)) << "blue's beam strikes the anubis";
    search_move m;
    choose_hard_move(&m, pieces, 1, 1);
    EXPECT_EQ(hard_root_depth, 1);
    play_red_move(pieces, m);
    hard_shot blue = hard_fire(BLUE, nullptr);
    EXPECT_TRUE(blue.cell == 0 || hard_side(blue.code) != RED)
        << "move " << m.row << " " << m.col << " " << m.kind << " leaves the anubis to blue's beam";
}

TEST(Levels, NormalIsChooseMoveAndHardIsTheHardSearch)
{
    unsigned (*saved)() = search_seed_source;
    search_seed_source = [] { return 4242u; };
    for (size_t i = 0; i < positions().size(); i += 37) {
        const position &p = positions()[i];
        search_move a, b;
        int64_t n0 = search_nodes;
        choose_move(&a, p.pieces);
        int64_t nodes = search_nodes - n0;
        int after = rand();
        n0 = search_nodes;
        choose_move_at_level(&b, p.pieces, LEVEL_NORMAL);
        EXPECT_EQ(search_nodes - n0, nodes) << p.name;
        EXPECT_EQ(rand(), after) << p.name << ": as many random amounts";
        EXPECT_EQ(memcmp(&a, &b, sizeof a), 0) << p.name;

        if (i != 0)
            continue;  // the hard level's whole budget is slow under the sanitizers: once is enough
        int64_t h0 = hard_nodes;
        choose_hard_move(&a, p.pieces, HARD_NODE_BUDGET, 4242u);
        nodes = hard_nodes - h0;
        EXPECT_LE(nodes, HARD_NODE_BUDGET) << p.name;
        h0 = hard_nodes;
        choose_move_at_level(&b, p.pieces, LEVEL_HARD);
        EXPECT_EQ(hard_nodes - h0, nodes) << p.name;
        EXPECT_EQ(memcmp(&a, &b, sizeof a), 0) << p.name;
    }
    search_seed_source = saved;
}

// The bench suite's positions, red to move.
std::vector<position> bench_positions()
{
    const char *files[] = {CLASSIC_LAYOUT_FILE,
                           HYPER_LAYOUT_FILE,
                           DEEP_LAYOUT_FILE,
                           "tests/search/positions/classic_11.txt",
                           "tests/search/positions/classic_25.txt",
                           "tests/search/positions/classic_39.txt",
                           "tests/search/positions/hyper_15.txt",
                           "tests/search/positions/hyper_29.txt",
                           "tests/search/positions/hyper_37.txt",
                           "tests/search/positions/deep_13.txt",
                           "tests/search/positions/deep_27.txt",
                           "tests/search/positions/deep_35.txt"};
    std::vector<position> out;
    for (const char *file : files) {
        position p;
        int32_t layout, turn, phase;
        EXPECT_EQ(load_layout(file, p.pieces, &layout, &turn, &phase), 0) << file;
        p.name = file;
        out.push_back(p);
    }
    return out;
}

TEST(HardSearch, KeptTalliesAndThreatsEqualARecountThroughTheSearch)
{
    // The search checks its keys, sets and tallies against the cells after
    // every move made and taken back, every threat scan against trying
    // each of the other side's moves, and every count a node takes from a
    // sibling (threats, a pharaoh's lines, the moves touching the beam)
    // against a fresh one, and aborts on the first difference.
    hard_self_check = 1;
    for (const position &p : bench_positions()) {
        search_move m;
        choose_hard_move(&m, p.pieces, 20000, 1);
        EXPECT_NE(m.row, NO_MOVE) << p.name;
    }
    hard_self_check = 0;
    // And a tally that drifts is noticed.
    hard_build(bench_positions()[3].pieces);
    ASSERT_TRUE(hard_tally_agrees());
    hard_count.mobility[BLUE]++;
    EXPECT_FALSE(hard_tally_agrees());
    hard_build(bench_positions()[3].pieces);
    hard_count.material[RED] -= 70;
    EXPECT_FALSE(hard_tally_agrees());
}

bool same_move(const search_move &a, const search_move &b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

TEST(HardSearch, TheSideAheadAvoidsARepetitionAndTheSideBehindTakesIt)
{
    const int64_t budget = 20000;
    std::vector<position> bench = bench_positions();

    // Red is well ahead: the move it prefers leads back to a position of
    // the game, so it plays another one.
    const position &ahead = bench[4];
    search_move best, again;
    hard_forget_game();
    choose_hard_move(&best, ahead.pieces, budget, 1);
    ASSERT_GT(hard_root_score, 60) << ahead.name << ": pick a position where red is ahead";
    piece_record seen[NUM_PIECES];
    after_red_move(ahead.pieces, best, seen);
    hard_add_game_position(seen, BLUE);
    choose_hard_move(&again, ahead.pieces, budget, 1);
    EXPECT_FALSE(same_move(best, again)) << ahead.name << ": red walked into a draw";
    EXPECT_GT(hard_root_score, 0) << ahead.name;

    // Red is well behind: a quiet move that leads back to a position of the
    // game is a draw, better than anything else it has, even at the small
    // cost the computer gives a draw.
    const position &behind = bench[10];
    hard_forget_game();
    choose_hard_move(&best, behind.pieces, budget, 1);
    ASSERT_LT(hard_root_score, -60) << behind.name << ": pick a position where red is behind";
    hard_build(behind.pieces);
    hard_move list[HARD_MAX_MOVES];
    int n = hard_generate(RED, list, false);
    search_move quiet{NO_MOVE, NO_MOVE, NO_MOVE, NO_MOVE};
    for (int i = 0; i < n && quiet.row == NO_MOVE; i++) {
        hard_build(behind.pieces);
        search_move m = hard_to_search_move(list[i]);
        hard_play(list[i]);
        bool strikes = hard_fire(RED, nullptr).cell != 0;
        if (!strikes && !same_move(m, best))
            quiet = m;
    }
    ASSERT_NE(quiet.row, NO_MOVE);
    after_red_move(behind.pieces, quiet, seen);
    hard_forget_game();
    hard_add_game_position(seen, BLUE);
    choose_hard_move(&again, behind.pieces, budget, 1);
    EXPECT_TRUE(same_move(again, quiet)) << behind.name << ": red played " << again.row << " "
                                         << again.col << " " << again.kind << ", not the draw";
    EXPECT_EQ(hard_root_score, -HARD_REPETITION_COST) << behind.name;
    hard_forget_game();
}

TEST(HardSearch, TheSeedChoosesAmongTheBestMovesAndRepeatsItself)
{
    // The seed picks one of the moves nearly as good as the best, and the
    // same seed always the same. In the classic opening several moves are
    // that good; the other openings have one clear best.
    size_t distinct[3];
    std::vector<position> bench = bench_positions();
    for (int o = 0; o < 3; o++) {
        const position &p = bench[o];
        std::set<std::tuple<int, int, int>> moves;
        int most_choices = 0;
        for (unsigned seed = 1; seed <= 12; seed++) {
            search_move a, b;
            choose_hard_move(&a, p.pieces, 30000, seed);
            most_choices = std::max(most_choices, (int)hard_root_choices);
            choose_hard_move(&b, p.pieces, 30000, seed);
            EXPECT_TRUE(same_move(a, b)) << p.name << ", seed " << seed;
            moves.insert(std::make_tuple(a.row * 10 + a.col, a.code, a.kind));
        }
        EXPECT_LE((int)moves.size(), most_choices) << p.name;
        distinct[o] = moves.size();
    }
    EXPECT_GE(distinct[0], 3u) << "twelve seeds in the classic opening";
}

TEST(HardSearch, OnceAPieceIsTakenEverySeedPlaysTheBestMove)
{
    // The seed varies the game only while every piece stands: in a midgame
    // with pieces taken every seed plays the one best move.
    int midgames = 0;
    for (const position &p : bench_positions()) {
        bool taken = false;
        for (const piece_record &r : p.pieces)
            taken = taken || (r.kind != 0 && r.x < 0);
        if (!taken)
            continue;
        midgames++;
        search_move first;
        choose_hard_move(&first, p.pieces, 20000, 1);
        EXPECT_EQ(hard_root_choices, 1) << p.name;
        for (unsigned seed = 2; seed <= 6; seed++) {
            search_move m;
            choose_hard_move(&m, p.pieces, 20000, seed);
            EXPECT_TRUE(same_move(first, m)) << p.name << ", seed " << seed;
        }
    }
    EXPECT_GE(midgames, 3);
}

}  // namespace
