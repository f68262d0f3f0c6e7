// The coordinates drawn over the edge squares of the board.
#include "screen/coordinates.h"

#include <SDL_ttf.h>

#include "core/state.h"
#include "screen/assets.h"

enum { LABEL_SIZE = 9, LABELS = BOARD_COLS + BOARD_ROWS };

// The labels, rendered once: a to j, then 8 down to 1 (top row first).
// A label is light with a dark copy under it, so it reads on every square.
static SDL_Surface *light_labels[LABELS], *dark_labels[LABELS];

// Renders the labels on first use; a font that cannot be opened leaves
// them all null, and the board unlabelled.
static void render_labels()
{
    static bool tried = false;
    if (tried)
        return;
    tried = true;
    TTF_Font *small = open_font_file(GAME_FONT_FILE, LABEL_SIZE);
    if (!small)
        return;
    SDL_Color light = {235, 235, 200, 0}, dark = {20, 20, 30, 0};
    for (int i = 0; i < LABELS; i++) {
        char text[2] = {i < BOARD_COLS ? (char)('a' + i) : (char)('0' + BOARD_ROWS - (i - BOARD_COLS)),
                        '\0'};
        light_labels[i] = TTF_RenderText_Blended(small, text, light);
        dark_labels[i] = TTF_RenderText_Blended(small, text, dark);
    }
    TTF_CloseFont(small);
}

// One label with its top-left corner at (x, y), over its shadow.
static void draw_label(SDL_Surface *surface, int i, int x, int y)
{
    if (!light_labels[i] || !dark_labels[i])
        return;
    SDL_Rect shadow = {(Sint16)(x + 1), (Sint16)(y + 1), 0, 0}, at = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(dark_labels[i], NULL, surface, &shadow);
    SDL_BlitSurface(light_labels[i], NULL, surface, &at);
}

// The letters in the right-hand corners of the bottom row's squares, at
// their foot or at their top, and the numbers in the top-left corners of
// the left column's.
static void draw_labels(SDL_Surface *surface, bool letters_at_foot)
{
    render_labels();
    for (int c = 0; c < BOARD_COLS; c++) {
        SDL_Surface *l = light_labels[c];
        if (l)
            draw_label(surface, c, 30 * c + 10 + 28 - l->w,
                       letters_at_foot ? 30 * (BOARD_ROWS - 1) + 29 - l->h : 30 * (BOARD_ROWS - 1));
    }
    for (int r = 0; r < BOARD_ROWS; r++)
        draw_label(surface, BOARD_COLS + r, 30 * 0 + 10 + 1, 30 * r);
}

// The coordinates as play shows them: the letters at the foot of the
// bottom row.
void draw_coordinates(SDL_Surface *surface)
{
    draw_labels(surface, true);
}

// The coordinates over a board with a caption along its foot (the
// replay's): the letters at the top of the bottom row's squares, clear of
// the caption's band.
void draw_coordinates_above_caption(SDL_Surface *surface)
{
    draw_labels(surface, false);
}
