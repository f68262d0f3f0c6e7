// The piece table's queries and the game variables' starting values.
#include <gtest/gtest.h>
#include <string.h>

#include "core/state.h"

namespace {

// What the game variables hold before anything has touched them. Every one
// of them is constant-initialised, so this dynamic initialiser sees the
// values the program starts with, before any test can change them.
struct start_values {
    piece_record pieces[NUM_PIECES];
    int32_t selected, turn, phase, layout, single, cursor_x, cursor_y;
};
start_values take_start_values()
{
    start_values v;
    memcpy(v.pieces, game_pieces, sizeof v.pieces);
    v.selected = selected_piece;
    v.turn = player_turn;
    v.phase = game_phase;
    v.layout = layout_type;
    v.single = single_player;
    v.cursor_x = cursor[0];
    v.cursor_y = cursor[1];
    return v;
}
const start_values at_start = take_start_values();

const piece_record captured_pyramid = {-1, -1, PYRAMID, BLUE, UP};

// Fills the whole table with captured pieces, so that no stray all-zero
// entry sits on square (0, 0), then places the given pieces from entry 0.
void set_table(std::initializer_list<piece_record> placed)
{
    for (auto &p : game_pieces)
        p = captured_pyramid;
    int i = 0;
    for (const auto &p : placed)
        game_pieces[i++] = p;
}

// A small position: a captured piece first in the table (so that a query
// that forgets the bounds would find it at (-1, -1)), pieces in the
// corners, and two entries on one square.
void set_small_position()
{
    set_table({
        {-1, -1, SCARAB, RED, UP},      // 0: captured
        {0, 0, SPHYNX, RED, DOWN},      // 1
        {9, 7, PHARAOH, BLUE, UP},      // 2
        {1, 0, ANUBIS, RED, LEFT},      // 3
        {9, 0, SCARAB, BLUE, RIGHT},    // 4
        {0, 7, PYRAMID, RED, DOWN},     // 5
        {4, 4, ANUBIS, BLUE, UP},       // 6: hides entry 7
        {4, 4, SCARAB, RED, UP},        // 7
    });
}

TEST(GameState, EveryVariableStartsAtItsInitialValue)
{
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = at_start.pieces[i];
        EXPECT_EQ(0, p.x) << "entry " << i;
        EXPECT_EQ(0, p.y) << "entry " << i;
        EXPECT_EQ(0, p.kind) << "entry " << i;
        EXPECT_EQ(0, p.side) << "entry " << i;
        EXPECT_EQ(0, p.facing) << "entry " << i;
    }
    EXPECT_EQ(-1, at_start.selected);
    EXPECT_EQ(BLUE, at_start.turn);
    EXPECT_EQ(MOVE, at_start.phase);
    EXPECT_EQ(CLASSIC, at_start.layout);
    EXPECT_EQ(0, at_start.single);
    EXPECT_EQ(0, at_start.cursor_x);
    EXPECT_EQ(0, at_start.cursor_y);
}

TEST(GameState, EnumerationsHoldTheirFileValues)
{
    EXPECT_EQ(1, SPHYNX);
    EXPECT_EQ(2, PHARAOH);
    EXPECT_EQ(3, PYRAMID);
    EXPECT_EQ(4, SCARAB);
    EXPECT_EQ(5, ANUBIS);
    EXPECT_EQ(1, RED);
    EXPECT_EQ(2, BLUE);
    EXPECT_EQ(0, UP);
    EXPECT_EQ(1, RIGHT);
    EXPECT_EQ(2, DOWN);
    EXPECT_EQ(3, LEFT);
    EXPECT_EQ(1, MOVE);
    EXPECT_EQ(2, FIRE);
    EXPECT_EQ(0, CLASSIC);
    EXPECT_EQ(1, HYPER);
    EXPECT_EQ(2, DEEP);
    EXPECT_EQ(20u, sizeof(piece_record));
    EXPECT_EQ(26u, sizeof game_pieces / sizeof game_pieces[0]);
}

struct square_case {
    int x, y;
    int kind;   // expected kind_at
    int index;  // expected piece_at
};

TEST(SquareQueries, KindAndIndexOfEverySquareKind)
{
    const square_case cases[] = {
        {-1, -1, 0, -1},       // captured pieces hold these coordinates
        {10, 0, 0, -1},        // right of the board
        {0, 8, 0, -1},         // below the board
        {-1, 0, 0, -1},
        {0, -1, 0, -1},
        {10, 8, 0, -1},
        {-30000, 5, 0, -1},
        {0, 0, SPHYNX, 1},     // corners
        {9, 7, PHARAOH, 2},
        {9, 0, SCARAB, 4},
        {0, 7, PYRAMID, 5},
        {1, 0, ANUBIS, 3},
        {5, 5, 0, -1},         // an empty square on the board
        {4, 4, ANUBIS, 6},     // the earlier of two entries on one square
    };
    set_small_position();
    for (const auto &c : cases) {
        EXPECT_EQ(c.kind, kind_at(c.x, c.y)) << "kind_at(" << c.x << ", " << c.y << ")";
        EXPECT_EQ(c.index, piece_at(c.x, c.y)) << "piece_at(" << c.x << ", " << c.y << ")";
    }
}

TEST(SquareQueries, SquaresOffTheBoardAreNeverSearched)
{
    // Entries that hold off-board coordinates other than (-1, -1) are no
    // part of a sound table, but the bounds still come before the search.
    set_table({{-1, 3, SCARAB, RED, UP}, {10, 0, ANUBIS, RED, UP}, {0, 8, PHARAOH, BLUE, UP},
               {3, -1, PYRAMID, BLUE, UP}, {-1, -1, SPHYNX, RED, DOWN}});
    const square_case cases[] = {
        {-1, 3, 0, -1}, {10, 0, 0, -1}, {0, 8, 0, -1}, {3, -1, 0, -1}, {-1, -1, 0, -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.kind, kind_at(c.x, c.y)) << "kind_at(" << c.x << ", " << c.y << ")";
        EXPECT_EQ(c.index, piece_at(c.x, c.y)) << "piece_at(" << c.x << ", " << c.y << ")";
    }
}

TEST(SquareQueries, UnloadedTableHasKindZeroPiecesOnTheFirstSquare)
{
    memset(game_pieces, 0, sizeof game_pieces);
    EXPECT_EQ(0, kind_at(0, 0));
    EXPECT_EQ(0, piece_at(0, 0));
    EXPECT_EQ(-1, piece_at(1, 0));
    EXPECT_EQ(0, piece_at_pixel(15, 15));
    EXPECT_EQ(-1, find_winner());
}

TEST(SquareQueries, KindComesFromTheEntryOnTheSquare)
{
    // Every kind on every square of a row, so a kind_at that returned the
    // index or a fixed value would show.
    for (int kind = 1; kind <= 5; kind++) {
        set_table({{3, 2, kind, RED, UP}, {kind, 6, kind, BLUE, DOWN}});
        EXPECT_EQ(kind, kind_at(3, 2));
        EXPECT_EQ(kind, kind_at(kind, 6));
        EXPECT_EQ(1, piece_at(kind, 6));
    }
}

struct pixel_case {
    int px, py;
    int index;
};

TEST(PixelQuery, BoxesIncludeBothEdgesAndTheEarlierEntryWins)
{
    const pixel_case cases[] = {
        {11, 1, 1},      // the cursor point of square (0, 0)
        {30, 15, 1},     // shared edge of (0, 0) and (1, 0): entry 1 is earlier than 3
        {31, 15, 3},     // inside (1, 0) only
        {60, 15, 3},     // right edge of (1, 0); (2, 0) is empty
        {61, 15, -1},
        {300, 15, 4},    // right edge of column 9
        {301, 15, -1},   // beyond the board
        {15, 240, 5},    // bottom edge of row 7
        {15, 241, -1},
        {-5, -5, 0},     // inside a captured piece's box
        {-30, -30, 0},   // the far corner of that box
        {-31, -5, -1},
        {0, 0, 0},       // the captured box and (0, 0) meet here: entry 0 is earlier
        {135, 135, 6},   // the middle of (4, 4): the earlier of its two entries
        {150, 150, 6},
        {165, 165, -1},  // (5, 5) is empty
    };
    set_small_position();
    for (const auto &c : cases)
        EXPECT_EQ(c.index, piece_at_pixel(c.px, c.py)) << "(" << c.px << ", " << c.py << ")";
}

TEST(PixelQuery, SharedEdgeGoesToWhicheverEntryIsFirst)
{
    set_table({{0, 0, SPHYNX, RED, DOWN}, {1, 0, PYRAMID, RED, UP}});
    EXPECT_EQ(0, piece_at_pixel(30, 15));
    set_table({{1, 0, PYRAMID, RED, UP}, {0, 0, SPHYNX, RED, DOWN}});
    EXPECT_EQ(0, piece_at_pixel(30, 15));
    EXPECT_EQ(1, piece_at_pixel(29, 15));
}

TEST(PixelQuery, CursorPointOfEverySquareFindsThePieceOnIt)
{
    // Entry i on square (3i mod 10, 7i mod 8): 26 distinct squares spread
    // over every row and column, with empty squares between them.
    for (int i = 0; i < NUM_PIECES; i++)
        game_pieces[i] = {(i * 3) % 10, (i * 7) % 8, PYRAMID, RED, UP};
    for (int cy = 0; cy < 8; cy++)
        for (int cx = 0; cx < 10; cx++)
            EXPECT_EQ(piece_at(cx, cy), piece_at_pixel(30 * cx + 11, 30 * cy + 1))
                << "square (" << cx << ", " << cy << ")";
}

struct winner_case {
    const char *what;
    piece_record first, second;  // entries 0 and 1; the rest are captured pyramids
    int winner;
};

TEST(Winner, FirstCapturedPharaohDecides)
{
    const winner_case cases[] = {
        {"both pharaohs stand", {5, 0, PHARAOH, RED, DOWN}, {4, 7, PHARAOH, BLUE, UP}, -1},
        {"red's pharaoh gone", {-1, -1, PHARAOH, RED, DOWN}, {4, 7, PHARAOH, BLUE, UP}, 2},
        {"blue's pharaoh gone", {5, 0, PHARAOH, RED, DOWN}, {-1, -1, PHARAOH, BLUE, UP}, 1},
        {"both gone, red's first", {-1, -1, PHARAOH, RED, DOWN}, {-1, -1, PHARAOH, BLUE, UP}, 2},
        {"both gone, blue's first", {-1, -1, PHARAOH, BLUE, UP}, {-1, -1, PHARAOH, RED, DOWN}, 1},
        {"only one coordinate off", {-1, 3, PHARAOH, RED, DOWN}, {4, -1, PHARAOH, BLUE, UP}, -1},
        {"a pharaoh of no side gone", {-1, -1, PHARAOH, 0, UP}, {4, 7, PHARAOH, BLUE, UP}, 1},
        {"a sphynx gone is no pharaoh", {-1, -1, SPHYNX, RED, DOWN}, {4, 7, PHARAOH, BLUE, UP}, -1},
    };
    for (const auto &c : cases) {
        set_table({c.first, c.second});
        EXPECT_EQ(c.winner, find_winner()) << c.what;
    }
}

TEST(Winner, PharaohLateInTheTableIsFound)
{
    set_table({});
    game_pieces[25] = {-1, -1, PHARAOH, BLUE, UP};
    EXPECT_EQ(RED, find_winner());
}

}  // namespace
