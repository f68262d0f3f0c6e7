// The player's boards folder: safe names, the list, and whole-file writes.
#include "files/player_boards.h"

#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "files/user_files.h"

// True for the characters a board's name is made of.
static bool name_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// 1 when name is a good board name: nothing in it can reach outside the
// folder ('/', ".."), hide the file (a leading '.') or read as a flag.
int board_name_ok(const char *name)
{
    size_t n = strlen(name);
    if (n == 0 || n > BOARD_NAME_MAX || name[0] == '-')
        return 0;
    for (size_t i = 0; i < n; i++)
        if (!name_char(name[i]))
            return 0;
    return 1;
}

// The nearest good name to what a player typed.
void make_board_name(const char *typed, char *out, size_t size)
{
    size_t used = 0;
    for (const char *p = typed; *p && used + 1 < size && used < BOARD_NAME_MAX; p++) {
        char c = *p;
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
        else if (c == ' ' || c == '_')
            c = '-';
        if (!name_char(c) || (c == '-' && used == 0))
            continue;
        out[used++] = c;
    }
    if (size > 0)
        out[used] = '\0';
}

// The folder of the player's boards.
int player_board_folder(char *out, size_t size)
{
    return user_file_path(out, size, USER_DATA, PLAYER_BOARDS_FOLDER);
}

// The path of boards/NAME.txt; -1 for a bad name or no folder.
int player_board_path(char *out, size_t size, const char *name)
{
    char folder[4096];
    if (!board_name_ok(name) || player_board_folder(folder, sizeof folder) != 0)
        return -1;
    int n = snprintf(out, size, "%s/%s.txt", folder, name);
    return n < 0 || (size_t)n >= size ? -1 : 0;
}

// 1 when something stands at boards/NAME.txt.
int player_board_exists(const char *name)
{
    char path[4096];
    struct stat st;
    return player_board_path(path, sizeof path, name) == 0 && lstat(path, &st) == 0;
}

// The first automatic name not yet taken.
int next_board_name(char *out, size_t size)
{
    for (int n = 1; n <= 99; n++) {
        snprintf(out, size, "board-%02d", n);
        if (!player_board_exists(out))
            return 0;
    }
    return -1;
}

// The name of a folder entry when it is a board: NAME.txt with a good NAME.
static bool board_entry(const char *entry, char *name)
{
    size_t n = strlen(entry);
    if (n < 5 || n - 4 > BOARD_NAME_MAX || strcmp(entry + n - 4, ".txt") != 0)
        return false;
    memcpy(name, entry, n - 4);
    name[n - 4] = '\0';
    return board_name_ok(name) != 0;
}

// Orders two names for the list.
static int by_name(const void *a, const void *b)
{
    return strcmp((const char *)a, (const char *)b);
}

// The boards in the folder, by name; links, folders and odd names left out.
int list_player_boards(char names[][BOARD_NAME_MAX + 1], int max)
{
    char folder[4096], path[4096];
    if (player_board_folder(folder, sizeof folder) != 0)
        return 0;
    DIR *dir = opendir(folder);
    if (!dir)
        return 0;
    int count = 0;
    while (struct dirent *entry = readdir(dir)) {
        char name[BOARD_NAME_MAX + 1];
        struct stat st;
        if (count >= max || !board_entry(entry->d_name, name))
            continue;
        if (snprintf(path, sizeof path, "%s/%s", folder, entry->d_name) >= (int)sizeof path ||
            lstat(path, &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        memcpy(names[count++], name, sizeof name);
    }
    closedir(dir);
    qsort(names, (size_t)count, sizeof names[0], by_name);
    return count;
}

// Writes boards/NAME.txt whole; only over a regular file, never through a
// link, so the editor never writes outside the folder.
int write_player_board(const char *name, int (*write)(FILE *file, void *context),
                       void *context)
{
    char path[4096];
    struct stat st;
    if (player_board_path(path, sizeof path, name) != 0 ||
        (lstat(path, &st) == 0 && !S_ISREG(st.st_mode))) {
        errno = EINVAL;
        return -1;
    }
    return replace_file(path, write, context);
}
