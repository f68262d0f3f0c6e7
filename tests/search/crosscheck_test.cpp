// Random games from the built-in layouts, played with the game's own rules:
// at every position the search must see the same moves as the command
// panel, make them as the piece table does, strike what the game's laser
// strikes, and leave its board as built after searching.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/layout.h"
#include "rules/laser.h"
#include "rules/moves.h"
#include "rules/panel.h"
#include "search/globals.h"
#include "search/movegen.h"
#include "search/search.h"
#include "search/search_laser.h"
#include "search_fixture.h"

namespace {

// True for a move the search leaves out on purpose: a pharaoh's turn, and a
// pyramid or anubis exchanging squares with its own side's scarab. The
// scarab's counter-clockwise turn is left out too: its one code for two
// facings makes it the same move as the clockwise turn on the search board.
bool search_leaves_out(const rules_move &m)
{
    const piece_record &p = game_pieces[m.piece];
    int kind = std::get<2>(m.move);
    if (p.kind == SCARAB && kind == COUNTERCLOCK)
        return true;
    if (p.kind == PHARAOH && (kind == CLOCKWISE || kind == COUNTERCLOCK))
        return true;
    if ((p.kind == PYRAMID || p.kind == ANUBIS) && kind <= 7) {
        const int dx[8] = {0, 1, 0, -1, 1, -1, 1, -1};
        const int dy[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
        return kind_at(p.x + dx[kind], p.y + dy[kind]) == SCARAB;
    }
    return false;
}

// The moves generate_moves lists (no killers) that make_move accepts.
std::vector<square_move> search_moves(int side)
{
    build_search_board(game_pieces);
    reset_killers();
    static search_move list[MOVE_LIST_SIZE];
    generate_moves(game_board, list, side, 1);
    std::vector<square_move> moves;
    for (const search_move *m = list; m->row != NO_MOVE; m++) {
        int32_t grid[GRID_CELLS];
        memcpy(grid, game_board, sizeof grid);
        if (make_move(grid, m->row, m->col, m->code, m->kind))
            moves.push_back(square_move{m->row - 1, 8 - m->col, m->kind});
    }
    return moves;
}

// True when some sphynx stands on a square that the game's beam crossed
// after leaving its laser square: there the search's beam ends instead.
bool beam_crossed_a_sphynx()
{
    for (int k = 0; k + 1 < BEAM_POINTS && segments_x[k] != -1; k += 2) {
        int x = (segments_x[k] - 15) / 30, y = (segments_y[k] - 15) / 30;
        int x1 = (segments_x[k + 1] - 15) / 30, y1 = (segments_y[k + 1] - 15) / 30;
        int sx = (x1 > x) - (x1 < x), sy = (y1 > y) - (y1 < y);
        for (bool first = true;; first = false) {
            if (!(k == 0 && first) && kind_at(x, y) == SPHYNX)
                return true;
            if (x == x1 && y == y1)
                break;
            x += sx;
            y += sy;
        }
    }
    return false;
}

std::string describe(const square_move &m)
{
    return "(" + std::to_string(std::get<0>(m)) + ", " + std::to_string(std::get<1>(m)) +
           ") kind " + std::to_string(std::get<2>(m));
}

struct totals {
    int positions = 0, moves = 0, strikes = 0, sphynx_differences = 0, searches = 0;
};

// Checks one legal move on both boards: the grid after make_move is the
// table after apply_move, and both lasers strike the same piece unless
// the game's beam crossed a sphynx square.
void check_move(const rules_move &m, int side, totals &t)
{
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    build_search_board(game_pieces);
    int32_t grid[GRID_CELLS];
    memcpy(grid, game_board, sizeof grid);
    const piece_record &p = game_pieces[m.piece];
    int row = p.x + 1, col = 8 - p.y, code = grid[10 * row + col];
    int kind = std::get<2>(m.move);
    std::string what = describe(m.move);

    ASSERT_EQ(make_move(grid, row, col, code, kind), 1) << what;
    apply_move(m.piece, m.kind);
    build_search_board(game_pieces);
    ASSERT_EQ(memcmp(grid, game_board, sizeof grid), 0) << what << ": the boards disagree after the move";

    laser_hit hit = {0, 0, 0, 0};
    search_laser(grid, side, &hit);
    clear_beam();
    fire_laser();
    int struck = -1;
    for (int i = 0; i < NUM_PIECES; i++)
        if (before[i].x != -1 && game_pieces[i].x == -1)
            struck = i;
    bool path_full = segments_x[BEAM_POINTS - 1] != -1;
    bool crossed = beam_crossed_a_sphynx();
    clear_beam();
    build_search_board(game_pieces);
    if (memcmp(grid, game_board, sizeof grid) == 0) {
        EXPECT_EQ(hit.struck, struck >= 0 ? 1 : 0) << what;
        t.strikes += hit.struck;
    } else if (!path_full) {
        // The one difference allowed: the game's beam passed over a sphynx
        // where the search's stopped, striking nothing.
        EXPECT_TRUE(crossed && hit.struck == 0) << what << ": the lasers struck differently";
        t.sphynx_differences++;
    }
    memcpy(game_pieces, before, sizeof before);
}

// Searches the position two plies deep and, now and then, with the whole
// root search, with the counter check on; the board must be as built after.
void check_search(int side, bool whole_search, totals &t)
{
    build_search_board(game_pieces);
    int32_t built[GRID_CELLS];
    memcpy(built, game_board, sizeof built);
    search_self_check = 1;
    reset_killers();
    alpha_beta(game_board, -999999, 999999, 2, side);
    EXPECT_EQ(memcmp(game_board, built, sizeof built), 0) << "after a two-ply search";
    if (side == RED && whole_search) {
        search_move out;
        choose_move(&out, game_pieces);
        EXPECT_EQ(memcmp(game_board, built, sizeof built), 0) << "after choose_move";
        if (out.row != NO_MOVE) {
            EXPECT_EQ(built[10 * out.row + out.col], out.code) << "the chosen piece stands there";
        }
        t.searches++;
    }
    search_self_check = 0;
}

TEST(SearchAgainstTheRules, RandomGamesFromTheBuiltInLayouts)
{
    const char *layouts[] = {CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE};
    std::mt19937 rng(1812);
    totals t;
    for (const char *path : layouts)
        for (int game = 0; game < 4; game++) {
            ASSERT_EQ(load_layout(path, game_pieces, &layout_type, &player_turn, &game_phase), 0);
            clear_beam();
            selected_piece = -1;
            for (int ply = 0; ply < 70 && find_winner() == -1; ply++) {
                int side = player_turn;
                std::vector<rules_move> legal = rules_moves(player_turn);
                std::vector<square_move> expected;
                for (const rules_move &m : legal)
                    if (!search_leaves_out(m))
                        expected.push_back(m.move);
                std::vector<square_move> found = search_moves(side);
                std::sort(expected.begin(), expected.end());
                std::sort(found.begin(), found.end());
                std::vector<square_move> only_search, only_panel;
                std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(),
                                    std::back_inserter(only_search));
                std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(),
                                    std::back_inserter(only_panel));
                EXPECT_TRUE(only_search.empty() && only_panel.empty() && found.size() == expected.size())
                    << path << " game " << game << " ply " << ply << ": "
                    << (only_search.empty() ? "" : "search only " + describe(only_search[0]))
                    << (only_panel.empty() ? "" : " panel only " + describe(only_panel[0]));
                t.positions++;

                for (const rules_move &m : legal)
                    if (!search_leaves_out(m)) {
                        check_move(m, side, t);
                        t.moves++;
                    }
                if (ply % 3 == 0)
                    check_search(side, game == 0 && ply == 3, t);

                if (legal.empty())
                    break;
                const rules_move &pick = legal[rng() % legal.size()];
                apply_move(pick.piece, pick.kind);
                fire_laser();
                clear_beam();
                player_turn = player_turn == RED ? BLUE : RED;
                game_phase = MOVE;
            }
        }
    // The games must have reached what they are meant to compare.
    EXPECT_GT(t.positions, 300);
    EXPECT_GT(t.moves, 20000);
    EXPECT_GT(t.strikes, 100);
    EXPECT_EQ(t.searches, 3);
    RecordProperty("sphynx_differences", t.sphynx_differences);
}

}  // namespace
