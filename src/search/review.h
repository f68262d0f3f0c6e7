// A game's review: every move of a recorded game judged by the hard level.
// Each position of the game is searched once, for its side to move, with a
// budget of positions (never time), so a review is the same on every
// machine; a move's value before is its position's, its value after is the
// next position's seen from the other side. The review can be made all at
// once (the analysis tool) or one position at a time (the Replay screen's
// thread), and is kept as text beside the record.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "rules/record_text.h"
#include "search/hard_context.h"

// What a review costs: the hard level's search, stopped after this many
// positions for each position of the game, with one seed for them all.
#define REVIEW_BUDGET 100000
#define REVIEW_SEED 1

// The classes a move gets, best first, and the most a move may lose (in
// hundredths of a pyramid, before minus after) to stay in each. A move that
// lets the mover's pharaoh be struck next turn, or that walks into a forced
// loss, or that misses a forced win, is a blunder whatever the numbers say.
enum {
    REVIEW_BEST = 0,        // the move the search plays
    REVIEW_GOOD = 1,        // loses at most REVIEW_GOOD_LOSS
    REVIEW_INACCURACY = 2,  // loses at most REVIEW_INACCURACY_LOSS
    REVIEW_MISTAKE = 3,     // loses at most REVIEW_MISTAKE_LOSS
    REVIEW_BLUNDER = 4,     // loses more, or one of the rules above
    REVIEW_CLASSES
};
#define REVIEW_GOOD_LOSS 25
#define REVIEW_INACCURACY_LOSS 60
#define REVIEW_MISTAKE_LOSS 150
extern const char *const review_class_words[REVIEW_CLASSES];

// Scores beyond this (five pyramids) are drawn at the graph's edge and
// count as this much in a swing; a won or lost position counts as it too.
#define REVIEW_SCORE_CAP 500
#define REVIEW_KEY_MOMENTS 3

// The verdict on one move.
struct review_verdict {
    int32_t before, after;     // the mover's value, hundredths of a pyramid or SEARCH_WIN/LOSS
    int16_t better_piece;      // the search's move when the class is not best; -1 none
    int16_t better_kind;
    int8_t cls;                // REVIEW_BEST ... REVIEW_BLUNDER
};

// A review, whole or in the making.
struct game_review {
    uint64_t game;       // the key of the record reviewed (review_game_key)
    int32_t count;       // the record's moves
    int32_t first_turn;  // the side to move at the start
    int32_t searched;    // positions 0 .. searched-1 have their value
    int32_t score[RECORD_MOVES + 1];       // each position's value for its side to move
    int16_t best_piece[RECORD_MOVES + 1];  // and the search's move there; -1 none
    int16_t best_kind[RECORD_MOVES + 1];
    uint64_t keys[2][RECORD_MOVES + 1];    // each position keyed as red's and blue's search sees it
    int standing[RECORD_MOVES + 1];        // and the pieces standing in it (search_standing)
    review_verdict verdict[RECORD_MOVES];  // move n+1's, once positions n and n+1 are searched
};

uint64_t review_game_key(const game_record *r);
void review_begin(game_review *v, const game_record *r);
int review_step(hard_context &cx, const game_record *r, game_review *v);
void review_all(hard_context &cx, const game_record *r, game_review *v);
int review_moves_done(const game_review *v);
int review_red_score(const game_review *v, int n);
int review_key_moments(const game_review *v, int *moves);
int review_swing(const review_verdict &d);
int review_class_of(int32_t before, int32_t after, bool same_as_best, bool opens_pharaoh);
int review_opens_pharaoh(const position &before, int piece, int kind);

// The review's file, beside the record: "game-000042.review".
int review_path_for(const char *record_path, char *out, size_t size);
int write_review(FILE *file, const game_review *v, const game_record *r);
const char *review_value_words(int32_t v, char *out, size_t size);
int read_review(FILE *file, const game_record *r, game_review *v, int *line, char *why,
                size_t why_size);
#define REVIEW_STALE 2  // read_review: a sound review, but of another game
#define REVIEW_FILE_MAX (256 * 1024)
