// The laser beam, run pixel by pixel along the traced path and shown after
// every step, so the player watches it leave the sphynx.
#include "screen/beam.h"

#include <stdint.h>

#include "rules/laser.h"
#include "screen/globals.h"
#include "screen/pixels.h"

// Screen limits of each direction of travel: the beam stops one pixel short
// of the centre line of the outermost square it runs towards.
enum { RIGHT_LIMIT = 294, LEFT_LIMIT = 26, DOWN_LIMIT = 224, UP_LIMIT = 16 };
// How far a walk may run before it is cut off, whatever the points say.
enum { WALK_COLUMNS = 780, WALK_ROWS = 480 };

// Steps drawn since the beam was last shown, for the fast pace.
static int unshown_steps = 0;
enum { FAST_STEPS = 4, SLOW_STEP_MS = 2 };

// One step of the beam: three pixels across its direction of travel, the far
// one darker, then the surface is shown: after every step as always, after
// a wait too at the slow pace, after every fourth at the fast one, and only
// at the end at the instant one. Pixels off the surface are dropped.
static void beam_step(SDL_Surface *surface, int x, int y, bool horizontal)
{
    int dx = horizontal ? 0 : 1, dy = horizontal ? 1 : 0;
    put_pixel16(surface, x - dx, y - dy, (Uint16)SDL_MapRGB(surface->format, 0, 230, 0));
    put_pixel16(surface, x, y, (Uint16)SDL_MapRGB(surface->format, 0, 230, 0));
    put_pixel16(surface, x + dx, y + dy, (Uint16)SDL_MapRGB(surface->format, 0, 200, 0));
    unshown_steps++;
    if (devices.animation_speed == ANIMATION_INSTANT ||
        (devices.animation_speed == ANIMATION_FAST && unshown_steps < FAST_STEPS))
        return;
    unshown_steps = 0;
    SDL_Flip(surface);
    SDL_Delay(devices.animation_speed == ANIMATION_SLOW ? SLOW_STEP_MS : 0);
}

// Walks from a to b (both included) one pixel at a time and steps wherever
// the drawing limit of the direction allows; `fixed` is the other coordinate.
// A walk never leaves 0 to end - 1, so a point far off the board costs at
// most one screen's worth of steps; the traced path never gets near that.
static void walk(SDL_Surface *surface, int64_t a, int64_t b, int64_t fixed, bool horizontal)
{
    int64_t far_limit = horizontal ? RIGHT_LIMIT : DOWN_LIMIT;
    int64_t near_limit = horizontal ? LEFT_LIMIT : UP_LIMIT;
    int64_t end = horizontal ? WALK_COLUMNS : WALK_ROWS;
    // Off the surface a step only drops its pixels, so a far-off fixed
    // coordinate is pulled in to where the arithmetic stays small.
    int f = (int)(fixed < -2 ? -2 : fixed > end ? end : fixed);
    if (a < b) {
        for (int64_t k = a < 0 ? 0 : a; k <= b && k < end; k++)
            if (k <= far_limit)
                beam_step(surface, horizontal ? (int)k : f, horizontal ? f : (int)k, horizontal);
    } else {
        for (int64_t k = a >= end ? end - 1 : a; k >= b && k >= 0; k--)
            if (k >= near_limit)
                beam_step(surface, horizontal ? (int)k : f, horizontal ? f : (int)k, horizontal);
    }
}

// Animates the beam path of the last shot over the current frame, to the
// beam's real end however often it turned, and clears the path. Reads the
// path (segments_x/segments_y and their tail); flips the surface at every step.
int draw_beam(SDL_Surface *surface)
{
    int32_t x0, y0, x1, y1;
    for (int i = 0; beam_point(i, &x0, &y0) && x0 != -1; i += 2) {
        beam_point(i + 1, &x1, &y1);
        if (y0 == y1) {
            if (x0 != x1)
                walk(surface, (int64_t)x0 + 10, (int64_t)x1 + 10, y0, true);
        } else {
            walk(surface, y0, y1, (int64_t)x0 + 10, false);
        }
    }
    // What a quicker pace left unshown is shown now, at the beam's end.
    if (unshown_steps > 0)
        SDL_Flip(surface);
    unshown_steps = 0;
    clear_beam();
    return 0;
}
