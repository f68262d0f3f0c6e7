// Layout files: a starting position as text (header words, then 26 records).
#pragma once

#include <stdio.h>

#include "core/state.h"

// Relative paths, so they resolve against the directory the program runs in.
#define CLASSIC_LAYOUT_FILE "data/boards/classic_layout.txt"
#define HYPER_LAYOUT_FILE "data/boards/hyperspace_layout.txt"
#define DEEP_LAYOUT_FILE "data/boards/deepspace_layout.txt"
#define SAVE_LAYOUT_FILE "data/boards/save_layout.txt"

int load_layout(const char *path, piece_record *pieces, int32_t *layout,
                int32_t *turn, int32_t *phase);
// The arguments must hold values beforehand, since unknown words and characters leave them
// unchanged; the caller closes the stream.
int read_layout(FILE *file, piece_record *pieces, int32_t *layout, int32_t *turn,
                int32_t *phase);
// Entry i becomes record i, which keeps each piece's identity; the stream is flushed but left
// open.
int write_layout(FILE *file, const piece_record *pieces, const int32_t *layout,
                 const int32_t *turn, const int32_t *phase);
int save_layout(const piece_record *pieces, const int32_t *layout,
                const int32_t *turn, const int32_t *phase);
// A failed write or close also returns -1.
int save_layout_to(const char *path, const piece_record *pieces, const int32_t *layout,
                   const int32_t *turn, const int32_t *phase);
