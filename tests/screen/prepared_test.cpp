// Frames drawn from the copies made at loading against frames drawn the way
// they were before any copy was kept: every image blitted as loaded and
// every piece turned anew.
#include <SDL.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "asset_table.h"
#include "core/layout.h"
#include "core/state.h"
#include "fixture.h"
#include "rules/panel.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"
#include "screen/prepared.h"

// Surfaces made by the game's own code (every turned copy is one), counted
// so that a test can tell whether a frame made any.
static int surfaces_made = 0;
extern "C" SDL_Surface *SDL_CreateRGBSurface(Uint32 flags, int w, int h, int depth, Uint32 r,
                                             Uint32 g, Uint32 b, Uint32 a)
{
    using create_fn = SDL_Surface *(*)(Uint32, int, int, int, Uint32, Uint32, Uint32, Uint32);
    static create_fn real = reinterpret_cast<create_fn>(dlsym(RTLD_NEXT, "SDL_CreateRGBSurface"));
    surfaces_made++;
    return real(flags, w, h, depth, r, g, b, a);
}

namespace {

// The image a piece of this kind and side is drawn with.
SDL_Surface *piece_image_of(int kind, int side)
{
    return *piece_handles[side == RED ? 0 : 1][kind - 1];
}

// Blits an image at (x, y), as every element of a frame was blitted.
void blit_at(SDL_Surface *image, SDL_Surface *s, int x, int y)
{
    SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(image, NULL, s, &at);
}

// The frame drawn the old way, in draw_frame's order: background, board,
// highlight, every piece turned for this frame alone, cursor. (The panel
// lies off the screen and draws nothing.)
void draw_frame_the_old_way(SDL_Surface *s)
{
    SDL_FillRect(s, NULL, player_turn == RED ? SDL_MapRGB(s->format, 255, 100, 100)
                                             : SDL_MapRGB(s->format, 100, 100, 255));
    blit_at(board, s, 10, 0);
    if (selected_piece != -1) {
        const piece_record &p = game_pieces[selected_piece];
        blit_at(cover, s, 30 * p.x + 11, 30 * p.y + 1);
    }
    for (const piece_record &p : game_pieces) {
        if ((p.x == -1 && p.y == -1) || p.kind < SPHYNX || p.kind > ANUBIS)
            continue;
        SDL_Surface *turned = rotate_surface(piece_image_of(p.kind, p.side), p.facing);
        blit_at(turned, s, 30 * p.x + 11, 30 * p.y + 1);
        SDL_FreeSurface(turned);
    }
    blit_at(cursor_image, s, 30 * cursor[0] + 10, 30 * cursor[1]);
}

// Every pixel of a surface, read through the pitch.
std::vector<Uint32> pixels_of(SDL_Surface *s)
{
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++) {
            const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch +
                             x * s->format->BytesPerPixel;
            out.push_back(s->format->BytesPerPixel == 2 ? *reinterpret_cast<const Uint16 *>(p)
                                                        : *reinterpret_cast<const Uint32 *>(p));
        }
    return out;
}

// How many steps of its own depth one channel of two pixels lies apart.
int channel_steps(Uint32 a, Uint32 b, Uint32 mask, Uint8 shift)
{
    return abs((int)((a & mask) >> shift) - (int)((b & mask) >> shift));
}

// The largest difference, in steps of one channel, between two pictures of
// a format; the first pixel that differs most goes into *where.
int worst_steps(const std::vector<Uint32> &a, const std::vector<Uint32> &b,
                const SDL_PixelFormat *f, int width, std::string *where)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); i++) {
        int d = std::max({channel_steps(a[i], b[i], f->Rmask, f->Rshift),
                          channel_steps(a[i], b[i], f->Gmask, f->Gshift),
                          channel_steps(a[i], b[i], f->Bmask, f->Bshift)});
        if (d > worst) {
            worst = d;
            *where = "(" + std::to_string(i % width) + ", " + std::to_string(i / width) + ")";
        }
    }
    return worst;
}

// How many steps of a channel a frame may lie from the old way's. On
// classic SDL one: its blits of the old way round an edge pixel at most a
// step from our blend. SDL 2 beneath sdl12-compat rounds every blend its own
// way, a step at most (see PreparedBlend), and where the translucent edges
// of two pictures lie on one pixel the two roundings add up.
int old_way_slack() { return classic_sdl() ? 1 : 2; }

// Draws the present state both ways onto s and gives the worst difference.
int frame_against_old_way(SDL_Surface *s, std::string *where)
{
    draw_frame(s);
    std::vector<Uint32> now = pixels_of(s);
    draw_frame_the_old_way(s);
    return worst_steps(now, pixels_of(s), s->format, s->w, where);
}

// Every copy that the real art should have.
std::vector<const prepared_image *> every_copy()
{
    std::vector<const prepared_image *> copies = {&prepared_board, &prepared_cover,
                                                  &prepared_cursor};
    for (auto &side : prepared_pieces)
        for (auto &kind : side)
            for (auto &facing : kind)
                copies.push_back(&facing);
    return copies;
}

// Drops every ready copy, so that each test starts with none.
void release_every_copy()
{
    release_prepared(&prepared_board);
    release_prepared(&prepared_cover);
    release_prepared(&prepared_cursor);
    for (auto &side : prepared_pieces)
        for (auto &kind : side)
            for (auto &facing : kind)
                release_prepared(&facing);
}

// The game's own images, loaded as the game loads them (from the
// repository's data/), on the classic opening.
class RealArt : public ::testing::Test {
protected:
    void SetUp() override
    {
        release_every_copy();
        ASSERT_EQ(0, load_assets());
        ASSERT_EQ(0, load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                                 &game_phase));
        layout_panel(325, 60);
        selected_piece = -1;
    }
    void TearDown() override
    {
        free_game_images();
        release_every_copy();
        if (font)
            TTF_CloseFont(font);
        font = nullptr;
        selected_piece = -1;
    }
};

TEST_F(RealArt, LoadingMakesACopyOfEveryImageInEveryFacing)
{
    for (const prepared_image *copy : every_copy()) {
        ASSERT_EQ(PREPARED_READY, copy->made);
        ASSERT_NE(nullptr, copy->solid);
    }
    // The board is opaque: a plain copy in the screen's own format, nothing to blend.
    EXPECT_EQ(video()->format->BitsPerPixel, prepared_board.solid->format->BitsPerPixel);
    EXPECT_EQ(video()->format->Rmask, prepared_board.solid->format->Rmask);
    EXPECT_EQ(nullptr, prepared_board.picture);
    // Each facing is its own turned copy of the one image.
    for (auto &side : prepared_pieces)
        for (auto &kind : side)
            for (int f = 0; f < 4; f++)
                EXPECT_EQ(f, kind[f].turn);
    EXPECT_EQ(red_pyramid, prepared_pieces[0][PYRAMID - 1][RIGHT].source);
    EXPECT_EQ(blue_anubis, prepared_pieces[1][ANUBIS - 1][LEFT].source);
}

TEST_F(RealArt, EveryCursorSquareSelectionAndSideToMoveLooksAsItDid)
{
    for (const char *layout : {CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE}) {
        ASSERT_EQ(0, load_layout(layout, game_pieces, &layout_type, &player_turn, &game_phase));
        for (int turn : {RED, BLUE})
            for (int y = 0; y < BOARD_ROWS; y++)
                for (int x = 0; x < BOARD_COLS; x++) {
                    player_turn = turn;
                    cursor[0] = x;
                    cursor[1] = y;
                    selected_piece = piece_at(x, y);
                    std::string where;
                    ASSERT_LE(frame_against_old_way(video(), &where), old_way_slack())
                        << layout << " turn " << turn << " cursor " << x << "," << y << " at "
                        << where;
                }
    }
    for (const prepared_image *copy : every_copy())
        EXPECT_EQ(PREPARED_READY, copy->made);  // the frames above came from the copies
}

TEST_F(RealArt, EveryFacingAndCapturesLookAsTheyDid)
{
    piece_record start[NUM_PIECES];
    for (int i = 0; i < NUM_PIECES; i++)
        start[i] = game_pieces[i];
    for (int facing = UP; facing <= LEFT; facing++)
        for (int captured_every : {0, 2, 3}) {
            for (int i = 0; i < NUM_PIECES; i++) {
                game_pieces[i] = start[i];
                game_pieces[i].facing = (facing + i) % 4;
                if (captured_every && i % captured_every == 0)
                    game_pieces[i].x = game_pieces[i].y = -1;
            }
            // A piece off the board in one coordinate only is clipped at the edge.
            game_pieces[1].x = -1;
            selected_piece = 5;
            cursor[0] = 9;
            cursor[1] = facing;
            for (int turn : {RED, BLUE}) {
                player_turn = turn;
                std::string where;
                EXPECT_LE(frame_against_old_way(video(), &where), old_way_slack())
                    << "facing " << facing << " captured every " << captured_every << " turn "
                    << turn << " at " << where;
            }
        }
}

TEST_F(RealArt, FramesAfterTheFirstMakeNoSurfaces)
{
    draw_frame(video());
    surfaces_made = 0;
    for (int turn : {RED, BLUE})
        for (int x = 0; x < BOARD_COLS; x++) {
            player_turn = turn;
            cursor[0] = x;
            selected_piece = piece_at(x, cursor[1]);
            game_pieces[3].facing = x % 4;
            draw_frame(video());
        }
    EXPECT_EQ(0, surfaces_made);
    // Drawn the old way, every frame turns every piece anew.
    draw_frame_the_old_way(video());
    EXPECT_GT(surfaces_made, 0);
}

TEST_F(RealArt, ASurfaceOfAnotherFormatIsDrawnTheOldWay)
{
    SDL_Surface *other = SDL_CreateRGBSurface(0, 320, 240, 32, 0x00ff0000, 0x0000ff00,
                                              0x000000ff, 0);
    ASSERT_NE(nullptr, other);
    cursor[0] = 9;
    cursor[1] = 7;
    selected_piece = piece_at(4, 7) >= 0 ? piece_at(4, 7) : 0;
    std::string where;
    EXPECT_EQ(0, frame_against_old_way(other, &where)) << where;
    EXPECT_EQ(PREPARED_READY, prepared_board.made);  // the screen's copies stay as they were
    SDL_FreeSurface(other);
}

TEST_F(RealArt, AReplacedImageIsDrawnAsItIsNow)
{
    for (piece_record &p : game_pieces)
        p.x = p.y = -1;
    game_pieces[0] = piece_record{4, 4, PYRAMID, RED, RIGHT};
    draw_frame(video());
    EXPECT_NE(rgb16(0, 248, 0), pixel16(video(), 30 * 4 + 11 + 14, 30 * 4 + 1 + 14));
    // Freed and replaced, as a new picture could be given the old one's
    // address: the copy made from the old one must not be drawn.
    SDL_FreeSurface(red_pyramid);
    red_pyramid = solid32(29, 29, 0, 248, 0);
    draw_frame(video());
    EXPECT_EQ(rgb16(0, 248, 0), pixel16(video(), 30 * 4 + 11 + 14, 30 * 4 + 1 + 14));
    EXPECT_EQ(red_pyramid, prepared_pieces[0][PYRAMID - 1][RIGHT].source);
}

// Images the copies cannot stand for, or that are missing: each is drawn
// the old way, or left out when missing, and the frame is as it was.
TEST_F(RealArt, ImagesWithoutACopyAreDrawnTheOldWayAndMissingOnesAreLeftOut)
{
    const struct {
        const char *what;
        SDL_Surface **handle;
        int make;  // 0 missing, 1 colour key, 2 see-through as a whole, 3 24 bits
        int made;  // what becomes of its copy; -1: not looked at (the missing ones)
        prepared_image *copy;
    } cases[] = {
        {"missing board", &board, 0, -1, &prepared_board},
        {"missing highlight", &cover, 0, -1, &prepared_cover},
        {"missing cursor", &cursor_image, 0, -1, &prepared_cursor},
        {"missing piece", &red_pyramid, 0, -1, &prepared_pieces[0][PYRAMID - 1][UP]},
        {"colour-keyed piece", &red_pyramid, 1, PREPARED_FAILED,
         &prepared_pieces[0][PYRAMID - 1][UP]},
        {"colour-keyed cursor", &cursor_image, 1, PREPARED_FAILED, &prepared_cursor},
        {"half see-through board", &board, 2, PREPARED_FAILED, &prepared_board},
        {"24-bit board", &board, 3, PREPARED_READY, &prepared_board},
        {"24-bit piece", &red_pyramid, 3, PREPARED_READY, &prepared_pieces[0][PYRAMID - 1][UP]},
    };
    for (const auto &c : cases) {
        SDL_Surface *kept = *c.handle;
        int w = kept->w, h = kept->h;
        SDL_Surface *image = NULL;
        if (c.make == 1) {
            image = SDL_CreateRGBSurface(0, w, h, 32, 0xff, 0xff00, 0xff0000, 0);
            SDL_FillRect(image, NULL, SDL_MapRGB(image->format, 200, 40, 40));
            SDL_Rect hole = {3, 3, (Uint16)(w - 6), (Uint16)(h - 6)};
            SDL_FillRect(image, &hole, SDL_MapRGB(image->format, 255, 0, 255));
            SDL_SetColorKey(image, SDL_SRCCOLORKEY, SDL_MapRGB(image->format, 255, 0, 255));
        } else if (c.make == 2) {
            image = SDL_CreateRGBSurface(0, w, h, 24, 0xff, 0xff00, 0xff0000, 0);
            SDL_FillRect(image, NULL, SDL_MapRGB(image->format, 30, 160, 90));
            SDL_SetAlpha(image, SDL_SRCALPHA, 128);
        } else if (c.make == 3) {
            image = SDL_CreateRGBSurface(0, w, h, 24, 0xff, 0xff00, 0xff0000, 0);
            SDL_FillRect(image, NULL, SDL_MapRGB(image->format, 90, 60, 210));
        }
        *c.handle = image;
        game_pieces[0] = piece_record{4, 3, PYRAMID, RED, UP};
        selected_piece = 0;
        cursor[0] = 4;
        cursor[1] = 3;
        player_turn = RED;
        std::string where;
        EXPECT_LE(frame_against_old_way(video(), &where), old_way_slack()) << c.what << " at " << where;
        if (c.made != -1) {
            EXPECT_EQ(c.made, c.copy->made) << c.what;
        }
        SDL_FreeSurface(image);
        *c.handle = kept;
    }
    // The images restored, the copies are made again and drawn from.
    std::string where;
    EXPECT_LE(frame_against_old_way(video(), &where), old_way_slack()) << where;
    for (const prepared_image *copy : every_copy())
        EXPECT_EQ(PREPARED_READY, copy->made);
}

TEST(PreparedBlend, TranslucentPixelsBlendExactlyAsSDLBlendsThem)
{
    // Pictures in the format the game's PNG files load as.
    SDL_Surface *picture = SDL_CreateRGBSurface(SDL_SRCALPHA, 256, 1, 32, 0x000000ff, 0x0000ff00,
                                                0x00ff0000, 0xff000000);
    SDL_Surface *ours = SDL_CreateRGBSurface(0, 256, 1, 16, video()->format->Rmask,
                                             video()->format->Gmask, video()->format->Bmask, 0);
    SDL_Surface *theirs = SDL_CreateRGBSurface(0, 256, 1, 16, video()->format->Rmask,
                                               video()->format->Gmask, video()->format->Bmask, 0);
    const struct {
        Uint8 r, g, b;
    } colours[] = {{0, 0, 0}, {255, 255, 255}, {200, 30, 90}, {7, 128, 251}, {255, 100, 100}};
    for (const auto &c : colours)
        for (int step = 0; step < 4; step++) {
            // Pixel i has alpha i; the screen under it takes 256 different values.
            for (int i = 0; i < 256; i++) {
                set32(picture, i, 0, c.r, c.g, c.b, (Uint8)i);
                Uint16 under = (Uint16)(i * 257 * (step + 1) + 977 * step);
                static_cast<Uint16 *>(ours->pixels)[i] = under;
                static_cast<Uint16 *>(theirs->pixels)[i] = under;
            }
            std::vector<Uint32> under = pixels_of(ours);
            blend_translucent(picture, ours, 0, 0);
            SDL_Rect at = {0, 0, 0, 0};
            SDL_BlitSurface(picture, NULL, theirs, &at);
            std::vector<Uint32> a = pixels_of(ours), b = pixels_of(theirs);
            EXPECT_EQ(under[0], a[0]) << "clear pixels are left alone";
            EXPECT_EQ(under[255], a[255]) << "opaque pixels are left to the solid copy";
            for (int i = 1; i < 255; i++) {
                std::string where = "colour " + std::to_string(c.r) + "," + std::to_string(c.g) +
                                    "," + std::to_string(c.b) + " alpha " + std::to_string(i) +
                                    " under " + std::to_string(under[i]);
                if (classic_sdl()) {
                    ASSERT_EQ(b[i], a[i]) << where;
                } else {
                    // SDL 2 beneath sdl12-compat blends with its own rounding,
                    // which may land one step of a channel away.
                    std::string at;
                    ASSERT_LE(worst_steps({a[i]}, {b[i]}, ours->format, 1, &at), 1) << where;
                }
            }
        }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
}

TEST(PreparedBlend, TheBlendIsClippedToTheSurface)
{
    SDL_Surface *picture = SDL_CreateRGBSurface(SDL_SRCALPHA, 4, 4, 32, 0x000000ff, 0x0000ff00,
                                                0x00ff0000, 0xff000000);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            set32(picture, x, y, 255, 255, 255, 128);
    SDL_Surface *target = SDL_CreateRGBSurface(0, 6, 6, 16, video()->format->Rmask,
                                               video()->format->Gmask, video()->format->Bmask, 0);
    const struct {
        int x, y;
        SDL_Rect clip;
    } cases[] = {{-2, -2, {0, 0, 6, 6}}, {4, 3, {0, 0, 6, 6}}, {1, 1, {2, 2, 2, 2}},
                 {-5, 0, {0, 0, 6, 6}}, {6, 6, {0, 0, 6, 6}}};
    for (const auto &c : cases) {
        SDL_FillRect(target, NULL, 0);
        SDL_Rect clip = c.clip;
        SDL_SetClipRect(target, &clip);
        blend_translucent(picture, target, c.x, c.y);
        for (int y = 0; y < 6; y++)
            for (int x = 0; x < 6; x++) {
                bool covered = x >= c.x && x < c.x + 4 && y >= c.y && y < c.y + 4 &&
                               x >= clip.x && x < clip.x + clip.w && y >= clip.y &&
                               y < clip.y + clip.h;
                EXPECT_EQ(covered, pixel16(target, x, y) != 0)
                    << "picture at " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
}

// Loaded before the video mode exists (a headless caller), nothing can be
// made yet; the copies are made when the first frame is drawn.
TEST(PreparedHeadless, CopiesWaitForTheVideoMode)
{
    auto load_then_set_mode = [] {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        release_every_copy();
        load_assets();
        if (prepared_board.made != PREPARED_NONE || prepared_pieces[1][0][2].made != PREPARED_NONE)
            exit(3);
        SDL_Surface *s = SDL_SetVideoMode(320, 240, 16, 0);
        if (!s || load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                              &game_phase) != 0)
            exit(4);
        layout_panel(325, 60);
        std::string where;
        if (frame_against_old_way(s, &where) > 1)
            exit(5);
        if (prepared_board.made != PREPARED_READY || prepared_cursor.made != PREPARED_READY)
            exit(6);
        for (const piece_record &p : game_pieces)
            if (prepared_pieces[p.side == RED ? 0 : 1][p.kind - 1][p.facing].made != PREPARED_READY)
                exit(7);
        exit(0);
    };
    EXPECT_EXIT(load_then_set_mode(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
