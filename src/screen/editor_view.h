// The board editor as it is drawn: the board with the piece in hand, the
// marked square and the first problem on the bottom line; the editor's page
// (the palette of pieces off the board and the editor's buttons); the
// letter grid a board's name is typed on; and the paged list of boards
// with a small picture of each. Every place a touch can land is in the
// tables here, so the game and the tests hit the same pixels that are drawn.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "core/position.h"

// A button drawn as a framed word; bounds included.
struct editor_button {
    int left, right, top, bottom;
    const char *label;
};

// What the board view shows.
struct editor_picture {
    position board;
    int cursor_x, cursor_y;  // the cursor's square
    int held;                // the piece in hand, -1 for none
    int mark_x, mark_y;      // the square the problem is about, -1 for none
    const char *problem;     // the bottom line, null for none
    int serious;             // 1: the problem changes the game (red), 0: a note
    int cursor_shown;        // 1 once keys or the stick have moved it
};

// The key in the strip right of the board that opens the editor's page,
// where the menu key of play is.
#define EDITOR_PAGE_KEY_LEFT 310
#define EDITOR_PAGE_KEY_RIGHT 319
#define EDITOR_PAGE_KEY_TOP 0
#define EDITOR_PAGE_KEY_BOTTOM 29
#define EDITOR_LINE_TOP 227  // the problem line, over the bottom of the board

// The page: the palette (eight pieces a row) and the buttons.
#define PALETTE_LEFT 40
#define PALETTE_TOP 20
#define PALETTE_COLUMNS 8
#define PALETTE_CELLS 24  // every piece but the two sphynxes
enum {
    EDIT_SIDE = 0,     // who moves first
    EDIT_TAKE_OFF,     // the piece in hand goes back to the palette
    EDIT_EMPTY,        // start again from the two sphynxes
    EDIT_CLASSIC,      // a copy of a built-in board
    EDIT_DEEP,
    EDIT_HYPER,
    EDIT_SAVE,         // name the board and keep it
    EDIT_ONE_PLAYER,   // play it against the computer
    EDIT_TWO_PLAYERS,  // play it sharing the device
    EDIT_BOARD,        // back to the board
    EDIT_LEAVE,        // out of the editor
    EDIT_KIND,         // the piece in hand becomes the next kind
    EDIT_COLOUR,       // the piece in hand changes sides
    EDIT_BUTTONS
};
extern const editor_button editor_buttons[EDIT_BUTTONS];

// The letter grid: ten characters a row, then its buttons.
#define NAME_GRID_LEFT 20
#define NAME_GRID_TOP 40
#define NAME_GRID_COLUMNS 10
#define NAME_CELL_W 28
#define NAME_CELL_H 26
extern const char name_grid_letters[];  // "abc...xyz0123456789-"
enum { NAME_DELETE = 0, NAME_AUTO, NAME_SAVE, NAME_CANCEL, NAME_BUTTONS };
extern const editor_button name_buttons[NAME_BUTTONS];

// The list of boards: six a page, three a row, and its buttons.
#define BOARD_LIST_PER_PAGE 6
#define BOARD_LIST_COLUMNS 3
#define BOARD_LIST_LEFT 8
#define BOARD_LIST_TOP 22
#define BOARD_LIST_CELL_W 102
#define BOARD_LIST_CELL_H 96
#define THUMB_SQUARE 7  // a square of the small picture, in pixels
enum { LIST_PREVIOUS = 0, LIST_BACK, LIST_NEXT, LIST_BUTTONS };
extern const editor_button list_buttons[LIST_BUTTONS];

// One board of the list as it is drawn.
struct board_list_entry {
    const char *name;     // what the list calls it
    const position *pos;  // its position, null for a file that cannot be read
    const char *problem;  // why it cannot be started, null when it can
};

void draw_editor_board(SDL_Surface *surface, const editor_picture &pic);
void draw_editor_page(SDL_Surface *surface, const position &pos, int held, unsigned shown,
                      int focus, const char *line, int serious);
void draw_name_grid(SDL_Surface *surface, const char *typed, int focus, const char *line);
void draw_board_list(SDL_Surface *surface, const board_list_entry *entries, int count,
                     int page, int focus);
void draw_board_thumbnail(SDL_Surface *surface, int left, int top, const position &pos);
int palette_pieces(const position &pos, int *out);
int palette_cell_at(int x, int y);
int editor_button_at(const editor_button *buttons, int count, unsigned shown, int x, int y);
int name_cell_at(int x, int y);
int board_list_cell_at(int x, int y);
SDL_Surface *make_word_button(const char *const *lines, int count, int width, int height);
