// The save slots: with resume on, the menu in play's Save as keeps the game
// in one of three slots beside the save, and the title's Continue opens the
// newest of them and the save, its Saves key the list of them all.
#pragma once

#include <SDL.h>
#include <stddef.h>

#include "game/resume.h"

#define SAVE_SLOTS 3

// The saved games by number: the save the game keeps after every turn,
// then the slots 1 to SAVE_SLOTS.
enum { THE_SAVE = 0, NO_SAVED_GAME = -1 };

// What a look at a saved game found.
enum { SAVED_NONE = 0, SAVED_GAME, SAVED_UNREADABLE };

struct saved_game_look {
    int state;                  // SAVED_NONE, SAVED_GAME or SAVED_UNREADABLE
    saved_game_facts facts;     // with SAVED_GAME
    long long modified;         // the file's last change, in nanoseconds
    char why[160];              // with SAVED_UNREADABLE: what is wrong
};

int slot_file_path(int slot, char *out, size_t size);
int look_at_saved_game(int which, saved_game_look *look);
int save_into_slot(int slot, char *why, size_t size);
int newest_saved_game();
int load_saved_game(int which);
void saved_game_row(int which, const saved_game_look &look, char *out, int size);
int continue_newest_game(SDL_Surface *surface);
int save_as_screen(SDL_Surface *surface);
int saves_screen(SDL_Surface *surface);
int offer_save_slots();
