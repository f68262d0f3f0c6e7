// The menu in play over the computer's think: which entries it offers, and
// the choice that ends the game, kept until the search has stopped.
#include "game/think_menu.h"

#include "game/globals.h"
#include "game/menu_box.h"
#include "game/options.h"
#include "screen/frame.h"
#include "screen/game_menu_view.h"
#include "screen/help.h"
#include "screen/run_screen.h"
#include "screen/sound.h"
#include "screen/thinking.h"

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

// The choice that stopped the last think, for the winner check to act on,
// GAME_MENU_CONTINUE when none waits.
static int thinking_choice = GAME_MENU_CONTINUE;

// Opens the menu while the computer thinks, its search going on meanwhile
// (also under Help and "Sure?"). Returns THINK_MENU_CLOSED when the player
// came back to the game, THINK_MENU_ENDS_GAME when the player chose to end
// it (the search must stop; the choice then waits for the winner check
// after the event), or SCREEN_QUIT_WINDOW / SCREEN_QUIT_KEYS.
int game_menu_while_thinking()
{
    play_sound(SOUND_POPUP);
    offer_save_as_entry(play_options.value[OPTION_RESUME]);
    draw_frame(screen);
    draw_thinking_mark(screen, player_turn);
    int choice = run_menu_box(screen, refused_while_thinking(), "THINKING...");
    if (screen_quit(choice))
        return choice;
    if (menu_choice_ends_game(choice) && !menu_choice_sure())
        choice = GAME_MENU_CONTINUE;
    if (choice == GAME_MENU_HELP) {
        int answer = help_screen(screen);
        if (screen_quit(answer))
            return answer;
    }
    if (!menu_choice_ends_game(choice))
        return THINK_MENU_CLOSED;
    thinking_choice = choice;
    return THINK_MENU_ENDS_GAME;
}


// True while a choice made in the menu over the computer's think waits to
// be acted on.
int think_choice_waiting()
{
    return thinking_choice != GAME_MENU_CONTINUE;
}

// The choice that waits (GAME_MENU_CONTINUE for none), which no longer waits.
int take_think_choice()
{
    int choice = thinking_choice;
    thinking_choice = GAME_MENU_CONTINUE;
    return choice;
}
