// The pages of the save slots: Save as from the menu in play (the three
// slots, one chosen to keep the game in) and the title's Saves page (the
// save and the slots, one chosen to continue). Both are lists of rows as
// Replay's list of kept games is, chosen by touch or by the arrows and
// Return, left by Escape.
#include "game/save_slots.h"

#include <stdio.h>

#include "game/globals.h"
#include "game/options.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/popup.h"
#include "screen/record_list_view.h"
#include "screen/run_screen.h"

#define SLOT_ROW_TEXT 72
#define SAVED_SHOWN_MS 600  // how long "Saved in slot N" stays before play goes on

// A page's state: which saved games its rows are, what each holds, its
// words and the row with the focus.
struct slots_page {
    SDL_Surface *surface;
    int first_game, count;  // the rows are saved games first_game ... + count - 1
    bool saving;            // Save as: a row chosen keeps the game there
    const char *heading, *foot;
    saved_game_look looks[SAVE_SLOTS + 1];
    char text[SAVE_SLOTS + 1][SLOT_ROW_TEXT];
    const char *rows[SAVE_SLOTS + 1];
    int focus;
};

// Looks at every saved game of the page again and words its rows.
static void read_slot_rows(slots_page &p)
{
    for (int i = 0; i < p.count; i++) {
        look_at_saved_game(p.first_game + i, &p.looks[i]);
        saved_game_row(p.first_game + i, p.looks[i], p.text[i], SLOT_ROW_TEXT);
        p.rows[i] = p.text[i];
    }
}

// Draws the page as it stands.
static void draw_slots(SDL_Surface *surface, void *state)
{
    slots_page &p = *(slots_page *)state;
    draw_row_list(surface, p.heading, p.foot, p.rows, p.count, 0, p.focus);
}

// Keeps the game in the slot on row `row`: said at the page's foot for a
// moment before play goes on (0), or in a box when it cannot be, the page
// staying up.
static int save_row(slots_page &p, int row)
{
    int slot = p.first_game + row;
    char why[200], line[48];
    if (save_into_slot(slot, why, sizeof why) != SAVE_WRITTEN) {
        snprintf(line, sizeof line, "Cannot save in slot %d", slot);
        popup(p.surface, line, why, 1);
        return SCREEN_GOES_ON;
    }
    read_slot_rows(p);
    snprintf(line, sizeof line, "Saved in slot %d", slot);
    p.foot = line;
    draw_slots(p.surface, &p);
    SDL_Delay(SAVED_SHOWN_MS);
    return 0;
}

// Does what choosing row `row` does: Save as keeps the game there; the
// Saves page continues the game there (1), and a row with no game to
// continue does nothing.
static int choose_row(slots_page &p, int row)
{
    if (row < 0 || row >= p.count)
        return SCREEN_GOES_ON;
    if (p.saving)
        return save_row(p, row);
    if (p.looks[row].state == SAVED_GAME && load_saved_game(p.first_game + row))
        return 1;
    read_slot_rows(p);  // it changed since the page was read
    return SCREEN_GOES_ON;
}

// A touch on a row chooses it.
static int slots_touch(void *state, const input &in)
{
    slots_page &p = *(slots_page *)state;
    drop_waiting_events();
    if (in.event.button.button != SDL_BUTTON_LEFT)
        return SCREEN_GOES_ON;
    return choose_row(p, record_list_hit(in.event.button.x, in.event.button.y, p.count, 0));
}

// Up and Down move the focus a row.
static int slots_direction(void *state, const input &in)
{
    slots_page &p = *(slots_page *)state;
    int by = in.direction == 0 ? -1 : in.direction == 2 ? 1 : 0;  // UP, DOWN
    int row = p.focus + by;
    p.focus = row < 0 ? 0 : row >= p.count ? p.count - 1 : row;
    return SCREEN_GOES_ON;
}

// Return chooses the row with the focus.
static int slots_confirm(void *state, const input &)
{
    slots_page &p = *(slots_page *)state;
    return choose_row(p, p.focus);
}

// Escape leaves the page.
static int slots_back(void *, const input &)
{
    return 0;
}

// Runs a page until a row is chosen or Escape; its answer, or the quit.
static int run_slots_page(slots_page &p)
{
    screen_handlers page = {};
    page.state = &p;
    page.draw = draw_slots;
    page.touch = slots_touch;
    page.direction = slots_direction;
    page.confirm = slots_confirm;
    page.back = slots_back;
    return run_screen(p.surface, page);
}

// The row Save as starts on: the first empty slot, else the one saved
// longest ago.
static int first_slot_to_fill(const slots_page &p)
{
    int oldest = 0;
    for (int i = 0; i < p.count; i++) {
        if (p.looks[i].state == SAVED_NONE)
            return i;
        if (p.looks[i].modified < p.looks[oldest].modified)
            oldest = i;
    }
    return oldest;
}

// The menu in play's Save as: the three slots, the focus on the first
// empty one (else the one saved longest ago). Returns 0 when the page is
// left, with the game kept or not, or the quit the player made there.
int save_as_screen(SDL_Surface *surface)
{
    static slots_page p;
    p = slots_page{};
    p.surface = surface;
    p.first_game = 1;
    p.count = SAVE_SLOTS;
    p.saving = true;
    p.heading = "SAVE THE GAME IN A SLOT";
    p.foot = "Touch a slot, or Up, Down and Return; Escape: back";
    read_slot_rows(p);
    p.focus = first_slot_to_fill(p);
    int answer = run_slots_page(p);
    return screen_quit(answer) ? answer : 0;
}

// The title's Saves page: the save and the slots, the focus on the newest
// game. Returns 1 when a game was loaded (which ends the title), 0 when the
// page was left, or the quit the player made there.
int saves_screen(SDL_Surface *surface)
{
    static slots_page p;
    p = slots_page{};
    p.surface = surface;
    p.first_game = THE_SAVE;
    p.count = SAVE_SLOTS + 1;
    p.heading = "CONTINUE A SAVED GAME";
    p.foot = "Touch a game, or Up, Down and Return; Escape: back";
    read_slot_rows(p);
    int newest = newest_saved_game();
    p.focus = newest == NO_SAVED_GAME ? 0 : newest;
    return run_slots_page(p);
}

// The title's Continue once a slot is used: the newest saved game, the
// save or a slot. Returns 1 when it was loaded.
int continue_newest_game(SDL_Surface *)
{
    int newest = newest_saved_game();
    return newest != NO_SAVED_GAME && load_saved_game(newest);
}

// Shows the title's Saves key while resume is on and some slot has a file
// in it (a game, or one that cannot be read, which the page names). Returns
// 1 when it is shown. Changes title_buttons.
int offer_save_slots()
{
    title_button &b = title_buttons[TITLE_SAVES];
    b.press = NULL;
    if (!play_options.value[OPTION_RESUME])
        return 0;
    for (int slot = 1; slot <= SAVE_SLOTS; slot++) {
        saved_game_look look;
        if (look_at_saved_game(slot, &look) != SAVED_NONE)
            b.press = saves_screen;
    }
    if (b.press && !b.image)
        b.image = load_image("data/saves_button.png");
    return b.press != NULL;
}

// Shows the Continue button on the title while the resume option is on and
// there is a game to continue, and the Saves key beside it once a slot is
// used; the save is looked at once per run, so an unreadable one is
// reported once however often the options change. Changes title_buttons.
void offer_continue()
{
    static int checked = 0, ready = 0;
    title_button &b = title_buttons[TITLE_CONTINUE];
    b.press = NULL;
    int slots_used = offer_save_slots();
    if (!play_options.value[OPTION_RESUME])
        return;
    if (!checked) {
        ready = resume_game_ready();
        checked = 1;
    }
    // Once a slot holds a game, Continue opens the newest of them and the
    // save; until then it is the save's alone, as it always was.
    if (slots_used)
        b.press = newest_saved_game() != NO_SAVED_GAME ? continue_newest_game : NULL;
    else if (ready)
        b.press = continue_saved_game;
    if (!b.press)
        return;
    if (!b.image)
        b.image = load_image("data/continue_button.png");
}
