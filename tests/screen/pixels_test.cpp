// The pixel accessors: the flat x + y*w model, and no access off a surface.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "fixture.h"
#include "screen/assets.h"
#include "screen/pixels.h"

namespace {

// A w x h surface laid over the middle of a buffer with guard words on both
// sides, so a write off the surface shows in the guards.
template <typename Word>
struct guarded_surface {
    // The cast cuts the pattern to the word's size, so 16-bit surfaces are guarded by 0x5a5a.
    static constexpr Word GUARD = (Word)0x5a5a5a5a;
    enum { PAD = 64 };
    std::vector<Word> memory;
    SDL_Surface *s;
    guarded_surface(int w, int h)
        : memory(PAD + w * h + PAD, GUARD)
    {
        int bits = 8 * sizeof(Word);
        // The surface borrows the vector's memory, starting PAD words in. Its pitch is exactly w
        // words with no row padding, which is what makes x + y*w the right element in these tests.
        s = SDL_CreateRGBSurfaceFrom(memory.data() + PAD, w, h, bits, w * sizeof(Word),
                                     bits == 32 ? 0xff : 0xf800, bits == 32 ? 0xff00 : 0x07e0,
                                     bits == 32 ? 0xff0000 : 0x001f, 0);
        // The vector began as all GUARD, so the surface's own pixels have to be cleared before
        // only_written can expect 0 there.
        for (int i = 0; i < w * h; i++)
            memory[PAD + i] = 0;
    }
    // SDL does not free pixels handed to SDL_CreateRGBSurfaceFrom; the vector releases them after
    // this body has run.
    ~guarded_surface() { SDL_FreeSurface(s); }
    // True when nothing but the surface's own pixel i was written.
    bool only_written(int index, Word value) const
    {
        for (size_t i = 0; i < memory.size(); i++) {
            // An index of -1 matches no pixel of the surface, so only_written(-1, 0) means the
            // surface is still all zero and both guards are intact.
            bool own = i >= PAD && i < memory.size() - PAD;
            Word expected = own ? (int(i) - PAD == index ? value : 0) : GUARD;
            if (memory[i] != expected)
                return false;
        }
        return true;
    }
};

TEST(PixelAccess, Put32AndGet32AddressElementXPlusYTimesWidth)
{
    guarded_surface<Uint32> g(5, 4);
    put_pixel32(g.s, 3, 2, 0xdeadbeef);
    EXPECT_TRUE(g.only_written(3 + 2 * 5, 0xdeadbeef));
    EXPECT_EQ(0xdeadbeefu, get_pixel32(g.s, 3, 2));
    // (2, 3) is element 17 while (3, 2) is element 13, so swapped coordinates would show here.
    EXPECT_EQ(0u, get_pixel32(g.s, 2, 3));
}

TEST(PixelAccess, Put16AddressesElementXPlusYTimesWidth)
{
    guarded_surface<Uint16> g(6, 3);
    put_pixel16(g.s, 5, 1, 0xbeef);
    EXPECT_TRUE(g.only_written(5 + 1 * 6, 0xbeef));
}

struct off_surface_case {
    int x, y;
};
// With w = 5, (5, 0) is element 5, which is really pixel (0, 1): inside the memory but off the
// surface. (0, 4) is element 20, the first guard word after it. The extreme values would overflow
// x + y*w if it were computed before the range check.
const off_surface_case off_surface[] = {
    {-1, 0}, {0, -1}, {5, 0}, {0, 4}, {5, 3}, {-1, -1}, {100000, 0}, {0, -100000},
    {-2147483647 - 1, 0}, {2147483647, 2147483647},
};

TEST(PixelAccess, CoordinatesOffTheSurfaceReadZeroAndWriteNothing)
{
    for (const auto &c : off_surface) {
        guarded_surface<Uint32> g32(5, 4);
        guarded_surface<Uint16> g16(5, 4);
        // Filled with 7 so that a read straying to another pixel, as (5, 0) could, does not pass
        // as 0. The fill is undone before the write check.
        for (int i = 0; i < 20; i++)
            g32.memory[guarded_surface<Uint32>::PAD + i] = 7;
        EXPECT_EQ(0u, get_pixel32(g32.s, c.x, c.y)) << c.x << "," << c.y;
        for (int i = 0; i < 20; i++)
            g32.memory[guarded_surface<Uint32>::PAD + i] = 0;
        put_pixel32(g32.s, c.x, c.y, 0x11111111);
        put_pixel16(g16.s, c.x, c.y, 0x1111);
        EXPECT_TRUE(g32.only_written(-1, 0)) << c.x << "," << c.y;
        EXPECT_TRUE(g16.only_written(-1, 0)) << c.x << "," << c.y;
    }
}

TEST(PixelAccess, SurfacesOfTheWrongDepthAreNeitherReadNorWritten)
{
    guarded_surface<Uint32> g32(4, 4);
    guarded_surface<Uint16> g16(4, 4);
    // A non-zero pixel, so that the 0 expected next cannot come from the memory itself.
    g16.memory[guarded_surface<Uint16>::PAD] = 0x1234;
    EXPECT_EQ(0u, get_pixel32(g16.s, 0, 0));
    g16.memory[guarded_surface<Uint16>::PAD] = 0;
    put_pixel32(g16.s, 1, 1, 0xffffffff);
    put_pixel16(g32.s, 1, 1, 0xffff);
    EXPECT_TRUE(g16.only_written(-1, 0));
    EXPECT_TRUE(g32.only_written(-1, 0));
}

TEST(PixelAccess, AMissingSurfaceIsIgnored)
{
    EXPECT_EQ(0u, get_pixel32(nullptr, 0, 0));
    put_pixel32(nullptr, 0, 0, 1);
    put_pixel16(nullptr, 0, 0, 1);
}

TEST(PixelAccess, Put16WritesTheVideoSurface)
{
    put_pixel16(video(), 319, 239, 0x07e0);
    put_pixel16(video(), 0, 0, 0xf800);
    EXPECT_EQ(0x07e0, pixel16(video(), 319, 239));
    EXPECT_EQ(0xf800, pixel16(video(), 0, 0));
}

}  // namespace
