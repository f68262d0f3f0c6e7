// Breaking lines of text into rows of a width.
#include "screen/text_rows.h"

#include <string.h>

#define ROW_TEXT 128  // the longest piece of a line measured

// The width in pixels of `length` characters of `text`.
static int text_width(TTF_Font *font, const char *text, int length)
{
    char piece[ROW_TEXT];
    int n = length < ROW_TEXT - 1 ? length : ROW_TEXT - 1;
    memcpy(piece, text, (size_t)n);
    piece[n] = 0;
    int w = 0, h = 0;
    if (TTF_SizeText(font, piece, &w, &h) != 0)
        return 0;
    return w;
}

// How many characters of `text` the first row holds within `width`: all of
// it when it fits, else up to its last space that fits, else as many
// letters as fit (at least one, so every row moves on). Only the spaces
// are measured up to, as a list is wrapped again after every move.
static int row_length(TTF_Font *font, const char *text, int width)
{
    int length = (int)strlen(text);
    if (!font || text_width(font, text, length) <= width)
        return length;
    int fits = 0;
    for (int n = 1; n < length; n++) {
        if (text[n] != ' ')
            continue;
        if (text_width(font, text, n) > width)
            break;
        fits = n;
    }
    if (fits > 0)
        return fits;
    int letters = 1;
    while (letters < length && text_width(font, text, letters + 1) <= width)
        letters++;
    return letters;
}

// Breaks the lines into rows of `width` pixels in `font` (a row that goes
// on a line `indent` pixels narrower), the newest lines kept when there are
// more than `max_rows` can hold. Without a font every line is one row.
// Returns the number of rows written.
int wrap_rows(TTF_Font *font, const char *const *lines, int count, int width, int indent,
              text_row *rows, int max_rows)
{
    int most_lines = max_rows / TEXT_ROWS_PER_LINE;
    int first = count > most_lines ? count - most_lines : 0, n = 0;
    for (int i = first; i < count; i++) {
        const char *text = lines[i];
        int start = 0, total = (int)strlen(text);
        for (int r = 0; r < TEXT_ROWS_PER_LINE && (start < total || r == 0); r++) {
            bool last = r == TEXT_ROWS_PER_LINE - 1;
            int length = last ? total - start : row_length(font, text + start, r ? width - indent : width);
            rows[n++] = text_row{i, start, length};
            start += length;
            while (text[start] == ' ')
                start++;
        }
    }
    return n;
}
