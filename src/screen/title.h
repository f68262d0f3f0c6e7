// The title screen (one or two players) and the layout-choice screen.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "core/state.h"

int title_screen(SDL_Surface *surface, piece_record *pieces, int32_t *layout,
                 int32_t *turn, int32_t *phase, int32_t *one_player);
const char *load_chosen_layout(const char *path, piece_record *pieces, int32_t *layout,
                               int32_t *turn, int32_t *phase);
int accept_chosen_layout(SDL_Surface *surface, const char *path);

// A button the game adds to the title picture, pressed by a touch inside its
// region (bounds included) or by its key on the title. press is null while
// the button does nothing; it returns 1 when it has loaded a game, which ends
// the title screens with 1. A button with an image shows it at (left, top)
// over the title picture; one without is part of the picture itself.
struct title_button {
    int left, right, top, bottom;
    SDLKey key;
    int (*press)(SDL_Surface *surface);
    SDL_Surface *image;
};

// The title's own buttons, clear of the two player regions and each other.
enum { TITLE_OPTIONS = 0, TITLE_HELP, TITLE_CONTINUE, TITLE_REPLAY, TITLE_BUTTON_COUNT };
