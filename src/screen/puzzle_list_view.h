// The list of puzzles as it is drawn: a heading, one page of rows with
// their solved marks, and the foot with the page and the ways out.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#define LIST_ROWS 8         // rows on a page
#define LIST_TOP 28         // the first row's top
#define LIST_ROW_H 24       // a row's height
#define LIST_FOOT_TOP 220   // the foot: previous page, back, next page

// A touch on the list: a row, or one of the foot's three parts.
enum { LIST_TOUCH_NONE = -1, LIST_TOUCH_PREVIOUS = -2, LIST_TOUCH_BACK = -3, LIST_TOUCH_NEXT = -4 };

struct list_row {
    const char *text;
    bool solved;
};

int list_touch(int px, int py);
// The row (0 to LIST_ROWS - 1 of the page) or foot part under a touch.
void draw_puzzle_list(SDL_Surface *surface, TTF_Font *font, const list_row *rows, int count,
                      int focus, int page, int pages);
// Draws one page: rows[0..count) are the page's rows, `focus` the row the
// keys are on. Shows it.
