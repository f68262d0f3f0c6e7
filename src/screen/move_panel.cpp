// The column of the moves so far beside the enlarged picture: dark stone
// like the pages of text, a heading, and the lines wrapped to the column.
#include "screen/move_panel.h"

#include <SDL_ttf.h>
#include <stdio.h>
#include <string.h>

#include "screen/assets.h"
#include "screen/text_rows.h"

static text_row panel_rows[MOVE_PANEL_MAX_ROWS];
static int panel_row_count;

#define ROW_TEXT 128  // the longest row the column writes

// The column's fonts at a scale: the rows' and the heading's, opened once
// and kept, since the column is drawn again after every move.
static TTF_Font *panel_font(int scale, bool heading)
{
    static TTF_Font *fonts[2];
    static int opened_for[2];
    int k = heading ? 1 : 0;
    if (fonts[k] && opened_for[k] == scale)
        return fonts[k];
    if (!TTF_WasInit() && TTF_Init() != 0)
        return NULL;
    if (fonts[k])
        TTF_CloseFont(fonts[k]);
    fonts[k] = open_font_file(GAME_FONT_FILE, (heading ? 6 : 5) * scale);
    opened_for[k] = scale;
    return fonts[k];
}

// Breaks the lines into the rows of a column at `scale`, the newest lines
// kept when there are more than the rows can hold. Returns the number of
// rows. Changes panel_rows and panel_row_count.
int move_panel_wrap(const char *const *lines, int count, int scale)
{
    int margin = 3 * scale;
    panel_row_count = wrap_rows(panel_font(scale, false), lines, count,
                                MOVE_PANEL_WIDTH * scale - 2 * margin, 4 * scale, panel_rows,
                                MOVE_PANEL_MAX_ROWS);
    return panel_row_count;
}

// The rows of the last wrapping.
int move_panel_row_count()
{
    return panel_row_count;
}

// Fills a rectangle of the window.
static void fill(SDL_Surface *window, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Rect rect = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    SDL_FillRect(window, &rect, SDL_MapRGB(window->format, r, g, b));
}

// Writes a piece of text with its top-left corner at (x, y); a negative x
// centres it on the column of `area`.
static void words(SDL_Surface *window, TTF_Font *font, const char *text, int length, int x, int y,
                  const SDL_Rect &area, SDL_Color colour)
{
    char piece[ROW_TEXT];
    int n = length < ROW_TEXT - 1 ? length : ROW_TEXT - 1;
    memcpy(piece, text, (size_t)n);
    piece[n] = 0;
    if (!font || !piece[0])
        return;
    SDL_Surface *t = TTF_RenderText_Blended(font, piece, colour);
    if (!t)
        return;
    SDL_Rect at = {(Sint16)(x < 0 ? area.x + (area.w - t->w) / 2 : x), (Sint16)y, 0, 0};
    // A row cut on its fourth line ends at the column's edge.
    SDL_Rect part = {0, 0, (Uint16)(area.x + area.w - at.x), (Uint16)t->h};
    SDL_BlitSurface(t, &part, window, &at);
    SDL_FreeSurface(t);
}

// A small pale triangle, pointing up or down, whose tip is at (x, y):
// there are rows that way.
static void more_mark(SDL_Surface *window, int x, int y, int scale, bool up)
{
    for (int k = 0; k < 3 * scale; k++)
        fill(window, x - k, up ? y + k : y - k, 2 * k + 1, 1, 184, 196, 216);
}

// Draws the column into `area` of the window: the heading, then the rows
// of the lines (oldest first), with `back` rows of the newest scrolled out
// below; the newest move stands out in gold. Returns `back` as it was
// shown, kept within the rows there are.
int draw_move_panel(SDL_Surface *window, const SDL_Rect &area, int scale,
                    const char *const *lines, int count, int back)
{
    int rows = move_panel_wrap(lines, count, scale);
    int most = rows > MOVE_PANEL_ROWS ? rows - MOVE_PANEL_ROWS : 0;
    back = back < 0 ? 0 : back > most ? most : back;
    fill(window, area.x, area.y, area.w, area.h, 16, 18, 34);
    fill(window, area.x, area.y, scale, area.h, 90, 96, 120);
    SDL_Color gold = {255, 224, 96, 0}, white = {255, 255, 255, 0}, pale = {184, 196, 216, 0};
    const char *heading = "MOVES SO FAR";
    words(window, panel_font(scale, true), heading, (int)strlen(heading), -1, area.y + 2 * scale,
          area, gold);
    fill(window, area.x + 3 * scale, area.y + 11 * scale, area.w - 6 * scale, scale > 1 ? scale / 2 : 1,
         90, 96, 120);
    TTF_Font *font = panel_font(scale, false);
    int top = area.y + 14 * scale, left = area.x + 3 * scale;
    if (count == 0) {
        const char *none = "No move yet.";
        words(window, font, none, (int)strlen(none), left, top, area, pale);
        return 0;
    }
    int last = rows - 1 - back, first = last - MOVE_PANEL_ROWS + 1 < 0 ? 0 : last - MOVE_PANEL_ROWS + 1;
    for (int r = first; r <= last; r++) {
        const text_row &row = panel_rows[r];
        bool goes_on = r > 0 && panel_rows[r - 1].line == row.line;
        words(window, font, lines[row.line] + row.start, row.length, left + (goes_on ? 4 * scale : 0),
              top + 6 * scale * (r - first), area, row.line == count - 1 ? gold : white);
    }
    int tip = area.x + area.w - 5 * scale;
    if (first > 0)
        more_mark(window, tip, area.y + 4 * scale, scale, true);
    if (back > 0)
        more_mark(window, tip, area.y + area.h - 3 * scale, scale, false);
    return back;
}
