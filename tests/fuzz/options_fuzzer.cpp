// Feeds arbitrary bytes to load_options as the options file and aborts
// when the reader and the writer disagree: a file read and rewritten must
// read back with the same options, and a rewrite is either a file the
// reader takes (never past its size limit) or refused with the old file
// left exactly as it was.
#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/regular_file.h"
#include "game/globals.h"
#include "game/options.h"

static char options_path[4200];  // the options file every input becomes
static uint8_t before[OPTIONS_FILE_MAX + 2], after[OPTIONS_FILE_MAX + 2];

// Points XDG_CONFIG_HOME at a scratch folder under $TMPDIR.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static char dir[4096];
    const char *tmp = getenv("TMPDIR");
    snprintf(dir, sizeof dir, "%s/laserboard-options-XXXXXX", tmp && *tmp ? tmp : "/tmp");
    if (!mkdtemp(dir) || setenv("XDG_CONFIG_HOME", dir, 1) != 0 ||
        options_file_path(options_path, sizeof options_path) != 0)
        abort();
    snprintf(dir + strlen(dir), sizeof dir - strlen(dir), "/laserboard");
    if (mkdir(dir, 0755) != 0)
        abort();
    return 0;
}

// The whole options file into `out`; returns its length.
static size_t read_back(uint8_t *out)
{
    FILE *file = fopen(options_path, "rb");
    if (!file)
        abort();
    size_t n = fread(out, 1, OPTIONS_FILE_MAX + 2, file);
    fclose(file);
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > OPTIONS_FILE_MAX + 1)
        return -1;
    FILE *file = fopen(options_path, "wb");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0)
        abort();
    reset_options();
    int loaded = load_options(options_path);
    if (loaded != 0) {
        // Only a file past the limit is refused.
        if (size <= OPTIONS_FILE_MAX || errno != EFBIG)
            abort();
        return 0;
    }
    int32_t first[OPTION_COUNT];
    memcpy(first, play_options.saved, sizeof first);
    for (int i = 0; i < OPTION_COUNT; i++)
        if (first[i] < 0 || first[i] >= option_value_count(i))
            abort();

    size_t old_size = read_back(before);
    if (save_options(options_path) != 0) {
        // A rewrite too long for the reader keeps the old file.
        if (errno != EFBIG || read_back(after) != old_size ||
            memcmp(before, after, old_size) != 0)
            abort();
        return 0;
    }
    size_t new_size = read_back(after);
    if (new_size > OPTIONS_FILE_MAX)
        abort();
    reset_options();
    if (load_options(options_path) != 0 || memcmp(first, play_options.saved, sizeof first) != 0)
        abort();
    // A second rewrite changes nothing more.
    if (save_options(options_path) != 0 || read_back(before) != new_size ||
        memcmp(before, after, new_size) != 0)
        abort();
    return 0;
}
