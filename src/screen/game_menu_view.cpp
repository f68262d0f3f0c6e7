// Drawing the menu in play and finding what a touch on it lands on.
#include "screen/game_menu_view.h"
#include "screen/globals.h"

const char *const game_menu_words[GAME_MENU_MOST_ENTRIES] = {
    "Continue", "Restart", "Change board", "Resign", "Help", "Options", "Edit board", "Save as",
    "Moves so far",
};

static int save_as_shown = 0;  // 1: the box ends with Save as

// Whether the box ends with Save as (with resume on); set as it opens.
void offer_save_as_entry(int shown)
{
    save_as_shown = shown != 0;
}

// How many entries the box holds: Edit board only with the board editor,
// Moves so far only with the move list, Save as only while offered.
int game_menu_entries()
{
    return GAME_MENU_ENTRIES + (menu_setup.game_menu_edit_shown ? 1 : 0) +
           (menu_setup.game_menu_moves_shown ? 1 : 0) + save_as_shown;
}

// The entry on row `row` of the box: the six always there, then those the
// options add (Edit board, Moves so far, Save as last) that are shown;
// -1 past the last.
int game_menu_entry_at(int row)
{
    if (row < GAME_MENU_ENTRIES)
        return row;
    int added[3], n = 0;
    if (menu_setup.game_menu_edit_shown)
        added[n++] = GAME_MENU_EDIT;
    if (menu_setup.game_menu_moves_shown)
        added[n++] = GAME_MENU_MOVES;
    if (save_as_shown)
        added[n++] = GAME_MENU_SAVE_AS;
    return row - GAME_MENU_ENTRIES < n ? added[row - GAME_MENU_ENTRIES] : -1;
}

// How far the box stands above its usual place: with every entry the
// options add it would run past the foot of the screen, so it rises a row
// for each entry past eight, and never otherwise.
static int game_menu_lift()
{
    int past = game_menu_entries() - 8;
    return past > 0 ? past * GAME_MENU_ENTRY_STEP : 0;
}

// The box's top row.
int game_menu_top()
{
    return GAME_MENU_TOP - game_menu_lift();
}

// The box's bottom row, below its last entry.
int game_menu_bottom()
{
    return game_menu_entry_top(game_menu_entries()) + 4;
}


// The top row of an entry.
int game_menu_entry_top(int entry)
{
    return GAME_MENU_FIRST_ENTRY - game_menu_lift() + entry * GAME_MENU_ENTRY_STEP;
}

// What a touch at (x, y) lands on: an entry, GAME_MENU_IN_BOX for the rest
// of the box, or GAME_MENU_OUTSIDE.
int game_menu_hit(int x, int y)
{
    if (x < GAME_MENU_LEFT || x > GAME_MENU_RIGHT || y < game_menu_top() || y > game_menu_bottom())
        return GAME_MENU_OUTSIDE;
    for (int i = 0; i < game_menu_entries(); i++) {
        int top = game_menu_entry_top(i);
        if (y >= top && y < top + GAME_MENU_ENTRY_HEIGHT && x >= GAME_MENU_LEFT + 6 &&
            x <= GAME_MENU_RIGHT - 6)
            return game_menu_entry_at(i);
    }
    return GAME_MENU_IN_BOX;
}

// Fills a rectangle given by its bounds, both included.
static void fill(SDL_Surface *surface, int l, int t, int r, int b, Uint32 colour)
{
    SDL_Rect rect = {(Sint16)l, (Sint16)t, (Uint16)(r - l + 1), (Uint16)(b - t + 1)};
    SDL_FillRect(surface, &rect, colour);
}

// Writes a line of text centred on column x with its middle on row y.
static void centred(SDL_Surface *surface, TTF_Font *font, const char *words, int x, int y,
                    SDL_Color colour)
{
    if (!font)
        return;
    SDL_Surface *text = TTF_RenderText_Blended(font, words, colour);
    if (!text)
        return;
    SDL_Rect at = {(Sint16)(x - text->w / 2), (Sint16)(y - text->h / 2), 0, 0};
    SDL_BlitSurface(text, NULL, surface, &at);
    SDL_FreeSurface(text);
}

// Draws the box with its heading and entries, the focused entry on a gold
// bar, over whatever the surface shows. The caller flips. Returns 0.
int draw_game_menu(SDL_Surface *surface, TTF_Font *font, int focus)
{
    return draw_game_menu_refusing(surface, font, focus, 0, "GAME");
}

// Draws the box as draw_game_menu does, under `heading`, with the entries
// whose bit is set in `refused` greyed: they cannot be chosen now (while
// the computer thinks), and the heading says why. Returns 0.
int draw_game_menu_refusing(SDL_Surface *surface, TTF_Font *font, int focus, uint32_t refused,
                            const char *heading)
{
    const SDL_PixelFormat *f = surface->format;
    fill(surface, GAME_MENU_LEFT, game_menu_top(), GAME_MENU_RIGHT, game_menu_bottom(),
         SDL_MapRGB(f, 0, 0, 0));
    fill(surface, GAME_MENU_LEFT + 1, game_menu_top() + 1, GAME_MENU_RIGHT - 1,
         game_menu_bottom() - 1, SDL_MapRGB(f, 200, 204, 216));
    fill(surface, GAME_MENU_LEFT + 2, game_menu_top() + 2, GAME_MENU_RIGHT - 2,
         game_menu_bottom() - 2, SDL_MapRGB(f, 22, 24, 38));
    int middle = (GAME_MENU_LEFT + GAME_MENU_RIGHT) / 2;
    SDL_Color gold = {255, 224, 96, 0}, white = {255, 255, 255, 0}, dark = {16, 16, 16, 0};
    SDL_Color grey = {100, 104, 120, 0};
    centred(surface, font, heading, middle, game_menu_top() + 12, gold);
    fill(surface, GAME_MENU_LEFT + 8, game_menu_top() + 21, GAME_MENU_RIGHT - 8,
         game_menu_top() + 21, SDL_MapRGB(f, 90, 96, 120));
    for (int i = 0; i < game_menu_entries(); i++) {
        int top = game_menu_entry_top(i);
        bool greyed = (refused >> game_menu_entry_at(i)) & 1u;
        if (i == focus && !greyed)
            fill(surface, GAME_MENU_LEFT + 6, top, GAME_MENU_RIGHT - 6,
                 top + GAME_MENU_ENTRY_HEIGHT - 1, SDL_MapRGB(f, 255, 224, 0));
        centred(surface, font, game_menu_words[game_menu_entry_at(i)], middle,
                top + GAME_MENU_ENTRY_HEIGHT / 2, greyed ? grey : i == focus ? dark : white);
    }
    return 0;
}

// The key of touch play that opens the menu: three short bars in the strip
// right of the board, where no square can be touched.
void draw_menu_touch_key(SDL_Surface *surface)
{
    Uint32 dark = SDL_MapRGB(surface->format, 0, 0, 0);
    Uint32 light = SDL_MapRGB(surface->format, 255, 255, 255);
    fill(surface, MENU_TOUCH_LEFT, MENU_TOUCH_TOP, MENU_TOUCH_RIGHT, MENU_TOUCH_BOTTOM, dark);
    for (int bar = 0; bar < 3; bar++) {
        int y = MENU_TOUCH_TOP + 8 + 6 * bar;
        fill(surface, MENU_TOUCH_LEFT + 2, y, MENU_TOUCH_RIGHT - 2, y + 1, light);
    }
}

// True when a touch at (x, y) lands on the key that opens the menu.
int on_menu_touch_key(int x, int y)
{
    return x >= MENU_TOUCH_LEFT && x <= MENU_TOUCH_RIGHT && y >= MENU_TOUCH_TOP &&
           y <= MENU_TOUCH_BOTTOM;
}
