// The thinking mark: red's corner is the top left, so red's mark stands in
// the strip left of the board, blue's in the strip right of it.
#include "screen/globals.h"
#include "screen/thinking.h"

#include "core/state.h"
#include "screen/assets.h"


// Draws the hourglass in the side strip of `side` and shows it at once:
// the search that follows draws nothing until it is done. Returns 1 when
// the mark was drawn, 0 when its picture is missing.
int draw_thinking_mark(SDL_Surface *surface, int side)
{
    if (!thinking_image)
        thinking_image = load_image("data/thinking.png");
    if (!thinking_image)
        return 0;
    SDL_Rect at = {(Sint16)(side == RED ? 0 : 310), THINKING_MARK_TOP, 0, 0};
    SDL_BlitSurface(thinking_image, NULL, surface, &at);
    SDL_Flip(surface);
    return 1;
}

// Draws the hourglass in the side strip of `side`, upside down when
// `turned` is set, and shows it: a search on its own thread turns it over
// while it runs. Returns 1 when the mark was drawn, 0 when its picture is
// missing.
int draw_thinking_turned(SDL_Surface *surface, int side, int turned)
{
    if (!turned)
        return draw_thinking_mark(surface, side);
    if (!thinking_image)
        thinking_image = load_image("data/thinking.png");
    if (!thinking_image)
        return 0;
    // Row by row from the bottom up: the hourglass is the same both ways
    // across, so standing it on its head is turning it over.
    for (int y = 0; y < thinking_image->h; y++) {
        SDL_Rect row = {0, (Sint16)y, (Uint16)thinking_image->w, 1};
        SDL_Rect at = {(Sint16)(side == RED ? 0 : 310),
                       (Sint16)(THINKING_MARK_TOP + thinking_image->h - 1 - y), 0, 0};
        SDL_BlitSurface(thinking_image, &row, surface, &at);
    }
    SDL_Flip(surface);
    return 1;
}
