// The enlarged window on classic SDL: every flip enlarges the 320x240
// picture into the window, each pixel a square, and touches in the window
// reach the game at the 320x240 point they cover.
#include <SDL.h>
#include <gtest/gtest.h>

#include "fixture.h"
#include "screen/globals.h"
#include "screen/scale.h"

namespace {

// A 16-bit surface of the video format whose pixel (x, y) holds 100 y + x + 1.
SDL_Surface *numbered16(int w, int h)
{
    const SDL_PixelFormat *f = video()->format;
    SDL_Surface *s = SDL_CreateRGBSurface(0, w, h, 16, f->Rmask, f->Gmask, f->Bmask, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            reinterpret_cast<Uint16 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch)[x] =
                (Uint16)(100 * y + x + 1);
    return s;
}

// Puts back the 1x window after a test that pretended to scale.
struct Scaled : ::testing::Test {
    void TearDown() override
    {
        devices.scaled_window = NULL;
        devices.window_scale = 1;
        SDL_SetEventFilter(NULL);
        reset_flips();
    }
};

TEST(EnlargeSurface, EveryPixelBecomesASquareOfTheScale)
{
    SDL_Surface *from = numbered16(5, 3);
    for (int scale = 1; scale <= MAX_WINDOW_SCALE; scale++) {
        SDL_Surface *to = numbered16(5 * scale + 1, 3 * scale + 1);  // a spare column and row
        enlarge_surface(from, to, scale);
        for (int y = 0; y < 3 * scale; y++)
            for (int x = 0; x < 5 * scale; x++)
                ASSERT_EQ(pixel16(from, x / scale, y / scale), pixel16(to, x, y))
                    << "scale " << scale << " at " << x << "," << y;
        // What lies beyond the enlarged picture is left alone.
        EXPECT_EQ(100 * (3 * scale) + 1, pixel16(to, 0, 3 * scale)) << scale;
        EXPECT_EQ(5 * scale + 1, pixel16(to, 5 * scale, 0)) << scale;
        SDL_FreeSurface(to);
    }
    // A window too small for the scale is not written past its end.
    SDL_Surface *small = numbered16(9, 5);
    enlarge_surface(from, small, 2);
    EXPECT_EQ(1, pixel16(small, 0, 0));
    EXPECT_EQ(2, pixel16(small, 1, 0));
    SDL_FreeSurface(small);
    SDL_FreeSurface(from);
}

TEST_F(Scaled, AFlipOfTheGamesSurfaceShowsItEnlargedInTheWindow)
{
    SDL_Surface *drawn = numbered16(SCREEN_WIDTH, SCREEN_HEIGHT);
    SDL_Surface *window = numbered16(2 * SCREEN_WIDTH, 2 * SCREEN_HEIGHT);
    SDL_FillRect(window, NULL, 0);
    // Unscaled, a flip leaves every other surface alone.
    reset_flips();
    SDL_Flip(drawn);
    EXPECT_EQ(0, pixel16(window, 0, 0));
    EXPECT_EQ(1, flips.count);
    devices.scaled_window = window;
    devices.window_scale = 2;
    SDL_Flip(drawn);
    EXPECT_EQ(2, flips.count);  // still one flip of SDL's for each of the game's
    for (int y : {0, 1, 238, 239})
        for (int x : {0, 1, 150, 319})
            for (int d = 0; d < 4; d++)
                ASSERT_EQ(pixel16(drawn, x, y), pixel16(window, 2 * x + d % 2, 2 * y + d / 2))
                    << x << "," << y;
    SDL_FreeSurface(window);
    SDL_FreeSurface(drawn);
}

TEST_F(Scaled, TouchesInTheWindowReachTheGameAtTheirPointOnTheScreen)
{
    reset_flips();
    devices.window_scale = 3;
    SDL_Event press = touch(467, 593), release = touch(2, 719), motion{}, keypress = key(SDLK_a);
    release.type = release.button.type = SDL_MOUSEBUTTONUP;
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 959;
    motion.motion.y = 30;
    motion.motion.xrel = -9;
    motion.motion.yrel = 7;
    // Each is put back in the queue at its 320x240 point, and SDL told to
    // drop the window's own.
    for (const SDL_Event *e : {&press, &release, &motion})
        EXPECT_EQ(0, unscale_touches(e));
    EXPECT_EQ(1, unscale_touches(&keypress));  // anything else goes in as it is
    SDL_Event got;
    ASSERT_EQ(1, SDL_PollEvent(&got));
    EXPECT_EQ(SDL_MOUSEBUTTONDOWN, got.type);
    EXPECT_EQ(SDL_BUTTON_LEFT, got.button.button);
    EXPECT_EQ(155, got.button.x);
    EXPECT_EQ(197, got.button.y);
    ASSERT_EQ(1, SDL_PollEvent(&got));
    EXPECT_EQ(SDL_MOUSEBUTTONUP, got.type);
    EXPECT_EQ(0, got.button.x);
    EXPECT_EQ(239, got.button.y);
    ASSERT_EQ(1, SDL_PollEvent(&got));
    EXPECT_EQ(SDL_MOUSEMOTION, got.type);
    EXPECT_EQ(319, got.motion.x);
    EXPECT_EQ(10, got.motion.y);
    EXPECT_EQ(-3, got.motion.xrel);
    EXPECT_EQ(2, got.motion.yrel);
    EXPECT_EQ(0, SDL_PollEvent(&got));
}

}  // namespace
