// Turning piece images by quarter turns, and the images that cannot be turned.
#include <SDL.h>
#include <gtest/gtest.h>

#include "fixture.h"
#include "screen/assets.h"
#include "screen/pixels.h"
#include "screen/rotate.h"

namespace {

// A 3x3 RGBA image whose pixel (i, j) holds 1 + i + 3*j in its red byte,
// every pixel opaque, so every pixel can be told apart.
SDL_Surface *numbered(int w = 3, int h = 3)
{
    SDL_Surface *s = solid32(w, h, 0, 0, 0);
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            set32(s, i, j, (Uint8)(1 + i + w * j), 0, 0);
    return s;
}

// The red byte of a pixel of a 32-bit surface, read through SDL's own format.
int red_at(SDL_Surface *s, int x, int y)
{
    Uint8 *row = static_cast<Uint8 *>(s->pixels) + y * s->pitch;
    Uint8 r, g, b;
    SDL_GetRGB(reinterpret_cast<Uint32 *>(row)[x], s->format, &r, &g, &b);
    return r;
}

// Where each corner of the source ends up, for each turn: a clockwise
// quarter turn takes the top-left corner to the top-right one.
struct corner_case {
    int turns;
    int tl[2], tr[2], br[2], bl[2];  // destination of each source corner
};
const corner_case corners[] = {
    {0, {0, 0}, {2, 0}, {2, 2}, {0, 2}},
    {1, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
    {2, {2, 2}, {0, 2}, {0, 0}, {2, 0}},
    {3, {0, 2}, {0, 0}, {2, 0}, {2, 2}},
};

TEST(RotateSurface, EachTurnMovesTheCornersClockwise)
{
    SDL_Surface *src = numbered();
    for (const auto &c : corners) {
        SDL_Surface *t = rotate_surface(src, c.turns);
        ASSERT_NE(nullptr, t);
        EXPECT_NE(src, t);
        EXPECT_EQ(3, t->w);
        EXPECT_EQ(3, t->h);
        EXPECT_EQ(1, red_at(t, c.tl[0], c.tl[1])) << "turns " << c.turns;
        EXPECT_EQ(3, red_at(t, c.tr[0], c.tr[1])) << "turns " << c.turns;
        EXPECT_EQ(9, red_at(t, c.br[0], c.br[1])) << "turns " << c.turns;
        EXPECT_EQ(7, red_at(t, c.bl[0], c.bl[1])) << "turns " << c.turns;
        EXPECT_EQ(5, red_at(t, 1, 1)) << "turns " << c.turns;
        SDL_FreeSurface(t);
    }
    SDL_FreeSurface(src);
}

TEST(RotateSurface, FourQuarterTurnsGiveTheImageBackPixelForPixel)
{
    SDL_Surface *src = numbered(5, 5);
    SDL_Surface *t = rotate_surface(src, 0);
    for (int n = 0; n < 4; n++) {
        SDL_Surface *next = rotate_surface(t, 1);
        SDL_FreeSurface(t);
        t = next;
    }
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(red_at(src, i, j), red_at(t, i, j)) << i << "," << j;
    SDL_FreeSurface(t);
    SDL_FreeSurface(src);
}

TEST(RotateSurface, OtherTurnCountsGiveAnAllZeroCopyOfTheSameSize)
{
    SDL_Surface *src = numbered();
    for (int turns : {4, -1, 5, 100, -4}) {
        SDL_Surface *t = rotate_surface(src, turns);
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(3, t->w);
        EXPECT_EQ(3, t->h);
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++)
                EXPECT_EQ(0u, get_pixel32(t, i, j)) << "turns " << turns;
        SDL_FreeSurface(t);
    }
    SDL_FreeSurface(src);
}

TEST(RotateSurface, MissingAndOblongImagesGiveNoCopy)
{
    EXPECT_EQ(nullptr, rotate_surface(nullptr, 1));
    SDL_Surface *wide = numbered(4, 3), *tall = numbered(3, 4);
    for (int turns = 0; turns < 4; turns++) {
        EXPECT_EQ(nullptr, rotate_surface(wide, turns));
        EXPECT_EQ(nullptr, rotate_surface(tall, turns));
    }
    SDL_FreeSurface(wide);
    SDL_FreeSurface(tall);
}

TEST(RotateSurface, ImagesOfOtherDepthsAreTurnedAsThirtyTwoBitCopies)
{
    for (int bits : {16, 24}) {
        SDL_Surface *src = SDL_CreateRGBSurface(0, 2, 2, bits, 0, 0, 0, 0);
        ASSERT_NE(nullptr, src);
        SDL_Rect top_left = {0, 0, 1, 1};
        SDL_FillRect(src, NULL, SDL_MapRGB(src->format, 0, 0, 0));
        SDL_FillRect(src, &top_left, SDL_MapRGB(src->format, 248, 0, 0));
        SDL_Surface *t = rotate_surface(src, 1);
        ASSERT_NE(nullptr, t) << bits;
        EXPECT_EQ(32, t->format->BitsPerPixel);
        // Converting 16 bits to 32, classic SDL shifts the 5 bits of red back
        // up; SDL 2 under sdl12-compat scales them to the whole range.
        int red = bits == 24 || classic_sdl() ? 248 : 255;
        EXPECT_EQ(red, red_at(t, 1, 0)) << bits;
        EXPECT_EQ(0, red_at(t, 0, 0)) << bits;
        SDL_FreeSurface(t);
        SDL_FreeSurface(src);
    }
}

TEST(RotateSurface, KeepsTheAlphaMaskOfAnUnkeyedImage)
{
    SDL_Surface *src = numbered();
    SDL_Surface *t = rotate_surface(src, 2);
    EXPECT_EQ(src->format->Amask, t->format->Amask);
    EXPECT_EQ(0u, t->flags & SDL_SRCCOLORKEY);
    SDL_FreeSurface(t);
    SDL_FreeSurface(src);
}

TEST(RotateSurface, AColourKeyedImageGivesAKeyedCopyWithoutAlpha)
{
    SDL_Surface *src = numbered();
    Uint32 key = get_pixel32(src, 1, 1);
    SDL_SetColorKey(src, SDL_SRCCOLORKEY, key);
    SDL_Surface *t = rotate_surface(src, 3);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0u, t->format->Amask);
    EXPECT_EQ((Uint32)SDL_SRCCOLORKEY, t->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(key, t->format->colorkey);
    SDL_FreeSurface(t);
    SDL_FreeSurface(src);
}

}  // namespace
