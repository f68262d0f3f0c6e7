// Drawing the list of kept games and finding what a touch lands on.
#include "screen/record_list_view.h"

#include <SDL_ttf.h>

#include "screen/assets.h"
#include "screen/menu_keys.h"
#include "screen/text_page.h"

// Draws the list of kept games: its heading and foot round draw_row_list.
void draw_record_list(SDL_Surface *surface, const char *const *rows, int count, int first,
                      int focus)
{
    draw_row_list(surface, "KEPT GAMES, NEWEST FIRST",
                  "Touch a game, or Up, Down and Return; Escape: back", rows, count, first, focus);
}

// Draws a list page: the heading, the page of rows from `first`, the ring
// round row `focus` (none when it is off the list), "newer games" above
// when rows lie above the page and "older games" below when rows lie below
// it, the foot line, and shows it.
void draw_row_list(SDL_Surface *surface, const char *heading, const char *foot,
                   const char *const *rows, int count, int first, int focus)
{
    if (!TTF_WasInit())
        TTF_Init();
    TTF_Font *big = open_font_file(GAME_FONT_FILE, 16), *small = open_font_file(GAME_FONT_FILE, 11);
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 16, 18, 34));
    SDL_Color white = {255, 255, 255, 0}, pale = {184, 196, 216, 0};
    put_text(surface, big, heading, -1, 4, white);
    if (first > 0)
        put_text(surface, small, "^ newer games", 220, 22, pale);
    for (int i = 0; i < RECORD_LIST_ROWS && first + i < count; i++) {
        int top = RECORD_LIST_TOP + RECORD_LIST_ROW_H * i;
        put_text(surface, small, rows[first + i], 8, top + 4, white);
        if (first + i == focus)
            draw_focus_ring(surface, 4, top + 1, 315, top + RECORD_LIST_ROW_H - 2);
    }
    int below = RECORD_LIST_TOP + RECORD_LIST_ROW_H * RECORD_LIST_ROWS + 2;
    if (first + RECORD_LIST_ROWS < count)
        put_text(surface, small, "v older games", 220, below, pale);
    put_text(surface, small, foot, -1, 224, pale);
    if (big)
        TTF_CloseFont(big);
    if (small)
        TTF_CloseFont(small);
    SDL_Flip(surface);
}

// The row a touch at (x, y) lands on, or RECORD_LIST_NEWER above the rows,
// RECORD_LIST_OLDER below them (down to the foot line), or
// RECORD_LIST_NOTHING.
int record_list_hit(int x, int y, int count, int first)
{
    (void)x;
    if (y < RECORD_LIST_TOP)
        return RECORD_LIST_NEWER;
    int i = (y - RECORD_LIST_TOP) / RECORD_LIST_ROW_H;
    if (i >= RECORD_LIST_ROWS)
        return y < 222 ? RECORD_LIST_OLDER : RECORD_LIST_NOTHING;
    return first + i < count ? first + i : RECORD_LIST_NOTHING;
}
