// The how-to-play screen. Page 1 shows the pieces and what each does to the
// beam, page 2 the squares each side may not enter, the swaps, a turn and
// the controls, and page 3 (only while an option with controls is in use)
// the controls of those options. Its keys: on page 1 BACK and NEXT, on the
// others the page before and NEXT, or BACK on the last; a touch anywhere
// else, or Return, goes on as the right-hand key does, and Escape goes
// straight back.
#include "screen/globals.h"
#include "screen/help.h"

#include "screen/assets.h"
#include "screen/input.h"
#include "screen/menu_keys.h"
#include "screen/run_screen.h"

// Where art/help_art.py draws the two keys.
const help_key help_keys[HELP_KEY_COUNT] = {
    {6, 96, 212, 235},
    {224, 314, 212, 235},
};


// Each option's strip on page 3, in the order of the bits; where art/help_art.py
// stacks them.
static const char *const strip_files[HELP_STRIP_COUNT] = {
    "data/help_show_moves.png", "data/help_undo.png", "data/help_touch_play.png",
    "data/help_menu_keys.png", "data/help_game_menu.png", "data/help_aids.png",
    "data/help_board_editor.png",
    "data/help_puzzles.png", "data/help_coordinates.png",
};
enum { STRIP_LEFT = 8, STRIP_TOP = 42, STRIP_STEP = 33 };
// A strip's height, the row the strips must end above (the keys start at
// 212), and where they start when they close up.
enum { STRIP_HEIGHT = 31, STRIP_BOTTOM = 211, STRIP_TOP_CLOSE = 34 };

// Page 3 holds six strips at most (closed up); with more in use, those
// past the sixth (from the board editor's on) go on to a page 4.
enum { MOST_PAGES = 4, STRIPS_A_PAGE = 6, HELP_CLOSED = -1 };

// The pictures of one showing of the screen: the pages, and the strips of
// page 3 (null where an option is not in use).
struct help_art {
    SDL_Surface *pages[MOST_PAGES];
    SDL_Surface *strips[HELP_STRIP_COUNT];
    int page_count;
};

// Loads the pages for the options in use.
static void load_help(help_art *art)
{
    bool more = (menu_setup.help_option_strips & ((1 << HELP_STRIP_COUNT) - 1)) != 0;
    int shown = 0;
    for (int i = 0; i < HELP_STRIP_COUNT; i++)
        shown += (menu_setup.help_option_strips >> i) & 1;
    art->page_count = !more ? 2 : shown > STRIPS_A_PAGE ? 4 : 3;
    art->pages[0] = load_image("data/help_1.png");
    art->pages[1] = load_image(more ? "data/help_2_more.png" : "data/help_2.png");
    art->pages[2] = !more ? NULL
                    : load_image(art->page_count == 4 ? "data/help_3_more.png" : "data/help_3.png");
    art->pages[3] = art->page_count == 4 ? load_image("data/help_4.png") : NULL;
    for (int i = 0; i < HELP_STRIP_COUNT; i++)
        art->strips[i] =
            (menu_setup.help_option_strips >> i) & 1 ? load_image(strip_files[i]) : NULL;
}

// Frees what load_help loaded.
static void free_help(help_art *art)
{
    for (SDL_Surface *p : art->pages)
        SDL_FreeSurface(p);
    for (SDL_Surface *s : art->strips)
        SDL_FreeSurface(s);
}

// Draws the strips in use from the `first` of them on, as many as a page
// holds. With many options on, the strips close up to stay above the keys.
static void show_strips(SDL_Surface *surface, const help_art &art, int first)
{
    SDL_Surface *strips[HELP_STRIP_COUNT];
    int in_use = 0;
    for (SDL_Surface *strip : art.strips)
        if (strip)
            strips[in_use++] = strip;
    int shown = in_use - first < STRIPS_A_PAGE ? in_use - first : STRIPS_A_PAGE;
    int top = STRIP_TOP, step = STRIP_STEP;
    if (shown > 1 && STRIP_TOP + (shown - 1) * STRIP_STEP + STRIP_HEIGHT > STRIP_BOTTOM) {
        top = STRIP_TOP_CLOSE;
        step = (STRIP_BOTTOM - STRIP_HEIGHT - top) / (shown - 1);
    }
    for (int i = 0; i < shown; i++) {
        SDL_Rect where = {STRIP_LEFT, (Sint16)top, 0, 0};
        SDL_BlitSurface(strips[first + i], NULL, surface, &where);
        top += step;
    }
}

// Shows one page, pages 3 and 4 with their strips, and the focus ring when menu
// keys are on.
static void show_page(SDL_Surface *surface, const help_art &art, int number, int focus)
{
    SDL_Rect at = {0, 0, 0, 0};
    SDL_Surface *page = art.pages[number];
    if (page)
        SDL_BlitSurface(page, NULL, surface, &at);
    else
        SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 10, 12, 28));
    if (number >= 2)
        show_strips(surface, art, number == 2 ? 0 : STRIPS_A_PAGE);
    if (menu_setup.menu_keys_on) {
        const help_key &k = help_keys[focus];
        draw_focus_ring(surface, k.left, k.top, k.right, k.bottom);
    }
    SDL_Flip(surface);
}

// The page a touch at (x, y) on page `page` leads to, HELP_CLOSED for the title.
static int page_after_touch(int page, int count, int x, int y)
{
    const help_key &left = help_keys[HELP_LEFT_KEY];
    bool on_left = left.left <= x && x <= left.right && left.top <= y && y <= left.bottom;
    if (on_left)
        return page == 0 ? HELP_CLOSED : page - 1;
    return page + 1 < count ? page + 1 : HELP_CLOSED;
}

// One showing of the screen: its pictures, the page shown and the key that
// has the focus of menu keys.
struct help_run {
    help_art art;
    int page, focus;
};

// Shows the page as it stands.
static void draw_help(SDL_Surface *surface, void *state)
{
    help_run &r = *(help_run *)state;
    show_page(surface, r.art, r.page, r.focus);
}

// What one event does to the pages: a touch on a key (menu keys press the
// key with the focus), Return going on, Escape or the back button going
// straight back. As on the title, taps that came in while a touch was
// handled are dropped. Returns 0 once the screen is closed.
static int help_event(void *state, const input &in)
{
    help_run &r = *(help_run *)state;
    SDL_Event event = in.event;
    int action = menu_setup.menu_keys_on ? menu_action(&event) : MENU_NONE;
    if (action == MENU_PRESS) {
        const help_key &k = help_keys[r.focus];
        event = touch_at(k.left, k.top, k.right, k.bottom);
    } else if (action == MENU_PREVIOUS || action == MENU_NEXT) {
        r.focus = menu_focus_step(r.focus, HELP_KEY_COUNT, action);
    }
    int next = r.page;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        drop_waiting_events();
        if (event.button.button == SDL_BUTTON_LEFT)
            next = page_after_touch(r.page, r.art.page_count, event.button.x, event.button.y);
    } else if (action == MENU_BACK || (action == MENU_NONE && in.back)) {
        next = HELP_CLOSED;
    } else if (action == MENU_NONE && in.confirm) {
        next = r.page + 1 < r.art.page_count ? r.page + 1 : HELP_CLOSED;
    }
    if (next != r.page && next != HELP_CLOSED)
        r.focus = HELP_RIGHT_KEY;
    r.page = next;
    return r.page == HELP_CLOSED ? 0 : SCREEN_GOES_ON;
}

// Shows the help pages until the player goes back; returns 0 (it never
// starts a game), or the quit (SCREEN_QUIT_WINDOW, SCREEN_QUIT_KEYS) when
// the player closed the window or pressed Ctrl+C here, for the screen that
// opened help to end on as it always does.
int help_screen(SDL_Surface *surface)
{
    help_run r;
    load_help(&r.art);
    r.page = 0;
    r.focus = HELP_RIGHT_KEY;
    screen_handlers pages = {};
    pages.state = &r;
    pages.draw = draw_help;
    pages.key = help_event;
    int result = run_screen(surface, pages);
    free_help(&r.art);
    return result;
}
