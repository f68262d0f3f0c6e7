// The screen layer's shared state: the game screen's images, font and blit
// rectangles, the marks and keys drawn over the board, the menus' settings,
// the window and the sound. Defined in screen/globals.cpp and included by
// every source that uses it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <stdint.h>

#include "screen/button_jobs.h"
#include "screen/move_mark.h"
#include "screen/prepared_image.h"
#include "screen/title_button.h"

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
extern SDL_Rect fire_loc;      // where the fire button is blitted
extern SDL_Rect save_loc;      // where the save button is blitted

extern TTF_Font *font;         // opened once to prove the font is there
extern uint8_t button_down;    // nothing sets it

// Copies of the game screen's images, ready for the 16-bit screen.
extern prepared_image prepared_board, prepared_cover, prepared_cursor;
extern prepared_image prepared_pieces[2][5][4];  // side (red, blue), kind 1-5, facing
extern SDL_Surface *thinking_image;              // the hourglass, loaded on first use
extern SDL_Surface *turn_ccw_image, *turn_cw_image;          // turn keys: the turn is allowed
extern SDL_Surface *turn_ccw_off_image, *turn_cw_off_image;  // it is not

// Drawn on every frame over the pieces and under the cursor when set; the
// game sets it only while a player has an aid turned on.
extern void (*frame_overlay)(SDL_Surface *surface);

// Drawn into the window beside the enlarged picture after every flip, when
// the window has a column there (devices.beside_width); the game sets it
// while it shows the moves so far there.
extern void (*beside_picture)(SDL_Surface *window, const SDL_Rect &area);

// What the frames mark over the board for the game in play.
struct marks_state {
    move_mark last_move_mark;  // the squares of the last finished turn
    int32_t turn_buttons_for;  // the piece touch play's turn keys are shown for, -1 while hidden
};
extern marks_state play_marks;

// How the menu screens behave, as the game sets them from the player's
// options, and the stick's last push on them.
struct menu_state {
    int32_t menu_keys_on;            // 1: the screens show a focus ring and take keys
    int32_t menu_touch_key_shown;    // 1: frames show the key that opens the menu
    int32_t help_option_strips;      // bit HELP_STRIP_...: the help page explains that option
    int32_t layout_escape_to_title;  // 1: Escape on the layout choice goes back
    int32_t stick_held;              // the way the stick is held over the dead zone, 0 for none
    int32_t one_player_red;          // 1: the one player takes red, and the title says so
    int32_t game_menu_edit_shown;    // 1: the menu in play offers Edit board
    int32_t game_menu_moves_shown;   // 1: the menu in play offers the moves so far
};
extern menu_state menu_setup;

// The title's own buttons; what each does is the game's to say.
extern title_button title_buttons[TITLE_BUTTON_COUNT];
extern title_button more_boards_button;  // the layout choice's fourth entry
extern uint32_t button_map[BUTTON_JOBS];  // bit b set: button b does that job

// What the run has opened to show and sound the game.
struct device_state {
    int window_scale;            // the window is this many times 320x240 (1 on the handheld)
    SDL_Surface *scaled_window;  // the real window while flips enlarge; null otherwise
    int sound_ready;             // 1 once the mixer is open
    int animation_speed;         // ANIMATION_NORMAL, _SLOW, _FAST or _INSTANT: the beam's pace
    int volume;                  // the sounds' loudness, 0 (silent) to SOUND_VOLUME_FULL
    int beside_width;            // window pixels right of the enlarged picture, 0 for none
};

// How fast the beam runs and the marks stay up: as always, at half speed,
// at four steps a frame, or at once.
enum { ANIMATION_NORMAL = 0, ANIMATION_SLOW, ANIMATION_FAST, ANIMATION_INSTANT };
#define SOUND_VOLUME_FULL 10
extern device_state devices;

void reset_play_marks();
void reset_screen_state();
