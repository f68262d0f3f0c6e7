// The game's laser: the worked examples, what every piece does to a beam
// from every direction, the length of the path, and the beams that cannot
// be traced in full.
#include <gtest/gtest.h>

#include <cstring>

#include "fixture.h"

typedef std::vector<std::pair<int, int>> path_t;

// The centres of a list of squares, as a path.
static path_t centres(std::initializer_list<std::pair<int, int>> squares)
{
    path_t path;
    for (const auto &sq : squares)
        path.push_back(centre(sq.first, sq.second));
    return path;
}

// A piece for place(): its slot, then as place() takes it.
struct slot_piece {
    int slot, kind, side, facing, x, y;
};

// Places a case's pieces.
static void place_all(const std::vector<slot_piece> &pieces)
{
    for (const slot_piece &p : pieces)
        place(p.slot, p.kind, p.side, p.facing, p.x, p.y);
}

// The number of pieces standing on the board.
static int pieces_on_board()
{
    int n = 0;
    for (const piece_record &p : game_pieces)
        n += p.x != -1;
    return n;
}

TEST(LaserExamples, BeamTurnsTwiceAndLeavesTheBoard)
{
    empty_table(RED);
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    place(1, PYRAMID, BLUE, UP, 5, 0);
    place(2, SCARAB, RED, UP, 5, 4);
    fire_laser();
    std::vector<std::pair<int, int>> want = {{15, 15},   {165, 15},  {165, 15},
                                             {165, 135}, {165, 135}, {315, 135}};
    EXPECT_EQ(beam_path(), want);
    EXPECT_EQ(segments_x[6], -1);
    EXPECT_EQ(segments_y[19], -1);
    EXPECT_EQ(piece_at(5, 0), 1);
    EXPECT_EQ(piece_at(5, 4), 2);
}

TEST(LaserExamples, RedBeamRemovesItsOwnPharaoh)
{
    empty_table(RED);
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    place(1, PHARAOH, RED, DOWN, 1, 0);
    fire_laser();
    std::vector<std::pair<int, int>> want = {{15, 15}, {45, 15}, {45, 15}, {45, 15}};
    EXPECT_EQ(beam_path(), want);
    EXPECT_EQ(game_pieces[1].x, -1);
    EXPECT_EQ(game_pieces[1].y, -1);
    EXPECT_EQ(find_winner(), BLUE);
}

TEST(LaserExamples, AnubisFacingTheBeamBlocksIt)
{
    empty_table(BLUE);
    place(13, SPHYNX, BLUE, LEFT, 9, 7);
    place(14, ANUBIS, RED, RIGHT, 5, 7);
    fire_laser();
    std::vector<std::pair<int, int>> want = {{285, 225}, {165, 225}, {165, 225}, {165, 225}};
    EXPECT_EQ(beam_path(), want);
    EXPECT_EQ(piece_at(5, 7), 14);
}

// What a piece does to a beam arriving in a direction.
enum outcome { TURNS_UP, TURNS_RIGHT, TURNS_DOWN, TURNS_LEFT, REMOVED, BLOCKED, PASSES };

// Sets up red's beam so that it reaches (4, 4) travelling `dir`, steered by
// red scarabs kept clear of every path that leaves (4, 4).
static void aim_red_beam(int dir)
{
    switch (dir) {
    case UP:  // down column 0, right along row 7, up column 4
        place(0, SPHYNX, RED, DOWN, 0, 0);
        place(1, SCARAB, RED, UP, 0, 7);
        place(2, SCARAB, RED, RIGHT, 4, 7);
        break;
    case RIGHT:  // down column 0, right along row 4
        place(0, SPHYNX, RED, DOWN, 0, 0);
        place(1, SCARAB, RED, UP, 0, 4);
        break;
    case DOWN:  // right along row 0, down column 4
        place(0, SPHYNX, RED, RIGHT, 0, 0);
        place(1, SCARAB, RED, UP, 4, 0);
        break;
    case LEFT:  // right along row 0, down column 8, left along row 4
        place(0, SPHYNX, RED, RIGHT, 0, 0);
        place(1, SCARAB, RED, UP, 8, 0);
        place(2, SCARAB, RED, RIGHT, 8, 4);
        break;
    }
}

// The first square off the board from (4, 4) in a direction.
static std::pair<int, int> exit_from_middle(int dir)
{
    switch (dir) {
    case UP: return {4, -1};
    case RIGHT: return {10, 4};
    case DOWN: return {4, 8};
    default: return {-1, 4};
    }
}

TEST(LaserPieces, EveryPieceAndFacingFromEveryDirection)
{
    struct { int kind, facing; outcome travelling[4]; } rows[] = {
        // travelling:   UP           RIGHT        DOWN         LEFT
        {PYRAMID, UP,    {TURNS_LEFT, TURNS_DOWN, REMOVED, REMOVED}},
        {PYRAMID, RIGHT, {REMOVED, TURNS_UP, TURNS_LEFT, REMOVED}},
        {PYRAMID, DOWN,  {REMOVED, REMOVED, TURNS_RIGHT, TURNS_UP}},
        {PYRAMID, LEFT,  {TURNS_RIGHT, REMOVED, REMOVED, TURNS_DOWN}},
        {SCARAB, UP,     {TURNS_LEFT, TURNS_DOWN, TURNS_RIGHT, TURNS_UP}},
        {SCARAB, DOWN,   {TURNS_LEFT, TURNS_DOWN, TURNS_RIGHT, TURNS_UP}},
        {SCARAB, RIGHT,  {TURNS_RIGHT, TURNS_UP, TURNS_LEFT, TURNS_DOWN}},
        {SCARAB, LEFT,   {TURNS_RIGHT, TURNS_UP, TURNS_LEFT, TURNS_DOWN}},
        {ANUBIS, UP,     {REMOVED, REMOVED, BLOCKED, REMOVED}},
        {ANUBIS, RIGHT,  {REMOVED, REMOVED, REMOVED, BLOCKED}},
        {ANUBIS, DOWN,   {BLOCKED, REMOVED, REMOVED, REMOVED}},
        {ANUBIS, LEFT,   {REMOVED, BLOCKED, REMOVED, REMOVED}},
        {PHARAOH, UP,    {REMOVED, REMOVED, REMOVED, REMOVED}},
        {PHARAOH, RIGHT, {REMOVED, REMOVED, REMOVED, REMOVED}},
        {PHARAOH, DOWN,  {REMOVED, REMOVED, REMOVED, REMOVED}},
        {PHARAOH, LEFT,  {REMOVED, REMOVED, REMOVED, REMOVED}},
        {SPHYNX, UP,     {PASSES, PASSES, PASSES, PASSES}},
        {SPHYNX, LEFT,   {PASSES, PASSES, PASSES, PASSES}},
    };
    for (const auto &row : rows) {
        for (int side : {RED, BLUE}) {
            for (int dir = 0; dir < 4; dir++) {
                empty_table(RED);
                aim_red_beam(dir);
                int target = place(20, row.kind, side, row.facing, 4, 4);
                int before = pieces_on_board();
                fire_laser();
                path_t path = beam_path();
                outcome o = row.travelling[dir];
                std::string what = "kind " + std::to_string(row.kind) + " facing " +
                                   std::to_string(row.facing) + " side " + std::to_string(side) +
                                   " travelling " + std::to_string(dir);
                ASSERT_GE(path.size(), 4u) << what;
                if (o == REMOVED || o == BLOCKED) {
                    // Ends here: the square's centre three times.
                    path_t tail(path.end() - 3, path.end());
                    EXPECT_EQ(tail, path_t(3, centre(4, 4))) << what;
                    EXPECT_EQ(game_pieces[target].x, o == REMOVED ? -1 : 4) << what;
                    EXPECT_EQ(game_pieces[target].y, o == REMOVED ? -1 : 4) << what;
                    EXPECT_EQ(pieces_on_board(), before - (o == REMOVED)) << what;
                } else {
                    int out = o == PASSES ? dir : int(o);
                    EXPECT_EQ(path.back(), centre(exit_from_middle(out).first,
                                                  exit_from_middle(out).second)) << what;
                    bool visited = false;
                    for (size_t i = 0; i + 1 < path.size(); i++)
                        visited |= path[i] == centre(4, 4) && path[i + 1] == centre(4, 4);
                    // A mirror writes its square twice; a sphynx leaves no mark.
                    EXPECT_EQ(visited, o != PASSES) << what;
                    EXPECT_EQ(pieces_on_board(), before) << what;
                    EXPECT_EQ(path.size() % 2, 0u) << what;
                }
            }
        }
    }
}

TEST(LaserPaths, SphynxFacingOutFiresStraightOffTheBoard)
{
    struct { int turn, x, y, facing; path_t want; } cases[] = {
        {RED, 0, 0, UP, {{15, 15}, {15, -15}}},
        {RED, 0, 0, LEFT, {{15, 15}, {-15, 15}}},
        {BLUE, 9, 7, DOWN, {{285, 225}, {285, 255}}},
        {BLUE, 9, 7, RIGHT, {{285, 225}, {315, 225}}},
    };
    for (const auto &c : cases) {
        empty_table(c.turn);
        place(c.turn == RED ? 0 : 13, SPHYNX, c.turn, c.facing, c.x, c.y);
        place(5, PHARAOH, RED, UP, 1, 1);
        place(6, PHARAOH, BLUE, UP, 8, 6);
        fire_laser();
        EXPECT_EQ(beam_path(), c.want) << "side " << c.turn << " facing " << c.facing;
        EXPECT_EQ(pieces_on_board(), 3);
    }
}

TEST(LaserPaths, SphynxSquaresArePassedOverIncludingTheOwnLaserSquare)
{
    empty_table(RED);
    place(0, SPHYNX, RED, DOWN, 0, 0);
    place(1, SCARAB, BLUE, UP, 0, 3);     // down -> right
    place(2, SCARAB, RED, RIGHT, 3, 3);   // right -> up
    place(3, SCARAB, BLUE, UP, 3, 0);     // up -> left, back over (0, 0)
    place(13, SPHYNX, BLUE, UP, 2, 0);    // another sphynx in the way
    fire_laser();
    EXPECT_EQ(beam_path(), centres({{0, 0}, {0, 3}, {0, 3}, {3, 3}, {3, 3}, {3, 0}, {3, 0}, {-1, 0}}));
    EXPECT_EQ(pieces_on_board(), 5);
}

TEST(LaserPaths, TheSideInPlayerTurnFires)
{
    for (int turn : {RED, BLUE}) {
        empty_table(turn);
        place(0, SPHYNX, RED, RIGHT, 0, 0);
        place(13, SPHYNX, BLUE, UP, 9, 7);
        int red_target = place(1, PYRAMID, BLUE, DOWN, 3, 0);  // bare side to the left
        int blue_target = place(14, PYRAMID, RED, RIGHT, 9, 2); // bare side below
        fire_laser();
        EXPECT_EQ(game_pieces[red_target].x, turn == RED ? -1 : 3);
        EXPECT_EQ(game_pieces[blue_target].x, turn == BLUE ? -1 : 9);
        EXPECT_EQ(segments_x[0], turn == RED ? 15 : 285);
        EXPECT_EQ(segments_y[0], turn == RED ? 15 : 225);
    }
}

TEST(LaserPaths, OwnPiecesAreRemovedLikeTheOpponents)
{
    struct { int kind, facing; } cases[] = {{PYRAMID, DOWN}, {ANUBIS, UP}, {PHARAOH, LEFT}};
    for (const auto &c : cases) {
        empty_table(BLUE);
        place(13, SPHYNX, BLUE, UP, 9, 7);
        int own = place(14, c.kind, BLUE, c.facing, 9, 3);
        fire_laser();
        EXPECT_EQ(game_pieces[own].x, -1) << "kind " << c.kind;
        EXPECT_EQ(game_pieces[own].y, -1) << "kind " << c.kind;
        EXPECT_EQ(game_pieces[own].kind, c.kind);
        EXPECT_EQ(game_pieces[own].side, BLUE);
        EXPECT_EQ(game_pieces[own].facing, c.facing);
        EXPECT_EQ(find_winner(), c.kind == PHARAOH ? RED : -1);
    }
}

TEST(LaserPaths, CapturedPiecesAreNeverStruckAgain)
{
    empty_table(RED);
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    int first = place(1, PYRAMID, BLUE, LEFT, 2, 0);
    int second = place(2, ANUBIS, BLUE, UP, 5, 0);
    fire_laser();
    EXPECT_EQ(game_pieces[first].x, -1);
    EXPECT_EQ(game_pieces[second].x, 5);
    clear_beam();
    fire_laser();
    EXPECT_EQ(game_pieces[second].x, -1);
    EXPECT_EQ(beam_path(), centres({{0, 0}, {5, 0}, {5, 0}, {5, 0}}));
}

// A staircase of red scarabs facing up from (1, 0): each turns the beam,
// alternately down and right.
static const std::pair<int, int> staircase[] = {{1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2},
                                                {3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 5}};

// Red's sphynx facing right and the first n steps of the staircase.
static void build_staircase(int n)
{
    empty_table(RED);
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    for (int i = 0; i < n; i++)
        place(1 + i, SCARAB, RED, UP, staircase[i].first, staircase[i].second);
}

// The path the first 20 entries must hold for the staircase beams.
static const path_t nine_turns = centres({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {2, 1}, {2, 1},
                                          {2, 2}, {2, 2}, {3, 2}, {3, 2}, {3, 3}, {3, 3}, {4, 3},
                                          {4, 3}, {4, 4}, {4, 4}, {5, 4}, {5, 4}, {5, 8}});

TEST(LaserPaths, NineTurnsOffTheBoardFillAllTwentyEntries)
{
    build_staircase(9);
    fire_laser();
    EXPECT_EQ(beam_path(), nine_turns);
    EXPECT_EQ(pieces_on_board(), 10);
}

TEST(LaserPaths, EightTurnsEndingAtAPieceFillAllTwentyEntries)
{
    build_staircase(8);
    int target = place(20, PYRAMID, BLUE, DOWN, 5, 4);  // struck on its bare left side
    fire_laser();
    path_t want(nine_turns.begin(), nine_turns.begin() + 17);
    want.insert(want.end(), 3, centre(5, 4));
    EXPECT_EQ(beam_path(), want);
    EXPECT_EQ(game_pieces[target].x, -1);
}

TEST(LaserPaths, LongerBeamKeepsItsFirstTwentyEntriesAndStillCaptures)
{
    // Ten turns and then off the board: 22 entries would be needed.
    build_staircase(10);
    fire_laser();
    path_t want(nine_turns.begin(), nine_turns.begin() + 19);
    want.push_back(centre(5, 5));
    EXPECT_EQ(beam_path(), want);
    EXPECT_EQ(pieces_on_board(), 11);

    // Ten turns and then a pharaoh: still removed though its square is
    // beyond the path.
    build_staircase(10);
    int pharaoh = place(20, PHARAOH, BLUE, UP, 8, 5);
    fire_laser();
    EXPECT_EQ(beam_path(), want);
    EXPECT_EQ(game_pieces[pharaoh].x, -1);
    EXPECT_EQ(find_winner(), RED);

    // Nine turns and then blocked by an anubis: 22 entries, nothing removed.
    build_staircase(9);
    int anubis = place(20, ANUBIS, BLUE, UP, 5, 7);
    fire_laser();
    want.assign(nine_turns.begin(), nine_turns.end() - 1);
    want.push_back(centre(5, 7));
    EXPECT_EQ(beam_path(), want);
    EXPECT_EQ(game_pieces[anubis].x, 5);
}

// The entries of the path past the first twenty, up to the first -1.
static path_t beam_tail()
{
    path_t tail;
    for (int i = 0; i < BEAM_TAIL_POINTS && beam_shot.tail_x[i] != -1; i++)
        tail.push_back({beam_shot.tail_x[i], beam_shot.tail_y[i]});
    return tail;
}

TEST(LaserPaths, TheRestOfALongBeamFollowsItsFirstTwentyEntries)
{
    // Ten turns, then a pharaoh: 24 entries, the last four in the tail.
    build_staircase(10);
    place(20, PHARAOH, BLUE, UP, 8, 5);
    fire_laser();
    EXPECT_EQ(beam_path().size(), size_t(BEAM_POINTS));
    EXPECT_EQ(beam_tail(), centres({{5, 5}, {8, 5}, {8, 5}, {8, 5}}));
    EXPECT_EQ(beam_shot.last.outcome, SHOT_REMOVED);

    // A beam that fits in twenty entries leaves the tail empty, and
    // clearing the path empties the tail as well.
    clear_beam();
    EXPECT_TRUE(beam_tail().empty());
    build_staircase(9);
    fire_laser();
    EXPECT_TRUE(beam_tail().empty());
    EXPECT_EQ(beam_shot.last.outcome, SHOT_LEFT_BOARD);
    EXPECT_EQ(beam_shot.last.x, 5);
    EXPECT_EQ(beam_shot.last.y, 8);
}

TEST(LaserPaths, TheEndOfEveryShotIsNotedWithItsSquare)
{
    // Removed, stopped by a shield, and off the board, as the worked
    // examples; ANY where the square is not part of what the case pins.
    const int ANY = -99;
    struct { const char *what; int turn; std::vector<slot_piece> pieces; int outcome, x, y; } cases[] = {
        {"removed", RED, {{0, SPHYNX, RED, RIGHT, 0, 0}, {1, PHARAOH, RED, UP, 1, 0}},
         SHOT_REMOVED, 1, 0},
        {"stopped", BLUE, {{13, SPHYNX, BLUE, LEFT, 9, 7}, {14, ANUBIS, RED, RIGHT, 5, 7}},
         SHOT_STOPPED, 5, 7},
        {"off the board", RED, {{0, SPHYNX, RED, UP, 0, 0}}, SHOT_LEFT_BOARD, 0, -1},
        {"nothing on the corner: no shot", RED, {}, SHOT_NONE, ANY, ANY},
    };
    for (const auto &c : cases) {
        empty_table(c.turn);
        place_all(c.pieces);
        fire_laser();
        EXPECT_EQ(beam_shot.last.outcome, c.outcome) << c.what;
        if (c.x != ANY) {
            EXPECT_EQ(beam_shot.last.x, c.x) << c.what;
        }
        if (c.y != ANY) {
            EXPECT_EQ(beam_shot.last.y, c.y) << c.what;
        }
    }
}

TEST(LaserPaths, BeamCrossingTheWholeBoardStillReachesItsTarget)
{
    // Scarabs at both ends of every row send the beam along all eight rows
    // in turn, some eighty squares, before it meets a pharaoh.
    empty_table(RED);
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    int slot = 1;
    for (int r = 0; r < 8; r += 2) {
        place(slot++, SCARAB, RED, UP, 9, r);         // right -> down
        place(slot++, SCARAB, RED, RIGHT, 9, r + 1);  // down -> left
        if (r + 2 < 8) {
            place(slot++, SCARAB, BLUE, RIGHT, 0, r + 1);  // left -> down
            place(slot++, SCARAB, BLUE, UP, 0, r + 2);     // down -> right
        }
    }
    int pharaoh = place(slot, PHARAOH, RED, UP, 0, 7);
    fire_laser();
    EXPECT_EQ(game_pieces[pharaoh].x, -1);
    EXPECT_EQ(beam_path().size(), size_t(BEAM_POINTS));
    EXPECT_EQ(find_winner(), BLUE);
}

TEST(LaserPaths, EmptyLaserSquareFiresNoBeam)
{
    for (int turn : {RED, BLUE}) {
        empty_table(turn);
        // Pieces right next to both corners would be struck by any beam.
        place(1, PHARAOH, RED, UP, 1, 0);
        place(2, PHARAOH, BLUE, UP, 0, 1);
        place(14, PHARAOH, BLUE, UP, 8, 7);
        place(15, PYRAMID, RED, UP, 9, 6);
        EXPECT_EQ(fire_laser(), 0);
        for (int i = 0; i < BEAM_POINTS; i++) {
            EXPECT_EQ(segments_x[i], -1) << "entry " << i;
            EXPECT_EQ(segments_y[i], -1) << "entry " << i;
        }
        EXPECT_EQ(pieces_on_board(), 4);
    }
}

// The first 20 entries of a beam that goes round the four corners for ever,
// starting on the first of them.
static path_t endless_round(std::pair<int, int> a, std::pair<int, int> b, std::pair<int, int> c,
                            std::pair<int, int> d)
{
    path_t want = centres({a});
    for (int lap = 0; lap < 3; lap++)
        for (const auto &sq : {b, c, d, a})
            want.insert(want.end(), 2, centre(sq.first, sq.second));
    want.resize(BEAM_POINTS);
    return want;
}

TEST(LaserPaths, MirrorOnTheLaserSquareEndsAfterTheBoundWithNoCapture)
{
    // A scarab on the mover's corner sends the beam round a square of
    // scarabs and back into itself for ever: on red's corner one way
    // round, on blue's the other.
    typedef std::pair<int, int> square;
    struct { int turn; std::vector<slot_piece> pieces; square round[4]; } cases[] = {
        {RED,
         {{0, SCARAB, RED, RIGHT, 0, 0},   // up -> right
          {1, SCARAB, RED, UP, 5, 0},      // right -> down
          {2, SCARAB, RED, RIGHT, 5, 5},   // down -> left
          {3, SCARAB, BLUE, UP, 0, 5},     // left -> up
          {4, PHARAOH, BLUE, UP, 7, 7}},
         {{0, 0}, {5, 0}, {5, 5}, {0, 5}}},
        {BLUE,
         {{13, SCARAB, BLUE, LEFT, 9, 7},  // down -> left
          {14, SCARAB, RED, UP, 2, 7},     // left -> up
          {15, SCARAB, RED, RIGHT, 2, 2},  // up -> right
          {16, SCARAB, BLUE, UP, 9, 2},    // right -> down
          {17, PHARAOH, RED, UP, 0, 0}},
         {{9, 7}, {2, 7}, {2, 2}, {9, 2}}},
    };
    for (const auto &c : cases) {
        empty_table(c.turn);
        place_all(c.pieces);
        EXPECT_EQ(fire_laser(), 0) << "turn " << c.turn;
        EXPECT_EQ(beam_path(), endless_round(c.round[0], c.round[1], c.round[2], c.round[3]))
            << "turn " << c.turn;
        EXPECT_EQ(pieces_on_board(), 5) << "turn " << c.turn;
    }
}

TEST(LaserPaths, PyramidOnTheLaserSquareIsStruckByItsReturningBeam)
{
    // The same round as blue's endless one, but a pyramid on the corner
    // shows its bare side to the returning beam.
    empty_table(BLUE);
    int corner = place(13, PYRAMID, BLUE, LEFT, 9, 7);
    place(14, SCARAB, RED, UP, 2, 7);
    place(15, SCARAB, RED, RIGHT, 2, 2);
    place(16, SCARAB, BLUE, UP, 9, 2);
    fire_laser();
    EXPECT_EQ(beam_path(), centres({{9, 7}, {2, 7}, {2, 7}, {2, 2}, {2, 2}, {9, 2}, {9, 2},
                                    {9, 7}, {9, 7}, {9, 7}}));
    EXPECT_EQ(game_pieces[corner].x, -1);
}
