// One frame of play: background, board, highlight, pieces, panel, cursor.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "asset_table.h"
#include "core/placing.h"
#include "core/position.h"
#include "core/state.h"
#include "fixture.h"
#include "rules/panel.h"
#include "screen/assets.h"
#include "screen/frame.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"
#include "screen/pixels.h"

namespace {

// Colours exact in the 16-bit format, so what is read back is what was drawn.
struct colour {
    int r, g, b;
};
const colour BOARD = {0, 128, 0};
const colour COVER = {248, 252, 0};
const colour CURSOR = {248, 0, 248};
const colour MARKER = {248, 252, 248};
// The value 100 is no multiple of 8 or 4, so the 16-bit format rounds it; `shown` rounds the
// expected colour too before it is compared.
const colour RED_BACKGROUND = {255, 100, 100};
const colour BLUE_BACKGROUND = {100, 100, 255};

Uint16 shown(colour c) { return rgb16(c.r, c.g, c.b); }
Uint16 at(int x, int y) { return pixel16(video(), x, y); }

// The colour of a piece image: reds by kind in the red byte, blues in the blue.
colour piece_colour(int kind, int side) { return side == RED ? colour{8 * (20 + kind), 0, 0} : colour{0, 0, 8 * (20 + kind)}; }

// Returns the address of the game's global handle, so SetUp can store an image there. Kinds run
// from 1 to 5 and index the arrays as kind - 1; any side but RED gets the blue image, as the
// drawing code is expected to do.
SDL_Surface **piece_handle(int kind, int side)
{
    SDL_Surface **red[] = {&red_sphynx, &red_pharaoh, &red_pyramid, &red_scarab, &red_anubis};
    SDL_Surface **blue[] = {&blue_sphynx, &blue_pharaoh, &blue_pyramid, &blue_scarab, &blue_anubis};
    return (side == RED ? red : blue)[kind - 1];
}

// A piece image as the art has it, facing UP: its top-left pixel marked, its
// right-most column see-through (where the highlight under it shows).
SDL_Surface *piece_image(colour c)
{
    // The marker tells the four facings apart: a quarter turn clockwise takes it from one corner
    // of the 29x29 image to the next.
    SDL_Surface *s = solid32(29, 29, (Uint8)c.r, (Uint8)c.g, (Uint8)c.b);
    set32(s, 0, 0, (Uint8)MARKER.r, (Uint8)MARKER.g, (Uint8)MARKER.b);
    for (int y = 0; y < 29; y++)
        set32(s, 28, y, 0, 0, 0, 0);
    return s;
}

// A 30x30 ring, two pixels thick, see-through inside, like a target.
SDL_Surface *ring_image(colour c)
{
    SDL_Surface *s = solid32(30, 30, (Uint8)c.r, (Uint8)c.g, (Uint8)c.b);
    // Clears rows and columns 2 to 27, which leaves 0, 1, 28 and 29 as the ring.
    for (int y = 2; y < 28; y++)
        for (int x = 2; x < 28; x++)
            set32(s, x, y, 0, 0, 0, 0);
    return s;
}

// Top-left pixel of a piece on square (x, y).
int px(int x) { return 30 * x + 11; }
// Squares are 30 pixels apart and a piece is 29 wide, which leaves one pixel for the grid line.
// The board starts at column 10, so the piece on (4, 3) begins at pixel (131, 91).
int py(int y) { return 30 * y + 1; }

// Puts plain images made in memory into the game's own global handles, so a pixel's colour tells
// which image was drawn there. Each test starts with an empty table, no selection and blue to
// move, and TearDown frees the images again.
class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        board = solid32(300, 240, (Uint8)BOARD.r, (Uint8)BOARD.g, (Uint8)BOARD.b);
        for (int side : {RED, BLUE})
            for (int kind = SPHYNX; kind <= ANUBIS; kind++)
                *piece_handle(kind, side) = piece_image(piece_colour(kind, side));
        cover = solid32(29, 29, (Uint8)COVER.r, (Uint8)COVER.g, (Uint8)COVER.b);
        cursor_image = ring_image(CURSOR);
        clear_pieces(game_pieces, piece_record{-1, -1, PYRAMID, RED, UP});
        selected_piece = -1;
        player_turn = BLUE;
        game_phase = MOVE;
        cursor[0] = 7;  // out of the way of every square the tests look at
        cursor[1] = 7;
        // Starts the panel at column 325, past the last screen column 319, so its images cannot
        // cover what the tests read.
        layout_panel(325, 60);
    }
    void TearDown() override
    {
        free_game_images();
        selected_piece = -1;
        button_down = 0;
    }
};

TEST_F(Frame, BackgroundIsTheColourOfTheSideToMove)
{
    // Only RED gives the red background; the values 0, 3 and -1, which are no side, fall to blue.
    // Both pixels read lie in the margins beside the board.
    const struct {
        int turn;
        colour expected;
    } cases[] = {{RED, RED_BACKGROUND}, {BLUE, BLUE_BACKGROUND}, {0, BLUE_BACKGROUND},
                 {3, BLUE_BACKGROUND}, {-1, BLUE_BACKGROUND}};
    for (const auto &c : cases) {
        player_turn = c.turn;
        draw_frame(video());
        EXPECT_EQ(shown(c.expected), at(0, 120)) << "turn " << c.turn;
        EXPECT_EQ(shown(c.expected), at(319, 0)) << "turn " << c.turn;
    }
}

TEST_F(Frame, BoardFillsColumnsTenTo309)
{
    draw_frame(video());
    // Reads two opposite corners of the board and the margin pixel next to each, so a shift by one
    // column either way would show.
    EXPECT_EQ(shown(BOARD), at(10, 0));
    EXPECT_EQ(shown(BOARD), at(309, 239));
    EXPECT_EQ(shown(BLUE_BACKGROUND), at(9, 0));
    EXPECT_EQ(shown(BLUE_BACKGROUND), at(310, 239));
}

TEST_F(Frame, PiecesSitOnTheirSquaresTurnedToTheirFacing)
{
    // The marker starts at (0, 0) for UP and moves clockwise: (28, 0) for RIGHT, (28, 28) for DOWN
    // and (0, 28) for LEFT. The last two cases have a side that is neither RED nor BLUE and must
    // show the blue image.
    const struct {
        int kind, side, facing, x, y;
        int drawn_side;              // whose image shows
        int marker_dx, marker_dy;    // where the image's top-left pixel went
    } cases[] = {
        {SPHYNX, RED, UP, 0, 0, RED, 0, 0},
        {PHARAOH, BLUE, RIGHT, 4, 3, BLUE, 28, 0},
        {PYRAMID, RED, DOWN, 9, 7, RED, 28, 28},
        {SCARAB, BLUE, LEFT, 5, 0, BLUE, 0, 28},
        {ANUBIS, RED, UP, 2, 6, RED, 0, 0},
        {PYRAMID, 0, UP, 7, 2, BLUE, 0, 0},
        {ANUBIS, 3, RIGHT, 1, 5, BLUE, 28, 0},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const auto &c = cases[i];
        game_pieces[i] = piece_record{c.x, c.y, c.kind, c.side, c.facing};
    }
    draw_frame(video());
    for (const auto &c : cases) {
        Uint16 body = shown(piece_colour(c.kind, c.drawn_side));
        // The middle of the 29 pixels is at offset 14, which stays in the middle whichever way the
        // image is turned.
        EXPECT_EQ(body, at(px(c.x) + 14, py(c.y) + 14)) << c.x << "," << c.y;
        EXPECT_EQ(shown(MARKER), at(px(c.x) + c.marker_dx, py(c.y) + c.marker_dy))
            << c.x << "," << c.y;
        // The grid line left of the piece and above it is the board's.
        EXPECT_EQ(shown(BOARD), at(px(c.x) - 1, py(c.y) + 14)) << c.x << "," << c.y;
        EXPECT_EQ(shown(BOARD), at(px(c.x) + 14, py(c.y) - 1)) << c.x << "," << c.y;
    }
}

TEST_F(Frame, PiecesOfUnknownKindAreNotDrawn)
{
    // Kinds 0 and 6 lie just outside the range 1 to 5, one at each end.
    game_pieces[0] = piece_record{3, 3, 0, RED, UP};
    game_pieces[1] = piece_record{4, 4, 6, BLUE, UP};
    draw_frame(video());
    EXPECT_EQ(shown(BOARD), at(px(3) + 14, py(3) + 14));
    EXPECT_EQ(shown(BOARD), at(px(4) + 14, py(4) + 14));
}

TEST_F(Frame, APieceOffTheBoardInOneCoordinateOnlyIsStillDrawnAndClipped)
{
    game_pieces[5] = piece_record{-1, 3, PYRAMID, RED, UP};
    draw_frame(video());
    // Drawn from column -19: image columns 19-27 show on screen columns 0-8.
    EXPECT_EQ(shown(piece_colour(PYRAMID, RED)), at(0, py(3) + 5));
    // Column 8 is the last one to test: image column 28 would land on screen column 9, but it is
    // see-through.
    EXPECT_EQ(shown(piece_colour(PYRAMID, RED)), at(8, py(3) + 5));
    // Row 90 is just above the piece, so the margin there must still have the background's colour.
    EXPECT_EQ(shown(BLUE_BACKGROUND), at(0, py(3) - 1));
}

TEST_F(Frame, LaterTableEntriesAreDrawnOverEarlierOnes)
{
    game_pieces[3] = piece_record{6, 2, PYRAMID, RED, UP};
    game_pieces[7] = piece_record{6, 2, SCARAB, BLUE, UP};
    draw_frame(video());
    EXPECT_EQ(shown(piece_colour(SCARAB, BLUE)), at(px(6) + 14, py(2) + 14));
    // The two pieces trade places in the table while the square stays the same. The winner changes
    // with them, which shows that the slot decides and not the kind or side.
    game_pieces[3].kind = SCARAB, game_pieces[3].side = BLUE;
    game_pieces[7].kind = PYRAMID, game_pieces[7].side = RED;
    draw_frame(video());
    EXPECT_EQ(shown(piece_colour(PYRAMID, RED)), at(px(6) + 14, py(2) + 14));
}

TEST_F(Frame, HighlightLiesUnderTheSelectedPieceOnly)
{
    game_pieces[0] = piece_record{4, 3, PYRAMID, BLUE, UP};
    game_pieces[1] = piece_record{6, 3, PYRAMID, BLUE, UP};
    draw_frame(video());
    EXPECT_EQ(shown(BOARD), at(px(4) + 28, py(3) + 14));  // see-through column
    selected_piece = 0;
    draw_frame(video());
    // The highlight shows through the image's see-through last column. It is 29 pixels wide like
    // the piece, so the grid line at offset 29 keeps the board's colour, and the piece on (6, 3),
    // not selected, has none.
    EXPECT_EQ(shown(COVER), at(px(4) + 28, py(3) + 14));
    EXPECT_EQ(shown(COVER), at(px(4) + 28, py(3) + 28));
    EXPECT_EQ(shown(piece_colour(PYRAMID, BLUE)), at(px(4) + 14, py(3) + 14));
    EXPECT_EQ(shown(BOARD), at(px(4) + 29, py(3) + 14));
    EXPECT_EQ(shown(BOARD), at(px(6) + 28, py(3) + 14));
}

TEST_F(Frame, CursorIsDrawnAboveThePieceAndTheHighlight)
{
    game_pieces[0] = piece_record{4, 3, PYRAMID, BLUE, UP};
    selected_piece = 0;
    cursor[0] = 4;
    cursor[1] = 3;
    draw_frame(video());
    // The cursor image is 30x30 and starts one pixel left of and above the piece. On (4, 3) it
    // covers columns 130 to 159 and rows 90 to 119, so column 160 must be free of it.
    EXPECT_EQ(shown(CURSOR), at(30 * 4 + 10, 30 * 3));
    EXPECT_EQ(shown(CURSOR), at(px(4), py(3)));            // over the piece's marker
    EXPECT_EQ(shown(CURSOR), at(px(4) + 28, py(3) + 14));  // over the highlight
    EXPECT_EQ(shown(CURSOR), at(30 * 4 + 39, 30 * 3 + 29));
    // The ring is see-through inside, so the middle of the piece stays visible.
    EXPECT_EQ(shown(piece_colour(PYRAMID, BLUE)), at(px(4) + 14, py(3) + 14));
    EXPECT_NE(shown(CURSOR), at(30 * 4 + 40, 30 * 3 + 29));
}

TEST_F(Frame, CursorOnTheFirstSquareIsDrawnAtTenZero)
{
    cursor[0] = 0;
    cursor[1] = 0;
    EXPECT_EQ(0, draw_frame(video()));
    EXPECT_EQ(shown(CURSOR), at(10, 0));
    EXPECT_EQ(shown(CURSOR), at(39, 29));
    EXPECT_EQ(shown(BLUE_BACKGROUND), at(9, 0));
    EXPECT_EQ(shown(BOARD), at(40, 0));
}

TEST_F(Frame, WithoutACursorImageTheLastBlitFails)
{
    SDL_FreeSurface(cursor_image);
    // The handle is set to null after the surface is freed, because TearDown frees the game's
    // images once more. The cursor is the last thing drawn, and its failed blit is what
    // `draw_frame` returns.
    cursor_image = nullptr;
    EXPECT_NE(0, draw_frame(video()));
}

TEST_F(Frame, MissingOrOblongPieceImagesLeaveOnlyThatPieceOut)
{
    SDL_FreeSurface(red_pyramid);
    red_pyramid = nullptr;
    SDL_FreeSurface(blue_scarab);
    // An image of 29x28 is not square and is left out, just like a missing one. The third piece
    // comes later in the table and must still appear, so one bad image does not end the drawing.
    blue_scarab = solid32(29, 28, 0, 0, 248);
    game_pieces[0] = piece_record{1, 1, PYRAMID, RED, UP};
    game_pieces[1] = piece_record{2, 1, SCARAB, BLUE, RIGHT};
    game_pieces[2] = piece_record{3, 1, ANUBIS, RED, UP};
    draw_frame(video());
    EXPECT_EQ(shown(BOARD), at(px(1) + 14, py(1) + 14));
    EXPECT_EQ(shown(BOARD), at(px(2) + 14, py(1) + 14));
    EXPECT_EQ(shown(piece_colour(ANUBIS, RED)), at(px(3) + 14, py(1) + 14));
}

TEST_F(Frame, PanelIsClearedEveryFrameAndRebuiltForTheSelectedPiece)
{
    game_pieces[0] = piece_record{4, 3, PYRAMID, BLUE, UP};
    // Switching all the buttons on beforehand makes the clearing visible: with nothing selected,
    // one frame must turn each of them off.
    for (panel_button &b : command_buttons)
        b.state = BUTTON_ON;
    draw_frame(video());
    for (const panel_button &b : command_buttons)
        EXPECT_EQ(BUTTON_OFF, b.state);
    // Selecting the piece is enough; the next frame works out its moves. The pyramid on (4, 3) has
    // eight empty neighbours and two turns, so all the buttons come on.
    selected_piece = 0;
    draw_frame(video());
    int on = 0;
    for (const panel_button &b : command_buttons)
        on += b.state == BUTTON_ON;
    EXPECT_EQ(NUM_BUTTONS, on);  // a pyramid in the open may make every move
}

// Fills every panel image with a colour of its own, at a size that would
// show plainly if any of them reached the screen.
void give_panel_images(int size)
{
    const auto &files = game_image_files();
    for (size_t i = 0; i < files.size(); i++) {
        SDL_Surface **h = files[i].handle;
        // Leaves alone the images that the board area needs: the three named ones and entries 1 to
        // 10 of the table, which are the pieces.
        bool piece_or_frame = h == &board || h == &cover || h == &cursor_image ||
                              (i >= 1 && i <= 10);
        if (piece_or_frame)
            continue;
        // Red and green together keep the colours apart while the index is below 64. At index 32
        // the red byte wraps round to 0, the same as at index 0, but green is 124 there instead of
        // 252.
        SDL_FreeSurface(*h);
        *h = solid32(size, size, (Uint8)(8 * i), (Uint8)(252 - 4 * i), 8);
    }
}

TEST_F(Frame, ThePanelChangesNoPixelOfTheScreen)
{
    // At 200 pixels a side, an image placed even partly on the screen would cover many of its
    // pixels.
    give_panel_images(200);
    game_pieces[0] = piece_record{4, 3, PYRAMID, BLUE, UP};
    for (int turn : {RED, BLUE}) {
        player_turn = turn;
        // Alternating the states makes the panel draw both its allowed and its not allowed images
        // in one pass.
        for (int b = 0; b < NUM_BUTTONS; b++)
            command_buttons[b].state = b % 2 ? BUTTON_ON : BUTTON_OFF;
        // Fills the screen with a pattern that changes from pixel to pixel, so an image of one
        // colour could not cover part of it unnoticed.
        for (int y = 0; y < 240; y++)
            for (int x = 0; x < 320; x++)
                put_pixel16(video(), x, y, (Uint16)(x * 7 + y * 13));
        // Copies the screen as one block, which relies on rows of exactly 320 pixels with no
        // padding between them.
        std::vector<Uint16> before(static_cast<Uint16 *>(video()->pixels),
                                   static_cast<Uint16 *>(video()->pixels) + 320 * 240);
        EXPECT_EQ(0, draw_panel(video()));
        std::vector<Uint16> after(static_cast<Uint16 *>(video()->pixels),
                                  static_cast<Uint16 *>(video()->pixels) + 320 * 240);
        EXPECT_TRUE(before == after) << "turn " << turn;
    }
}

TEST_F(Frame, EachButtonShowsTheImageOfItsKindAndState)
{
    give_panel_images(10);
    // The first index is the kind of move; the second is the look: 0 allowed, 1 allowed and
    // pressed, 2 not allowed.
    SDL_Surface **images[NUM_BUTTONS][3] = {
        {&green_arrow_up, &green_arrow_updown, &grey_arrow_up},
        {&green_arrow_right, &green_arrow_rightdown, &grey_arrow_right},
        {&green_arrow_down, &green_arrow_downdown, &grey_arrow_down},
        {&green_arrow_left, &green_arrow_leftdown, &grey_arrow_left},
        {&green_arrow_ru, &green_arrow_rudown, &grey_arrow_ru},
        {&green_arrow_lu, &green_arrow_ludown, &grey_arrow_lu},
        {&green_arrow_rd, &green_arrow_rddown, &grey_arrow_rd},
        {&green_arrow_ld, &green_arrow_lddown, &grey_arrow_ld},
        {&green_circle_right, &green_circle_rightdown, &grey_circle_right},
        {&green_circle_left, &green_circle_leftdown, &grey_circle_left},
    };
    // Row 0: allowed; row 1: allowed and pressed; row 2: not allowed.
    const struct {
        int state;
        uint8_t pressed;
        int column;
    } rows[] = {{BUTTON_ON, 0, 0}, {BUTTON_ON, 1, 1}, {BUTTON_OFF, 0, 2}, {BUTTON_OFF, 1, 2}};
    // The last row shows that pressing changes nothing on a button that is off: it keeps the grey
    // image.
    for (const auto &row : rows) {
        SDL_FillRect(video(), NULL, 0);
        // Slot and kind run in opposite directions, so slot 0 carries kind 9. Choosing the image
        // by slot instead of kind would give the wrong colour.
        for (int b = 0; b < NUM_BUTTONS; b++)
            command_buttons[b] = panel_button{30 * b, 50, row.state, 9 - b, row.pressed};
        fire_loc.x = 10, fire_loc.y = 200;
        save_loc.x = 100, save_loc.y = 200;
        draw_panel(video());
        for (int b = 0; b < NUM_BUTTONS; b++) {
            SDL_Surface *expected = *images[9 - b][row.column];
            Uint8 r, g, bl;
            // The expected colour is read from the image itself and mapped to the screen's format,
            // so the colour formula is not repeated here.
            Uint32 p = get_pixel32(expected, 0, 0);
            SDL_GetRGB(p, expected->format, &r, &g, &bl);
            EXPECT_EQ(rgb16(r, g, bl), at(30 * b + 5, 55)) << "kind " << 9 - b;
        }
    }
    // Buttons of no known state or kind draw nothing.
    SDL_FillRect(video(), NULL, 0);
    // State 0 is neither on nor off, and kinds 10 and -1 lie just outside 0 to 9. The screen was
    // filled with 0, so that value must still be there afterwards.
    command_buttons[0] = panel_button{0, 50, 0, UP, 0};
    command_buttons[1] = panel_button{30, 50, BUTTON_ON, 10, 0};
    command_buttons[2] = panel_button{60, 50, BUTTON_OFF, -1, 0};
    // The other buttons are moved far to the right of the screen, so they cannot colour the pixels
    // read below.
    for (int b = 3; b < NUM_BUTTONS; b++)
        command_buttons[b].x = 1000;
    draw_panel(video());
    for (int b = 0; b < 3; b++)
        EXPECT_EQ(0, at(30 * b + 5, 55)) << "button " << b;
    layout_panel(325, 60);
}

TEST_F(Frame, FireButtonFollowsTheSideToMoveAndSaveButtonIsAlwaysDrawn)
{
    give_panel_images(10);
    for (panel_button &b : command_buttons)
        b.x = 1000;
    const struct {
        int turn;
        uint8_t down;
        SDL_Surface **fire;
    } cases[] = {{RED, 0, &fire_button_red},       {BLUE, 0, &fire_button_blue},
                 {0, 0, &fire_button_blue},        {RED, 1, &fire_button_reddown},
                 {BLUE, 1, &fire_button_bluedown}};
    // The side picks the colour of the fire button and `button_down` its pressed form; a turn of 0
    // counts as blue. The save button is checked in each case against the same image.
    for (const auto &c : cases) {
        player_turn = c.turn;
        button_down = c.down;
        fire_loc.x = 10, fire_loc.y = 200;
        save_loc.x = 100, save_loc.y = 200;
        SDL_FillRect(video(), NULL, 0);
        draw_panel(video());
        Uint8 r, g, b;
        SDL_GetRGB(get_pixel32(*c.fire, 0, 0), (*c.fire)->format, &r, &g, &b);
        EXPECT_EQ(rgb16(r, g, b), at(15, 205)) << "turn " << c.turn << " down " << int(c.down);
        SDL_GetRGB(get_pixel32(save_button, 0, 0), save_button->format, &r, &g, &b);
        EXPECT_EQ(rgb16(r, g, b), at(105, 205));
    }
    layout_panel(325, 60);
}

TEST_F(Frame, APositionMadeInMemoryIsDrawnAsTheGameDrawsItWithoutTouchingTheGame)
{
    // The position is a local value with red to move, while the game has blue to move and an empty
    // table. Anything taken from the game instead would show in the background or as missing
    // pieces.
    position pos;
    for (piece_record &p : pos.pieces)
        p = piece_record{-1, -1, PYRAMID, RED, UP};
    pos.pieces[0] = piece_record{0, 0, SPHYNX, RED, DOWN};
    pos.pieces[1] = piece_record{4, 3, PHARAOH, BLUE, RIGHT};
    pos.pieces[2] = piece_record{6, 5, SCARAB, RED, LEFT};
    pos.turn = RED;
    pos.phase = MOVE;
    position game = current_position();  // blue to move, every piece off the board
    draw_position(video(), pos);
    // Keeps the picture row by row, so the pixel (x, y) is found later at y * 320 + x.
    std::vector<Uint16> drawn;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++)
            drawn.push_back(at(x, y));
    EXPECT_EQ(shown(RED_BACKGROUND), at(0, 120)) << "the position's side, not the game's";
    EXPECT_EQ(shown(piece_colour(PHARAOH, BLUE)), at(px(4) + 14, py(3) + 14));
    EXPECT_EQ(shown(MARKER), at(px(4) + 28, py(3))) << "turned to face right";
    position after = current_position();
    EXPECT_EQ(memcmp(&after, &game, sizeof game), 0) << "the game's position was touched";

    // The game's own frame of the same position differs only by its cursor.
    set_current_position(pos);
    draw_frame(video());
    int differ = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++) {
            // SetUp put the cursor on square (7, 7), so the part left out is columns 220 to 249
            // and rows 210 to 239.
            bool under_cursor = x >= 30 * cursor[0] + 10 && x < 30 * cursor[0] + 40 &&
                                y >= 30 * cursor[1] && y < 30 * cursor[1] + 30;
            // Adds 1 for each pixel outside the cursor's square that differs between the two
            // pictures.
            differ += !under_cursor && at(x, y) != drawn[y * 320 + x];
        }
    EXPECT_EQ(differ, 0);
}

}  // namespace
