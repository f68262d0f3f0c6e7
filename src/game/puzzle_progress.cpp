// The list of shipped puzzles and the player's solved marks.
#include "game/puzzle_progress.h"

#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "files/regular_file.h"
#include "files/user_files.h"

// The lessons come first in the list, then the puzzles; each is named by
// its path under data/, which is also how the progress file names it.
static const char *const shelf_folders[] = {"lessons", "puzzles"};

// Orders two file names for qsort.
static int by_name(const void *a, const void *b)
{
    return strcmp((const char *)a, (const char *)b);
}

// True for a name the list shows: plain letters, digits and dashes, ".txt".
static bool puzzle_name(const char *name)
{
    size_t n = strlen(name);
    if (n < 5 || n + 9 >= PUZZLE_NAME_MAX || strcmp(name + n - 4, ".txt") != 0)
        return false;
    for (size_t i = 0; i < n - 4; i++)
        if (!strchr("abcdefghijklmnopqrstuvwxyz0123456789-_", name[i]))
            return false;
    return true;
}

// Marks each puzzle that a whole line of the text names; see puzzle_progress.h.
void read_puzzle_progress(const char *text, size_t size, puzzle_shelf *shelf)
{
    size_t start = 0;
    while (start < size) {
        const char *end = (const char *)memchr(text + start, '\n', size - start);
        size_t length = end ? (size_t)(end - text) - start : size - start;
        // A line counts only as a name in full: a name never holds a zero
        // byte, and a long line is not cut into pieces that might be names.
        for (int i = 0; length < PUZZLE_NAME_MAX && i < shelf->count; i++)
            if (strlen(shelf->names[i]) == length &&
                memcmp(text + start, shelf->names[i], length) == 0)
                shelf->solved[i] = true;
        start += length + 1;
    }
}

// Reads the progress file and marks each puzzle it names.
static void read_progress(puzzle_shelf *shelf)
{
    char path[4200];
    if (user_file_path(path, sizeof path, USER_DATA, "puzzles.txt") != 0)
        return;
    FILE *file = open_regular_file(path, PROGRESS_FILE_MAX);
    if (!file) {
        if (errno != ENOENT)
            fprintf(stderr, "laserboard: cannot read %s: %s\n", path, read_problem());
        return;
    }
    static char text[PROGRESS_FILE_MAX];
    size_t size = fread(text, 1, sizeof text, file);
    if (ferror(file))
        fprintf(stderr, "laserboard: cannot read %s: %s\n", path, strerror(errno ? errno : EIO));
    else
        read_puzzle_progress(text, size, shelf);
    fclose(file);
}

// Lists the puzzles and reads the marks; see puzzle_progress.h.
int load_puzzle_shelf(puzzle_shelf *shelf)
{
    shelf->count = 0;
    for (const char *folder : shelf_folders) {
        char path[64];
        snprintf(path, sizeof path, "data/%s", folder);
        int first = shelf->count;
        DIR *dir = opendir(path);
        if (!dir)
            continue;
        while (dirent *e = readdir(dir))
            if (puzzle_name(e->d_name) && shelf->count < PUZZLES_MAX)
                snprintf(shelf->names[shelf->count++], PUZZLE_NAME_MAX, "%s/%s", folder, e->d_name);
        closedir(dir);
        qsort(shelf->names[first], (size_t)(shelf->count - first), PUZZLE_NAME_MAX, by_name);
    }
    memset(shelf->solved, 0, sizeof shelf->solved);
    read_progress(shelf);
    return shelf->count;
}

// Writes the solved puzzles' names, one a line.
static int write_progress(FILE *file, void *context)
{
    const puzzle_shelf *shelf = (const puzzle_shelf *)context;
    for (int i = 0; i < shelf->count; i++)
        if (shelf->solved[i])
            fprintf(file, "%s\n", shelf->names[i]);
    return ferror(file) ? -1 : 0;
}

// Marks a puzzle solved and writes the file whole; see puzzle_progress.h.
int mark_solved(puzzle_shelf *shelf, int which)
{
    static int reported = 0;
    if (which < 0 || which >= shelf->count)
        return -1;
    shelf->solved[which] = true;
    char path[4200];
    if (user_file_path(path, sizeof path, USER_DATA, "puzzles.txt") != 0 ||
        make_parent_folders(path) != 0 || write_replacing(path, write_progress, shelf) != 0) {
        if (!reported)
            fprintf(stderr, "laserboard: cannot keep the solved puzzles in %s: %s\n", path,
                    strerror(errno ? errno : EIO));
        reported = 1;
        return -1;
    }
    return 0;
}
