// What the review adds to the Replay screen: each move's class as a mark
// beside its number, the better move of a mistake or a blunder as an
// outlined piece with a faint beam, the game's course as a graph along the
// bottom (red above, blue below, the moment shown and the key moments
// marked), a progress bar while the review is made, and the key moments
// on the first page.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdint.h>

#include "rules/record_text.h"

// The graph's band, over the board's last row above the caption.
#define REVIEW_GRAPH_TOP 196
#define REVIEW_GRAPH_BOTTOM 225
#define REVIEW_GRAPH_LEFT 14   // position 0's column
#define REVIEW_GRAPH_WIDTH 292 // to the last position's column
#define REVIEW_MARK_WIDTH 20   // the class mark before the caption

// The classes as the review numbers them, best first (the search's
// review gives them; the screen only draws them).
#define REVIEW_VIEW_CLASSES 5
#define REVIEW_VIEW_MISTAKE 3  // from here on the better move is shown
#define REVIEW_VIEW_MOMENTS 3

// What one frame of the review shows, made by the Replay screen from the
// review as it stands.
struct review_overlay {
    const game_record *record;
    int n;                        // the moment shown: the position after move n
    int count;                    // the game's moves
    int positions;                // positions reviewed so far (count + 1: all)
    int judged;                   // moves with a verdict
    int cap;                      // a graph value at the band's edge
    const int16_t *red_score;     // each reviewed position's value from red's side, within cap
    const int8_t *cls;            // each judged move's class, from move 1
    const int16_t *better_piece;  // and its better move; -1 none
    const int16_t *better_kind;
    int moments[REVIEW_VIEW_MOMENTS];  // the key moments' moves, largest swing first
    int moment_count;
};

int review_graph_moment(int x, int y, int count);
void draw_review_graph(SDL_Surface *surface, const review_overlay &o);
void draw_review_mark(SDL_Surface *surface, TTF_Font *font, const review_overlay &o);
void draw_better_move(SDL_Surface *surface, const review_overlay &o);
void draw_key_moments(SDL_Surface *surface, TTF_Font *font, const review_overlay &o);
