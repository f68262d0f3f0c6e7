// Leaving a game and picking it up later: the game saved after every turn in
// the player's data folder, and loaded again from the title's Continue.
#pragma once

#include <SDL.h>
#include <stddef.h>
#include <stdint.h>

// The two files of a saved game: the position, and who plays.
enum { RESUME_LAYOUT = 0, RESUME_PLAYERS = 1 };


int resume_file_path(char *out, size_t size, int which);
int save_resume_game();
void remove_resume_game();
int resume_game_ready();
int load_resume_game();
int continue_saved_game(SDL_Surface *surface);
void offer_continue();
