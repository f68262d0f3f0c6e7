// The menu in play opened over the computer's think: the search goes on
// while it is up, and a choice that ends the game (Resign, Restart, Change
// board) is kept for the winner check after the event to act on, once the
// search has been stopped; entries that would change the game meanwhile are
// greyed.
#pragma once

// What the menu over the think comes to, besides a quit.
enum { THINK_MENU_CLOSED = 0, THINK_MENU_ENDS_GAME = 1 };

int game_menu_while_thinking();
int think_choice_waiting();
int take_think_choice();
