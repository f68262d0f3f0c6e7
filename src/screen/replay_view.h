// The Replay screen as it is drawn: the board of one moment of a recorded
// game, the beam of the move that led to it, the piece that beam removed,
// and a line saying which move it was.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "core/position.h"
#include "rules/laser.h"

// What one frame of the replay shows.
struct replay_frame {
    const position *pos;     // the pieces, and the side to move: the background's colour
    const beam_trace *beam;  // the last move's beam; null for none
    int struck_x, struck_y;  // the square of the piece that beam removed; -1: none
    const char *caption; // the line at the foot of the board
    int caption_indent;  // pixels left free before the caption (the review's mark)
    int coordinates;     // 1: the board's letters and numbers at its edge
};

// The touch regions that step the replay: the two edges of the screen.
#define REPLAY_BACK_RIGHT 79    // a touch at x 0-79 steps back
#define REPLAY_ON_LEFT 240      // a touch at x 240-319 steps on

void draw_replay_frame(SDL_Surface *surface, TTF_Font *font, const replay_frame &f);
void draw_board_caption(SDL_Surface *surface, TTF_Font *font, const char *caption);
void draw_board_caption_indented(SDL_Surface *surface, TTF_Font *font, const char *caption,
                                 int indent);
