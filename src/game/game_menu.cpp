// The menu in play: a box over the board that Escape (or, in touch play,
// the key in the strip right of the board) opens, on the player's turn or
// while the computer thinks.
#include "game/game_menu.h"

#include <SDL_ttf.h>
#include <string.h>

#include "core/state.h"
#include "game/computer_turn.h"
#include "game/editor.h"
#include "game/events.h"
#include "game/game_end.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/menu_box.h"
#include "game/move_list.h"
#include "game/options.h"
#include "game/records.h"
#include "game/resume.h"
#include "game/save_slots.h"
#include "game/startup.h"
#include "game/think_menu.h"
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
#include "screen/thinking.h"

// Runs the box until an entry is chosen and returns it, or the quit
// (SCREEN_QUIT_WINDOW, SCREEN_QUIT_KEYS) when the player closed the window
// or pressed Ctrl+C, for the loop to end on.
int game_menu_choice(SDL_Surface *surface)
{
    offer_save_as_entry(play_options.value[OPTION_RESUME]);
    draw_frame(surface);
    return run_menu_box(surface, 0, "GAME");
}

// A side gives the game up: the other side has won, and the winner check
// that follows says so. A saved game of it is no more.
static void resign(int side)
{
    game_play.game_decided = side == RED ? BLUE : RED;
    record_end(side == RED ? RECORD_RED_RESIGNED : RECORD_BLUE_RESIGNED);
    if (play_options.value[OPTION_RESUME])
        remove_resume_game();
}

// The same board from its start: the layout file read again, as a new
// game, which the computer opens when it plays the side that moves first.
static void restart()
{
    reload_layout();
    seats.game_resumed = 0;
    begin_new_game();
    if (play_options.value[OPTION_RESUME])
        save_resume_game();
    if (computer_moves_first()) {
        draw_frame(screen);
        SDL_Flip(screen);
        computer_turn();
        if (play_options.value[OPTION_TOUCH_PLAY])
            drop_queued_touches();
    }
}

// Opens the menu and does what the player chose there. Returns LOOP_GO_ON,
// LOOP_LEAVE when the player went back to the title and left it there, or
// LOOP_QUIT_WINDOW / LOOP_QUIT_KEYS when the player quit in the menu or in a
// screen it opened, once the frame is drawn again.
int run_game_menu()
{
    play_sound(SOUND_POPUP);
    int choice = game_menu_choice(screen);
    if (menu_choice_ends_game(choice) && !menu_choice_sure())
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
        resign(player_turn);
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
    case GAME_MENU_MOVES:
        answer = move_list_screen(screen);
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

// The player resigns while the computer thinks. A side resigns only on its
// own turn (a record says so, and is refused otherwise), so the move the
// computer was answering is taken back first, as undo takes it back, and
// the player resigns in the position they faced.
static void resign_while_thinking()
{
    int remembered = turn_log.history_count;
    take_back_turn();
    record_take_back(remembered - turn_log.history_count);
    resign(player_turn);
}

// Does what the player chose in the menu while the computer thought, once
// its search has stopped and the event is over: the player, never the
// computer, resigns (the winner check that follows names the winner), the
// board starts again, or the title comes back. Returns LOOP_LEAVE when the
// player left the title, else LOOP_GO_ON; nothing is done when no choice
// waits.
int end_game_chosen_while_thinking()
{
    switch (take_think_choice()) {
    case GAME_MENU_RESTART:
        restart();
        break;
    case GAME_MENU_CHANGE_BOARD:
        if (!back_to_title())
            return LOOP_LEAVE;
        break;
    case GAME_MENU_RESIGN:
        resign_while_thinking();
        break;
    default:
        return LOOP_GO_ON;
    }
    draw_frame(screen);
    return LOOP_GO_ON;
}
