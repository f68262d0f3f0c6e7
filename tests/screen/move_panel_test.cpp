// The column of the moves so far: long lines wrap at spaces within it, a
// word too long for it is cut, no row runs past its edge, and a game longer
// than the rows it keeps shows its newest moves.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "screen/move_panel.h"

namespace {

TEST(MovePanelRows, LinesWrapAtSpacesWithinTheColumnAndAWordTooLongIsCut)
{
    const std::string swap = "12. red scarab e5 to e4 swapping with blue pyramid; takes j6";
    const std::string word(200, 'm');
    const struct {
        std::vector<std::string> lines;
        int scale, rows;
    } cases[] = {
        {{"1. blue pyramid j4 to i4"}, 3, 1},
        {{"1. blue pyramid j4 to i4", "2. red scarab f5 to f6"}, 2, 2},
        {{swap}, 3, 2},
        {{swap}, 2, 2},
        {{swap, "13. x"}, 4, 3},
        {{word}, 3, 4},  // cut on each row, the fourth holding the rest
        {{""}, 3, 1},
    };
    for (const auto &c : cases) {
        std::vector<const char *> texts;
        for (const std::string &l : c.lines)
            texts.push_back(l.c_str());
        EXPECT_EQ(move_panel_wrap(texts.data(), (int)texts.size(), c.scale), c.rows)
            << c.lines[0] << " at " << c.scale;
        EXPECT_EQ(move_panel_row_count(), c.rows);
    }
}

TEST(MovePanelRows, NothingIsDrawnOutsideTheColumn)
{
    const int scale = 2;
    SDL_Surface *window = SDL_CreateRGBSurface(0, 640 + 2 * MOVE_PANEL_WIDTH + 40, 480, 16,
                                               video()->format->Rmask, video()->format->Gmask,
                                               video()->format->Bmask, 0);
    SDL_FillRect(window, NULL, rgb16(0, 255, 0));
    const SDL_Rect area = {640, 0, 2 * MOVE_PANEL_WIDTH, 480};
    const std::string word(200, 'W');
    std::vector<std::string> lines;
    for (int i = 0; i < 60; i++)
        lines.push_back(i % 7 ? "3. blue pyramid e5 to e6 swapping with red anubis; takes j6" : word);
    std::vector<const char *> texts;
    for (const std::string &l : lines)
        texts.push_back(l.c_str());
    for (int back : {0, 5, 1000}) {
        int shown = draw_move_panel(window, area, scale, texts.data(), (int)texts.size(), back);
        EXPECT_GE(shown, 0);
        EXPECT_LE(shown, move_panel_row_count() - MOVE_PANEL_ROWS);
        if (back < move_panel_row_count() - MOVE_PANEL_ROWS) {
            EXPECT_EQ(shown, back);
        }
        int outside = 0;
        for (int y = 0; y < window->h; y++)
            for (int x = 0; x < window->w; x++)
                if ((x < area.x || x >= area.x + area.w) && pixel16(window, x, y) != rgb16(0, 255, 0))
                    outside++;
        EXPECT_EQ(outside, 0) << "back " << back;
    }
    SDL_FreeSurface(window);
}

TEST(MovePanelRows, AGameLongerThanTheRowsKeptShowsItsNewestMoves)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 2 * MOVE_PANEL_MAX_ROWS; i++)
        lines.push_back(std::to_string(i + 1) + ". a move");
    std::vector<const char *> texts;
    for (const std::string &l : lines)
        texts.push_back(l.c_str());
    EXPECT_LE(move_panel_wrap(texts.data(), (int)texts.size(), 3), MOVE_PANEL_MAX_ROWS);
    // Drawn whole, scrolled to its oldest row kept, the column shows what
    // the newest quarter of the lines alone shows scrolled to their top.
    const SDL_Rect area = {0, 0, 3 * MOVE_PANEL_WIDTH, 720};
    SDL_Surface *whole = SDL_CreateRGBSurface(0, area.w, area.h, 16, video()->format->Rmask,
                                              video()->format->Gmask, video()->format->Bmask, 0);
    SDL_Surface *newest = SDL_CreateRGBSurface(0, area.w, area.h, 16, video()->format->Rmask,
                                               video()->format->Gmask, video()->format->Bmask, 0);
    int kept = MOVE_PANEL_MAX_ROWS / 4;
    draw_move_panel(whole, area, 3, texts.data(), (int)texts.size(), 1 << 20);
    draw_move_panel(newest, area, 3, texts.data() + texts.size() - kept, kept, 1 << 20);
    int differ = 0;
    for (int y = 0; y < area.h; y++)
        for (int x = 0; x < area.w; x++)
            differ += pixel16(whole, x, y) != pixel16(newest, x, y);
    EXPECT_EQ(differ, 0);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(newest);
}

}  // namespace
