// The title screen (one or two players) and the layout-choice screen.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "core/state.h"

int title_screen(SDL_Surface *surface, piece_record *pieces, int32_t *layout,
                 int32_t *turn, int32_t *phase, int32_t *one_player);
