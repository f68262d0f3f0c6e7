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
    art->page_up = load_image("data/option_up.png");
    art->page_down = load_image("data/option_down.png");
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
    SDL_Surface **images[] = {&art->background, &art->row,     &art->value_on,
                              &art->value_off,  &art->page_up, &art->page_down};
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
// rows while options are hidden that way (the page keys lie in them, and
// the whole band answers, for a finger that lands short), or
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

// Writes a line of text in the given colour, its left edge at x (or
// centred on x when centre is set) and its middle on row y. Returns its
// width (0 when nothing could be written).
static int text_in(SDL_Surface *surface, TTF_Font *font, const char *words, int x, int y,
                   bool centre, SDL_Color colour)
{
    if (!font)
        return 0;
    SDL_Surface *rendered = TTF_RenderText_Blended(font, words, colour);
    if (!rendered)
        return 0;
    put(surface, rendered, centre ? x - rendered->w / 2 : x, y - rendered->h / 2);
    int width = rendered->w;
    SDL_FreeSurface(rendered);
    return width;
}

// Writes a line of white text; see text_in.
static void text(SDL_Surface *surface, TTF_Font *font, const char *words, int x, int y,
                 bool centre)
{
    SDL_Color white = {255, 255, 255, 0};
    text_in(surface, font, words, x, y, centre, white);
}

// A group's heading in the row whose top is `top`: gold words low in the
// row, close to the options they head, and a gold rule on to the rows'
// right edge.
static void heading(SDL_Surface *surface, const options_view_art *art, const char *words,
                    int top)
{
    SDL_Color gold = {255, 198, 26, 0};
    int middle = top + OPTION_ROW_HEIGHT / 2 + 2;
    int width = text_in(surface, art->value_font, words, OPTION_ROW_LEFT + 4, middle, false, gold);
    int left = OPTION_ROW_LEFT + 4 + width + 6;
    SDL_Rect rule = {(Sint16)left, (Sint16)middle, (Uint16)(OPTION_ROW_RIGHT + 1 - left), 1};
    SDL_FillRect(surface, &rule, SDL_MapRGB(surface->format, 138, 90, 0));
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

// One option's row with its top at `top`: the plate, its name on the left,
// its value in a lit or unlit pill on the right.
static void option_row(SDL_Surface *surface, const options_view_art *art,
                       const option_row_view &row, int top)
{
    int middle = top + OPTION_ROW_HEIGHT / 2;
    put(surface, art->row, OPTION_ROW_LEFT, top);
    text(surface, art->label_font, row.label, OPTION_ROW_LEFT + 10, middle, false);
    SDL_Surface *pill = row.on ? art->value_on : art->value_off;
    int pill_left = OPTION_ROW_RIGHT - 4 - (pill ? pill->w : 72);
    put(surface, pill, pill_left, top + 2);
    text(surface, art->value_font, row.value, pill_left + (pill ? pill->w : 72) / 2, middle, true);
}

// Draws the whole screen: the picture with its Back button, each row shown
// (a heading, or an option with its value), the focus frame around the
// focused row (or Back when focus == count), the page keys towards rows
// hidden above and below, and the focused option's description above Back.
// Shows nothing: the caller flips. Returns 0.
int draw_options_view(SDL_Surface *surface, const options_view_art *art,
                      const option_row_view *rows, int count, int focus, int first)
{
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 10, 12, 28));
    put(surface, art->background, 0, 0);
    for (int shown = 0; shown < OPTIONS_VIEW_ROWS && first + shown < count; shown++) {
        int i = first + shown;
        int top = OPTION_ROW_TOP + shown * OPTION_ROW_STEP;
        if (rows[i].heading)
            heading(surface, art, rows[i].label, top);
        else
            option_row(surface, art, rows[i], top);
        if (i == focus)
            focus_frame(surface, OPTION_ROW_LEFT, top, OPTION_ROW_RIGHT,
                        top + OPTION_ROW_HEIGHT - 1);
    }
    if (first > 0)
        put(surface, art->page_up, OPTION_PAGE_KEY_LEFT, OPTION_UP_TOP);
    if (first + OPTIONS_VIEW_ROWS < count)
        put(surface, art->page_down, OPTION_PAGE_KEY_LEFT, OPTION_DOWN_TOP);
    if (focus >= 0 && focus < count && !rows[focus].heading && rows[focus].about)
        text(surface, art->about_font, rows[focus].about, OPTION_ABOUT_CENTRE,
             OPTION_ABOUT_MIDDLE, true);
    if (focus == count)
        focus_frame(surface, OPTION_BACK_LEFT, OPTION_BACK_TOP, OPTION_BACK_RIGHT,
                    OPTION_BACK_BOTTOM);
    return 0;
}
