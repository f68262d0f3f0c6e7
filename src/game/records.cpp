// Keeping the record of the game in play, and the folder of records.
#include "game/globals.h"
#include "game/records.h"

#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "files/regular_file.h"
#include "core/state.h"
#include "game/player_side.h"
#include "game/options.h"
#include "files/user_files.h"
#include "rules/board_facts.h"

static int failure_reported = 0;    // one line per run of failures

// Writes the record of the game, as it stands, at exit: a game left by
// closing the window or with Ctrl+C is an abandoned game.
static void finish_at_exit()
{
    record_finish();
}

// Starts the record of a new game from the position on the board, when the
// records option is on; a game still open and not yet written is written
// first, as abandoned. Changes game_log.current_record and game_log.record_open.
void record_begin()
{
    static bool exit_registered = false;
    record_finish();
    game_log.record_open = play_options.value[OPTION_RECORDS] != 0;
    game_log.record_written = 0;
    if (!game_log.record_open)
        return;
    if (!exit_registered) {
        atexit(finish_at_exit);
        exit_registered = true;
    }
    game_record &r = game_log.current_record;
    memcpy(r.start, game_pieces, sizeof r.start);
    r.layout = layout_type;
    r.turn = player_turn;
    r.phase = game_phase;
    r.players = single_player ? 1 : 2;
    r.computer_side = seats.computer_side;
    r.result = RECORD_UNFINISHED;
    r.count = 0;
    snprintf(r.board, sizeof r.board, "%s", played_board.own ? played_board.name : "");
}

// The move that turned `before` into `moved` for `side`: the piece whose
// square or facing changed (in an exchange, the mover's own piece; when both
// are the mover's, either describes the same move) and the move kind.
// Returns the piece, or -1 when nothing changed.
static int move_made(const piece_record *before, const piece_record *moved, int side, int *kind)
{
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &a = before[i], &b = moved[i];
        if (a.side != side || (a.x == b.x && a.y == b.y && a.facing == b.facing))
            continue;
        if (a.x == b.x && a.y == b.y) {
            *kind = b.facing == turned_facing(a.facing, CLOCKWISE) ? CLOCKWISE : COUNTERCLOCK;
            return i;
        }
        for (int k = 0; k < 8; k++)
            if (a.x + kind_dx[k] == b.x && a.y + kind_dy[k] == b.y) {
                *kind = k;
                return i;
            }
    }
    return -1;
}

// Adds a finished turn to the record: `before` the table before the move,
// `moved` after it and before the laser, `removed` what the laser took.
// A game that has ended is written at once.
void record_turn(const piece_record *before, const piece_record *moved, int side, int removed)
{
    if (!game_log.record_open || game_log.record_written)
        return;
    game_record &r = game_log.current_record;
    int kind = -1, piece = move_made(before, moved, side, &kind);
    if (piece < 0 || r.count >= RECORD_MOVES)
        return;
    r.moves[r.count++] = record_move{(int16_t)piece, (int16_t)kind, (int16_t)removed};
    int winner = find_winner();
    if (winner == RED || winner == BLUE) {
        r.result = winner == RED ? RECORD_RED_WON : RECORD_BLUE_WON;
        record_finish();
    }
}

// A game that ended without a fallen pharaoh (a resignation or a draw,
// RECORD_RED_RESIGNED ... RECORD_DRAWN) is written at once with its end.
void record_end(int result)
{
    if (!game_log.record_open || game_log.record_written)
        return;
    game_log.current_record.result = result;
    record_finish();
}

// Takes the last `turns` moves out of the record, as undo takes them back.
void record_take_back(int turns)
{
    if (!game_log.record_open || game_log.record_written || turns <= 0)
        return;
    game_record &r = game_log.current_record;
    r.count = turns > r.count ? 0 : r.count - turns;
}

// The folder of the records: $XDG_DATA_HOME/laserboard/games. Returns 0,
// or -1 when the player has no data folder.
static int records_folder(char *out, size_t size)
{
    return user_file_path(out, size, USER_DATA, "games");
}

// The number in a record's file name ("game-000042.txt"), or -1 for a
// name that is not a record's.
static long record_number(const char *name)
{
    if (strncmp(name, "game-", 5) != 0)
        return -1;
    const char *digits = name + 5;
    size_t n = strspn(digits, "0123456789");
    if (n == 0 || n > 9 || strcmp(digits + n, ".txt") != 0)
        return -1;
    return strtol(digits, NULL, 10);
}

// The newest records in the folder: the RECORDS_KEPT highest numbers,
// highest first, into `top`; returns how many, or -1 with no folder.
static int newest_numbers(const char *folder, long *top)
{
    DIR *dir = opendir(folder);
    if (!dir)
        return -1;
    int count = 0;
    while (struct dirent *e = readdir(dir)) {
        long n = record_number(e->d_name);
        if (n < 0 || (count == RECORDS_KEPT && n <= top[count - 1]))
            continue;
        int at = count < RECORDS_KEPT ? count++ : count - 1;
        while (at > 0 && top[at - 1] < n) {
            top[at] = top[at - 1];
            at--;
        }
        top[at] = n;
    }
    closedir(dir);
    return count;
}

// Writes the record into the temporary file that becomes its file.
static int write_current(FILE *file, void *)
{
    return write_record(file, &game_log.current_record);
}

// Removes the records older than the newest RECORDS_KEPT.
static void prune_records(const char *folder)
{
    long top[RECORDS_KEPT];
    if (newest_numbers(folder, top) < RECORDS_KEPT)
        return;
    DIR *dir = opendir(folder);
    if (!dir)
        return;
    while (struct dirent *e = readdir(dir)) {
        long n = record_number(e->d_name);
        if (n < 0 || n >= top[RECORDS_KEPT - 1])
            continue;
        char path[4400];
        snprintf(path, sizeof path, "%s/%s", folder, e->d_name);
        unlink(path);
        // A record's review goes with it: game-000042.review beside game-000042.txt.
        snprintf(path, sizeof path, "%s/game-%06ld.review", folder, n);
        unlink(path);
    }
    closedir(dir);
}

// Writes the record of the game in play as the newest file, if it has a
// move and has not been written yet, and removes the oldest beyond 100. A
// record that cannot be written is said once on stderr; play goes on.
// Returns 0 when nothing needed writing or the record was written.
int record_finish()
{
    if (!game_log.record_open || game_log.record_written || game_log.current_record.count == 0)
        return 0;
    game_log.record_written = 1;
    char folder[4096], path[4200];
    if (records_folder(folder, sizeof folder) != 0) {
        if (!failure_reported)
            fprintf(stderr, "laserboard: no folder to keep the record of the game in: %s\n",
                    user_folder_problem(USER_DATA));
        failure_reported = 1;
        return -1;
    }
    long top[RECORDS_KEPT];
    long next = newest_numbers(folder, top) > 0 ? top[0] + 1 : 1;
    snprintf(path, sizeof path, "%s/game-%06ld.txt", folder, next);
    if (replace_file(path, write_current, NULL) != 0) {
        if (!failure_reported)
            fprintf(stderr, "laserboard: cannot keep the record of the game in %s: %s\n", path,
                    strerror(errno));
        failure_reported = 1;
        return -1;
    }
    failure_reported = 0;
    prune_records(folder);
    return 0;
}

// The path of the newest record. Returns 0, or -1 when there is none.
int newest_record_path(char *out, size_t size)
{
    char folder[4096];
    long top[RECORDS_KEPT];
    if (records_folder(folder, sizeof folder) != 0 || newest_numbers(folder, top) <= 0)
        return -1;
    int n = snprintf(out, size, "%s/game-%06ld.txt", folder, top[0]);
    return n < 0 || (size_t)n >= size ? -1 : 0;
}

// Reads and checks the newest record into *r. Returns 0, or -1 with *line
// (0 when the file itself could not be read) and why.
int load_newest_record(game_record *r, int *line, char *why, size_t why_size)
{
    char path[4200];
    *line = 0;
    if (newest_record_path(path, sizeof path) != 0) {
        snprintf(why, why_size, "no game has been recorded yet");
        return -1;
    }
    FILE *file = open_regular_file(path, RECORD_FILE_MAX);
    if (!file) {
        snprintf(why, why_size, "%s", read_problem());
        return -1;
    }
    int result = read_record(file, r, line, why, why_size);
    fclose(file);
    return result;
}
