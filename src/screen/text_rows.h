// Lines of text broken into rows that fit a width: at spaces where it can,
// within a word only when one word is wider than the row. A line goes on
// an indented row; a line longer than TEXT_ROWS_PER_LINE rows is cut on
// its last. For the lists of moves, whose lines can be long.
#pragma once

#include <SDL_ttf.h>
#include <stdint.h>

#define TEXT_ROWS_PER_LINE 4

// One row: `length` characters of line `line` from `start`.
struct text_row {
    int32_t line, start, length;
};

int wrap_rows(TTF_Font *font, const char *const *lines, int count, int width, int indent,
              text_row *rows, int max_rows);
