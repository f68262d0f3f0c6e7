// The status in the side strips: the pieces each side has lost, and the
// number of the move to make in the strip of the side to make it.
#pragma once

#include <SDL.h>

#include "core/state.h"

// Where the status stands in the strips, clear of the hourglass (rows 108
// to 131), the hint key (from row 172, left) and the menu key (rows 8 to
// 21, right). Red's corner is the top left, so red's strip is the left one.
enum {
    STATUS_ICON = 8,              // a lost piece's icon: 7x7 and a gap
    STATUS_RED_LOST_TOP = 0,      // red's lost pieces run down from here, left
    STATUS_BLUE_LOST_BOTTOM = 240,  // blue's run up from here, right
    STATUS_RED_NUMBER_TOP = 132,  // the move number when red is to move, left
    STATUS_BLUE_NUMBER_TOP = 26,  // and when blue is, right
    STATUS_NUMBER_ROWS = 40,      // four digits, one under another
};

void draw_status_line(SDL_Surface *surface, const piece_record *pieces, int side_to_move,
                      int move_number);
