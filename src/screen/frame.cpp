// One complete frame of play: background, board, highlight, pieces, the
// (off-screen) command panel and the cursor. Nothing here flips.
#include "screen/frame.h"

#include "core/state.h"
#include "rules/panel.h"
#include "screen/game_menu_view.h"
#include "screen/globals.h"
#include "screen/marks.h"
#include "screen/panel_layout.h"
#include "screen/prepared.h"
#include "screen/rotate.h"
#include "screen/turn_buttons.h"

// The images of each move kind (0-9): allowed, allowed and pressed, not allowed.
static SDL_Surface **const button_images[NUM_BUTTONS][3] = {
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

// Points piece_loc at the top-left pixel of a piece on square (x, y).
static void place_on_square(int x, int y)
{
    piece_loc.x = (Sint16)(30 * x + 11);
    piece_loc.y = (Sint16)(30 * y + 1);
}

// Blits an image drawn as loaded (the board, the highlight, the cursor) from
// its ready copy, or the image itself when it has none. Returns the blit's
// status, which is -1 for a missing image.
static int blit_image(prepared_image *copy, SDL_Surface *image, SDL_Surface *surface,
                      SDL_Rect *at)
{
    if (prepared_ready(copy, image, NOT_TURNED, surface))
        return blit_prepared(copy, surface, at);
    return SDL_BlitSurface(image, NULL, surface, at);
}

// Blits the board image at its place left of the panel. Sets board_coords.
int draw_board(SDL_Surface *surface)
{
    board_coords.x = 10;
    board_coords.y = 0;
    blit_image(&prepared_board, board, surface, &board_coords);
    return 0;
}

// Draws every piece of a table on the board, turned to its facing, in
// table order so later entries cover earlier ones. Each is drawn from its
// copy turned once at loading; a piece without one is turned for this frame
// alone. A piece whose image is missing or cannot be turned is left out of
// this frame. Sets piece_loc.
static void draw_table_pieces(SDL_Surface *surface, const piece_record *pieces)
{
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        if (p.x == -1 && p.y == -1)
            continue;
        place_on_square(p.x, p.y);
        if (p.kind < SPHYNX || p.kind > ANUBIS)
            continue;
        int side = p.side == RED ? 0 : 1;
        SDL_Surface *image = *piece_handles[side][p.kind - 1];
        if (p.facing >= UP && p.facing <= LEFT) {
            prepared_image *copy = &prepared_pieces[side][p.kind - 1][p.facing];
            if (prepared_ready(copy, image, p.facing, surface)) {
                blit_prepared(copy, surface, &piece_loc);
                continue;
            }
        }
        SDL_Surface *turned = rotate_surface(image, p.facing);
        if (!turned)
            continue;
        SDL_BlitSurface(turned, NULL, surface, &piece_loc);
        SDL_FreeSurface(turned);
    }
}

// Draws the pieces of game_pieces, as draw_position_pieces draws a
// position's. Sets piece_loc.
int draw_pieces(SDL_Surface *surface)
{
    draw_table_pieces(surface, game_pieces);
    return 0;
}

// Draws the pieces of a position on the board. Sets piece_loc.
int draw_position_pieces(SDL_Surface *surface, const position &pos)
{
    draw_table_pieces(surface, pos.pieces);
    return 0;
}

// Fills the screen with the background of a side to move: red or blue.
static void fill_background(SDL_Surface *surface, int turn)
{
    Uint32 background = turn == RED ? SDL_MapRGB(surface->format, 255, 100, 100)
                                    : SDL_MapRGB(surface->format, 100, 100, 255);
    SDL_FillRect(surface, NULL, background);
}

// Draws a position alone: the background of its side to move, the board
// and its pieces; no selection, cursor or panel. Sets board_coords and
// piece_loc.
int draw_position(SDL_Surface *surface, const position &pos)
{
    fill_background(surface, pos.turn);
    draw_board(surface);
    return draw_position_pieces(surface, pos);
}

// Draws the ten command buttons, the fire button of the side to move and
// the save button. They all lie right of the screen's edge and are clipped
// away; the panel matters only as the table of allowed moves. Sets arrow_loc.
int draw_panel(SDL_Surface *surface)
{
    for (const panel_button &b : command_buttons) {
        arrow_loc.x = (Sint16)b.x;
        arrow_loc.y = (Sint16)b.y;
        if (b.kind < 0 || b.kind >= NUM_BUTTONS)
            continue;
        SDL_Surface *image = NULL;
        if (b.state == BUTTON_ON)
            image = *button_images[b.kind][b.pressed ? 1 : 0];
        else if (b.state == BUTTON_OFF)
            image = *button_images[b.kind][2];
        else
            continue;
        SDL_BlitSurface(image, NULL, surface, &arrow_loc);
    }
    SDL_Surface *fire;
    if (player_turn == RED)
        fire = button_down ? fire_button_reddown : fire_button_red;
    else
        fire = button_down ? fire_button_bluedown : fire_button_blue;
    SDL_BlitSurface(fire, NULL, surface, &fire_loc);
    SDL_BlitSurface(save_button, NULL, surface, &save_loc);
    return 0;
}

// Paints the whole frame for the current state and recomputes the command
// panel for the selected piece on the way. Returns the cursor blit's status.
int draw_frame(SDL_Surface *surface)
{
    fill_background(surface, player_turn);
    draw_board(surface);
    if (selected_piece >= 0 && selected_piece < NUM_PIECES) {
        const piece_record &p = game_pieces[selected_piece];
        place_on_square(p.x, p.y);
        blit_image(&prepared_cover, cover, surface, &piece_loc);
    }
    draw_pieces(surface);
    // Over the pieces, under the cursor; with nothing marked this draws nothing.
    draw_move_marks(surface);
    if (frame_overlay)
        frame_overlay(surface);
    reset_panel();
    if (selected_piece != -1)
        update_panel(selected_piece);
    draw_panel(surface);
    draw_turn_buttons(surface);
    if (menu_setup.menu_touch_key_shown)
        draw_menu_touch_key(surface);
    piece_loc.x = (Sint16)(30 * cursor[0] + 10);
    piece_loc.y = (Sint16)(30 * cursor[1]);
    return blit_image(&prepared_cursor, cursor_image, surface, &piece_loc);
}
