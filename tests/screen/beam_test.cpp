// The beam animation: its pixels, its drawing limits, its flips, and that
// no point, however far off, writes outside the surface.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/placing.h"
#include "core/state.h"
#include "fixture.h"
#include "rules/laser.h"
#include "screen/beam.h"
#include "screen/globals.h"

namespace {

const Uint16 BACKGROUND = 0x1234;

// Sets the beam path from a list of points; the rest of it is -1.
void set_path(const std::vector<std::pair<int, int>> &points)
{
    clear_beam();
    for (size_t i = 0; i < points.size(); i++) {
        segments_x[i] = points[i].first;
        segments_y[i] = points[i].second;
    }
}

bool path_is_clear()
{
    for (int i = 0; i < BEAM_POINTS; i++)
        if (segments_x[i] != -1 || segments_y[i] != -1)
            return false;
    return true;
}

// The pixels of the video surface that are no longer the background.
std::vector<std::pair<int, int>> drawn_pixels()
{
    std::vector<std::pair<int, int>> drawn;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++)
            if (pixel16(video(), x, y) != BACKGROUND)
                drawn.push_back({x, y});
    return drawn;
}

class Beam : public ::testing::Test {
protected:
    Uint16 bright, dark;
    void SetUp() override
    {
        reset_flips();
        SDL_FillRect(video(), NULL, BACKGROUND);
        bright = rgb16(0, 230, 0);
        dark = rgb16(0, 200, 0);
    }
    void TearDown() override { clear_beam(); }
    // Checks one drawn horizontal run: columns from..to on row y.
    void expect_row_run(int from, int to, int y)
    {
        for (int k = from; k <= to; k++) {
            EXPECT_EQ(bright, pixel16(video(), k, y - 1)) << k;
            EXPECT_EQ(bright, pixel16(video(), k, y)) << k;
            EXPECT_EQ(dark, pixel16(video(), k, y + 1)) << k;
        }
    }
    // Checks one drawn vertical run: rows from..to in column x.
    void expect_column_run(int x, int from, int to)
    {
        for (int y = from; y <= to; y++) {
            EXPECT_EQ(bright, pixel16(video(), x - 1, y)) << y;
            EXPECT_EQ(bright, pixel16(video(), x, y)) << y;
            EXPECT_EQ(dark, pixel16(video(), x + 1, y)) << y;
        }
    }
};

TEST_F(Beam, AnEmptyPathDrawsNothingFlipsNothingAndStaysClear)
{
    clear_beam();
    segments_y[0] = 15;  // only the first x marks the end
    EXPECT_EQ(0, draw_beam(video()));
    EXPECT_EQ(0, flips.count);
    EXPECT_TRUE(drawn_pixels().empty());
    EXPECT_TRUE(path_is_clear());
}

// One segment per case: its screen run, its pixel count and flips.
struct segment_case {
    int x0, y0, x1, y1;
    bool horizontal;
    int fixed, from, to;  // the run: row (or column), first and last step
};
const segment_case segments[] = {
    {15, 15, 315, 15, true, 15, 25, 294},      // leaves the board to the right on row 0
    {285, 225, -15, 225, true, 225, 26, 295},  // leaves to the left on row 7
    {15, 15, 15, 255, false, 25, 15, 224},     // leaves downwards past row 7
    {285, 225, 285, -15, false, 295, 16, 225}, // leaves upwards past row 0
    {45, 105, 165, 105, true, 105, 55, 175},   // between two squares, rightwards
    {165, 105, 45, 105, true, 105, 55, 175},   // the same, leftwards
    {135, 45, 135, 195, false, 145, 45, 195},  // between two squares, downwards
    {15, 15, 200, 105, false, 25, 15, 105},    // y differs: vertical, x1 not consulted
};

TEST_F(Beam, EachSegmentIsDrawnWithinItsLimitsOneFlipPerStep)
{
    for (const auto &c : segments) {
        SetUp();
        set_path({{c.x0, c.y0}, {c.x1, c.y1}});
        EXPECT_EQ(0, draw_beam(video()));
        int steps = c.to - c.from + 1;
        EXPECT_EQ(steps, flips.count) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        EXPECT_EQ(size_t(3 * steps), drawn_pixels().size());
        if (c.horizontal)
            expect_row_run(c.from, c.to, c.fixed);
        else
            expect_column_run(c.fixed, c.from, c.to);
        EXPECT_TRUE(path_is_clear());
    }
}

TEST_F(Beam, ThePaceChangesHowOftenTheBeamIsShownNeverWhatItDraws)
{
    // Row 0 rightwards, 270 steps: every step shown as always, and after a
    // wait when slow; every fourth and the end when fast; once when instant.
    const struct {
        int speed, flips;
    } paces[] = {{ANIMATION_NORMAL, 270}, {ANIMATION_SLOW, 270}, {ANIMATION_FAST, 68},
                 {ANIMATION_INSTANT, 1}};
    std::vector<std::pair<int, int>> normal;
    for (const auto &p : paces) {
        SetUp();
        devices.animation_speed = p.speed;
        set_path({{15, 15}, {315, 15}});
        Uint32 start = SDL_GetTicks();
        EXPECT_EQ(0, draw_beam(video()));
        Uint32 took = SDL_GetTicks() - start;
        EXPECT_EQ(p.flips, flips.count) << "speed " << p.speed;
        if (p.speed == ANIMATION_NORMAL) {
            normal = drawn_pixels();
        } else {
            EXPECT_EQ(normal, drawn_pixels()) << "speed " << p.speed;
        }
        if (p.speed == ANIMATION_SLOW) {
            EXPECT_GE(took, 2u * 270) << "the slow beam did not wait at its steps";
        }
    }
    devices.animation_speed = ANIMATION_NORMAL;
}

TEST_F(Beam, StepsRunFromTheFirstPointTowardsTheSecond)
{
    // The probe sits at the far end: it turns only at the last flip.
    flips.probe_x = 26;
    flips.probe_y = 225;
    set_path({{285, 225}, {-15, 225}});
    draw_beam(video());
    ASSERT_EQ(270u, flips.shown.size());
    EXPECT_EQ(BACKGROUND, flips.shown[268]);
    EXPECT_EQ(bright, flips.shown[269]);
}

TEST_F(Beam, ASegmentWhosePointsCoincideDrawsNothing)
{
    set_path({{75, 75}, {75, 75}, {75, 75}, {75, 135}});
    draw_beam(video());
    EXPECT_EQ(61, flips.count);  // only the second pair, rows 75 to 135
    expect_column_run(85, 75, 135);
    EXPECT_EQ(size_t(3 * 61), drawn_pixels().size());
}

TEST_F(Beam, AllTenPairsAreDrawn)
{
    std::vector<std::pair<int, int>> points;
    for (int n = 0; n < 10; n++) {
        points.push_back({15 + 30 * n, 45});
        points.push_back({15 + 30 * n, 55});
    }
    set_path(points);
    draw_beam(video());
    EXPECT_EQ(10 * 11, flips.count);
    for (int n = 0; n < 10; n++)
        expect_column_run(25 + 30 * n, 45, 55);
    EXPECT_TRUE(path_is_clear());
}

TEST_F(Beam, ABeamOfMoreThanTenSegmentsIsDrawnToItsRealEnd)
{
    // Red's beam turns at ten scarabs in a staircase from (1, 0) to (5, 5)
    // and then runs right along row 5 to a pharaoh on (8, 5): its eleventh
    // segment lies beyond the twenty entries of segments_x/segments_y.
    static const int steps[10][2] = {{1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2},
                                     {3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 5}};
    clear_pieces(game_pieces, piece_record{-1, -1, PYRAMID, RED, UP});
    game_pieces[0] = piece_record{0, 0, SPHYNX, RED, RIGHT};
    for (int i = 0; i < 10; i++)
        game_pieces[1 + i] = piece_record{steps[i][0], steps[i][1], SCARAB, RED, UP};
    game_pieces[20] = piece_record{8, 5, PHARAOH, BLUE, UP};
    player_turn = RED;
    clear_beam();
    fire_laser();
    draw_beam(video());
    expect_row_run(175, 265, 165);  // from (5, 5) to the pharaoh's centre
    EXPECT_EQ(BACKGROUND, pixel16(video(), 266, 165)) << "drawn past the pharaoh";
    EXPECT_TRUE(path_is_clear());
    int32_t x, y;
    beam_point(BEAM_POINTS, &x, &y);
    EXPECT_EQ(-1, x) << "the tail was not cleared";
}

TEST_F(Beam, OnlyTheFirstXOfAPairEndsThePath)
{
    // A second x of -1 is just a point to walk to; a first x of -1 ends the
    // path even when a drawable pair follows it.
    set_path({{105, 45}, {-1, 45}, {-1, 75}, {15, 105}, {75, 135}, {75, 195}});
    draw_beam(video());
    EXPECT_EQ(90, flips.count);
    expect_row_run(26, 115, 45);
    EXPECT_EQ(size_t(3 * 90), drawn_pixels().size());
    EXPECT_TRUE(path_is_clear());
}

// A 320x240 16-bit surface laid over a buffer with guard words on both sides.
struct guarded_screen {
    enum { W = 320, H = 240, PAD = 4096 };
    std::vector<Uint16> memory;
    SDL_Surface *s;
    guarded_screen() : memory(PAD + W * H + PAD, 0xa5a5)
    {
        s = SDL_CreateRGBSurfaceFrom(memory.data() + PAD, W, H, 16, 2 * W, 0xf800, 0x07e0,
                                     0x001f, 0);
    }
    ~guarded_screen() { SDL_FreeSurface(s); }
    bool guards_intact() const
    {
        for (int i = 0; i < PAD; i++)
            if (memory[i] != 0xa5a5 || memory[PAD + W * H + i] != 0xa5a5)
                return false;
        return true;
    }
};

TEST_F(Beam, PointsFarOffTheBoardNeverWriteOutsideTheSurface)
{
    const int MAX = 2147483647, MIN = -2147483647 - 1;
    const std::vector<std::vector<std::pair<int, int>>> paths = {
        {{MIN, 15}, {MAX, 15}},
        {{MAX, 15}, {MIN, 15}},
        {{15, MIN}, {15, MAX}},
        {{15, MAX}, {15, MIN}},
        {{MAX, MIN}, {MIN, MAX}},
        {{-2, 15}, {-2, 225}},        // column -1 to 1 of the beam's width
        {{305, 15}, {305, 225}},      // column 314 to 316, then off the right edge
        {{15, -1}, {315, -1}},        // rows -2 to 0
        {{15, 240}, {315, 240}},      // rows 239 to 241
        {{15, 500}, {315, 500}},
        {{1000, 15}, {1000, 225}},
        {{-5000, 100}, {5000, 100}},
    };
    for (const auto &path : paths) {
        guarded_screen g;
        reset_flips();
        set_path(path);
        EXPECT_EQ(0, draw_beam(g.s));
        EXPECT_TRUE(g.guards_intact()) << path[0].first << "," << path[0].second;
        EXPECT_LE(flips.count, 780) << path[0].first << "," << path[0].second;
        EXPECT_TRUE(path_is_clear());
    }
}

TEST_F(Beam, AStepHalfOffTheSurfaceKeepsItsPixelsOnIt)
{
    guarded_screen g;
    set_path({{15, 239}, {45, 239}});  // rows 238 and 239 are there, 240 is not
    draw_beam(g.s);
    EXPECT_TRUE(g.guards_intact());
    EXPECT_EQ(bright, g.memory[guarded_screen::PAD + 25 + 238 * 320]);
    EXPECT_EQ(bright, g.memory[guarded_screen::PAD + 25 + 239 * 320]);
    EXPECT_EQ(31, flips.count);
}

}  // namespace
