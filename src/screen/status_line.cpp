// The status in the side strips, drawn over the frame.
#include "screen/globals.h"
#include "screen/status_line.h"

#include <stdio.h>

#include "screen/assets.h"
#include "screen/pixels.h"

// The full-colour picture of a piece, or null.
static SDL_Surface *piece_picture(const piece_record &p)
{
    SDL_Surface *const red[] = {NULL, red_sphynx, red_pharaoh, red_pyramid, red_scarab, red_anubis};
    SDL_Surface *const blue[] = {NULL, blue_sphynx, blue_pharaoh, blue_pyramid, blue_scarab,
                                 blue_anubis};
    if (p.kind < 1 || p.kind > 5)
        return NULL;
    return p.side == RED ? red[p.kind] : p.side == BLUE ? blue[p.kind] : NULL;
}

// A lost piece as a 7x7 icon with its top-left corner at (x, y): every
// fourth pixel of its picture, where the picture is not clear.
static void draw_icon(SDL_Surface *surface, SDL_Surface *picture, int x, int y)
{
    if (!picture || picture->format->BytesPerPixel != 4)
        return;
    if (SDL_MUSTLOCK(picture) && SDL_LockSurface(picture) != 0)
        return;
    for (int j = 0; j < STATUS_ICON - 1; j++)
        for (int i = 0; i < STATUS_ICON - 1; i++) {
            Uint32 px = get_pixel32(picture, 4 * i + 2, 4 * j + 2);
            Uint8 r, g, b, a;
            SDL_GetRGBA(px, picture->format, &r, &g, &b, &a);
            if (a > 127)
                put_pixel16(surface, x + i, y + j, (Uint16)SDL_MapRGB(surface->format, r, g, b));
        }
    if (SDL_MUSTLOCK(picture))
        SDL_UnlockSurface(picture);
}

// The lost pieces of `side`, one icon under another: red's from the top of
// the left strip down, blue's from the bottom of the right strip up.
static void draw_lost(SDL_Surface *surface, const piece_record *pieces, int side)
{
    int n = 0;
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        if (p.side != side || p.x != -1 || p.kind < 1)
            continue;
        int y = side == RED ? STATUS_RED_LOST_TOP + STATUS_ICON * n
                            : STATUS_BLUE_LOST_BOTTOM - STATUS_ICON * (n + 1);
        draw_icon(surface, piece_picture(p), side == RED ? 1 : 311, y + 1);
        n++;
    }
}

// The move number, its digits one under another in the strip of the side
// to move, in white.
static void draw_number(SDL_Surface *surface, int side, int number)
{
    static TTF_Font *digits_font = NULL;
    static bool tried = false;
    if (!tried) {
        digits_font = open_font_file(GAME_FONT_FILE, 9);
        tried = true;
    }
    if (!digits_font)
        return;
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    int top = side == RED ? STATUS_RED_NUMBER_TOP : STATUS_BLUE_NUMBER_TOP;
    SDL_Color white = {255, 255, 255, 0};
    for (int k = 0; text[k] && k < STATUS_NUMBER_ROWS / 10; k++) {
        char digit[2] = {text[k], '\0'};
        SDL_Surface *d = TTF_RenderText_Blended(digits_font, digit, white);
        if (!d)
            continue;
        SDL_Rect at = {(Sint16)((side == RED ? 0 : 310) + (10 - d->w) / 2), (Sint16)(top + 10 * k),
                       0, 0};
        SDL_BlitSurface(d, NULL, surface, &at);
        SDL_FreeSurface(d);
    }
}

// The status over the strips: both sides' lost pieces, and the number of
// the move that the side to move makes now.
void draw_status_line(SDL_Surface *surface, const piece_record *pieces, int side_to_move,
                      int move_number)
{
    draw_lost(surface, pieces, RED);
    draw_lost(surface, pieces, BLUE);
    draw_number(surface, side_to_move, move_number);
}
