// The Replay screen's review, made on a thread of its own with a search
// context of its own, so the screen answers every key and touch while the
// hard level judges the game position by position. What is done is kept:
// leaving the screen stops the thread after the position it is on, and
// coming back to the same game goes on from there. A whole review is
// written beside the record and read from there the next time.
#pragma once

#include "search/review.h"

// The event the thread sends the Replay screen after each position
// (an SDL_USEREVENT with this code).
#define REVIEW_PROGRESS_CODE 0x7265

void review_follow(const game_record *r, const char *record_path);
void review_leave();
void review_wait();
int review_take(game_review *out);
