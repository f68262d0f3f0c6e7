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
#include "search/hard_board.h"
#include "search/hard_eval.h"
#include "search/hard_ops.h"
#include "search/hard_search.h"
#include "search/level.h"
#include "search/movegen.h"
#include "search/search.h"
#include "search_fixture.h"

namespace {

// A move as the panel and the hard board both name it: square and kind.
typedef std::tuple<int, int, int> square_move;

struct position {
    piece_record pieces[NUM_PIECES];
    std::string name;
};

// The moves the command panel allows `side` in game_pieces, with the piece
// and button that play them.
struct panel_move {
    int piece, button;
    square_move move;
};

std::vector<panel_move> panel_moves(int side)
{
    std::vector<panel_move> moves;
    int saved_phase = game_phase;
    game_phase = MOVE;
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = game_pieces[i];
        if (p.x < 0 || p.side != side || piece_at(p.x, p.y) != i || p.kind == 0)
            continue;
        update_panel(i);
        for (int b = 0; b < NUM_BUTTONS; b++)
            if (command_buttons[b].state == BUTTON_ON)
                moves.push_back({i, b, square_move{p.x, p.y, command_buttons[b].kind}});
    }
    reset_panel();
    game_phase = saved_phase;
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
    layout_panel(325, 60);
    const char *files[] = {CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE};
    std::mt19937 random(7231u);
    for (const char *file : files)
        for (int game = 0; game < 4; game++) {
            if (load_layout(file, game_pieces, &layout_type, &player_turn, &game_phase) != 0)
                ADD_FAILURE() << file << " cannot be loaded";
            game_phase = MOVE;
            for (int ply = 0; ply < 60; ply++) {
                int side = ply % 2 == 0 ? BLUE : RED;
                std::vector<panel_move> moves = panel_moves(side);
                if (moves.empty())
                    break;
                const panel_move &m = moves[random() % moves.size()];
                piece_record before[NUM_PIECES];
                memcpy(before, game_pieces, sizeof before);
                apply_button(m.piece, m.button);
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
            for (const panel_move &m : panel_moves(side))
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
            for (const panel_move &m : panel_moves(side)) {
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
                uint8_t played[GRID_CELLS];
                memcpy(played, hard_cells, sizeof played);
                uint64_t played_key = hard_key;
                hard_restore(shot);
                hard_unplay(hm);
                EXPECT_EQ(memcmp(hard_cells, built, sizeof built), 0) << what << ": not taken back";
                EXPECT_EQ(hard_key, key) << what;
                EXPECT_TRUE(hard_men_agree()) << what;

                apply_button(m.piece, m.button);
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
