// Pixel access for the turned piece copies and the beam. A surface is one
// flat array of w x h pixels (the pitch is not consulted), so every access is
// checked against the surface's size and depth before it touches memory.
#include "screen/pixels.h"

// True when (x, y) lies on the surface and the surface really holds w x h
// pixels of the given byte width in its pixel memory.
static bool inside(const SDL_Surface *surface, int x, int y, int bytes)
{
    return surface && surface->pixels && surface->format &&
           surface->format->BytesPerPixel == bytes && x >= 0 && y >= 0 &&
           x < surface->w && y < surface->h && surface->pitch >= bytes * surface->w;
}

// Reads pixel (x, y) of a 32-bit surface; 0 for a pixel it does not have.
Uint32 get_pixel32(SDL_Surface *surface, int x, int y)
{
    if (!inside(surface, x, y, 4))
        return 0;
    return static_cast<Uint32 *>(surface->pixels)[x + y * surface->w];
}

// Writes pixel (x, y) of a 32-bit surface; a pixel it does not have is dropped.
void put_pixel32(SDL_Surface *surface, int x, int y, Uint32 value)
{
    if (inside(surface, x, y, 4))
        static_cast<Uint32 *>(surface->pixels)[x + y * surface->w] = value;
}

// Writes pixel (x, y) of a 16-bit surface; a pixel it does not have is dropped,
// which is what keeps a stray beam point from writing past the screen.
void put_pixel16(SDL_Surface *surface, int x, int y, Uint16 value)
{
    if (inside(surface, x, y, 2))
        static_cast<Uint16 *>(surface->pixels)[x + y * surface->w] = value;
}
