// The game images made ready for the screen once, instead of every frame.
//
// A frame used to turn every piece anew and blend 32-bit pictures onto the
// 16-bit screen pixel by pixel, the whole board included. Now each image is
// converted once to the screen's format. The pieces and the cursor still lie
// over whatever is under them (a background that changes with the side to
// move, the board, the highlight), so they cannot be flattened in advance:
// their opaque pixels go into a screen-format copy that SDL blits as runs,
// and their few translucent edge pixels are blended here, with exactly the
// arithmetic of SDL's own 32-to-16-bit blend. SDL's fast blend for
// screen-format pictures keeps only five bits of alpha, which shifts
// anti-aliased edges by two steps of colour; this keeps the frame as it was.
#include "screen/globals.h"
#include "screen/prepared.h"

#include "screen/rotate.h"


// The piece images, red then blue, by kind 1-5.
SDL_Surface **const piece_handles[2][5] = {
    {&red_sphynx, &red_pharaoh, &red_pyramid, &red_scarab, &red_anubis},
    {&blue_sphynx, &blue_pharaoh, &blue_pyramid, &blue_scarab, &blue_anubis},
};

// One channel of a pixel, widened to 8 bits the way SDL widens it (by a
// plain shift, no low bits filled in).
static inline unsigned channel(Uint32 pixel, Uint32 mask, Uint8 shift, Uint8 loss)
{
    return ((pixel & mask) >> shift) << loss;
}

// True when a format is the one the copy was made for.
static bool made_for(const prepared_image *copy, const SDL_PixelFormat *f)
{
    return copy->masks[0] == f->Rmask && copy->masks[1] == f->Gmask && copy->masks[2] == f->Bmask;
}

// Drops everything a copy holds and marks it not made. Changes *copy.
void release_prepared(prepared_image *copy)
{
    SDL_FreeSurface(copy->solid);
    SDL_FreeSurface(copy->picture);
    SDL_FreeSurface(copy->source);
    *copy = prepared_image{};
}

// Counts the pixels of a 32-bit picture that are neither opaque nor clear,
// and those that are not opaque. The picture must not need locking.
static void count_alpha(SDL_Surface *picture, int *translucent, int *not_opaque)
{
    const SDL_PixelFormat *f = picture->format;
    *translucent = *not_opaque = 0;
    for (int y = 0; y < picture->h; y++) {
        const Uint32 *row = reinterpret_cast<const Uint32 *>(
            static_cast<const Uint8 *>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; x++) {
            unsigned a = channel(row[x], f->Amask, f->Ashift, f->Aloss);
            *not_opaque += a != 255;
            *translucent += a != 255 && a != 0;
        }
    }
}

// Clears every pixel of a 32-bit surface with alpha that is not opaque, so
// that only the opaque ones are drawn from it.
static void keep_opaque_only(SDL_Surface *solid)
{
    const SDL_PixelFormat *f = solid->format;
    for (int y = 0; y < solid->h; y++) {
        Uint32 *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(solid->pixels) +
                                                 y * solid->pitch);
        for (int x = 0; x < solid->w; x++)
            if (channel(row[x], f->Amask, f->Ashift, f->Aloss) != 255)
                row[x] = 0;
    }
}

// The screen-format copy of a picture drawn without blending: a plain copy.
static SDL_Surface *plain_copy(SDL_Surface *picture)
{
    SDL_Surface *solid = SDL_DisplayFormat(picture);
    if (solid)
        SDL_SetAlpha(solid, 0, SDL_ALPHA_OPAQUE);
    return solid;
}

// The screen-format copy of a picture's opaque pixels, blitted as runs.
static SDL_Surface *opaque_runs(SDL_Surface *picture)
{
    SDL_Surface *solid = SDL_DisplayFormatAlpha(picture);
    if (!solid)
        return NULL;
    if (solid->format->BytesPerPixel != 4 || !solid->format->Amask || SDL_MUSTLOCK(solid)) {
        SDL_FreeSurface(solid);
        return NULL;
    }
    keep_opaque_only(solid);
    SDL_SetAlpha(solid, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
    return solid;
}

// Fills a copy from its picture (already held in copy->picture): decides how
// the picture is drawn and makes the screen-format copy. Returns 1 when the
// copy can be drawn from, 0 when the picture must be drawn the old way (a
// colour key, a see-through surface as a whole, alpha in other than 32 bits).
static int fill_copy(prepared_image *copy)
{
    SDL_Surface *picture = copy->picture;
    const SDL_PixelFormat *f = picture->format;
    if (picture->flags & SDL_SRCCOLORKEY)
        return 0;
    bool blended = (picture->flags & SDL_SRCALPHA) != 0;
    bool per_pixel = blended && f->Amask != 0;
    if (blended && !per_pixel && f->alpha != SDL_ALPHA_OPAQUE)
        return 0;
    int translucent = 0, not_opaque = 0;
    if (per_pixel) {
        if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(picture))
            return 0;
        count_alpha(picture, &translucent, &not_opaque);
    }
    copy->solid = not_opaque ? opaque_runs(picture) : plain_copy(picture);
    if (!copy->solid)
        return 0;
    if (!translucent) {
        SDL_FreeSurface(copy->picture);
        copy->picture = NULL;
    }
    return 1;
}

// Makes a copy of image for the screen format f: turned first when turn is
// 0-3 (through rotate_surface, as the pieces are drawn), as it is when turn
// is NOT_TURNED. A copy that cannot be made is marked failed and not tried
// again for the same image. Changes *copy.
static void make_copy(prepared_image *copy, SDL_Surface *image, int turn,
                      const SDL_PixelFormat *f)
{
    release_prepared(copy);
    image->refcount++;
    copy->source = image;
    copy->turn = turn;
    copy->masks[0] = f->Rmask;
    copy->masks[1] = f->Gmask;
    copy->masks[2] = f->Bmask;
    copy->made = PREPARED_FAILED;
    if (turn == NOT_TURNED) {
        image->refcount++;
        copy->picture = image;
    } else {
        copy->picture = rotate_surface(image, turn);
    }
    if (!copy->picture)
        return;
    if (fill_copy(copy)) {
        copy->made = PREPARED_READY;
    } else {
        SDL_FreeSurface(copy->picture);
        copy->picture = NULL;
    }
}

// Says whether image, turned by turn (or NOT_TURNED), can be drawn onto
// surface from its ready copy, making the copy first when it is missing or
// was made from another image or for another screen format. Copies are made
// only for a 16-bit surface of the video surface's format, and only once the
// video mode is set, since the screen format comes from it. Changes *copy.
int prepared_ready(prepared_image *copy, SDL_Surface *image, int turn, SDL_Surface *surface)
{
    if (!image || !surface || !surface->format || surface->format->BytesPerPixel != 2)
        return 0;
    if (turn != NOT_TURNED && (turn < 0 || turn > 3))
        return 0;
    const SDL_PixelFormat *f = surface->format;
    if (copy->made == PREPARED_NONE || copy->source != image || copy->turn != turn ||
        !made_for(copy, f)) {
        SDL_Surface *video = SDL_GetVideoSurface();
        if (!video || !video->format || video->format->BytesPerPixel != 2 ||
            video->format->Rmask != f->Rmask || video->format->Gmask != f->Gmask ||
            video->format->Bmask != f->Bmask)
            return 0;
        make_copy(copy, image, turn, f);
    }
    return copy->made == PREPARED_READY;
}

// Blends the translucent pixels of a 32-bit picture onto a 16-bit surface
// with its top-left corner at (x, y), clipped to the surface's clip
// rectangle; opaque and clear pixels are left alone. The arithmetic is
// SDL's own for blending 32-bit pictures onto 16 bits: each channel of the
// screen pixel is widened by a shift and moves towards the picture's by
// ((picture - screen) * alpha + 255) / 256, rounded down.
void blend_translucent(SDL_Surface *picture, SDL_Surface *surface, int x, int y)
{
    const SDL_Rect &clip = surface->clip_rect;
    int x0 = x > clip.x ? x : clip.x, y0 = y > clip.y ? y : clip.y;
    int x1 = x + picture->w, y1 = y + picture->h;
    if (x1 > clip.x + clip.w)
        x1 = clip.x + clip.w;
    if (y1 > clip.y + clip.h)
        y1 = clip.y + clip.h;
    if (x0 >= x1 || y0 >= y1)
        return;
    bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    if (SDL_MUSTLOCK(surface) && !locked)
        return;
    // The formats are copied out first: the stores into the screen could
    // otherwise alias their byte-wide fields and force a reload per pixel.
    const SDL_PixelFormat s = *picture->format;
    const SDL_PixelFormat d = *surface->format;
    for (int row = y0; row < y1; row++) {
        const Uint32 *from = reinterpret_cast<const Uint32 *>(
            static_cast<const Uint8 *>(picture->pixels) + (row - y) * picture->pitch);
        Uint16 *to = reinterpret_cast<Uint16 *>(static_cast<Uint8 *>(surface->pixels) +
                                                row * surface->pitch);
        for (int col = x0; col < x1; col++) {
            Uint32 p = from[col - x];
            int a = (int)channel(p, s.Amask, s.Ashift, s.Aloss);
            if (a == 0 || a == 255)
                continue;
            Uint32 q = to[col];
            // The offset of 255 * 256 keeps the sum positive, so the shift
            // rounds down also when the screen is brighter than the picture.
            auto mix = [a](int from_picture, int on_screen) {
                return on_screen + (((from_picture - on_screen) * a + 255 + 65280) >> 8) - 255;
            };
            unsigned r = (unsigned)mix(channel(p, s.Rmask, s.Rshift, s.Rloss),
                                       channel(q, d.Rmask, d.Rshift, d.Rloss));
            unsigned g = (unsigned)mix(channel(p, s.Gmask, s.Gshift, s.Gloss),
                                       channel(q, d.Gmask, d.Gshift, d.Gloss));
            unsigned b = (unsigned)mix(channel(p, s.Bmask, s.Bshift, s.Bloss),
                                       channel(q, d.Bmask, d.Bshift, d.Bloss));
            to[col] = (Uint16)(((r >> d.Rloss) << d.Rshift) | ((g >> d.Gloss) << d.Gshift) |
                               ((b >> d.Bloss) << d.Bshift));
        }
    }
    if (locked)
        SDL_UnlockSurface(surface);
}

// Draws a ready copy at *at: its translucent pixels blended first, then its
// opaque ones blitted (the two never touch the same pixel, so the order does
// not show). Returns the blit's status; SDL writes the clipped rectangle
// back into *at as it does for any blit.
int blit_prepared(prepared_image *copy, SDL_Surface *surface, SDL_Rect *at)
{
    if (copy->picture)
        blend_translucent(copy->picture, surface, at->x, at->y);
    return SDL_BlitSurface(copy->solid, NULL, surface, at);
}

// Makes the ready copies of the board, the highlight, the cursor and every
// piece in each of its four facings, for the video surface. Without a video
// mode nothing is made now; each copy is then made when first drawn.
// Changes every prepared_image.
int prepare_images()
{
    SDL_Surface *video = SDL_GetVideoSurface();
    if (!video)
        return 0;
    prepared_ready(&prepared_board, board, NOT_TURNED, video);
    prepared_ready(&prepared_cover, cover, NOT_TURNED, video);
    prepared_ready(&prepared_cursor, cursor_image, NOT_TURNED, video);
    for (int side = 0; side < 2; side++)
        for (int kind = 0; kind < 5; kind++)
            for (int turn = 0; turn < 4; turn++)
                prepared_ready(&prepared_pieces[side][kind][turn], *piece_handles[side][kind],
                               turn, video);
    return 0;
}
