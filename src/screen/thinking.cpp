// The thinking mark: red's corner is the top left, so red's mark stands in
// the strip left of the board, blue's in the strip right of it.
#include "screen/globals.h"
#include "screen/thinking.h"

#include "core/state.h"
#include "screen/assets.h"
#include "screen/rotate.h"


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
    SDL_Surface *over = thinking_image ? rotate_surface(thinking_image, 2) : NULL;
    if (!over)
        return 0;
    SDL_Rect at = {(Sint16)(side == RED ? 0 : 310), THINKING_MARK_TOP, 0, 0};
    SDL_BlitSurface(over, NULL, surface, &at);
    SDL_FreeSurface(over);
    SDL_Flip(surface);
    return 1;
}
