// The options screen: what each press does, and saving on the way out.
#include "game/options_screen.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "files/regular_file.h"
#include "files/user_files.h"
#include "game/options.h"
#include "screen/buttons.h"
#include "screen/menu_keys.h"
#include "screen/options_view.h"

#define LABEL_SIZE 32

// The picture has room for OPTIONS_VIEW_ROWS rows; with more options the
// list scrolls, following the focus, and two arrows either side of Back turn
// it a page up or down.
static int first_row = 0;  // the option in the top row

// The rows shown at once.
static int shown_rows()
{
    return OPTION_COUNT < OPTIONS_VIEW_ROWS ? OPTION_COUNT : OPTIONS_VIEW_ROWS;
}

// The top row that keeps the focused option in sight, moved no further
// than it takes; on Back the rows stay as they were.
static int scrolled_to(int first, int focus)
{
    if (focus < OPTION_COUNT && focus < first)
        first = focus;
    if (focus < OPTION_COUNT && focus >= first + shown_rows())
        first = focus - shown_rows() + 1;
    return first;
}

// The top row a page up (-1) or down (1) from `first`, as far as the list goes.
static int paged(int first, int by)
{
    first += by * shown_rows();
    int last_first = OPTION_COUNT - shown_rows();
    return first < 0 ? 0 : first > last_first ? last_first : first;
}

// The page arrows' places: left and right of Back, as wide as the gaps.
static const SDL_Rect page_up_area = {16, OPTION_BACK_TOP, 96,
                                      OPTION_BACK_BOTTOM - OPTION_BACK_TOP + 1};
static const SDL_Rect page_down_area = {208, OPTION_BACK_TOP, 96,
                                        OPTION_BACK_BOTTOM - OPTION_BACK_TOP + 1};
static const int page_ways[2] = {-1, 1};  // up, down

// Which page arrow a touch at (x, y) lands on: -1 up, 1 down, 0 neither
// (or an arrow with nothing further that way).
static int page_hit(int x, int y)
{
    for (int by : page_ways) {
        const SDL_Rect &r = by < 0 ? page_up_area : page_down_area;
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h)
            return paged(first_row, by) != first_row ? by : 0;
    }
    return 0;
}

// Draws a page arrow, a small white triangle pointing up (-1) or down (1)
// in the middle of its area.
static void draw_page_arrow(SDL_Surface *surface, int by)
{
    const SDL_Rect &r = by < 0 ? page_up_area : page_down_area;
    Uint32 white = SDL_MapRGB(surface->format, 255, 255, 255);
    int cx = r.x + r.w / 2, top = r.y + r.h / 2 - 4;
    for (int i = 0; i < 8; i++) {
        int half = by < 0 ? i : 7 - i;
        SDL_Rect line = {(Sint16)(cx - half), (Sint16)(top + i), (Uint16)(2 * half + 1), 1};
        SDL_FillRect(surface, &line, white);
    }
}

// The option's name as the screen shows it: "show_moves" reads "Show moves".
void option_label(int option, char *out, int size)
{
    snprintf(out, (size_t)size, "%s", option_table[option].name);
    for (char *p = out; *p; p++)
        if (*p == '_')
            *p = ' ';
    out[0] = (char)toupper((unsigned char)out[0]);
}

// Draws the screen for the options as they stand, the rows from
// first_row on, and shows it.
static void show_options(SDL_Surface *surface, const options_view_art *art, int focus)
{
    static char labels[OPTION_COUNT][LABEL_SIZE];
    option_row_view rows[OPTION_COUNT];
    int shown = shown_rows();
    for (int r = 0; r < shown; r++) {
        int i = first_row + r;
        option_label(i, labels[i], LABEL_SIZE);
        rows[r].label = labels[i];
        rows[r].value = option_table[i].values[option_value[i]];
        rows[r].on = option_value[i] != 0;
    }
    // The view counts its own rows: Back is the one after the last shown.
    draw_options_view(surface, art, rows, shown, focus == OPTION_COUNT ? shown : focus - first_row);
    for (int by : page_ways)
        if (paged(first_row, by) != first_row)
            draw_page_arrow(surface, by);
    SDL_Flip(surface);
}

// Moves one option on to its next value, from the last back to the first,
// for this run and for the file.
static void toggle(int option)
{
    set_option(option, (option_value[option] + 1) % option_value_count(option));
}

// Writes the options file when something was changed; a file that cannot
// be written is reported, and the changes still hold for this run.
static void save_changes(bool changed)
{
    char path[4096];
    if (!changed)
        return;
    if (options_file_path(path, sizeof path) != 0) {
        fprintf(stderr, "laserboard: no folder to keep the options in: %s\n",
                user_folder_problem(USER_CONFIG));
        return;
    }
    if (save_options(path) != 0)
        fprintf(stderr, "laserboard: cannot save the options to %s: %s\n", path,
                errno == EINVAL ? read_problem() : strerror(errno));
}

// What one event does on the screen.
enum { STAY, CLOSE, CLOSE_AND_QUIT };

// Moves the focus one place up (-1) or down (1) over the rows and Back.
static int step_focus(int focus, int by)
{
    return (focus + by + OPTION_COUNT + 1) % (OPTION_COUNT + 1);
}

// Return or button 0: toggles the focused row, or closes on Back.
static int activate(int focus, bool *changed)
{
    if (focus == OPTION_COUNT)
        return CLOSE;
    toggle(focus);
    *changed = true;
    return STAY;
}

// With menu keys on, the keys and buttons of every other menu work here
// too: the left and right arrows step, buttons 0-3 press. Returns -1 for an
// event it leaves to the screen's own handling. Changes *focus.
static int menu_key_event(const SDL_Event &e, int *focus, bool *changed)
{
    if (!menu_keys_on || (e.type != SDL_KEYDOWN && e.type != SDL_JOYBUTTONDOWN))
        return -1;
    switch (menu_action(&e)) {
    case MENU_PREVIOUS:
        *focus = step_focus(*focus, -1);
        return STAY;
    case MENU_NEXT:
        *focus = step_focus(*focus, 1);
        return STAY;
    case MENU_PRESS:
        return activate(*focus, changed);
    case MENU_BACK:
        return CLOSE;
    default:
        return -1;
    }
}

// Handles one event; changes *focus, *stick and the options.
static int handle_options_event(const SDL_Event &e, int *focus, int *stick, bool *changed)
{
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_c && (e.key.keysym.mod & KMOD_CTRL))
        return CLOSE_AND_QUIT;
    int by_menu_keys = menu_key_event(e, focus, changed);
    if (by_menu_keys >= 0)
        return by_menu_keys;
    switch (e.type) {
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE)
            return CLOSE;
        if (e.key.keysym.sym == SDLK_UP)
            *focus = step_focus(*focus, -1);
        else if (e.key.keysym.sym == SDLK_DOWN)
            *focus = step_focus(*focus, 1);
        else if (e.key.keysym.sym == SDLK_RETURN)
            return activate(*focus, changed);
        return STAY;
    case SDL_MOUSEBUTTONDOWN: {
        // As on the title: touches that come while one is handled are dropped.
        SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_IGNORE);
        bool left = e.button.button == SDL_BUTTON_LEFT;
        int shown = shown_rows(), page = left ? page_hit(e.button.x, e.button.y) : 0;
        int hit = left && !page ? options_view_hit(e.button.x, e.button.y, shown) : -1;
        SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_ENABLE);
        if (page) {
            // The focus goes with the page, to its first row.
            first_row = paged(first_row, page);
            *focus = first_row;
            return STAY;
        }
        if (hit < 0)
            return STAY;
        *focus = hit == shown ? OPTION_COUNT : first_row + hit;
        return activate(*focus, changed);
    }
    case SDL_JOYAXISMOTION: {
        // One step per push of the stick up or down; it steps again only
        // after coming back to the middle, as on the board.
        if (e.jaxis.axis != 1)
            return STAY;
        int direction = e.jaxis.value < -10000 ? -1 : e.jaxis.value > 10000 ? 1 : 0;
        if (direction != 0 && direction != *stick)
            *focus = step_focus(*focus, direction);
        *stick = direction;
        return STAY;
    }
    case SDL_JOYBUTTONDOWN:
        // The first confirm button (0) alone changes a row here.
        if (e.jbutton.button == first_button(BUTTON_CONFIRM))
            return activate(*focus, changed);
        return button_does(BUTTON_BACK, e.jbutton.button) ? CLOSE : STAY;
    case SDL_QUIT:
        return CLOSE_AND_QUIT;
    default:
        return STAY;
    }
}

// Runs the options screen until Back, Escape or joystick button 6 returns
// to the title, then saves what was changed. Closing the window or Ctrl+C
// also saves, and hands the same event back for the title to end on.
// Returns 0: the screen never starts a game. Changes option_value and
// option_saved through set_option.
int options_screen(SDL_Surface *surface)
{
    options_view_art art;
    load_options_view(&art);
    int focus = 0, stick = 0, action = STAY;
    bool changed = false;
    first_row = 0;
    show_options(surface, &art, focus);
    SDL_Event e;
    while (action == STAY) {
        if (!SDL_WaitEvent(&e)) {
            fprintf(stderr, "%s\n", SDL_GetError());
            e.type = SDL_QUIT;
        }
        action = handle_options_event(e, &focus, &stick, &changed);
        first_row = scrolled_to(first_row, focus);
        if (action == STAY)
            show_options(surface, &art, focus);
    }
    free_options_view(&art);
    save_changes(changed);
    if (action == CLOSE_AND_QUIT)
        SDL_PushEvent(&e);
    return 0;
}
