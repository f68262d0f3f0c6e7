// The menu in play: a box over the board that Escape (or, in touch play,
// the key in the strip right of the board) opens.
#include "game/game_menu.h"

#include <SDL_ttf.h>
#include <string.h>

#include "core/state.h"
#include "game/editor.h"
#include "game/events.h"
#include "game/game_end.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/options.h"
#include "game/records.h"
#include "game/resume.h"
#include "game/save_slots.h"
#include "game/startup.h"
#include "screen/assets.h"
#include "screen/frame.h"
#include "screen/game_menu_view.h"
#include "screen/globals.h"
#include "screen/help.h"
#include "screen/input.h"
#include "screen/menu_keys.h"
#include "screen/popup.h"
#include "screen/run_screen.h"
#include "screen/sound.h"

// One showing of the box: its font and the entry with the focus.
struct game_menu_run {
    TTF_Font *font;
    int focus;
};

// Draws the box over the frame and shows it.
static void draw_menu_box(SDL_Surface *surface, void *state)
{
    game_menu_run &r = *(game_menu_run *)state;
    draw_game_menu(surface, r.font, r.focus);
    SDL_Flip(surface);
}

// What one event does: an entry touched or pressed is chosen; Escape,
// joystick button 6 and a touch off the box are Continue.
static int game_menu_event(void *state, const input &in)
{
    game_menu_run &r = *(game_menu_run *)state;
    const SDL_Event &e = in.event;
    int action = menu_action(&e);
    if (action == MENU_PREVIOUS || action == MENU_NEXT) {
        r.focus = menu_focus_step(r.focus, game_menu_entries(), action);
    } else if (action == MENU_PRESS) {
        return game_menu_entry_at(r.focus);
    } else if (action == MENU_BACK) {
        return GAME_MENU_CONTINUE;
    } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        int hit = game_menu_hit(e.button.x, e.button.y);
        if (hit >= 0)
            return hit;
        if (hit == GAME_MENU_OUTSIDE)
            return GAME_MENU_CONTINUE;
    }
    return SCREEN_GOES_ON;
}

// Runs the box until an entry is chosen and returns it, or the quit
// (SCREEN_QUIT_WINDOW, SCREEN_QUIT_KEYS) when the player closed the window
// or pressed Ctrl+C, for the loop to end on.
int game_menu_choice(SDL_Surface *surface)
{
    game_menu_run r = {open_font_file("data/fonts/FreeSansBold.ttf", 13), GAME_MENU_CONTINUE};
    offer_save_as_entry(play_options.value[OPTION_RESUME]);
    draw_frame(surface);
    screen_handlers box = {};
    box.state = &r;
    box.draw = draw_menu_box;
    box.key = game_menu_event;
    int choice = run_screen(surface, box);
    if (r.font)
        TTF_CloseFont(r.font);
    return choice;
}

// The side to move gives the game up: the other side has won, and the
// winner check after this event says so. A saved game of it is no more.
static void resign()
{
    game_play.game_decided = player_turn == RED ? BLUE : RED;
    record_end(player_turn == RED ? RECORD_RED_RESIGNED : RECORD_BLUE_RESIGNED);
    if (play_options.value[OPTION_RESUME])
        remove_resume_game();
}

// The same board from its start: the layout file read again.
static void restart()
{
    reload_layout();
    begin_new_game();
    if (play_options.value[OPTION_RESUME])
        save_resume_game();
}

// Whether the player means a choice that ends the game on the board: with
// the confirm option on, a box asks "Sure?" once; without it, always yes.
static bool sure()
{
    if (!play_options.value[OPTION_CONFIRM])
        return true;
    play_sound(SOUND_POPUP);
    draw_frame(screen);
    return ask_popup(screen, "Sure?", popup_question{"Yes", "No"}) == 1;
}

// Opens the menu and does what the player chose there. Returns LOOP_GO_ON,
// LOOP_LEAVE when the player went back to the title and left it there, or
// LOOP_QUIT_WINDOW / LOOP_QUIT_KEYS when the player quit in the menu or in a
// screen it opened, once the frame is drawn again.
int run_game_menu()
{
    play_sound(SOUND_POPUP);
    int choice = game_menu_choice(screen);
    bool ends_game = choice == GAME_MENU_RESTART || choice == GAME_MENU_CHANGE_BOARD ||
                     choice == GAME_MENU_RESIGN;
    if (ends_game && !sure())
        choice = GAME_MENU_CONTINUE;
    int answer = choice;
    switch (choice) {
    case GAME_MENU_RESTART:
        restart();
        break;
    case GAME_MENU_CHANGE_BOARD:
        if (!back_to_title())
            return LOOP_LEAVE;
        break;
    case GAME_MENU_RESIGN:
        resign();
        break;
    case GAME_MENU_HELP:
        answer = help_screen(screen);
        break;
    case GAME_MENU_OPTIONS:
        answer = options_in_play(screen);
        break;
    case GAME_MENU_EDIT:
        answer = editor_in_play(screen);
        break;
    case GAME_MENU_SAVE_AS:
        answer = save_as_screen(screen);
        break;
    default:
        break;
    }
    draw_frame(screen);
    if (answer == SCREEN_QUIT_WINDOW)
        return LOOP_QUIT_WINDOW;
    return answer == SCREEN_QUIT_KEYS ? LOOP_QUIT_KEYS : LOOP_GO_ON;
}
