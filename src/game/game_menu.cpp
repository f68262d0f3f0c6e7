// The menu in play: a box over the board that Escape (or, in touch play,
// the key in the strip right of the board) opens.
#include "game/game_menu.h"

#include <SDL_ttf.h>
#include <string.h>

#include "core/state.h"
#include "game/events.h"
#include "game/game_end.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/options.h"
#include "game/records.h"
#include "game/resume.h"
#include "game/startup.h"
#include "screen/assets.h"
#include "screen/frame.h"
#include "screen/game_menu_view.h"
#include "screen/globals.h"
#include "screen/help.h"
#include "screen/input.h"
#include "screen/menu_keys.h"
#include "screen/popup.h"
#include "screen/sound.h"

// Runs the box until an entry is chosen and returns it. Escape, joystick
// button 6 and a touch off the box are Continue; closing the window and
// Ctrl+C are handed back to the loop, which acts on them next.
int game_menu_choice(SDL_Surface *surface)
{
    TTF_Font *font = open_font_file("data/fonts/FreeSansBold.ttf", 13);
    int focus = GAME_MENU_CONTINUE, choice = -1;
    draw_frame(surface);
    draw_game_menu(surface, font, focus);
    SDL_Flip(surface);
    while (choice < 0) {
        input in = read_input();
        const SDL_Event &e = in.event;
        if (asks_to_leave(in)) {
            hand_back_quit(&e);
            choice = GAME_MENU_CONTINUE;
            break;
        }
        int action = menu_action(&e);
        if (action == MENU_PREVIOUS || action == MENU_NEXT)
            focus = menu_focus_step(focus, GAME_MENU_ENTRIES, action);
        else if (action == MENU_PRESS)
            choice = focus;
        else if (action == MENU_BACK)
            choice = GAME_MENU_CONTINUE;
        else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
            int hit = game_menu_hit(e.button.x, e.button.y);
            if (hit >= 0)
                choice = hit;
            else if (hit == GAME_MENU_OUTSIDE)
                choice = GAME_MENU_CONTINUE;
        }
        if (choice < 0) {
            draw_game_menu(surface, font, focus);
            SDL_Flip(surface);
        }
    }
    if (font)
        TTF_CloseFont(font);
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
// or LOOP_LEAVE when the player went back to the title and left it there.
int run_game_menu()
{
    play_sound(SOUND_POPUP);
    int choice = game_menu_choice(screen);
    bool ends_game = choice == GAME_MENU_RESTART || choice == GAME_MENU_CHANGE_BOARD ||
                     choice == GAME_MENU_RESIGN;
    if (ends_game && !sure())
        choice = GAME_MENU_CONTINUE;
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
        help_screen(screen);
        break;
    case GAME_MENU_OPTIONS:
        options_in_play(screen);
        break;
    default:
        break;
    }
    draw_frame(screen);
    return LOOP_GO_ON;
}
