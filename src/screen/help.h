// The how-to-play screen: two pages of pictures, opened from the title.
#pragma once

#include <SDL.h>

// The two keys at the foot of each page, as touch regions (bounds included).
enum { HELP_LEFT_KEY = 0, HELP_RIGHT_KEY, HELP_KEY_COUNT };
struct help_key {
    int left, right, top, bottom;
};
extern const help_key help_keys[HELP_KEY_COUNT];

int help_screen(SDL_Surface *surface);
