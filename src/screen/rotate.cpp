// Turning a piece image, stored facing UP, to the way the piece faces.
#include "screen/rotate.h"

#include "screen/pixels.h"

// A 32-bit copy of an image of another depth, so that the 32-bit pixel
// accessors can walk it; null when SDL cannot make one.
static SDL_Surface *as_32_bits(SDL_Surface *image)
{
    SDL_Surface *model = SDL_CreateRGBSurface(0, 1, 1, 32, 0x000000ff, 0x0000ff00,
                                              0x00ff0000, 0);
    if (!model)
        return NULL;
    SDL_Surface *copy = SDL_ConvertSurface(image, model->format, image->flags & SDL_SRCCOLORKEY);
    SDL_FreeSurface(model);
    return copy;
}

// A new surface holding the image turned clockwise by quarter_turns (0-3; any
// other count gives an all-zero copy), freed by the caller. The copy keeps
// the source's size, so only a square image can be turned: a missing or
// oblong image gives null, and an image of another depth is first made 32-bit.
SDL_Surface *rotate_surface(SDL_Surface *image, int quarter_turns)
{
    if (!image || !image->format || image->w != image->h)
        return NULL;
    SDL_Surface *converted = NULL;
    if (image->format->BytesPerPixel != 4) {
        converted = as_32_bits(image);
        if (!converted)
            return NULL;
        image = converted;
    }

    const SDL_PixelFormat *f = image->format;
    bool keyed = (image->flags & SDL_SRCCOLORKEY) != 0;
    int w = image->w, h = image->h;
    SDL_Surface *turned = SDL_CreateRGBSurface(0, w, h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                               f->Bmask, keyed ? 0 : f->Amask);
    if (!turned) {
        SDL_FreeSurface(converted);
        return NULL;
    }

    bool locked = SDL_MUSTLOCK(image) && SDL_LockSurface(image) == 0;
    if (quarter_turns >= 0 && quarter_turns <= 3) {
        for (int i = 0; i < w; i++)
            for (int j = 0; j < h; j++) {
                Uint32 pixel = get_pixel32(image, i, j);
                switch (quarter_turns) {
                case 0: put_pixel32(turned, i, j, pixel); break;
                case 1: put_pixel32(turned, h - 1 - j, i, pixel); break;
                case 2: put_pixel32(turned, w - 1 - i, h - 1 - j, pixel); break;
                case 3: put_pixel32(turned, j, w - 1 - i, pixel); break;
                }
            }
    }
    if (locked)
        SDL_UnlockSurface(image);

    if (keyed)
        SDL_SetColorKey(turned, SDL_SRCCOLORKEY | SDL_RLEACCEL, f->colorkey);
    SDL_FreeSurface(converted);
    return turned;
}
