// The command panel: ten buttons, one per move kind, whose states say which
// steps and turns the selected piece may make. It lies off screen and serves
// only as the table of allowed moves.
#pragma once

#include <SDL.h>
#include <stdint.h>

// move_kind: the steps 0-3 share their values (and names) with facing:
// UP 0, RIGHT 1, DOWN 2, LEFT 3.
enum move_kind {
    UP_RIGHT = 4, UP_LEFT = 5, DOWN_RIGHT = 6, DOWN_LEFT = 7,
    CLOCKWISE = 8, COUNTERCLOCK = 9
};

enum { BUTTON_OFF = 3, BUTTON_ON = 4 };
#define NUM_BUTTONS 10

struct panel_button {
    int32_t x;       // screen column of the top-left corner
    int32_t y;       // screen row of the top-left corner
    int32_t state;   // BUTTON_OFF or BUTTON_ON
    int32_t kind;    // the move_kind the button stands for
    uint8_t pressed; // nothing sets it; kept for the pressed images
};

extern panel_button command_buttons[NUM_BUTTONS];
extern SDL_Rect fire_loc;  // where the fire button is blitted
extern SDL_Rect save_loc;  // where the save button is blitted

int layout_panel(int x0, int y0);
int reset_panel();
int update_panel(int index);
int panel_button_at(int px, int py);
