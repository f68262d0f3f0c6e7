// The images and the font of the game screen, and the drawing of one frame.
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
int draw_board(SDL_Surface *surface);
int draw_pieces(SDL_Surface *surface);
int draw_panel(SDL_Surface *surface);
int draw_frame(SDL_Surface *surface);
SDL_Surface *rotate_surface(SDL_Surface *image, int quarter_turns);
Uint32 get_pixel32(SDL_Surface *surface, int x, int y);
void put_pixel32(SDL_Surface *surface, int x, int y, Uint32 value);
void put_pixel16(SDL_Surface *surface, int x, int y, Uint16 value);
