// The three built-in layouts: well formed, both sides can move, and no
// opening move lets the mover's laser take a pharaoh.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/layout.h"
#include "fixture.h"

// Pairs a layout file with the type its header must report. The tests below walk this table, so a
// layout added here goes through all of their checks.
struct builtin_layout {
    const char *path;
    int type;
};
static const builtin_layout builtin_layouts[] = {
    {CLASSIC_LAYOUT_FILE, CLASSIC},
    {HYPER_LAYOUT_FILE, HYPER},
    {DEEP_LAYOUT_FILE, DEEP},
};

// Loads a built-in layout into the game's table, or fails the test.
static void load_builtin(const builtin_layout &l)
{
    // Wipe the table, and set the three header values to -1, so nothing left by the previous
    // layout can pass for something load_layout wrote.
    empty_table(RED);
    layout_type = -1;
    player_turn = -1;
    game_phase = -1;
    // ASSERT_EQ can only be used in a void function, so this helper reports through gtest and
    // returns nothing.
    ASSERT_EQ(load_layout(l.path, game_pieces, &layout_type, &player_turn, &game_phase), 0) << l.path;
}

// True when both pharaohs are on the board.
static bool both_pharaohs_stand()
{
    // A captured piece has x == -1 but keeps its kind, so both conditions are needed. Each true
    // condition adds 1 to the sum, and exactly two must stand.
    int standing = 0;
    for (const piece_record &p : game_pieces)
        standing += p.kind == PHARAOH && p.x != -1;
    return standing == 2;
}

TEST(BuiltinLayouts, HeaderNamesTheFileAndBlueMovesFirst)
{
    for (const builtin_layout &l : builtin_layouts) {
        load_builtin(l);
        EXPECT_EQ(layout_type, l.type) << l.path;
        EXPECT_EQ(player_turn, BLUE) << l.path;
        EXPECT_EQ(game_phase, MOVE) << l.path;
    }
}

// Entry i is compared with entry i + 13. A half turn maps (x, y) to (9 - x, 7 - y) and adds two
// quarter turns to the facing, so a red piece on (4, 0) needs a blue partner on (5, 7).
TEST(BuiltinLayouts, ThirteenPiecesASideRedFirstAndBlueIsRedTurnedHalfRound)
{
    for (const builtin_layout &l : builtin_layouts) {
        load_builtin(l);
        int count[6] = {};
        for (int i = 0; i < 13; i++) {
            const piece_record &r = game_pieces[i], &b = game_pieces[i + 13];
            EXPECT_EQ(r.side, RED) << l.path << " entry " << i;
            EXPECT_EQ(b.side, BLUE) << l.path << " entry " << i + 13;
            EXPECT_EQ(b.kind, r.kind) << l.path << " entry " << i + 13;
            EXPECT_EQ(b.x, 9 - r.x) << l.path << " entry " << i + 13;
            EXPECT_EQ(b.y, 7 - r.y) << l.path << " entry " << i + 13;
            EXPECT_EQ(b.facing, (r.facing + 2) % 4) << l.path << " entry " << i + 13;
            // The kind is the index into count on the next line, so an unexpected value has to end
            // the test here.
            ASSERT_TRUE(r.kind >= SPHYNX && r.kind <= ANUBIS) << l.path;
            count[r.kind]++;
        }
        // 1 + 1 + 7 + 2 + 2 = 13, so these counts account for the whole red half. Blue's half
        // follows from the kind comparison above.
        EXPECT_EQ(count[SPHYNX], 1) << l.path;
        EXPECT_EQ(count[PHARAOH], 1) << l.path;
        EXPECT_EQ(count[PYRAMID], 7) << l.path;
        EXPECT_EQ(count[SCARAB], 2) << l.path;
        EXPECT_EQ(count[ANUBIS], 2) << l.path;
    }
}

TEST(BuiltinLayouts, SphynxesLookIntoTheBoardAndNoPieceStartsWhereItsSideMayNotStep)
{
    for (const builtin_layout &l : builtin_layouts) {
        load_builtin(l);
        int red = piece_at(0, 0), blue = piece_at(9, 7);
        // These results are used as indexes into game_pieces, so a negative "nothing here" must
        // stop the test first.
        ASSERT_GE(red, 0) << l.path;
        ASSERT_GE(blue, 0) << l.path;
        EXPECT_EQ(game_pieces[red].kind, SPHYNX) << l.path;
        EXPECT_EQ(game_pieces[red].side, RED) << l.path;
        EXPECT_TRUE(game_pieces[red].facing == RIGHT || game_pieces[red].facing == DOWN) << l.path;
        EXPECT_EQ(game_pieces[blue].kind, SPHYNX) << l.path;
        EXPECT_EQ(game_pieces[blue].side, BLUE) << l.path;
        EXPECT_TRUE(game_pieces[blue].facing == LEFT || game_pieces[blue].facing == UP) << l.path;
        for (int i = 0; i < NUM_PIECES; i++) {
            const piece_record &p = game_pieces[i];
            // piece_at gives a single index for a square, so of two pieces sharing one, at least
            // one gets the other's index back and fails.
            EXPECT_EQ(piece_at(p.x, p.y), i) << l.path << ": two pieces on (" << p.x << ", " << p.y << ")";
            if (p.side == RED)
                EXPECT_TRUE(p.x != 9 && !(p.x == 1 && (p.y == 0 || p.y == 7))) << l.path << " entry " << i;
            else
                EXPECT_TRUE(p.x != 0 && !(p.x == 8 && (p.y == 0 || p.y == 7))) << l.path << " entry " << i;
        }
    }
}

TEST(BuiltinLayouts, NoOpeningMoveOfEitherSideTakesAPharaoh)
{
    for (const builtin_layout &l : builtin_layouts) {
        load_builtin(l);
        piece_record start[NUM_PIECES];
        std::memcpy(start, game_pieces, sizeof start);
        for (int side : {RED, BLUE}) {
            std::vector<turn_move> moves = moves_of(side);
            // An empty move list would let the loop below pass without testing anything.
            EXPECT_GT(moves.size(), 10u) << l.path << " side " << side;
            for (const auto &m : moves) {
                // Put the opening position back before each trial, or moves and captures would
                // pile up.
                std::memcpy(game_pieces, start, sizeof start);
                apply_move(m.piece, m.kind);
                // player_turn decides whose laser fires. The old beam is cleared first, so that
                // the shot starts with no squares from the last trial.
                player_turn = side;
                clear_beam();
                fire_laser();
                EXPECT_TRUE(both_pharaohs_stand()) << l.path << ": side " << side << " piece " << m.piece
                                                   << " kind " << m.kind;
            }
        }
        std::memcpy(game_pieces, start, sizeof start);
        clear_beam();
    }
}

TEST(BuiltinLayouts, EachSidesFirstBeamIsTurnedByAMirror)
{
    // Mirrors are in play from the start: before anyone moves, each side's
    // beam is turned at least once, and it takes nothing.
    for (const builtin_layout &l : builtin_layouts) {
        for (int side : {RED, BLUE}) {
            load_builtin(l);
            player_turn = side;
            clear_beam();
            fire_laser();
            // A turn writes its square twice and then goes on to another.
            bool turned = segments_x[1] == segments_x[2] && segments_y[1] == segments_y[2] &&
                          segments_x[3] != -1 &&
                          (segments_x[3] != segments_x[2] || segments_y[3] != segments_y[2]);
            // With entries 1 and 2 both on (5, 0) and entry 3 on (5, 1), the beam turned. A beam
            // that ends at its second square has -1 in entry 3 and does not count.
            EXPECT_TRUE(turned) << l.path << " side " << side;
            for (const piece_record &p : game_pieces)
                EXPECT_NE(p.x, -1) << l.path << " side " << side;
        }
    }
    // The beam is shared state, so the last shot is not left for the next test.
    clear_beam();
}
