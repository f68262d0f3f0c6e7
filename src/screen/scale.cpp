// The enlarged window: asking sdl12-compat to scale, or doing it ourselves
// on classic SDL 1.2 at every flip, with touches mapped back to 320x240.
#include "screen/globals.h"
#include "screen/scale.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>


// Whether the SDL library is sdl12-compat, which enlarges a window through
// its own hints and maps touches back itself. It numbers itself 1.2.50 and
// up; classic SDL 1.2 ended at 1.2.15.
int sdl_scales_itself()
{
    return SDL_Linked_Version()->patch >= 50;
}

// Asks sdl12-compat to enlarge pictures with square pixels, not to blur
// them. Its hints live in the environment and must be there before SDL
// starts; classic SDL never reads them. A method the player set is kept.
void ask_sdl_for_square_pixels()
{
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
}

// Asks sdl12-compat for a window `scale` times the video mode, with square
// pixels; it reads the scale when the video mode is set.
void ask_sdl_to_scale(int scale)
{
    char text[16];
    snprintf(text, sizeof text, "%d", scale);
    setenv("SDL12COMPAT_WINDOW_SCALING", text, 1);
    ask_sdl_for_square_pixels();
}

// Sets a video mode `scale` times 320x240, `beside` pixels wider for a
// column right of the picture, and gives the 320x240 surface of the same
// format that the game is to draw on; every flip of it enlarges it into the
// window, and touches are mapped back from then on (a touch on the column
// reaches the game right of 320). Null when either cannot be made. Changes
// devices.scaled_window, devices.window_scale and devices.beside_width.
SDL_Surface *open_scaled_window(int scale, Uint32 flags, int beside)
{
    SDL_Surface *window =
        SDL_SetVideoMode(SCREEN_WIDTH * scale + beside, SCREEN_HEIGHT * scale, 16, flags);
    if (!window)
        return NULL;
    const SDL_PixelFormat *f = window->format;
    SDL_Surface *drawn = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT,
                                              f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
    if (!drawn)
        return NULL;
    devices.scaled_window = window;
    devices.window_scale = scale;
    devices.beside_width = beside;
    SDL_SetEventFilter(unscale_touches);
    return drawn;
}

// Copies a 16-bit surface onto one `scale` times its size, each pixel
// becoming a square of scale x scale: every row is widened once and then
// copied down, which keeps the work of a flip small on a slow handheld.
void enlarge_surface(SDL_Surface *from, SDL_Surface *to, int scale)
{
    if (from->format->BytesPerPixel != 2 || to->format->BytesPerPixel != 2 ||
        to->w < from->w * scale || to->h < from->h * scale)
        return;
    if (SDL_MUSTLOCK(to) && SDL_LockSurface(to) != 0)
        return;
    int width = from->w * scale;
    for (int y = 0; y < from->h; y++) {
        const Uint16 *in = (const Uint16 *)((const Uint8 *)from->pixels + y * from->pitch);
        Uint8 *first = (Uint8 *)to->pixels + y * scale * to->pitch;
        Uint16 *out = (Uint16 *)first;
        for (int x = 0; x < from->w; x++)
            for (int k = 0; k < scale; k++)
                *out++ = in[x];
        for (int k = 1; k < scale; k++)
            memcpy(first + k * to->pitch, first, (size_t)width * 2);
    }
    if (SDL_MUSTLOCK(to))
        SDL_UnlockSurface(to);
}

// SDL's event filter while flips enlarge: a touch or a pointer movement in
// the window is put back in the queue at the 320x240 point it covers, so
// the game sees it where it would at 1x. Other events pass as they are.
// Returns 0 for an event it has put back itself, 1 to let SDL queue it.
int unscale_touches(const SDL_Event *event)
{
    SDL_Event moved = *event;
    switch (event->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        moved.button.x = (Uint16)(event->button.x / devices.window_scale);
        moved.button.y = (Uint16)(event->button.y / devices.window_scale);
        break;
    case SDL_MOUSEMOTION:
        moved.motion.x = (Uint16)(event->motion.x / devices.window_scale);
        moved.motion.y = (Uint16)(event->motion.y / devices.window_scale);
        moved.motion.xrel = (Sint16)(event->motion.xrel / devices.window_scale);
        moved.motion.yrel = (Sint16)(event->motion.yrel / devices.window_scale);
        break;
    default:
        return 1;
    }
    // SDL_PushEvent does not pass through the filter again.
    SDL_PushEvent(&moved);
    return 0;
}

// Every flip of the game: with the window enlarged by us, the 320x240
// picture is enlarged into it first, the column beside it brought up to
// date, and the window is shown; otherwise SDL's own flip, untouched.
extern "C" int __wrap_SDL_Flip(SDL_Surface *surface)
{
    if (!devices.scaled_window || !surface || surface == devices.scaled_window)
        return __real_SDL_Flip(surface);
    enlarge_surface(surface, devices.scaled_window, devices.window_scale);
    if (devices.beside_width > 0 && beside_picture) {
        SDL_Rect area = {(Sint16)(SCREEN_WIDTH * devices.window_scale), 0,
                         (Uint16)devices.beside_width,
                         (Uint16)(SCREEN_HEIGHT * devices.window_scale)};
        beside_picture(devices.scaled_window, area);
    }
    return __real_SDL_Flip(devices.scaled_window);
}
