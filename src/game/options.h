// The player's options: all off by default, kept in the options file, and
// overridden for one run by the command line.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "game/option_list.h"

#define OPTION_MAX_VALUES 12  // most options have two; the rest end with a null

// One option: its name in the file, its values (0 is the default), and
// the command-line flags that set it: to value 1, to value 0, or to the
// value named after the '=' (null where the option has no such flag).
struct option_entry {
    const char *name;
    const char *values[OPTION_MAX_VALUES];
    const char *flag_on;
    const char *flag_off;
    const char *flag_value;
};

extern const option_entry option_table[OPTION_COUNT];

// Command-line results besides "go on and play".
enum { OPTIONS_PLAY = -1, OPTIONS_HELP_SHOWN = 0, OPTIONS_BAD_ARGUMENT = 2 };

void reset_options();
int options_file_path(char *out, size_t size);
int load_options(const char *path);
int save_options(const char *path);
int parse_option_flags(int argc, char **argv);
void print_usage(FILE *to);
void set_option(int option, int32_t value);
int option_value_count(int option);
