// The title screen (one or two players) and the layout-choice screen.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "core/state.h"
#include "screen/title_button.h"

int title_screen(SDL_Surface *surface, piece_record *pieces, int32_t *layout,
                 int32_t *turn, int32_t *phase, int32_t *one_player);
const char *load_chosen_layout(const char *path, piece_record *pieces, int32_t *layout,
                               int32_t *turn, int32_t *phase);
int accept_chosen_layout(SDL_Surface *surface, const char *path);
