// Layout files: a starting position as text (header words, then 26 records).
#pragma once

#include <stdio.h>

#include "core/layout_format.h"
#include "core/state.h"

// The table and variables must be filled beforehand, since a field the file leaves unset keeps its
// old value.
int load_layout(const char *path, piece_record *pieces, int32_t *layout,
                int32_t *turn, int32_t *phase);
int read_layout(FILE *file, piece_record *pieces, int32_t *layout, int32_t *turn,
                int32_t *phase);
// Flushes the stream but leaves it open for the caller to close.
int write_layout(FILE *file, const piece_record *pieces, const int32_t *layout,
                 const int32_t *turn, const int32_t *phase);
int save_layout(const piece_record *pieces, const int32_t *layout,
                const int32_t *turn, const int32_t *phase);
// Opening empties an existing file, so -1 from a later write failure means its old contents are
// gone.
int save_layout_to(const char *path, const piece_record *pieces, const int32_t *layout,
                   const int32_t *turn, const int32_t *phase);
