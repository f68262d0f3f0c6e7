// The page of text: dark stone, the heading in the game's bold face, the
// lines smaller under it, and how to go back at the foot.
#include "screen/text_page.h"

#include <SDL_ttf.h>

#include "screen/assets.h"

// One line of text, centred (x < 0) or from x, at row y; nothing for an
// empty text or a missing font.
void put_text(SDL_Surface *surface, TTF_Font *font, const char *text, int x, int y,
                     SDL_Color colour)
{
    if (!font || !text[0])
        return;
    SDL_Surface *t = TTF_RenderText_Blended(font, text, colour);
    if (!t)
        return;
    SDL_Rect at = {(Sint16)(x < 0 ? (surface->w - t->w) / 2 : x), (Sint16)y, 0, 0};
    SDL_BlitSurface(t, NULL, surface, &at);
    SDL_FreeSurface(t);
}

// Draws the page and shows it: the heading at the top, up to
// TEXT_PAGE_LINES lines, and "Touch or press a key to go back" at the foot.
void draw_text_page(SDL_Surface *surface, const char *heading, const char *const *lines,
                    int count)
{
    if (!TTF_WasInit())
        TTF_Init();
    TTF_Font *big = open_font_file(GAME_FONT_FILE, 20), *small = open_font_file(GAME_FONT_FILE, TEXT_PAGE_SMALL_SIZE);
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 16, 18, 34));
    SDL_Color white = {255, 255, 255, 0}, pale = {184, 196, 216, 0};
    put_text(surface, big, heading, -1, 8, white);
    for (int i = 0; i < count && i < TEXT_PAGE_LINES; i++)
        put_text(surface, small, lines[i], 14, 44 + 18 * i, white);
    put_text(surface, small, "Touch or press a key to go back", -1, 218, pale);
    if (big)
        TTF_CloseFont(big);
    if (small)
        TTF_CloseFont(small);
    SDL_Flip(surface);
}
