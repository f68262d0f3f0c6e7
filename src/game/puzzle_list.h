// The PUZZLES screen of the title: the shipped puzzles by difficulty, a
// page at a time, with the player's solved marks.
#pragma once

#include <SDL.h>

int puzzles_from_title(SDL_Surface *surface);
// The list until the player goes back: returns 0, or the quit the player
// made (SCREEN_QUIT_WINDOW or SCREEN_QUIT_KEYS) for the title to end on.
void offer_puzzles();
// Shows the title's PUZZLES button while the puzzles option is on.
