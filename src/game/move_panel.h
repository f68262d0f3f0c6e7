// The moves so far beside the board: with the move_list option, in a
// window at scale 2 and above, a column right of the enlarged picture
// lists the game's turns as the page of the moves so far does, newest at
// the bottom, kept up to date after every flip (undo and redo included) and
// scrolled by touches on it, the wheel, and Page Up and Page Down.
#pragma once

#include <SDL.h>

int move_panel_wanted();
int move_panel_shown();
void show_move_panel(SDL_Surface *window, const SDL_Rect &area);
void scroll_move_panel(int rows);
void move_panel_touch(const SDL_MouseButtonEvent &press);
int move_panel_scrolled();
