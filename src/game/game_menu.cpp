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
#include "game/goodbye.h"
#include "game/history.h"
#include "game/loop.h"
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
#include "screen/thinking.h"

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

// Runs the box over what the screen shows until an entry is chosen, and
// returns it or the quit.
static int run_menu_box(SDL_Surface *surface, uint32_t refused, const char *heading)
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

// True for the choices that end the game on the board.
static bool ends_game(int choice)
{
    return choice == GAME_MENU_RESTART || choice == GAME_MENU_CHANGE_BOARD ||
           choice == GAME_MENU_RESIGN;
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
    if (ends_game(choice) && !sure())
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

// True when the player's move that the computer is answering can be taken
// back: not so when the computer opens the game (nothing to take back).
static bool players_move_remembered()
{
    if (turn_log.history_count == 0)
        return false;
    int newest = (turn_log.history_oldest + turn_log.history_count - 1) % HISTORY_TURNS;
    return !turn_log.turn_history[newest].by_computer;
}

// The entries the menu offers while the computer thinks: those that leave
// its search alone (Continue, Help) and those that end the game on the
// board, for which the search is stopped first (Restart, Change board,
// Resign). Resign needs the player's move to take back, as a side resigns
// only on its own turn. Every other entry (the options, the editor, any
// added later) would change the position, the options or the game the
// search is working for, so it is greyed until the computer has moved.
static uint32_t refused_while_thinking()
{
    uint32_t offered = 1u << GAME_MENU_CONTINUE | 1u << GAME_MENU_RESTART |
                       1u << GAME_MENU_CHANGE_BOARD | 1u << GAME_MENU_HELP;
    if (players_move_remembered())
        offered |= 1u << GAME_MENU_RESIGN;
    uint32_t refused = 0;
    for (int row = 0; row < game_menu_entries(); row++)
        refused |= 1u << game_menu_entry_at(row);
    return refused & ~offered;
}

// The player resigns while the computer thinks. A side resigns only on its
// own turn (a record says so, and is refused otherwise), so the move the
// computer was answering is taken back first, as undo takes it back, and
// the player resigns in the position they faced; the winner is named at
// once, over that board.
static void resign_while_thinking()
{
    int remembered = turn_log.history_count;
    take_back_turn();
    record_take_back(remembered - turn_log.history_count);
    resign(player_turn);
    draw_frame(screen);
    if (winner_check())
        end_program(0);
}

static int thinking_choice = GAME_MENU_CONTINUE;  // what stopped the last think

// Opens the menu while the computer thinks, its search going on meanwhile
// (also under Help and "Sure?"). Returns THINK_MENU_CLOSED when the player
// came back to the game, THINK_MENU_ENDS_GAME when the player chose to end
// it (the search must stop, then end_game_chosen_while_thinking acts), or
// SCREEN_QUIT_WINDOW / SCREEN_QUIT_KEYS.
int game_menu_while_thinking()
{
    play_sound(SOUND_POPUP);
    offer_save_as_entry(play_options.value[OPTION_RESUME]);
    draw_frame(screen);
    draw_thinking_mark(screen, player_turn);
    int choice = run_menu_box(screen, refused_while_thinking(), "THINKING...");
    if (screen_quit(choice))
        return choice;
    if (ends_game(choice) && !sure())
        choice = GAME_MENU_CONTINUE;
    if (choice == GAME_MENU_HELP) {
        int answer = help_screen(screen);
        if (screen_quit(answer))
            return answer;
    }
    if (!ends_game(choice))
        return THINK_MENU_CLOSED;
    thinking_choice = choice;
    return THINK_MENU_ENDS_GAME;
}

// Does what the player chose in the menu while the computer thought, once
// its search has stopped: the player, never the computer, resigns, the
// board starts again, or the title comes back. Play ends here as it ends
// in the loop when the title is left or "Play again?" declined.
void end_game_chosen_while_thinking()
{
    switch (thinking_choice) {
    case GAME_MENU_RESTART:
        restart();
        break;
    case GAME_MENU_CHANGE_BOARD:
        if (!back_to_title()) {
            say_goodbye();
            end_program(0);
        }
        break;
    case GAME_MENU_RESIGN:
        resign_while_thinking();
        break;
    default:
        break;
    }
    thinking_choice = GAME_MENU_CONTINUE;
    draw_frame(screen);
}
