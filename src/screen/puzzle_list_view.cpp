// Drawing the list of puzzles.
#include "screen/puzzle_list_view.h"

#include <stdio.h>

#include "screen/path_view.h"

// Writes a line of text with its left edge at x, centred on row y.
static void text_at(SDL_Surface *surface, TTF_Font *font, const char *text, int x, int y,
                    SDL_Color colour, bool centred)
{
    if (!font || !text[0])
        return;
    SDL_Surface *t = TTF_RenderText_Blended(font, text, colour);
    if (!t)
        return;
    SDL_Rect at = {(Sint16)(centred ? x - t->w / 2 : x), (Sint16)(y - t->h / 2), 0, 0};
    SDL_Rect part = {0, 0, (Uint16)(t->w < 300 ? t->w : 300), (Uint16)t->h};
    SDL_BlitSurface(t, &part, surface, &at);
    SDL_FreeSurface(t);
}

// The row or foot part under a touch; see puzzle_list_view.h.
int list_touch(int px, int py)
{
    if (py >= LIST_FOOT_TOP)
        return px < 100 ? LIST_TOUCH_PREVIOUS : px < 220 ? LIST_TOUCH_BACK : LIST_TOUCH_NEXT;
    if (py < LIST_TOP || py >= LIST_TOP + LIST_ROWS * LIST_ROW_H)
        return LIST_TOUCH_NONE;
    return (py - LIST_TOP) / LIST_ROW_H;
}

// Draws one page of the list; see puzzle_list_view.h.
void draw_puzzle_list(SDL_Surface *surface, TTF_Font *font, const list_row *rows, int count,
                      int focus, int page, int pages)
{
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 20, 22, 34));
    SDL_Color gold = {255, 224, 96, 0}, white = {255, 255, 255, 0}, grey = {150, 150, 160, 0};
    text_at(surface, font, "PUZZLES", 160, 13, gold, true);
    for (int i = 0; i < count; i++) {
        int top = LIST_TOP + i * LIST_ROW_H;
        if (i == focus)
            shade_box(surface, 4, top + 1, 312, LIST_ROW_H - 2, aid_colour{80, 90, 150, 255});
        // The solved mark: a green square; a grey one for a puzzle not yet solved.
        shade_box(surface, 8, top + LIST_ROW_H / 2 - 4, 8, 8,
                  rows[i].solved ? aid_colour{90, 230, 110, 255} : aid_colour{70, 72, 84, 255});
        text_at(surface, font, rows[i].text, 22, top + LIST_ROW_H / 2, white, false);
    }
    char foot[32];
    snprintf(foot, sizeof foot, "page %d/%d", page + 1, pages);
    text_at(surface, font, page > 0 ? "< previous" : "", 10, 230, white, false);
    text_at(surface, font, "Back", 160, 230, gold, true);
    text_at(surface, font, page + 1 < pages ? "next >" : "", 262, 230, white, false);
    text_at(surface, font, foot, 250, 13, grey, false);
    SDL_Flip(surface);
}
