// The options screen: what each press does, and saving on the way out.
#include "game/globals.h"
#include "game/options_screen.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "files/regular_file.h"
#include "files/user_files.h"
#include "game/option_groups.h"
#include "game/options.h"
#include "screen/buttons.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/menu_keys.h"
#include "screen/options_view.h"
#include "screen/run_screen.h"

#define LABEL_SIZE 32


// What each option does, in one line under the rows while its row has the
// focus; found by the option's name, so an option without a line shows none.
static const struct {
    const char *name, *about;
} option_abouts[] = {
    {"show_moves", "Holds the beam; marks the last move, hits and refusals"},
    {"undo", "u, Backspace or button 7 takes the last turn back"},
    {"resume", "Saves every turn; Continue on the title goes on"},
    {"level", "How hard the computer plays in one-player games"},
    {"touch_play", "Touch a piece, then a square; touch it again to turn"},
    {"menu_keys", "Arrows, Return and Escape work the title and menus"},
    {"sound", "Short sounds for moves, the beam, hits and boxes"},
    {"game_menu", "Escape in play: a menu to resign, restart or leave"},
    {"scale", "The window 1 to 4 times as large, from the next start"},
    {"fullscreen", "The game fills the screen, from the next start"},
    {"pointer", "Shows the mouse pointer over the game"},
    {"player_side", "Your colour against the computer; red: it opens"},
    {"records", "Keeps every game; Replay on the title shows the last"},
    {"laser_guide", "A faint line where your laser would run, and what it hits"},
    {"show_legal", "Marks where the selected piece may go, and its turns"},
    {"hints", "i, button 8 or the ? strip: the hard level's move"},
    {"board_editor", "EDIT on the title: set up, save and play your boards"},
    {"puzzles", "PUZZLES on the title: puzzles and lessons"},
    {"repetition_draw", "A position seen 3 times draws (on with the game menu)"},
    {"confirm", "Resign, Restart and Change board ask Sure? first"},
    {"animation_speed", "How fast the beam runs and the marks stay up"},
    {"volume", "How loud the sounds are, 10 to 0; a press turns it down"},
    {"status_line", "The side strips show lost pieces and the move number"},
    {"coordinates", "Letters a-j and numbers 1-8 at the board's edge"},
    {"replay_list", "Replay opens on every kept game, newest first"},
    {"move_list", "The moves so far: m, the menu; beside at 2x"},
    {"title_side", "Touch the pharaoh on the title, or c, for your colour"},
    {"review", "Replay judges every move: marks, better moves, graph"},
};

// The one-line description of an option, or null.
const char *option_about(int option)
{
    for (const auto &a : option_abouts)
        if (strcmp(a.name, option_table[option].name) == 0)
            return a.about;
    return NULL;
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

// The screen's rows from the top: each option, or a heading
// (OPTION_HEADING) before each group. The focus is a place in this list,
// or ENTRY_BACK for the Back button.
static int entries[OPTION_ENTRIES];
static int entry_count = 0;
#define ENTRY_BACK entry_count

// The first row in sight; the window follows the focus.
static int first_shown = 0;

// Draws the screen for the options as they stand and shows it.
// Changes first_shown.
static void show_options(SDL_Surface *surface, const options_view_art *art, int focus)
{
    static char labels[OPTION_ENTRIES][LABEL_SIZE];
    option_row_view rows[OPTION_ENTRIES];
    for (int e = 0; e < entry_count; e++) {
        int i = entries[e];
        rows[e] = option_row_view{};
        rows[e].heading = i < 0;
        if (i < 0) {
            rows[e].label = option_group_heading(entry_group(i));
            continue;
        }
        option_label(i, labels[e], LABEL_SIZE);
        rows[e].label = labels[e];
        rows[e].value = option_table[i].values[play_options.value[i]];
        rows[e].on = play_options.value[i] != 0;
        rows[e].about = option_about(i);
    }
    first_shown = options_view_first(focus, entry_count, first_shown);
    draw_options_view(surface, art, rows, entry_count, focus, first_shown);
    SDL_Flip(surface);
}

// Moves one option on to its next value (after the last, back to the
// first), for this run and for the file.
static void toggle(int option)
{
    set_option(option, (play_options.value[option] + 1) % option_value_count(option));
}

// Writes the options file when something was changed; a file that cannot
// be written is reported, and the changes still hold for this run.
void save_changed_options(bool changed)
{
    char path[4096];
    if (!changed)
        return;
    if (options_file_path(path, sizeof path) != 0) {
        fprintf(stderr, "laserboard: no folder to keep the options in: %s\n",
                user_folder_problem(USER_CONFIG));
        return;
    }
    static bool too_long_said = false;  // every later save would say it again
    if (save_options(path) == 0)
        return;
    if (errno == EFBIG && too_long_said)
        return;
    too_long_said = too_long_said || errno == EFBIG;
    fprintf(stderr, "laserboard: cannot save the options to %s: %s%s\n", path,
            errno == EINVAL || errno == EFBIG ? read_problem() : strerror(errno),
            errno == EFBIG ? "; the file is kept as it was" : "");
}

// Moves the focus one place up (-1) or down (1) over the options' rows and
// Back; headings are passed over.
static int step_focus(int focus, int by)
{
    int places = entry_count + 1;
    do
        focus = (focus + by + places) % places;
    while (focus != ENTRY_BACK && entries[focus] < 0);
    return focus;
}

// The focus moved one place by a key, stick or ring: one up onto a
// group's first option brings its heading into sight as well.
// Changes first_shown.
static int move_focus(int focus, int by)
{
    focus = step_focus(focus, by);
    if (by < 0 && focus != ENTRY_BACK && focus > 0 && entries[focus - 1] < 0 &&
        focus - 1 < first_shown)
        first_shown = focus - 1;
    return focus;
}

// Turns the window a page back (-1) or on (1); the focus on a row keeps
// its place on the screen (or the row under it, where a heading now
// stands), so the window stays where it was turned to.
// Changes first_shown and *focus.
static void turn_page(int way, int *focus)
{
    int first = options_view_page(first_shown, entry_count, way);
    if (*focus != ENTRY_BACK) {
        *focus += first - first_shown;
        if (entries[*focus] < 0)
            *focus = step_focus(*focus, 1);
    }
    first_shown = first;
}

// What one event does on the screen.
enum { STAY, CLOSE };

// Return or button 0: toggles the focused row, or closes on Back.
static int activate(int focus, bool *changed)
{
    if (focus == ENTRY_BACK)
        return CLOSE;
    toggle(entries[focus]);
    *changed = true;
    return STAY;
}

// With menu keys on, the keys and buttons of every other menu work here
// too: the left and right arrows step, buttons 0-3 press. Returns -1 for an
// event it leaves to the screen's own handling. Changes *focus.
static int menu_key_event(const SDL_Event &e, int *focus, bool *changed)
{
    if (!menu_setup.menu_keys_on || (e.type != SDL_KEYDOWN && e.type != SDL_JOYBUTTONDOWN))
        return -1;
    switch (menu_action(&e)) {
    case MENU_PREVIOUS:
        *focus = move_focus(*focus, -1);
        return STAY;
    case MENU_NEXT:
        *focus = move_focus(*focus, 1);
        return STAY;
    case MENU_PRESS:
        return activate(*focus, changed);
    case MENU_BACK:
        return CLOSE;
    default:
        return -1;
    }
}

// Handles one event; changes *focus, *stick and the options. Closing the
// window and Ctrl+C never come here: the runner returns them.
static int handle_options_event(const SDL_Event &e, int *focus, int *stick, bool *changed)
{
    int by_menu_keys = menu_key_event(e, focus, changed);
    if (by_menu_keys >= 0)
        return by_menu_keys;
    switch (e.type) {
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE)
            return CLOSE;
        if (e.key.keysym.sym == SDLK_UP)
            *focus = move_focus(*focus, -1);
        else if (e.key.keysym.sym == SDLK_DOWN)
            *focus = move_focus(*focus, 1);
        else if (e.key.keysym.sym == SDLK_RETURN)
            return activate(*focus, changed);
        return STAY;
    case SDL_MOUSEBUTTONDOWN: {
        // As on the title: touches that come while one is handled are dropped.
        drop_waiting_events();
        int hit = e.button.button == SDL_BUTTON_LEFT
                      ? options_view_hit(e.button.x, e.button.y, entry_count, first_shown)
                      : OPTION_HIT_NOTHING;
        if (hit == OPTION_HIT_EARLIER || hit == OPTION_HIT_LATER)
            turn_page(hit == OPTION_HIT_LATER ? 1 : -1, focus);
        // a page turned, a touch on nothing, or on a heading
        if (hit < 0 || (hit != ENTRY_BACK && entries[hit] < 0))
            return STAY;
        *focus = hit;
        return activate(hit, changed);
    }
    case SDL_JOYAXISMOTION: {
        // One step per push of the stick up or down; it steps again only
        // after coming back to the middle, as on the board.
        int way = stick_push(&e, 1, stick);
        if (way != 0)
            *focus = move_focus(*focus, way);
        return STAY;
    }
    case SDL_JOYBUTTONDOWN:
        // The first confirm button (0) alone changes a row here.
        if (e.jbutton.button == first_button(BUTTON_CONFIRM))
            return activate(*focus, changed);
        return button_does(BUTTON_BACK, e.jbutton.button) ? CLOSE : STAY;
    default:
        return STAY;
    }
}

// One showing of the screen: its pictures, the row with the focus, the
// stick's last push and whether an option was changed.
struct options_run {
    options_view_art art;
    int focus, stick;
    bool changed;
};

// Shows the rows as they stand.
static void draw_options(SDL_Surface *surface, void *state)
{
    options_run &r = *(options_run *)state;
    show_options(surface, &r.art, r.focus);
}

// Every event of the screen: 0 once it closes.
static int options_event(void *state, const input &in)
{
    options_run &r = *(options_run *)state;
    return handle_options_event(in.event, &r.focus, &r.stick, &r.changed) == STAY ? SCREEN_GOES_ON
                                                                                     : 0;
}

// Runs the options screen until Back, Escape or joystick button 6 returns
// to the title, then saves what was changed. Closing the window or Ctrl+C
// also saves, and returns the quit (SCREEN_QUIT_WINDOW, SCREEN_QUIT_KEYS)
// for the title to end on. Otherwise returns 0: the screen never starts a
// game. Changes play_options.value and play_options.saved through set_option.
int options_screen(SDL_Surface *surface)
{
    options_run r;
    load_options_view(&r.art);
    entry_count = option_entries(entries);
    first_shown = 0;
    r.focus = step_focus(ENTRY_BACK, 1);  // the first option, under its heading
    r.stick = 0;
    r.changed = false;
    screen_handlers rows = {};
    rows.state = &r;
    rows.draw = draw_options;
    rows.key = options_event;
    int result = run_screen(surface, rows);
    free_options_view(&r.art);
    save_changed_options(r.changed);
    return result;
}
