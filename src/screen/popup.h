// The modal message box with "Okay" and "Cancel".
#pragma once

#include <SDL.h>

int popup(SDL_Surface *surface, const char *first_line, const char *second_line,
          int button_mode);
void quit_from_popup();
