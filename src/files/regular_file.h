// Opening the files the game and its tools read: a regular file only, never
// a FIFO, a device or a folder (each of which could block or never end), and
// never one larger than a file of its kind can be.
#pragma once

#include <stdio.h>

// The largest file of each kind that is read; a layout is under 300 bytes,
// the options file a few dozen, the biggest picture about 100 KiB.
#define LAYOUT_FILE_MAX (64 * 1024)
#define OPTIONS_FILE_MAX (64 * 1024)
#define SAVE_FILE_MAX (64 * 1024)
#define ASSET_FILE_MAX (16 * 1024 * 1024)

FILE *open_regular_file(const char *path, long long max_bytes);
const char *read_problem();
void set_read_problem(const char *format, ...) __attribute__((format(printf, 1, 2)));
