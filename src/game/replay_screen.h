// The Replay screen behind the title's Replay button: the last recorded
// game, move by move.
#pragma once

#include <SDL.h>

#include "rules/record_text.h"

int replay_screen(SDL_Surface *surface, const game_record *r);
int replay_from_title(SDL_Surface *surface);
void offer_replay();
