// The how-to-play screen: two pages of pictures, opened from the title (and
// from the menu in play), and a third page when options with controls of
// their own are in use: a strip for each of them.
#pragma once

#include <SDL.h>
#include <stdint.h>

// The options whose controls page 3 explains, as bits of menu_setup.help_option_strips.
enum {
    HELP_STRIP_SHOW_MOVES = 0,
    HELP_STRIP_UNDO,
    HELP_STRIP_TOUCH_PLAY,
    HELP_STRIP_MENU_KEYS,
    HELP_STRIP_GAME_MENU,
    HELP_STRIP_AIDS,  // the laser guide, legal squares, hints and records
    HELP_STRIP_EDITOR,  // the board editor and the player's boards
    HELP_STRIP_PUZZLES,  // the puzzles and the lessons
    HELP_STRIP_COORDINATES,  // the board's letters and numbers, as the records name squares
    HELP_STRIP_COUNT
};

// The two keys at the foot of each page, as touch regions (bounds included).
enum { HELP_LEFT_KEY = 0, HELP_RIGHT_KEY, HELP_KEY_COUNT };
struct help_key {
    int left, right, top, bottom;
};
extern const help_key help_keys[HELP_KEY_COUNT];

int help_screen(SDL_Surface *surface);
