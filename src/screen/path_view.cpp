// Marks and paths blended over the frame, pixel by pixel, on the board only:
// they never touch the strips beside it.
#include "screen/path_view.h"

#include "rules/laser.h"

// The board's pixels on the screen: square (x, y) covers 30x + 10 to 30x + 39
// and 30y to 30y + 29.
enum { BOARD_LEFT = 10, BOARD_RIGHT = 309, BOARD_TOP = 0, BOARD_BOTTOM = 239 };

// Blends the colour over one pixel of the 16-bit surface, on the board only.
static void blend(SDL_Surface *surface, int x, int y, aid_colour c)
{
    if (x < BOARD_LEFT || x > BOARD_RIGHT || y < BOARD_TOP || y > BOARD_BOTTOM ||
        x >= surface->w || y >= surface->h || surface->format->BytesPerPixel != 2)
        return;
    Uint16 *pixel = (Uint16 *)((Uint8 *)surface->pixels + y * surface->pitch) + x;
    Uint8 r, g, b;
    SDL_GetRGB(*pixel, surface->format, &r, &g, &b);
    int a = c.alpha;
    r = (Uint8)((c.r * a + r * (255 - a)) / 255);
    g = (Uint8)((c.g * a + g * (255 - a)) / 255);
    b = (Uint8)((c.b * a + b * (255 - a)) / 255);
    *pixel = (Uint16)SDL_MapRGB(surface->format, r, g, b);
}

// Locks the surface for direct pixel access when it needs it; true when
// the pixels may be written.
static bool lock(SDL_Surface *surface)
{
    return !SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0;
}

static void unlock(SDL_Surface *surface)
{
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}

// One straight piece of a path, from board pixel (x0, y0) to (x1, y1),
// `width` pixels across.
static void segment(SDL_Surface *surface, int x0, int y0, int x1, int y1, aid_colour c, int width)
{
    // Every point is a square's centre, on the board or just off it; the
    // board's edge cuts off what lies beyond.
    x0 += BOARD_LEFT;
    x1 += BOARD_LEFT;
    int lo = -(width / 2), hi = lo + width - 1;
    if (y0 == y1) {
        int a = x0 < x1 ? x0 : x1, b = x0 < x1 ? x1 : x0;
        a = a < BOARD_LEFT ? BOARD_LEFT : a;
        b = b > BOARD_RIGHT ? BOARD_RIGHT : b;
        for (int x = a; x <= b; x++)
            for (int k = lo; k <= hi; k++)
                blend(surface, x, y0 + k, c);
    } else {
        int a = y0 < y1 ? y0 : y1, b = y0 < y1 ? y1 : y0;
        a = a < BOARD_TOP ? BOARD_TOP : a;
        b = b > BOARD_BOTTOM ? BOARD_BOTTOM : b;
        for (int y = a; y <= b; y++)
            for (int k = lo; k <= hi; k++)
                blend(surface, x0 + k, y, c);
    }
}

// Draws a path whose entry i point(i, &x, &y) gives (returning 0 past its
// last entry), in pairs up to the first pair whose x is -1, `width` pixels
// wide, blended in `colour`.
template <typename Points>
static void draw_points(SDL_Surface *surface, Points point, aid_colour colour, int width)
{
    if (!lock(surface))
        return;
    int32_t x0, y0, x1, y1;
    for (int i = 0; point(i, &x0, &y0) && x0 != -1; i += 2) {
        point(i + 1, &x1, &y1);
        if (x1 != -1 && (x0 != x1 || y0 != y1))
            segment(surface, x0, y0, x1, y1, colour, width);
    }
    unlock(surface);
}

// Draws the whole beam path of the last shot (segments_x/segments_y and
// their tail) at once, `width` pixels wide, blended in `colour`.
void draw_beam_path(SDL_Surface *surface, aid_colour colour, int width)
{
    draw_points(surface, beam_point, colour, width);
}

// Draws the path of a trace at once, as draw_beam_path draws the game's.
void draw_trace_path(SDL_Surface *surface, const beam_trace &trace, aid_colour colour, int width)
{
    auto point = [&trace](int i, int32_t *x, int32_t *y) {
        bool held = i >= 0 && i < trace.count;
        *x = held ? trace.x[i] : -1;
        *y = held ? trace.y[i] : -1;
        return i >= 0 && i < TRACE_POINTS ? 1 : 0;
    };
    draw_points(surface, point, colour, width);
}

// A square frame `thickness` pixels wide, `inset` pixels inside the edge of
// square (x, y).
void outline_square(SDL_Surface *surface, int x, int y, aid_colour colour, int inset,
                    int thickness)
{
    if (!lock(surface))
        return;
    int left = 30 * x + BOARD_LEFT + inset, top = 30 * y + inset, size = 30 - 2 * inset;
    for (int j = 0; j < size; j++)
        for (int i = 0; i < size; i++)
            if (i < thickness || j < thickness || i >= size - thickness || j >= size - thickness)
                blend(surface, left + i, top + j, colour);
    unlock(surface);
}

// Two diagonals, three pixels wide, across square (x, y): what the laser
// would remove, or removed.
void cross_square(SDL_Surface *surface, int x, int y, aid_colour colour)
{
    if (!lock(surface))
        return;
    int left = 30 * x + BOARD_LEFT, top = 30 * y;
    for (int i = 4; i < 26; i++)
        for (int k = -1; k <= 1; k++) {
            blend(surface, left + i + k, top + i, colour);
            blend(surface, left + 29 - i + k, top + i, colour);
        }
    unlock(surface);
}

// A round dot of the given radius in the middle of square (x, y).
void dot_square(SDL_Surface *surface, int x, int y, aid_colour colour, int radius)
{
    if (!lock(surface))
        return;
    int cx = 30 * x + BOARD_LEFT + 15, cy = 30 * y + 15;
    for (int j = -radius; j <= radius; j++)
        for (int i = -radius; i <= radius; i++)
            if (i * i + j * j <= radius * radius)
                blend(surface, cx + i, cy + j, colour);
    unlock(surface);
}

// A box of the colour over the board, for words to stand on.
void shade_box(SDL_Surface *surface, int x, int y, int w, int h, aid_colour colour)
{
    if (!lock(surface))
        return;
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            blend(surface, x + i, y + j, colour);
    unlock(surface);
}
