// The box that names a problem of a chosen board and asks whether to play
// it anyway or to go back to the layout choice.
#pragma once

#include <SDL.h>

int problem_box(SDL_Surface *surface, const char *heading, const char *text);
int choice_box(SDL_Surface *surface, const char *heading, const char *text, const char *word0,
               const char *word1);
