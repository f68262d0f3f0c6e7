// The rules on a position value: a board made in memory is played without
// the game's globals, which stay exactly as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/layout.h"
#include "core/position.h"
#include "fixture.h"

namespace {

// A position with every slot off the board and `turn` to move.
position empty_position(int turn)
{
    // Each slot gets the same filler record, so a test writes only the slots it needs and can
    // later compare whole records. The phase is MOVE, in which moves may be made.
    position pos;
    for (piece_record &p : pos.pieces)
        p = piece_record{-1, -1, PYRAMID, RED, UP};
    pos.turn = turn;
    pos.phase = MOVE;
    return pos;
}

// The game's globals as a snapshot, to show that nothing touched them.
struct game_snapshot {
    piece_record pieces[NUM_PIECES];
    int32_t turn, phase, selected;
    int32_t xs[BEAM_POINTS], ys[BEAM_POINTS];
    shot_end last;
};

// Copies out the globals that a turn on the board could change: the table, the side, the phase,
// the selection, the beam's points and how the last shot ended. A test takes one before and one
// after the call it checks.
game_snapshot snapshot()
{
    game_snapshot s;
    memcpy(s.pieces, game_pieces, sizeof s.pieces);
    s.turn = player_turn;
    s.phase = game_phase;
    s.selected = selected_piece;
    memcpy(s.xs, segments_x, sizeof s.xs);
    memcpy(s.ys, segments_y, sizeof s.ys);
    s.last = beam_shot.last;
    return s;
}

// Compares the two snapshots byte for byte, so a change in one piece's facing or in a single beam
// point is enough to make it false.
bool same(const game_snapshot &a, const game_snapshot &b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

// The globals hold a game of their own: a blue pharaoh in front of red's
// laser, so anything that fired over them would show.
void busy_globals()
{
    // The table is emptied for blue first, then slots 0 and 1 are filled. The pharaoh in slot 1
    // stands at x 3, which a later test reads back. The 77 in the first beam point is a marker
    // that clearing or redrawing the path would overwrite.
    empty_table(BLUE);
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    place(1, PHARAOH, BLUE, UP, 3, 0);
    selected_piece = 1;
    segments_x[0] = 77;
}

// Takes exactly `count` points, so a trace without a shot gives an empty list.
std::vector<std::pair<int, int>> trace_points(const beam_trace &t)
{
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < t.count; i++)
        points.push_back({t.x[i], t.y[i]});
    return points;
}

}  // namespace

TEST(PositionModel, TheLaserOfThePositionsSideFiresOverThePositionAlone)
{
    struct piece {
        int kind, side, facing, x, y;
    };
    // Paths are written as pairs, the start and end of each segment, so a turning point appears
    // twice. In the first case the beam runs from (0, 0) to (5, 0), down to (5, 4), then right to
    // column 10, one past the last column. A beam that ends on a piece closes with a pair whose
    // two points are equal.
    const struct {
        const char *what;
        int turn;
        std::vector<piece> pieces;
        int removed;  // index into pieces, -1 for none
        int outcome;
        std::vector<std::pair<int, int>> path;
    } cases[] = {
        {"two mirrors send red's beam off the board", RED,
         {{SPHYNX, RED, RIGHT, 0, 0}, {PYRAMID, BLUE, UP, 5, 0}, {SCARAB, RED, UP, 5, 4}}, -1,
         SHOT_LEFT_BOARD,
         {centre(0, 0), centre(5, 0), centre(5, 0), centre(5, 4), centre(5, 4), centre(10, 4)}},
        {"red's beam removes red's own pharaoh", RED,
         {{SPHYNX, RED, RIGHT, 0, 0}, {PHARAOH, RED, UP, 1, 0}}, 1, SHOT_REMOVED,
         {centre(0, 0), centre(1, 0), centre(1, 0), centre(1, 0)}},
        {"an anubis stops blue's beam on its face", BLUE,
         {{SPHYNX, BLUE, LEFT, 9, 7}, {ANUBIS, RED, RIGHT, 5, 7}}, -1, SHOT_STOPPED,
         {centre(9, 7), centre(5, 7), centre(5, 7), centre(5, 7)}},
        {"no piece on the laser square: no shot", BLUE, {{PHARAOH, RED, UP, 4, 4}}, -1, SHOT_NONE,
         {}},
    };
    for (const auto &c : cases) {
        busy_globals();
        game_snapshot before = snapshot();
        position pos = empty_position(c.turn);
        // Pieces go into slots from 3 upwards, so an index in the case table is not a slot number.
        // The expected result is shifted by the same 3: index 1 must come back as slot 4, while -1
        // stays -1.
        for (size_t i = 0; i < c.pieces.size(); i++) {
            const piece &p = c.pieces[i];
            pos.pieces[i + 3] = piece_record{p.x, p.y, p.kind, p.side, p.facing};
        }
        // Firing changes `pos` itself, so the position before the shot is kept for comparison.
        position start = pos;
        beam_trace trace;
        int removed = position_fire(pos, &trace);
        EXPECT_EQ(removed, c.removed < 0 ? -1 : c.removed + 3) << c.what;
        EXPECT_EQ(trace.end.outcome, c.outcome) << c.what;
        EXPECT_EQ(trace_points(trace), c.path) << c.what;
        // Checks every slot, the unused ones too. A removed piece loses only its coordinates; its
        // kind, side and facing must survive. When nothing was removed, `removed` is -1 and
        // matches no slot.
        for (int i = 0; i < NUM_PIECES; i++) {
            piece_record want = start.pieces[i];
            if (i == removed)
                want.x = want.y = -1;
            EXPECT_EQ(memcmp(&pos.pieces[i], &want, sizeof want), 0) << c.what << ", piece " << i;
        }
        EXPECT_EQ(pos.turn, c.turn) << c.what << ": firing does not hand over";
        EXPECT_TRUE(same(before, snapshot())) << c.what << ": the game's globals were touched";
    }
}

TEST(PositionModel, AWholeTurnIsPlayedOnTheValueAndTheGameStaysAsItWas)
{
    busy_globals();
    game_snapshot before = snapshot();
    // Blue's pyramid turns its mirror into blue's beam and sends it up the
    // column onto red's pharaoh.
    position pos = empty_position(BLUE);
    // Blue's beam leaves (9, 7) to the left and meets the pyramid on (6, 7). Once turned clockwise
    // from RIGHT to DOWN, that pyramid sends it up column 6 to red's pharaoh on (6, 2). Blue's own
    // pharaoh on (2, 2) is out of the way, so blue is left as the winner.
    pos.pieces[4] = piece_record{9, 7, SPHYNX, BLUE, LEFT};
    pos.pieces[5] = piece_record{6, 7, PYRAMID, BLUE, RIGHT};
    pos.pieces[6] = piece_record{6, 2, PHARAOH, RED, UP};
    pos.pieces[7] = piece_record{2, 2, PHARAOH, BLUE, UP};
    ASSERT_TRUE(position_allows(pos, 5, CLOCKWISE));
    EXPECT_EQ(position_winner(pos), -1);
    beam_trace trace;
    // One call makes the move, fires and hands over. It returns the slot of the removed piece,
    // here 6, and leaves red to move in the MOVE phase.
    EXPECT_EQ(position_play_turn(pos, 5, CLOCKWISE, &trace), 6);
    EXPECT_EQ(pos.pieces[5].facing, DOWN);
    EXPECT_EQ(pos.pieces[6].x, -1);
    EXPECT_EQ(pos.turn, RED);
    EXPECT_EQ(pos.phase, MOVE);
    EXPECT_EQ(position_winner(pos), BLUE);
    EXPECT_EQ(trace.end.outcome, SHOT_REMOVED);
    EXPECT_TRUE(same(before, snapshot())) << "the game's globals were touched";
}

TEST(PositionModel, WhatTheSideToMoveMayPlayIsAskedOfThePosition)
{
    busy_globals();  // blue to move in the globals, red in the position
    position pos = empty_position(RED);
    pos.pieces[2] = piece_record{4, 4, PYRAMID, RED, UP};
    pos.pieces[3] = piece_record{5, 4, SCARAB, RED, UP};
    pos.pieces[8] = piece_record{4, 5, PYRAMID, BLUE, UP};
    // Around the pyramid on (4, 4), the square above is empty, the one to the right holds red's
    // scarab and the one below holds blue's pyramid. NUM_PIECES and NUM_MOVE_KINDS are the first
    // values past the valid ranges.
    const struct {
        const char *what;
        int phase, piece, kind;
        int allowed;
    } cases[] = {
        {"a step onto an empty square", MOVE, 2, UP, 1},
        {"an exchange with its own scarab", MOVE, 2, RIGHT, 1},
        {"a step onto an opponent's pyramid", MOVE, 2, DOWN, 0},
        {"a piece of the side not to move", MOVE, 8, UP, 0},
        {"any move while the laser fires", FIRE, 2, UP, 0},
        {"no such piece", MOVE, NUM_PIECES, UP, 0},
        {"no such move", MOVE, 2, NUM_MOVE_KINDS, 0},
    };
    for (const auto &c : cases) {
        pos.phase = c.phase;
        EXPECT_EQ(position_allows(pos, c.piece, c.kind), c.allowed) << c.what;
    }
    pos.phase = MOVE;
    int kinds[NUM_MOVE_KINDS];
    int n = position_legal_moves(pos, 2, kinds);
    // The order counts as well as the contents: the steps row by row from the upper left, then the
    // two turns. DOWN is absent because blue's pyramid stands there.
    EXPECT_EQ(std::vector<int>(kinds, kinds + n),
              (std::vector<int>{UP_LEFT, UP, UP_RIGHT, LEFT, RIGHT, DOWN_LEFT, DOWN_RIGHT,
                                COUNTERCLOCK, CLOCKWISE}));
    turn_move moves[MAX_SIDE_MOVES];
    // The side is an argument, so blue's moves can be listed while red is to move. Of eight steps
    // from (4, 5), two are blocked by the red pieces on (4, 4) and (5, 4); six steps and two turns
    // make 8.
    EXPECT_EQ(position_side_moves(pos, BLUE, moves), 8) << "blue's pyramid alone, hemmed in by two";
    position moved = pos;
    position_apply(moved, 2, RIGHT);
    EXPECT_EQ(position_piece_at(moved, 5, 4), 2);
    EXPECT_EQ(position_kind_at(moved, 4, 4), SCARAB) << "the scarab took the pyramid's square";
    EXPECT_EQ(game_pieces[1].x, 3) << "the globals' pharaoh is where it was";
}

TEST(PositionModel, TheGamesEntryPointsPlayTheSameTurnOnTheGlobals)
{
    // Random games on the three boards: at every ply the game's own entry
    // points, run on the globals, give what the model gives on a copy.
    const char *boards[] = {"data/boards/classic_layout.txt", "data/boards/hyperspace_layout.txt",
                            "data/boards/deepspace_layout.txt"};
    // A fixed seed makes `rand` choose the same sequence of moves on each run with the same C
    // library, so a failing ply can be reached again.
    srand(11);
    for (const char *path : boards) {
        empty_table(BLUE);
        ASSERT_EQ(load_layout(path, game_pieces, &layout_type, &player_turn, &game_phase), 0);
        for (int ply = 0; ply < 60 && find_winner() == -1; ply++) {
            // The copy must be taken before the globals move, since both sides have to start the
            // ply from the same position.
            position pos = current_position();
            turn_move moves[MAX_SIDE_MOVES];
            int n = position_side_moves(pos, pos.turn, moves);
            ASSERT_EQ(n, side_moves(player_turn, moves)) << path << " ply " << ply;
            const turn_move m = moves[rand() % n];
            beam_trace trace;
            int removed = position_play_turn(pos, m.piece, m.kind, &trace);
            // The game needs separate calls for what the model does in one. The old path is
            // cleared before the shot, so the points read back below belong to this ply.
            apply_move(m.piece, m.kind);
            clear_beam();
            fire_laser();
            std::vector<std::pair<int, int>> path_drawn;
            int32_t x, y;
            for (int i = 0; beam_point(i, &x, &y) && x != -1; i++)
                path_drawn.push_back({x, y});
            EXPECT_EQ(trace_points(trace), path_drawn) << path << " ply " << ply;
            EXPECT_EQ(trace.end.outcome, beam_shot.last.outcome) << path << " ply " << ply;
            // The model has already handed over inside its turn, so the globals must do so too
            // before the two positions can be equal.
            hand_over();
            position after = current_position();
            EXPECT_EQ(memcmp(&after, &pos, sizeof pos), 0) << path << " ply " << ply;
            EXPECT_EQ(removed >= 0 ? game_pieces[removed].x : -1, -1) << path << " ply " << ply;
        }
    }
}
