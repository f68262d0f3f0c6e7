// The screen layer's shared state, defined once here and declared in
// screen/globals.h.
#include "screen/globals.h"

#include <string.h>

SDL_Surface *red_sphynx, *red_pharaoh, *red_pyramid, *red_scarab, *red_anubis;
SDL_Surface *blue_sphynx, *blue_pharaoh, *blue_pyramid, *blue_scarab, *blue_anubis;

SDL_Surface *green_arrow_up, *green_arrow_updown, *grey_arrow_up;
SDL_Surface *green_arrow_right, *green_arrow_rightdown, *grey_arrow_right;
SDL_Surface *green_arrow_down, *green_arrow_downdown, *grey_arrow_down;
SDL_Surface *green_arrow_left, *green_arrow_leftdown, *grey_arrow_left;
SDL_Surface *green_arrow_ru, *green_arrow_rudown, *grey_arrow_ru;
SDL_Surface *green_arrow_lu, *green_arrow_ludown, *grey_arrow_lu;
SDL_Surface *green_arrow_rd, *green_arrow_rddown, *grey_arrow_rd;
SDL_Surface *green_arrow_ld, *green_arrow_lddown, *grey_arrow_ld;
SDL_Surface *green_circle_right, *green_circle_rightdown, *grey_circle_right;
SDL_Surface *green_circle_left, *green_circle_leftdown, *grey_circle_left;

SDL_Surface *board;
SDL_Surface *fire_button_red, *fire_button_reddown;
SDL_Surface *fire_button_blue, *fire_button_bluedown;
SDL_Surface *save_button;
SDL_Surface *cover;
SDL_Surface *cursor_image;

SDL_Rect board_coords;
SDL_Rect piece_loc;
SDL_Rect arrow_loc;
SDL_Rect fire_loc;  // off screen, like the panel
SDL_Rect save_loc;  // fixed near the top edge

TTF_Font *font;
uint8_t button_down;

prepared_image prepared_board, prepared_cover, prepared_cursor;
prepared_image prepared_pieces[2][5][4];
SDL_Surface *thinking_image = NULL;  // loaded on first use, kept until exit
SDL_Surface *turn_ccw_image = NULL, *turn_cw_image = NULL;
SDL_Surface *turn_ccw_off_image = NULL, *turn_cw_off_image = NULL;

void (*frame_overlay)(SDL_Surface *surface) = NULL;  // the play aids, while one is on
void (*beside_picture)(SDL_Surface *window, const SDL_Rect &area) = NULL;  // the moves so far

// Nothing marked and the turn keys hidden.
static const marks_state marks_at_start = {{0, 0, {0, 0}, {0, 0}}, -1};
marks_state play_marks = marks_at_start;

// Touch only, the help's two pages, Escape leaves the layout choice, and the
// stick at rest, the one player on blue, until the game reads the player's options.
menu_state menu_setup = {0, 0, 0, 0, 0, 0, 0, 0};

// Options, help, continue, replay, edit, the colour switch, stats and saves, in places the title picture leaves for
// them; each starts out doing nothing.
title_button title_buttons[TITLE_BUTTON_COUNT] = {
    {6, 76, 214, 236, SDLK_o, NULL, NULL},
    {244, 314, 214, 236, SDLK_h, NULL, NULL},
    {96, 224, 96, 126, SDLK_RETURN, NULL, NULL},
    {6, 76, 100, 122, SDLK_r, NULL, NULL},
    {244, 314, 100, 122, SDLK_e, NULL, NULL},
    {244, 314, 130, 152, SDLK_p, NULL, NULL},
    {45, 75, 133, 163, SDLK_c, NULL, NULL},
    {244, 314, 156, 178, SDLK_s, NULL, NULL},
    {6, 76, 164, 185, SDLK_l, NULL, NULL},
};
// MORE BOARDS, left of CLASSIC on the layout choice, where the picture
// leaves room; hidden until the player has boards of their own or the editor.
title_button more_boards_button = {22, 100, 112, 142, SDLK_m, NULL, NULL};
uint32_t button_map[BUTTON_JOBS] = {0x0f, 1u << 4, 1u << 5, 1u << 7, 1u << 6, 1u << 6, 1u << 8};

// A window of 320x240 that the game draws on directly, and no sound yet.
device_state devices = {1, NULL, 0, ANIMATION_NORMAL, SOUND_VOLUME_FULL, 0};

// A new game marks nothing and shows no turn keys. Changes play_marks.
void reset_play_marks()
{
    play_marks = marks_at_start;
}

// The marks and the menus as the program starts: nothing marked, the menus
// as they are before the options are read, and no overlay. The images, the
// window, the sound and the title's buttons are the run's, loaded or set
// once, and stay. Changes play_marks, menu_setup and frame_overlay.
void reset_screen_state()
{
    reset_play_marks();
    memset(&menu_setup, 0, sizeof menu_setup);
    frame_overlay = NULL;
}
