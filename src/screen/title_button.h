// A button the game adds to the title picture, and the title's buttons by
// name: what the screen's shared table of them is made of.
#pragma once

#include <SDL.h>

// A button the game adds to the title picture, pressed by a touch inside its
// region (bounds included) or by its key on the title. press is null while
// the button does nothing; it returns 1 when it has loaded a game, which ends
// the title screens with 1, and the quit the player made in the screen it
// opened (SCREEN_QUIT_WINDOW, SCREEN_QUIT_KEYS of screen/run_screen.h),
// which ends them as that quit on the title would; otherwise 0. A button
// with an image shows it at (left, top) over the title picture; one without
// is part of the picture itself.
struct title_button {
    int left, right, top, bottom;
    SDLKey key;
    int (*press)(SDL_Surface *surface);
    SDL_Surface *image;
};

// The title's own buttons, clear of the two player regions and each other.
// TITLE_SIDE is the one player's pharaoh beside ONE PLAYER, whose colour it
// switches; TITLE_STATS opens the statistics of the kept records; TITLE_SAVES
// the list of the saved games to continue, once a game is in a slot.
enum {
    TITLE_OPTIONS = 0,
    TITLE_HELP,
    TITLE_CONTINUE,
    TITLE_REPLAY,
    TITLE_EDIT,
    TITLE_PUZZLES,
    TITLE_SIDE,
    TITLE_STATS,
    TITLE_SAVES,
    TITLE_BUTTON_COUNT
};
