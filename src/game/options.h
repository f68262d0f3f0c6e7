// The player's options: all off by default, kept in the options file, and
// overridden for one run by the command line.
#pragma once

#include <stdint.h>
#include <stdio.h>

// The options, in the order of the options file and the options screen.
enum {
    OPTION_SHOW_MOVES = 0,  // hold the beam, mark the last move
    OPTION_UNDO,            // take moves back
    OPTION_RESUME,          // save after every turn, offer to continue
    OPTION_LEVEL,           // the computer's strength: 0 normal, 1 hard, 2 expert, 3 easy
    OPTION_TOUCH_PLAY,      // touches on the board select, move and turn
    OPTION_MENU_KEYS,       // a focus ring and keys on the title, menus and pop-up
    OPTION_SOUND,           // short sound effects
    OPTION_GAME_MENU,       // Escape opens a menu in play; resign, draw, back to the title
    OPTION_SCALE,           // the window's size: value + 1 times 320x240
    OPTION_FULLSCREEN,      // the game fills the screen
    OPTION_POINTER,         // the mouse pointer is shown
    OPTION_PLAYER_SIDE,     // the one player's colour: 0 blue, 1 red
    OPTION_RECORDS,         // keep a record of every game, and replay the last
    OPTION_LASER_GUIDE,     // show where the mover's laser would run
    OPTION_SHOW_LEGAL,      // mark where the selected piece may go
    OPTION_HINTS,           // the hard level's move on request
    OPTION_COUNT
};

#define OPTION_MAX_VALUES 4  // most options have two; the rest end with a null

// One option: its name in the file, its values (0 is the default), and
// the command-line flags that set it: to value 1, to value 0, or to the
// value named after the '=' (null where the option has no such flag).
struct option_entry {
    const char *name;
    const char *values[OPTION_MAX_VALUES];
    const char *flag_on;
    const char *flag_off;
    const char *flag_value;
};

extern const option_entry option_table[OPTION_COUNT];
extern int32_t option_value[OPTION_COUNT];   // what this run plays with
extern int32_t option_saved[OPTION_COUNT];   // what the options file holds
extern int32_t option_forced[OPTION_COUNT];  // 1: set on the command line for this run
extern int32_t desktop_start;  // 1: started with --desktop, which fits the window to the screen

// Command-line results besides "go on and play".
enum { OPTIONS_PLAY = -1, OPTIONS_HELP_SHOWN = 0, OPTIONS_BAD_ARGUMENT = 2 };

void reset_options();
int options_file_path(char *out, size_t size);
int load_options(const char *path);
int save_options(const char *path);
int parse_option_flags(int argc, char **argv);
void print_usage(FILE *to);
void set_option(int option, int32_t value);
int option_value_count(int option);
