// Drawing the options screen: the picture, then every row, then the focus.
#include "screen/globals.h"
#include "screen/options_view.h"

#include "screen/assets.h"

#define OPTIONS_FONT "data/fonts/FreeSansBold.ttf"

// Loads the screen's pictures and opens its font at two sizes. Returns 0,
// or -1 when the font is missing (the rows are then drawn without words).
int load_options_view(options_view_art *art)
{
    art->background = load_image("data/options_screen.png");
    art->row = load_image("data/option_row.png");
    art->value_on = load_image("data/option_on.png");
    art->value_off = load_image("data/option_off.png");
    // The title comes before the game's own font is opened.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        art->label_font = art->value_font = art->about_font = NULL;
        return -1;
    }
    art->label_font = open_font_file(OPTIONS_FONT, 14);
    art->value_font = open_font_file(OPTIONS_FONT, 12);
    art->about_font = open_font_file(OPTIONS_FONT, 10);
    return art->label_font && art->value_font && art->about_font ? 0 : -1;
}

// Frees what load_options_view loaded and clears the handles.
void free_options_view(options_view_art *art)
{
    SDL_Surface **images[] = {&art->background, &art->row, &art->value_on, &art->value_off};
    for (SDL_Surface **s : images) {
        SDL_FreeSurface(*s);
        *s = NULL;
    }
    if (art->label_font)
        TTF_CloseFont(art->label_font);
    if (art->value_font)
        TTF_CloseFont(art->value_font);
    if (art->about_font)
        TTF_CloseFont(art->about_font);
    art->label_font = art->value_font = art->about_font = NULL;
}

// The first option shown, given the one shown first so far: the window
// moves only as far as it must to keep the focused row in sight (Back, at
// focus == count, keeps the window where it is).
int options_view_first(int focus, int count, int first)
{
    int last_first = count > OPTIONS_VIEW_ROWS ? count - OPTIONS_VIEW_ROWS : 0;
    if (focus < count && focus < first)
        first = focus;
    if (focus < count && focus >= first + OPTIONS_VIEW_ROWS)
        first = focus - OPTIONS_VIEW_ROWS + 1;
    return first < 0 ? 0 : first > last_first ? last_first : first;
}

// The first option shown after turning the window a page back (way -1) or
// on (way 1), as far as there are options that way.
int options_view_page(int first, int count, int way)
{
    int last_first = count > OPTIONS_VIEW_ROWS ? count - OPTIONS_VIEW_ROWS : 0;
    first += way * OPTIONS_VIEW_ROWS;
    return first < 0 ? 0 : first > last_first ? last_first : first;
}

// What a touch at (x, y) lands on: the index of an option shown (the
// window starting at option `first`), `rows` for the Back button,
// OPTION_HIT_EARLIER or OPTION_HIT_LATER on the bands above and below the
// rows while options are hidden that way (where the marks point), or
// OPTION_HIT_NOTHING.
int options_view_hit(int x, int y, int rows, int first)
{
    if (x >= OPTION_BACK_LEFT && x <= OPTION_BACK_RIGHT && y >= OPTION_BACK_TOP &&
        y <= OPTION_BACK_BOTTOM)
        return rows;
    if (y <= OPTION_EARLIER_BOTTOM)
        return first > 0 ? OPTION_HIT_EARLIER : OPTION_HIT_NOTHING;
    if (y >= OPTION_LATER_TOP && y <= OPTION_LATER_BOTTOM)
        return first + OPTIONS_VIEW_ROWS < rows ? OPTION_HIT_LATER : OPTION_HIT_NOTHING;
    if (x < OPTION_ROW_LEFT || x > OPTION_ROW_RIGHT || y < OPTION_ROW_TOP)
        return OPTION_HIT_NOTHING;
    // The gap between two rows belongs to neither.
    int shown = (y - OPTION_ROW_TOP) / OPTION_ROW_STEP;
    if (shown >= OPTIONS_VIEW_ROWS || (y - OPTION_ROW_TOP) % OPTION_ROW_STEP >= OPTION_ROW_HEIGHT)
        return OPTION_HIT_NOTHING;
    return first + shown < rows ? first + shown : OPTION_HIT_NOTHING;
}

// Blits a surface with its top-left corner at (x, y).
static void put(SDL_Surface *surface, SDL_Surface *image, int x, int y)
{
    SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(image, NULL, surface, &at);
}

// Writes a line of white text, its left edge at x (or centred on x when
// centre is set) and its middle on row y.
static void text(SDL_Surface *surface, TTF_Font *font, const char *words, int x, int y,
                 bool centre)
{
    if (!font)
        return;
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface *rendered = TTF_RenderText_Blended(font, words, white);
    if (!rendered)
        return;
    put(surface, rendered, centre ? x - rendered->w / 2 : x, y - rendered->h / 2);
    SDL_FreeSurface(rendered);
}

// A two-pixel frame in the focus colour around the box from (l, t) to (r, b).
static void focus_frame(SDL_Surface *surface, int l, int t, int r, int b)
{
    Uint32 gold = SDL_MapRGB(surface->format, 255, 210, 40);
    SDL_Rect sides[4] = {
        {(Sint16)(l - 2), (Sint16)(t - 2), (Uint16)(r - l + 5), 2},
        {(Sint16)(l - 2), (Sint16)(b + 1), (Uint16)(r - l + 5), 2},
        {(Sint16)(l - 2), (Sint16)t, 2, (Uint16)(b - t + 1)},
        {(Sint16)(r + 1), (Sint16)t, 2, (Uint16)(b - t + 1)},
    };
    for (SDL_Rect &s : sides)
        SDL_FillRect(surface, &s, gold);
}

// A small triangle at the right of the rows with its tip on row tip_y,
// pointing up (way -1) or down (way 1): there are more options that way.
static void more_mark(SDL_Surface *surface, int tip_y, int way)
{
    Uint32 grey = SDL_MapRGB(surface->format, 170, 180, 200);
    for (int i = 0; i < 4; i++) {
        SDL_Rect line = {(Sint16)(310 - i), (Sint16)(tip_y - way * i), (Uint16)(2 * i + 1), 1};
        SDL_FillRect(surface, &line, grey);
    }
}

// Draws the whole screen: the picture with its Back button, each row shown
// with its name on the left and its value in a lit or unlit pill on the
// right, the focus frame around the focused row (or Back when focus ==
// count), and the focused option's description above Back. Shows nothing:
// the caller flips. Returns 0.
int draw_options_view(SDL_Surface *surface, const options_view_art *art,
                      const option_row_view *rows, int count, int focus, int first)
{
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 10, 12, 28));
    put(surface, art->background, 0, 0);
    for (int shown = 0; shown < OPTIONS_VIEW_ROWS && first + shown < count; shown++) {
        int i = first + shown;
        int top = OPTION_ROW_TOP + shown * OPTION_ROW_STEP, middle = top + OPTION_ROW_HEIGHT / 2;
        put(surface, art->row, OPTION_ROW_LEFT, top);
        text(surface, art->label_font, rows[i].label, OPTION_ROW_LEFT + 10, middle, false);
        SDL_Surface *pill = rows[i].on ? art->value_on : art->value_off;
        int pill_left = OPTION_ROW_RIGHT - 4 - (pill ? pill->w : 72);
        put(surface, pill, pill_left, top + 2);
        text(surface, art->value_font, rows[i].value, pill_left + (pill ? pill->w : 72) / 2,
             middle, true);
        if (i == focus)
            focus_frame(surface, OPTION_ROW_LEFT, top, OPTION_ROW_RIGHT,
                        top + OPTION_ROW_HEIGHT - 1);
    }
    if (first > 0)
        more_mark(surface, OPTION_ROW_TOP - 6, -1);
    if (first + OPTIONS_VIEW_ROWS < count)
        more_mark(surface, OPTION_ROW_TOP + OPTIONS_VIEW_ROWS * OPTION_ROW_STEP + 4, 1);
    if (focus >= 0 && focus < count && rows[focus].about)
        text(surface, art->about_font, rows[focus].about, 160, OPTION_ABOUT_MIDDLE, true);
    if (focus == count)
        focus_frame(surface, OPTION_BACK_LEFT, OPTION_BACK_TOP, OPTION_BACK_RIGHT,
                    OPTION_BACK_BOTTOM);
    return 0;
}
