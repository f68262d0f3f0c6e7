// The menu in play (with the game_menu option): continue, restart, another
// board, resign, help and the options; and the ends of a game that no
// fallen pharaoh decides, a resignation and a draw by repetition.
#pragma once

#include <SDL.h>
#include <stdint.h>

// A game that is over without a fallen pharaoh.
enum { GAME_DRAWN = 3 };
extern int32_t game_decided;  // 0: play on; RED or BLUE: that side has won; GAME_DRAWN

#define REPETITIONS_FOR_DRAW 3  // the same position, same side to move, this often

int game_result();
int run_game_menu();
int game_menu_choice(SDL_Surface *surface);
int back_to_title();
int position_occurrences();
void note_repetition();
