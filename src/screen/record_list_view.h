// The list of kept games that Replay opens on: a row a game, a page of
// RECORD_LIST_ROWS at a time, with marks for the pages above and below; and
// the same page with a heading and foot of its own for other lists (the
// save slots).
#pragma once

#include <SDL.h>

#define RECORD_LIST_ROWS 8
#define RECORD_LIST_TOP 36    // the first row's top
#define RECORD_LIST_ROW_H 22  // a row's height
// What a touch lands on besides a row: the newer page (above the rows),
// the older page (below them), or nothing.
enum { RECORD_LIST_NEWER = -1, RECORD_LIST_OLDER = -2, RECORD_LIST_NOTHING = -3 };

void draw_record_list(SDL_Surface *surface, const char *const *rows, int count, int first,
                      int focus);
void draw_row_list(SDL_Surface *surface, const char *heading, const char *foot,
                   const char *const *rows, int count, int first, int focus);
int record_list_hit(int x, int y, int count, int first);
