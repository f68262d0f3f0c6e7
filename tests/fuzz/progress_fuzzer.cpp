// Feeds arbitrary bytes to the game as the player's puzzle progress file
// and aborts when a mark is read wrongly or lost: a puzzle counts as solved
// exactly when a whole line names it, and a file written after one more
// puzzle is solved reads back with the same marks plus that one.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/user_files.h"
#include "game/puzzle_progress.h"

static char progress_path[4200];  // the progress file every input becomes
static puzzle_shelf shelf, again;

// Points XDG_DATA_HOME at a scratch folder under $TMPDIR and works from the
// source tree, whose data/ holds the shipped lessons and puzzles.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static char dir[4096];
    const char *tmp = getenv("TMPDIR"), *root = getenv("FUZZ_ROOT");
    snprintf(dir, sizeof dir, "%s/laserboard-progress-XXXXXX", tmp && *tmp ? tmp : "/tmp");
    if (!root || chdir(root) != 0 || !mkdtemp(dir) || setenv("XDG_DATA_HOME", dir, 1) != 0 ||
        user_file_path(progress_path, sizeof progress_path, USER_DATA, "puzzles.txt") != 0)
        abort();
    snprintf(dir + strlen(dir), sizeof dir - strlen(dir), "/laserboard");
    if (mkdir(dir, 0755) != 0)
        abort();
    return 0;
}

// True when some whole line of the input is exactly `name`.
static bool names_it(const uint8_t *data, size_t size, const char *name)
{
    size_t n = strlen(name);
    for (size_t start = 0; start <= size;) {
        const uint8_t *end = (const uint8_t *)memchr(data + start, '\n', size - start);
        size_t length = end ? (size_t)(end - data) - start : size - start;
        if (length == n && memcmp(data + start, name, n) == 0)
            return true;
        start += length + 1;
    }
    return false;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > PROGRESS_FILE_MAX)
        return -1;
    FILE *file = fopen(progress_path, "wb");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0)
        abort();
    if (load_puzzle_shelf(&shelf) <= 0)
        abort();
    int unsolved = -1;
    for (int i = 0; i < shelf.count; i++) {
        if (shelf.solved[i] != names_it(data, size, shelf.names[i]))
            abort();
        if (!shelf.solved[i] && unsolved < 0)
            unsolved = i;
    }
    // Solving one more writes the file whole; it must read back the same.
    int which = unsolved >= 0 ? unsolved : 0;
    if (mark_solved(&shelf, which) != 0 || load_puzzle_shelf(&again) != shelf.count ||
        memcmp(shelf.solved, again.solved, sizeof shelf.solved) != 0 || !again.solved[which])
        abort();
    struct stat written;
    if (stat(progress_path, &written) != 0 || written.st_size > PROGRESS_FILE_MAX)
        abort();
    return 0;
}
