// Touch play: touches on the board select, step and turn, as Return and the
// turn keys do.
#pragma once

#include <SDL.h>

void handle_touch(const SDL_MouseButtonEvent &press);
