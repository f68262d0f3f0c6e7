// Loading the game screen's images and font.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "asset_table.h"
#include "core/state.h"
#include "fixture.h"
#include "screen/assets.h"
#include "screen/globals.h"

namespace {

// Checks the loading of a single image, of the whole set and of the font, with files written to a
// temporary directory that becomes the current one. The loaders leave their results in globals, so
// the fixture releases them after each test, even when an ASSERT ends the body early. A missing
// font ends the process, so that case runs in a child.
class Assets : public ::testing::Test {
protected:
    void TearDown() override
    {
        free_game_images();
        if (font)
            TTF_CloseFont(font);
        // Without this the next TearDown would close the same font again.
        font = nullptr;
    }
};

TEST_F(Assets, LoadImageReportsAMissingFileAndReturnsNull)
{
    testing::internal::CaptureStderr();
    SDL_Surface *s = load_image("data/no_such_picture.png");
    EXPECT_EQ("Couldn't load image file 'data/no_such_picture.png'.\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(nullptr, s);
}

TEST_F(Assets, LoadImageReturnsTheImageQuietly)
{
    scratch_data data;
    // Unequal sides make swapped dimensions show. The file holds BMP data despite its name, so
    // loading must go by content.
    data.image("data/some.png", 7, 5, 10, 20, 30);
    testing::internal::CaptureStderr();
    SDL_Surface *s = load_image("data/some.png");
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(7, s->w);
    EXPECT_EQ(5, s->h);
    SDL_FreeSurface(s);
}

TEST_F(Assets, EveryHandleGetsItsOwnFileAndTheCursorGoesHome)
{
    scratch_data data;
    const auto &files = game_image_files();
    // Each width is the index plus one, from 1 for the board to 48 for the cursor, so two
    // exchanged files show up as wrong widths.
    for (size_t i = 0; i < files.size(); i++)
        data.image(files[i].path, int(i) + 1, 1, 0, 0, 0);
    // Starts away from zero, so the zeros checked below must come from load_assets.
    cursor[0] = 4;
    cursor[1] = 6;
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, load_assets());
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    for (size_t i = 0; i < files.size(); i++) {
        ASSERT_NE(nullptr, *files[i].handle) << files[i].path;
        EXPECT_EQ(int(i) + 1, (*files[i].handle)->w) << files[i].path;
    }
    EXPECT_EQ(0, cursor[0]);
    EXPECT_EQ(0, cursor[1]);
    EXPECT_NE(nullptr, font);
}

TEST_F(Assets, MissingFilesAreReportedInLoadOrderExceptTheHighlight)
{
    scratch_data data;
    std::string expected;
    // Comparing one whole string fixes both the order and the number of messages: 48 entries less
    // the cover give 47 lines.
    for (const image_file &f : game_image_files())
        if (f.handle != &cover)
            expected += std::string("Couldn't load image file '") + f.path + "'.\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, load_assets());
    EXPECT_EQ(expected, testing::internal::GetCapturedStderr());
    for (const image_file &f : game_image_files())
        EXPECT_EQ(nullptr, *f.handle) << f.path;
    EXPECT_NE(nullptr, font);
}

TEST_F(Assets, AMissingFontEndsTheProgramWithStatusOne)
{
    scratch_data data(false);
    auto load_with_stdout_on_stderr = [] {
        // EXPECT_EXIT matches only the child's stderr, so stdout is sent there too.
        dup2(2, 1);
        open_font();
        // Reached only if open_font returns; status 3 then fails the check for 1.
        exit(3);
    };
    EXPECT_EXIT(load_with_stdout_on_stderr(), ::testing::ExitedWithCode(1),
                "Unable to load font: FreeSansBold.ttf ");
    auto assets_with_stdout_on_stderr = [] {
        dup2(2, 1);
        load_assets();
        exit(3);
    };
    EXPECT_EXIT(assets_with_stdout_on_stderr(), ::testing::ExitedWithCode(1),
                "Unable to load font");
}

TEST_F(Assets, OpenFontOpensTheGameFontAtSize25)
{
    ASSERT_EQ(0, open_font());
    ASSERT_NE(nullptr, font);
    TTF_Font *reference = TTF_OpenFont("data/fonts/FreeSansBold.ttf", 25);
    ASSERT_NE(nullptr, reference);
    EXPECT_EQ(TTF_FontHeight(reference), TTF_FontHeight(font));
    int w1, h1, w2, h2;
    TTF_SizeText(reference, "Okay", &w1, &h1);
    TTF_SizeText(font, "Okay", &w2, &h2);
    EXPECT_EQ(w1, w2);
    TTF_CloseFont(reference);
}

}  // namespace
