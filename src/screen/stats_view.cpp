// Drawing the statistics page: the heading, the table, the lines under it
// and how to go back, on the text pages' dark stone.
#include "screen/stats_view.h"

#include <SDL_ttf.h>
#include <stdio.h>

#include "screen/assets.h"
#include "screen/text_page.h"

const int stats_column_right[4] = {176, 216, 256, 296};
static const char *const column_names[4] = {"games", "won", "lost", "drawn"};

// The top of row `row` of block `block` (row -1 is the block's heading row).
int stats_row_top(const stats_block *blocks, int block, int row)
{
    int y = STATS_TOP;
    for (int b = 0; b < block; b++)
        y += (blocks[b].count + 1) * STATS_ROW_H + STATS_BLOCK_GAP;
    return y + (row + 1) * STATS_ROW_H;
}

// A text whose right-hand end is at x.
static void put_right(SDL_Surface *surface, TTF_Font *font, const char *text, int x, int y,
                      SDL_Color colour)
{
    int w = 0, h = 0;
    if (font && TTF_SizeText(font, text, &w, &h) == 0)
        put_text(surface, font, text, x - w, y, colour);
}

// One block: its heading row (the block's name and the columns' names, pale)
// and its rows.
static void draw_block(SDL_Surface *surface, TTF_Font *font, const stats_block *blocks, int b)
{
    SDL_Color white = {255, 255, 255, 0}, pale = {184, 196, 216, 0};
    int y = stats_row_top(blocks, b, -1);
    put_text(surface, font, blocks[b].heading, 14, y, pale);
    for (int c = 0; c < 4; c++)
        put_right(surface, font, column_names[c], stats_column_right[c], y, pale);
    for (int i = 0; i < blocks[b].count; i++) {
        const stats_row &r = blocks[b].rows[i];
        y = stats_row_top(blocks, b, i);
        put_text(surface, font, r.label, 22, y, white);
        const int values[4] = {r.games, r.wins, r.losses, r.draws};
        for (int c = 0; c < 4; c++) {
            char number[16];
            snprintf(number, sizeof number, "%d", values[c]);
            put_right(surface, font, number, stats_column_right[c], y, white);
        }
    }
}

// Draws the page and shows it: "STATISTICS", the blocks one under the
// other, the lines after them, and "Touch or press a key to go back".
void draw_stats_page(SDL_Surface *surface, const stats_block *blocks, int block_count,
                     const char *const *lines, int line_count)
{
    if (!TTF_WasInit())
        TTF_Init();
    TTF_Font *big = open_font_file(GAME_FONT_FILE, 20), *small = open_font_file(GAME_FONT_FILE, 12);
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 16, 18, 34));
    SDL_Color white = {255, 255, 255, 0}, pale = {184, 196, 216, 0};
    put_text(surface, big, "STATISTICS", -1, 8, white);
    for (int b = 0; b < block_count; b++)
        draw_block(surface, small, blocks, b);
    int y = stats_row_top(blocks, block_count, -1) + 2;
    for (int i = 0; i < line_count; i++)
        put_text(surface, small, lines[i], 14, y + 15 * i, white);
    put_text(surface, small, "Touch or press a key to go back", -1, 218, pale);
    if (big)
        TTF_CloseFont(big);
    if (small)
        TTF_CloseFont(small);
    SDL_Flip(surface);
}
