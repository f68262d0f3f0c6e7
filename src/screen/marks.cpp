// Outlines around the squares of the last finished turn.
#include "screen/globals.h"
#include "screen/marks.h"

#include "core/state.h"
#include "rules/laser.h"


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
    const move_mark &m = play_marks.last_move_mark;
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

// Puts one pixel of a 16-bit surface, dropping it off the surface.
static void dot(SDL_Surface *surface, int x, int y, Uint32 colour)
{
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h ||
        surface->format->BytesPerPixel != 2)
        return;
    ((Uint16 *)surface->pixels)[y * (surface->pitch / 2) + x] = (Uint16)colour;
}

// The eight directions a burst's rays and a spark's points go.
static const int ray_dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
static const int ray_dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// A piece removed: a hot core and eight rays out to the square's rim,
// yellow turning orange, over the piece the beam has just struck.
static void burst(SDL_Surface *surface, int cx, int cy)
{
    Uint32 white = SDL_MapRGB(surface->format, 255, 255, 220);
    Uint32 yellow = SDL_MapRGB(surface->format, 255, 220, 40);
    Uint32 orange = SDL_MapRGB(surface->format, 255, 120, 0);
    fill(surface, cx - 3, cy - 3, 7, 7, yellow);
    fill(surface, cx - 2, cy - 2, 5, 5, white);
    for (int d = 0; d < 8; d++) {
        int reach = ray_dx[d] && ray_dy[d] ? 10 : 13;  // diagonals stay inside the square
        for (int r = 4; r <= reach; r++) {
            Uint32 c = r < 8 ? yellow : orange;
            dot(surface, cx + r * ray_dx[d], cy + r * ray_dy[d], c);
            dot(surface, cx + r * ray_dx[d] + ray_dy[d], cy + r * ray_dy[d] - ray_dx[d], c);
        }
    }
}

// A shield that stopped the beam: a small cold star, white at the heart
// and pale blue at its points, so it never reads as a piece removed.
static void spark(SDL_Surface *surface, int cx, int cy)
{
    Uint32 white = SDL_MapRGB(surface->format, 255, 255, 255);
    Uint32 blue = SDL_MapRGB(surface->format, 150, 220, 255);
    fill(surface, cx - 1, cy - 1, 3, 3, white);
    for (int d = 0; d < 8; d++) {
        int reach = ray_dx[d] && ray_dy[d] ? 3 : 6;
        for (int r = 2; r <= reach; r++)
            dot(surface, cx + r * ray_dx[d], cy + r * ray_dy[d], r < 4 ? white : blue);
    }
}

// What the beam did where it ended, on the square (x, y) it ended on: a
// burst on a piece it removed, a spark on a shield that stopped it, and
// nothing where it left the board. Returns 1 when something was drawn.
int draw_shot_end(SDL_Surface *surface, int outcome, int x, int y)
{
    if (x < 0 || x >= BOARD_COLS || y < 0 || y >= BOARD_ROWS)
        return 0;
    int cx = 30 * x + 25, cy = 30 * y + 15;
    if (outcome == SHOT_REMOVED)
        burst(surface, cx, cy);
    else if (outcome == SHOT_STOPPED)
        spark(surface, cx, cy);
    else
        return 0;
    return 1;
}

// A move the rules refuse, on square (x, y): a grey rim and a grey screen
// of every other pixel over the square, so the piece still shows through.
// Returns 1 when drawn.
int draw_refusal(SDL_Surface *surface, int x, int y)
{
    if (x < 0 || x >= BOARD_COLS || y < 0 || y >= BOARD_ROWS)
        return 0;
    Uint32 grey = SDL_MapRGB(surface->format, 150, 150, 150);
    int left = 30 * x + 10, top = 30 * y;
    for (int py = 0; py < 30; py++)
        for (int px = (py & 1); px < 30; px += 2)
            dot(surface, left + px, top + py, grey);
    outline(surface, left, top, 0, 3, grey);
    return 1;
}
