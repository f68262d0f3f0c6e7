// The player's own boards: plain layout files in
// $XDG_DATA_HOME/laserboard/boards/, one NAME.txt each. A name is a few
// lower-case letters, digits and dashes, so no name can climb out of the
// folder, hide itself or clash with the temporary files of a replacement.
#pragma once

#include <stddef.h>
#include <stdio.h>

#define BOARD_NAME_MAX 16     // the longest name the letter grid offers
#define PLAYER_BOARDS_MAX 64  // the boards the list shows; more are not read

// The folder's place among the player's data.
#define PLAYER_BOARDS_FOLDER "boards"

int board_name_ok(const char *name);
// 1 when name is 1 to BOARD_NAME_MAX of a-z, 0-9 and '-' not starting with
// '-': nothing else may reach a path.
void make_board_name(const char *typed, char *out, size_t size);
// The nearest good name to what was typed: capitals made small, blanks and
// '_' made dashes, everything else left out, cut to BOARD_NAME_MAX; an
// empty result is "" (the caller picks an automatic name).
int player_board_path(char *out, size_t size, const char *name);
// The path of board `name` in the player's folder. Returns 0, or -1 for a
// bad name or no folder.
int player_board_folder(char *out, size_t size);
// The folder itself; 0 or -1.
int player_board_exists(const char *name);
// 1 when boards/NAME.txt is there in any form (a file, a link, a folder).
int next_board_name(char *out, size_t size);
// The first of board-01, board-02, ... not yet taken. Returns 0, or -1 when
// all 99 are.
int list_player_boards(char names[][BOARD_NAME_MAX + 1], int max);
// The names of the boards in the folder, in the order of their names: only
// regular files called NAME.txt with a good NAME. Returns how many.
int write_player_board(const char *name, int (*write)(FILE *file, void *context),
                       void *context);
// Writes boards/NAME.txt whole, as every player's file is. A name that is
// bad, or a place held by anything but a regular file (a link may lead
// out of the folder), is refused with errno EINVAL. Returns 0 or -1.
