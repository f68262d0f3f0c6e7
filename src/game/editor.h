// The board editor: set up any position, checked after every change, kept
// as a draft, saved among the player's boards, and played.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "core/board_check.h"
#include "core/position.h"
#include "files/player_boards.h"
#include "screen/input.h"

// Where the editor was opened from, and so what leaving it does.
enum { EDITOR_FROM_TITLE = 0, EDITOR_FROM_PLAY };

// How the editor ended; a quit comes back as the screens' SCREEN_QUIT_....
enum { EDITOR_LEFT = 0, EDITOR_PLAY_ONE, EDITOR_PLAY_TWO };

// What the editor shows.
enum { EDITOR_ON_BOARD = 0, EDITOR_ON_PAGE, EDITOR_ON_NAME };

// The editor's board and where the player is in it. The board stays for
// the run as a draft when the editor is left, and comes back with it.
struct editor_state {
    position board;     // the board being made
    int32_t layout;     // the built-in board its header names
    int32_t has_draft;  // 1: board holds a board the player has worked on
    int32_t held;       // the piece in hand, -1 for none
    int32_t target_x, target_y;  // the empty square the page will put a piece on, -1 for none
    int32_t cursor_x, cursor_y;
    int32_t cursor_shown;        // 1 once keys or the stick moved the cursor
    int32_t view;                // EDITOR_ON_...
    int32_t focus;               // the focus on the page and the grid
    int32_t from;                // EDITOR_FROM_...
    char name[BOARD_NAME_MAX + 1];   // the name it was saved under, "" before
    char typed[BOARD_NAME_MAX + 1];  // the name on the letter grid
    int32_t replace_asked;           // 1: SAVE again replaces the board of that name
    char line[200];          // the bottom line: a problem, or what just happened
    int32_t line_serious;    // 1: the line is a problem that changes the game
    int32_t serious;         // 1: the board has such a problem now
    int32_t mark_x, mark_y;  // the square of the first problem, -1 for none
    char problem[160];       // the first problem in few words, "" for none
};
extern editor_state editor;

void editor_start_empty();
void editor_start_from(const position &pos, int32_t layout);
void editor_recheck();
int editor_touch_square(int x, int y);
void editor_turn_held(int quarter_turns);
void editor_take_off_held();
int editor_press_page(int item);
int editor_name_char(char c);
int editor_press_name(int button);
void editor_change_held(bool side);
void editor_move_focus(int direction);
int editor_handle(const input &in);
int run_editor(SDL_Surface *surface, int from);
int editor_from_title(SDL_Surface *surface);
int editor_in_play(SDL_Surface *surface);
void offer_editor();
