// A game's history for the analysis tool: a file naming one layout file a
// line, the game's positions before the one to answer, oldest first. The
// search is given them as positions that are a draw if they come back.
#pragma once

#include <stddef.h>
#include <stdint.h>

// The largest history file read: a thousand and more paths of a few dozen
// bytes, with room to spare.
#define HISTORY_FILE_MAX (1024 * 1024)
#define HISTORY_LINE 4096  // the longest line, a path

int read_history_file(const char *path, int searcher, uint64_t *keys, int *count, int *line,
                      char *why, size_t why_size, int *standing = nullptr);
