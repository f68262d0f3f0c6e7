// Loading the images and the font of the game screen.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <stdint.h>

// The images, the font and the rectangles themselves are in screen/globals.h.

#define GAME_FONT_FILE "data/fonts/FreeSansBold.ttf"

SDL_RWops *open_asset(const char *path);
TTF_Font *open_font_file(const char *path, int size);
const char *font_file_problem(const char *path);
SDL_Surface *load_image(const char *path);
int load_assets();
int open_font();
