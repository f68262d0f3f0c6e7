// Checking at start-up that the files a game needs are there and usable,
// before any window opens.
#include "game/needed_files.h"

#include <errno.h>
#include <stdio.h>

#include "files/regular_file.h"
#include "screen/assets.h"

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
// a file too large, a font that does not open) gets a line of its own with
// the reason. Returns how many cannot be used.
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
    // A font cut short is a regular file; only opening it tells.
    FILE *font = open_regular_file(GAME_FONT_FILE, ASSET_FILE_MAX);
    if (font) {
        fclose(font);
        const char *why = font_file_problem(GAME_FONT_FILE);
        if (why) {
            fprintf(stderr, "laserboard: %s is not a font the game can use: %s\n",
                    GAME_FONT_FILE, why);
            unreadable++;
        }
    }
    return missing + unreadable;
}
