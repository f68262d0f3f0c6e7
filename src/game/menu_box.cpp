// The box of the menu in play: the entries, the focus moved by keys or the
// stick, a touch on an entry, and "Sure?" before a choice that ends the game.
#include "game/menu_box.h"

#include <SDL_ttf.h>

#include "game/globals.h"
#include "game/options.h"
#include "screen/assets.h"
#include "screen/frame.h"
#include "screen/game_menu_view.h"
#include "screen/input.h"
#include "screen/menu_keys.h"
#include "screen/popup.h"
#include "screen/run_screen.h"
#include "screen/sound.h"

// One showing of the box: its font, the row with the focus, and the
// entries it refuses (bit e: entry e is greyed), under its heading.
struct game_menu_run {
    TTF_Font *font;
    int focus;
    uint32_t refused;
    const char *heading;
};

// True when the box refuses `entry` now.
static bool is_refused(const game_menu_run &r, int entry)
{
    return entry >= 0 && entry < 32 && ((r.refused >> entry) & 1u);
}

// Draws the box over the frame and shows it.
static void draw_menu_box(SDL_Surface *surface, void *state)
{
    game_menu_run &r = *(game_menu_run *)state;
    draw_game_menu_refusing(surface, r.font, r.focus, r.refused, r.heading);
    SDL_Flip(surface);
}

// The focus one row up or down, past the entries the box refuses.
static int focus_step(const game_menu_run &r, int action)
{
    int focus = r.focus;
    for (int tries = 0; tries < game_menu_entries(); tries++) {
        focus = menu_focus_step(focus, game_menu_entries(), action);
        if (!is_refused(r, game_menu_entry_at(focus)))
            return focus;
    }
    return r.focus;
}

// What one event does: an entry touched or pressed is chosen; Escape,
// joystick button 6 and a touch off the box are Continue. A touch on a
// greyed entry is refused with the refusal's sound.
static int game_menu_event(void *state, const input &in)
{
    game_menu_run &r = *(game_menu_run *)state;
    const SDL_Event &e = in.event;
    int action = menu_action(&e);
    if (action == MENU_PREVIOUS || action == MENU_NEXT) {
        r.focus = focus_step(r, action);
    } else if (action == MENU_PRESS) {
        return game_menu_entry_at(r.focus);
    } else if (action == MENU_BACK) {
        return GAME_MENU_CONTINUE;
    } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        int hit = game_menu_hit(e.button.x, e.button.y);
        if (is_refused(r, hit)) {
            play_sound(SOUND_REFUSED);
            return SCREEN_UNCHANGED;
        }
        if (hit >= 0)
            return hit;
        if (hit == GAME_MENU_OUTSIDE)
            return GAME_MENU_CONTINUE;
    }
    return SCREEN_GOES_ON;
}

// Runs the box over what the screen shows, under `heading` and with the
// entries whose bit is set in `refused` greyed, until an entry is chosen;
// returns it, or the quit (SCREEN_QUIT_WINDOW, SCREEN_QUIT_KEYS).
int run_menu_box(SDL_Surface *surface, uint32_t refused, const char *heading)
{
    game_menu_run r = {open_font_file("data/fonts/FreeSansBold.ttf", 13), GAME_MENU_CONTINUE,
                       refused, heading};
    screen_handlers box = {};
    box.state = &r;
    box.draw = draw_menu_box;
    box.key = game_menu_event;
    int choice = run_screen(surface, box);
    if (r.font)
        TTF_CloseFont(r.font);
    return choice;
}

// True for the choices that end the game on the board.
bool menu_choice_ends_game(int choice)
{
    return choice == GAME_MENU_RESTART || choice == GAME_MENU_CHANGE_BOARD ||
           choice == GAME_MENU_RESIGN;
}

// Whether the player means a choice that ends the game on the board: with
// the confirm option on, a box asks "Sure?" once; without it, always yes.
bool menu_choice_sure()
{
    if (!play_options.value[OPTION_CONFIRM])
        return true;
    play_sound(SOUND_POPUP);
    draw_frame(screen);
    return ask_popup(screen, "Sure?", popup_question{"Yes", "No"}) == 1;
}
