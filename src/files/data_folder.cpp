// The game opens every picture, board and font as data/... from its working
// directory. Started from anywhere else (a desktop menu, a shell in /tmp),
// it looks for data/ beside its own executable, where the build tree and an
// installed game keep it, and works from there.
#include "files/data_folder.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/regular_file.h"

// Where an installed game keeps data/, relative to the folder it is
// installed in (PREFIX/bin beside PREFIX/share/laserboard); the build
// passes the path between its install folders.
#ifndef LASERBOARD_DATA_FROM_BIN
#define LASERBOARD_DATA_FROM_BIN "/../share/laserboard"
#endif

// Where data/ may lie, relative to the folder of the executable: beside it
// (an unpacked copy), two up (build/bin in the source tree), and the shared
// folder of an installed game.
static const char *const data_places[] = {"", "/../..", LASERBOARD_DATA_FROM_BIN};

// True when path is a folder.
static bool is_folder(const char *path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes the folder that holds the running executable into out; 0, or -1
// when it cannot be told.
static int executable_folder(const char *executable, char *out, size_t size)
{
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) {
        path[n] = '\0';
    } else if (executable && strchr(executable, '/') && strlen(executable) < sizeof path) {
        strcpy(path, executable);
    } else {
        return -1;
    }
    char *slash = strrchr(path, '/');
    if (!slash)
        return -1;
    *slash = '\0';
    if (snprintf(out, size, "%s", path[0] ? path : "/") >= (int)size)
        return -1;
    return 0;
}

// Makes the folder that holds data/ the working directory: the current one
// when it has data/, else the first place beside the executable that does.
// Returns 0, or 1 after one line on stderr saying where it looked.
int enter_data_folder(const char *executable)
{
    if (is_folder("data"))
        return 0;
    char cwd[PATH_MAX], folder[PATH_MAX], looked[4 * PATH_MAX];
    if (!getcwd(cwd, sizeof cwd))
        strcpy(cwd, ".");
    snprintf(looked, sizeof looked, "%s", cwd);
    if (executable_folder(executable, folder, sizeof folder) == 0) {
        for (const char *place : data_places) {
            char candidate[PATH_MAX + 32], data[PATH_MAX + 40];
            snprintf(candidate, sizeof candidate, "%s%s", folder, place);
            snprintf(data, sizeof data, "%s/data", candidate);
            if (is_folder(data) && chdir(candidate) == 0)
                return 0;
            size_t used = strlen(looked);
            if (strcmp(candidate, cwd) != 0)
                snprintf(looked + used, sizeof looked - used, ", %s", candidate);
        }
    }
    fprintf(stderr, "laserboard: cannot find its data/ folder; looked in %s\n", looked);
    return 1;
}

// The files a game cannot do without: the screens, the board and pieces,
// the cursor, the pop-up, the font and the three layouts.
static const char *const needed_files[] = {
    "data/title_screen.png", "data/map_screen.png", "data/board.png",
    "data/red_sphynx.png", "data/red_pharaoh.png", "data/red_pyramid.png",
    "data/red_scarab.png", "data/red_anubis.png", "data/blue_sphynx.png",
    "data/blue_pharaoh.png", "data/blue_pyramid.png", "data/blue_scarab.png",
    "data/blue_anubis.png", "data/target.png", "data/popup_box.png",
    "data/fonts/FreeSansBold.ttf", "data/boards/classic_layout.txt",
    "data/boards/hyperspace_layout.txt", "data/boards/deepspace_layout.txt",
};

// Names, in one line on stderr, every needed file that is missing, so a
// broken install shows at once rather than after a board is chosen; a
// needed file that is there but cannot be read (a FIFO, a device, a folder,
// a file too large) gets a line of its own with the reason. Returns how
// many cannot be used.
int report_missing_files()
{
    int missing = 0, unreadable = 0;
    for (const char *path : needed_files) {
        FILE *file = open_regular_file(path, ASSET_FILE_MAX);
        if (file)
            fclose(file);
        else if (errno == ENOENT)
            fprintf(stderr, missing++ == 0 ? "laserboard: missing %s" : ", %s", path);
        else
            unreadable++;
    }
    if (missing)
        fputc('\n', stderr);
    for (const char *path : needed_files) {
        FILE *file = unreadable ? open_regular_file(path, ASSET_FILE_MAX) : NULL;
        if (file)
            fclose(file);
        else if (unreadable && errno != ENOENT)
            fprintf(stderr, "laserboard: cannot read %s: %s\n", path, read_problem());
    }
    return missing + unreadable;
}
