// The list of kept games that Replay opens on with the replay_list option:
// every kept record, newest first, chosen by touch or keys.
#pragma once

#include <SDL.h>

#include "rules/record_text.h"

int replay_list_screen(SDL_Surface *surface);
void offer_replay_list();
void record_row_text(const game_record *r, long modified, char *out, int size);
