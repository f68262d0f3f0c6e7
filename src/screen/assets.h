// The images and the font of the game screen, and the drawing of one frame.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <stdint.h>

// Pieces, drawn facing UP and turned to their facing for every frame.
extern SDL_Surface *red_sphynx, *red_pharaoh, *red_pyramid, *red_scarab, *red_anubis;
extern SDL_Surface *blue_sphynx, *blue_pharaoh, *blue_pyramid, *blue_scarab, *blue_anubis;

// Command panel: green (allowed), green pressed, grey (not allowed).
extern SDL_Surface *green_arrow_up, *green_arrow_updown, *grey_arrow_up;
extern SDL_Surface *green_arrow_right, *green_arrow_rightdown, *grey_arrow_right;
extern SDL_Surface *green_arrow_down, *green_arrow_downdown, *grey_arrow_down;
extern SDL_Surface *green_arrow_left, *green_arrow_leftdown, *grey_arrow_left;
extern SDL_Surface *green_arrow_ru, *green_arrow_rudown, *grey_arrow_ru;
extern SDL_Surface *green_arrow_lu, *green_arrow_ludown, *grey_arrow_lu;
extern SDL_Surface *green_arrow_rd, *green_arrow_rddown, *grey_arrow_rd;
extern SDL_Surface *green_arrow_ld, *green_arrow_lddown, *grey_arrow_ld;
extern SDL_Surface *green_circle_right, *green_circle_rightdown, *grey_circle_right;
extern SDL_Surface *green_circle_left, *green_circle_leftdown, *grey_circle_left;

extern SDL_Surface *board;
extern SDL_Surface *fire_button_red, *fire_button_reddown;
extern SDL_Surface *fire_button_blue, *fire_button_bluedown;
extern SDL_Surface *save_button;
extern SDL_Surface *cover;         // selection highlight, under the selected piece
extern SDL_Surface *cursor_image;  // board cursor, over everything

extern SDL_Rect board_coords;  // where the board is blitted
extern SDL_Rect piece_loc;     // shared by the highlight, the pieces and the cursor
extern SDL_Rect arrow_loc;     // one command button

extern TTF_Font *font;         // opened once to prove the font is there
extern uint8_t button_down;    // nothing sets it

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
