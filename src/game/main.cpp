// The game's entry point: the player's options (the file, then the command
// line), the start-up and the title screens, then the event loop until the
// players leave.
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "files/data_folder.h"
#include "files/regular_file.h"
#include "game/loop.h"
#include "game/options.h"
#include "game/startup.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "search/book.h"

// Names a font that is there but does not open (a file cut short): it
// would otherwise show only when a board is chosen and the game ends.
static void report_broken_font()
{
    FILE *font = open_regular_file(GAME_FONT_FILE, ASSET_FILE_MAX);
    if (!font)
        return;  // missing or unreadable: report_missing_files has said so
    fclose(font);
    const char *why = font_file_problem(GAME_FONT_FILE);
    if (why)
        fprintf(stderr, "laserboard: %s is not a font the game can use: %s\n", GAME_FONT_FILE,
                why);
}

// Reads the options, starts the game and plays until the players leave.
int main(int argc, char **argv)
{
    // A wrong flag ends the run before any window opens.
    int status = parse_option_flags(argc, argv);
    if (status != OPTIONS_PLAY)
        return status;
    if (enter_data_folder(argv[0]) != 0)
        return 1;
    // Play goes on without a missing picture, as it always has; the line
    // only says at once what the player is going to miss.
    report_missing_files();
    report_broken_font();
    // Without its book (missing, or damaged, which load_book names) the
    // computer searches its opening moves as it searches every other.
    load_book(BOOK_FILE, &game_book);
    char path[4096];
    if (options_file_path(path, sizeof path) == 0 && load_options(path) != 0)
        fprintf(stderr, "cannot read %s: %s; playing with the default options\n", path,
                read_problem());
    status = start_game();
    if (status >= 0)
        return status;
    return run_loop();
}
