// Leaving a game and picking it up later: the game saved after every turn in
// the player's data folder, and loaded again from the title's Continue.
#pragma once

#include <SDL.h>
#include <stddef.h>
#include <stdint.h>

// The two files of a saved game: the position, and who plays.
enum { RESUME_LAYOUT = 0, RESUME_PLAYERS = 1 };

// What writing a saved game came to.
enum { SAVE_WRITTEN = 0, SAVE_LOCKED, SAVE_UNWRITABLE, SAVE_REFUSED, SAVE_FAILED };

// What a saved game holds, for the row that names it.
struct saved_game_facts {
    int32_t layout;         // the built-in board its header names
    int one_player;         // 1: against the computer
    int32_t computer_side;  // RED, or BLUE when the player took red
    int move;               // the move to make, 0 when the file does not say
};


int resume_file_path(char *out, size_t size, int which);
int save_resume_game();
void remove_resume_game();
int resume_game_ready();
int load_resume_game();
int continue_saved_game(SDL_Surface *surface);
int save_game_file(const char *path, int move, char *why, size_t size);
int read_game_file(const char *path, saved_game_facts *facts, char *why, size_t size);
int read_resume_facts(saved_game_facts *facts, char *why, size_t size);
int load_game_file(const char *path);
int game_move_number();
void offer_continue();
