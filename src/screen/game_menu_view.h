// The menu in play as it is drawn: a small box over the middle of the board
// with one line per entry and the focus on one of them.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <stdint.h>

#define GAME_MENU_ENTRIES 6

// The entries, top to bottom.
enum {
    GAME_MENU_CONTINUE = 0,
    GAME_MENU_RESTART,
    GAME_MENU_CHANGE_BOARD,
    GAME_MENU_RESIGN,
    GAME_MENU_HELP,
    GAME_MENU_OPTIONS,
    GAME_MENU_EDIT,     // shown with the board editor: the position in play in the editor
    GAME_MENU_SAVE_AS,  // shown with resume: the game into a save slot, last in the box
    GAME_MENU_MOVES     // shown with the move list: the page of the moves so far
};
#define GAME_MENU_MOST_ENTRIES 9

// What a touch may land on besides an entry.
enum { GAME_MENU_IN_BOX = -1, GAME_MENU_OUTSIDE = -2 };

// Where the box lies, and its entries, in screen pixels (bounds included).
#define GAME_MENU_LEFT 90
#define GAME_MENU_RIGHT 229
#define GAME_MENU_TOP 44
#define GAME_MENU_FIRST_ENTRY 68  // top of the first entry
#define GAME_MENU_ENTRY_STEP 20
#define GAME_MENU_ENTRY_HEIGHT 18
#define GAME_MENU_BOTTOM (GAME_MENU_FIRST_ENTRY + GAME_MENU_ENTRIES * GAME_MENU_ENTRY_STEP + 4)

// The touch region that opens the menu in touch play: the top of the strip
// right of the board, marked with three short bars.
#define MENU_TOUCH_LEFT 310
#define MENU_TOUCH_RIGHT 319
#define MENU_TOUCH_TOP 0
#define MENU_TOUCH_BOTTOM 29

extern const char *const game_menu_words[GAME_MENU_MOST_ENTRIES];
int game_menu_entries();
int game_menu_entry_at(int row);
void offer_save_as_entry(int shown);
int game_menu_top();
int game_menu_bottom();

int game_menu_hit(int x, int y);
int game_menu_entry_top(int entry);
int draw_game_menu(SDL_Surface *surface, TTF_Font *font, int focus);
int draw_game_menu_refusing(SDL_Surface *surface, TTF_Font *font, int focus, uint32_t refused,
                            const char *heading);
void draw_menu_touch_key(SDL_Surface *surface);
int on_menu_touch_key(int x, int y);
