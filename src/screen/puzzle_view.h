// A puzzle or a lesson as it is drawn: the board of the attempt, the last
// shot's beam, the selected piece with its squares, the turn keys, a hint's
// outline and one line of text at the foot of the board.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "core/position.h"
#include "rules/laser.h"

struct puzzle_frame {
    const position *pos;
    const beam_trace *beam;  // the last shot; null for none
    int selected;            // the selected piece; -1 for none
    int keys_for;            // the piece whose turn keys are up; -1 for none
    int hint;                // the piece outlined in gold; -1 for none
    int cursor_x, cursor_y;  // the board cursor's square
    const char *caption;     // the line at the foot of the board
};

int puzzle_key_column(const position &pos, int piece, int which);
// The board column of turn key `which` (0 counter-clockwise, 1 clockwise)
// beside `piece`, in the piece's row: the two squares next to it, both on
// the side that has room at an edge.
int puzzle_key_at(const position &pos, int piece, int px, int py);
// The turn key (0, 1) whose square holds the screen pixel; -1 for none.
void draw_puzzle_frame(SDL_Surface *surface, TTF_Font *font, const puzzle_frame &f);
// Draws the frame; the caller flips.
