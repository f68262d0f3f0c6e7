// Outlines around the squares of the last finished turn.
#include "screen/marks.h"

#include "core/state.h"

move_mark last_move_mark = {0, 0, {0, 0}, {0, 0}};  // nothing marked

// Each side's outline colour: stronger than the background of its turn, so
// the mark stands out on the board's grey squares and on the coloured ones.
static const struct {
    Uint8 r, g, b;
} mark_colours[2] = {
    {255, 40, 40},   // red
    {60, 140, 255},  // blue
};

// Fills one rectangle of the surface with a colour.
static void fill(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour)
{
    SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    SDL_FillRect(surface, &r, colour);
}

// A frame of the given thickness just inside the 30x30 box at (x, y).
static void outline(SDL_Surface *surface, int x, int y, int inset, int thickness,
                    Uint32 colour)
{
    int left = x + inset, top = y + inset, size = 30 - 2 * inset;
    fill(surface, left, top, size, thickness, colour);
    fill(surface, left, top + size - thickness, size, thickness, colour);
    fill(surface, left, top, thickness, size, colour);
    fill(surface, left + size - thickness, top, thickness, size, colour);
}

// Draws the outline of every marked square: a dark rim on the square's edge
// and two pixels of the mover's colour inside it, in the clear margin that
// every piece image leaves. Returns the number of squares drawn.
int draw_move_marks(SDL_Surface *surface)
{
    const move_mark &m = last_move_mark;
    int drawn = 0;
    const auto &c = mark_colours[m.side == RED ? 0 : 1];
    Uint32 colour = SDL_MapRGB(surface->format, c.r, c.g, c.b);
    Uint32 rim = SDL_MapRGB(surface->format, 0, 0, 0);
    for (int i = 0; i < m.count && i < MARKED_SQUARES; i++) {
        if (m.x[i] < 0 || m.x[i] >= BOARD_COLS || m.y[i] < 0 || m.y[i] >= BOARD_ROWS)
            continue;
        int x = 30 * m.x[i] + 10, y = 30 * m.y[i];
        outline(surface, x, y, 0, 1, rim);
        outline(surface, x, y, 1, 2, colour);
        drawn++;
    }
    return drawn;
}
