// The options screen as it is drawn: a row per option with its name and its
// value, headings over groups of rows, a line saying what the focused
// option does, a Back button, and a focus the keys and the stick move. When
// there are more rows than the picture holds, it shows a window of them
// that follows the focus, with page keys towards the rows hidden.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#define OPTIONS_VIEW_ROWS 6   // rows the picture shows at once

// Where the parts of the screen lie, in screen pixels, bounds included.
#define OPTION_ROW_LEFT 16
#define OPTION_ROW_RIGHT 303
#define OPTION_ROW_TOP 40      // the first row
#define OPTION_ROW_HEIGHT 22
#define OPTION_ROW_STEP 24     // from one row to the next
#define OPTION_ABOUT_MIDDLE 196  // the row of the focused option's description
#define OPTION_ABOUT_CENTRE 150  // its middle, left of the down key
#define OPTION_ABOUT_WIDTH 272   // its widest, clear of the down key
#define OPTION_BACK_LEFT 120
#define OPTION_BACK_RIGHT 199
#define OPTION_BACK_TOP 212
#define OPTION_BACK_BOTTOM 234
// A touch above the rows, or between the rows and Back, turns the window a
// page towards the options hidden that way: touch alone reaches them all.
#define OPTION_EARLIER_BOTTOM 39
#define OPTION_LATER_TOP 182
#define OPTION_LATER_BOTTOM 211
// The page keys drawn in those bands, at their right ends, while rows are
// hidden that way; a touch on one turns the page like its band.
#define OPTION_PAGE_KEY_LEFT 288
#define OPTION_PAGE_KEY_SIZE 26
#define OPTION_UP_TOP 6
#define OPTION_DOWN_TOP 184

// What options_view_hit finds besides a row (its index) or Back (`rows`).
enum { OPTION_HIT_NOTHING = -1, OPTION_HIT_EARLIER = -2, OPTION_HIT_LATER = -3 };

// One row as the screen shows it: an option, or the heading of the
// options below it.
struct option_row_view {
    const char *label;  // what the option is called on the screen, or the heading
    const char *value;  // the value's word
    int on;             // 1: the value that is not the default
    const char *about;  // one line on what the option does
    bool heading;       // the row is a heading: only its label is drawn
};

// The pictures and the font the screen draws with; any may be null.
struct options_view_art {
    SDL_Surface *background, *row, *value_on, *value_off, *page_up, *page_down;
    TTF_Font *label_font, *value_font, *about_font;
};

int load_options_view(options_view_art *art);
void free_options_view(options_view_art *art);
int options_view_first(int focus, int count, int first);
int options_view_hit(int x, int y, int rows, int first);
int options_view_page(int first, int count, int way);
int draw_options_view(SDL_Surface *surface, const options_view_art *art,
                      const option_row_view *rows, int count, int focus, int first);
