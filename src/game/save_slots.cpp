// The save slots' files: save_slot_1.txt to save_slot_3.txt beside the
// save, each written whole by the save's own writer under its lock and read
// with every check Continue makes; which saved game is the newest; and the
// words of the row that names one.
#include "game/save_slots.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include "core/state.h"
#include "files/user_files.h"
#include "game/globals.h"

static const char *const slot_names[SAVE_SLOTS] = {"save_slot_1.txt", "save_slot_2.txt",
                                                   "save_slot_3.txt"};
static int unreadable_reported[SAVE_SLOTS + 1];  // said once a run for each saved game

// The path of slot 1 to SAVE_SLOTS in the player's data folder. Returns 0,
// or -1 when the slot is not one or there is no data folder.
int slot_file_path(int slot, char *out, size_t size)
{
    if (slot < 1 || slot > SAVE_SLOTS)
        return -1;
    return user_file_path(out, size, USER_DATA, slot_names[slot - 1]);
}

// The path of saved game `which`: the save, or a slot.
static int saved_game_path(int which, char *out, size_t size)
{
    if (which == THE_SAVE)
        return resume_file_path(out, size, RESUME_LAYOUT);
    return slot_file_path(which, out, size);
}

// Looks at saved game `which` (THE_SAVE or a slot): none there, a game
// with what it holds, or one that cannot be continued, said once a run on
// stderr. Returns look->state.
int look_at_saved_game(int which, saved_game_look *look)
{
    *look = saved_game_look{};
    char path[4096];
    struct stat st;
    if (which < THE_SAVE || which > SAVE_SLOTS || saved_game_path(which, path, sizeof path) != 0 ||
        lstat(path, &st) != 0)
        return look->state = SAVED_NONE;
    look->modified = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    int read = which == THE_SAVE ? read_resume_facts(&look->facts, look->why, sizeof look->why)
                                 : read_game_file(path, &look->facts, look->why, sizeof look->why);
    if (read == 0)
        return look->state = SAVED_GAME;
    if (!look->why[0])
        snprintf(look->why, sizeof look->why, "%s", strerror(errno ? errno : ENOENT));
    if (which != THE_SAVE && !unreadable_reported[which])  // the save says so at start-up
        fprintf(stderr, "laserboard: the game in slot %d (%s) cannot be continued (%s)\n", which,
                path, look->why);
    unreadable_reported[which] = 1;
    return look->state = SAVED_UNREADABLE;
}

// Keeps the game as it stands in slot 1 to SAVE_SLOTS, replacing whatever
// the slot held and nothing else; the save itself is left as it is.
// Returns SAVE_WRITTEN, or what stopped it with why saying it in words.
int save_into_slot(int slot, char *why, size_t size)
{
    char path[4096];
    if (slot_file_path(slot, path, sizeof path) != 0) {
        snprintf(why, size, "no folder to save in: %s", user_folder_problem(USER_DATA));
        return SAVE_FAILED;
    }
    int result = save_game_file(path, game_move_number(), why, size);
    if (result == SAVE_WRITTEN)
        unreadable_reported[slot] = 0;
    else if (result == SAVE_UNWRITABLE)
        snprintf(why, size, "this game cannot be saved");
    else if (result == SAVE_REFUSED) {
        char reason[160];
        snprintf(reason, sizeof reason, "%s", why);
        snprintf(why, size, "it would not read back: %s", reason);
    }
    return result;
}

// The saved game changed last of those that can be continued: THE_SAVE or
// a slot, the save on a tie; NO_SAVED_GAME when there is none.
int newest_saved_game()
{
    int newest = NO_SAVED_GAME;
    long long when = 0;
    for (int which = THE_SAVE; which <= SAVE_SLOTS; which++) {
        saved_game_look look;
        if (look_at_saved_game(which, &look) == SAVED_GAME &&
            (newest == NO_SAVED_GAME || look.modified > when)) {
            newest = which;
            when = look.modified;
        }
    }
    return newest;
}

// Loads saved game `which` into the game state as Continue loads the save.
// Returns 1 when it was loaded, 0 when it could not be.
int load_saved_game(int which)
{
    char path[4096];
    if (which == THE_SAVE)
        return load_resume_game();
    return slot_file_path(which, path, sizeof path) == 0 && load_game_file(path);
}

// The words of a saved game's row: "Slot 2: Classic, you blue, move 12,
// 01-04 14:59" (the date the file's last change), "Slot 3: empty", "Last
// game: cannot be read"; the save's own row has no move number.
void saved_game_row(int which, const saved_game_look &look, char *out, int size)
{
    static const char *const boards[3] = {"Classic", "Hyperspace", "Deep space"};
    char name[16];
    if (which == THE_SAVE)
        snprintf(name, sizeof name, "Last game");
    else
        snprintf(name, sizeof name, "Slot %d", which);
    if (look.state != SAVED_GAME) {
        snprintf(out, (size_t)size, "%s: %s", name,
                 look.state == SAVED_NONE ? (which == THE_SAVE ? "none" : "empty")
                                          : "cannot be read");
        return;
    }
    const saved_game_facts &f = look.facts;
    const char *board = f.layout >= CLASSIC && f.layout <= DEEP ? boards[f.layout] : "A board";
    const char *players = !f.one_player ? "two players" : f.computer_side == RED ? "you blue"
                                                                                : "you red";
    char move[24] = "", when[24] = "";
    if (f.move > 0)
        snprintf(move, sizeof move, ", move %d", f.move);
    time_t t = (time_t)(look.modified / 1000000000LL);
    struct tm local;
    if (look.modified > 0 && localtime_r(&t, &local))
        strftime(when, sizeof when, ", %m-%d %H:%M", &local);
    snprintf(out, (size_t)size, "%s: %s, %s%s%s", name, board, players, move, when);
}
