// Playing one puzzle: the player moves for the side to move, the computer
// defends with the longest defence, and a move that lets the forced win go
// ends the attempt.
#pragma once

#include <SDL.h>

#include "core/puzzle.h"

// How an attempt ended, besides the runner's quits (screen/run_screen.h).
enum { PUZZLE_LEFT = 0, PUZZLE_SOLVED = 1, PUZZLE_NEXT = 2 };

int play_puzzle(SDL_Surface *surface, const puzzle &p);
// Plays the puzzle until it is solved (PUZZLE_SOLVED to go back to the
// list, PUZZLE_NEXT for the next puzzle), the player goes back
// (PUZZLE_LEFT) or quits (SCREEN_QUIT_WINDOW or SCREEN_QUIT_KEYS).
