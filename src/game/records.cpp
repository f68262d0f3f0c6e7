// Keeping the record of the game in play, and the folder of records.
#include "game/globals.h"
#include "game/records.h"

#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/regular_file.h"
#include "core/state.h"
#include "game/player_side.h"
#include "game/options.h"
#include "files/user_files.h"
#include "rules/board_facts.h"
#include "rules/laser.h"
#include "rules/record_check.h"

static int failure_reported = 0;    // one line per run of failures
static int full_reported = 0;       // the full record said once a game

// Where the game in play is recorded: its file, claimed when its first
// move is written (empty until then), and whether the file lags the game.
static char record_file[4200];
static int record_stale = 0;
static long moves_past_full = 0;    // moves played past a full record's end

// Writes the record of the game, as it stands, at exit: a game left by
// closing the window or with Ctrl+C is an abandoned game.
static void finish_at_exit()
{
    record_finish();
}

static int continue_record(const char *name);

// The record's level for OPTION_LEVEL's value (0 normal, 1 hard, 2 expert,
// 3 easy).
static int record_level_of(int option_value)
{
    static const int levels[4] = {RECORD_LEVEL_NORMAL, RECORD_LEVEL_HARD, RECORD_LEVEL_EXPERT,
                                  RECORD_LEVEL_EASY};
    return option_value >= 0 && option_value < 4 ? levels[option_value] : RECORD_LEVEL_UNKNOWN;
}

// The level a one-player game is counted at once the computer has played a
// move at `level`: the easiest it has played, so that a game finished
// after switching to an easier level never counts as a win at a harder
// one; a record that did not know its level stays unknown.
static int level_after(int known, int level)
{
    return known == RECORD_LEVEL_UNKNOWN || level >= known ? known : level;
}
static int write_record_now();
static void forget_record_file();
static void report_record_failure(const char *format, const char *a, const char *b);

// Starts the record of a new game from the position on the board, when the
// records option is on; a game still open and not yet written is written
// first, as abandoned. A game continued from the save goes on in the
// record the save names, when that record still ends where the save does.
// Changes game_log.current_record and game_log.record_open.
void record_begin()
{
    static bool exit_registered = false;
    record_finish();
    game_log.record_open = play_options.value[OPTION_RECORDS] != 0;
    game_log.record_written = 0;
    record_file[0] = '\0';
    record_stale = 0;
    full_reported = 0;
    moves_past_full = 0;
    if (!game_log.record_open)
        return;
    if (!exit_registered) {
        atexit(finish_at_exit);
        exit_registered = true;
    }
    if (seats.game_resumed && game_log.saved_record[0] &&
        continue_record(game_log.saved_record) == 0)
        return;
    game_record &r = game_log.current_record;
    memcpy(r.start, game_pieces, sizeof r.start);
    r.layout = layout_type;
    r.turn = player_turn;
    r.phase = game_phase;
    r.players = single_player ? 1 : 2;
    r.computer_side = seats.computer_side;
    r.result = RECORD_UNFINISHED;
    r.count = 0;
    r.full = 0;
    r.level = single_player ? record_level_of(play_options.value[OPTION_LEVEL]) : RECORD_LEVEL_UNKNOWN;
    snprintf(r.board, sizeof r.board, "%s", played_board.own ? played_board.name : "");
}

// The move that turned `before` into `moved` for `side`: the piece whose
// square or facing changed (in an exchange, the mover's own piece; when both
// are the mover's, either describes the same move) and the move kind.
// Returns the piece, or -1 when nothing changed.
int move_made(const piece_record *before, const piece_record *moved, int side, int *kind)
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

// Whether the game in play is still being recorded: the records option
// switched off in the middle of a game stops its record where it stands
// (the file keeps what it holds). Changes game_log.record_open.
static bool recording()
{
    if (game_log.record_open && !play_options.value[OPTION_RECORDS]) {
        record_finish();
        game_log.record_open = 0;
    }
    return game_log.record_open && !game_log.record_written;
}

// Adds a finished turn to the record and writes the record whole, so a
// kill loses at most the turn in play: `before` the table before the move,
// `moved` after it and before the laser, `removed` what the laser took. A
// record holds RECORD_MOVES moves; past them the game is still followed
// to its end, which the record states after saying it is full.
void record_turn(const piece_record *before, const piece_record *moved, int side, int removed)
{
    if (!recording())
        return;
    game_record &r = game_log.current_record;
    int kind = -1, piece = move_made(before, moved, side, &kind);
    if (piece < 0)
        return;
    if (r.players == 1 && side == r.computer_side)
        r.level = level_after(r.level, record_level_of(seats.computer_level >= 0
                                                           ? seats.computer_level
                                                           : play_options.value[OPTION_LEVEL]));
    if (r.count < RECORD_MOVES) {
        r.moves[r.count++] = record_move{(int16_t)piece, (int16_t)kind, (int16_t)removed};
    } else {
        r.full = 1;
        moves_past_full++;
        if (!full_reported)
            fprintf(stderr, "laserboard: the record of this game holds its first %d moves; "
                            "the rest are not recorded, only how the game ends\n",
                    RECORD_MOVES);
        full_reported = 1;
    }
    int winner = find_winner();
    if (winner == RED || winner == BLUE) {
        r.result = winner == RED ? RECORD_RED_WON : RECORD_BLUE_WON;
        game_log.record_written = 1;
    }
    record_stale = 1;
    write_record_now();
}

// A game that ended without a fallen pharaoh (a resignation or a draw,
// RECORD_RED_RESIGNED ... RECORD_DRAWN) is written at once with its end.
void record_end(int result)
{
    if (!recording())
        return;
    game_log.current_record.result = result;
    game_log.record_written = 1;
    record_stale = 1;
    write_record_now();
}

// Takes the last `turns` moves out of the record, as undo takes them back,
// and writes it again.
void record_take_back(int turns)
{
    if (!recording() || turns <= 0)
        return;
    game_record &r = game_log.current_record;
    // The moves past a full record's end were never in it.
    long past = turns < moves_past_full ? turns : moves_past_full;
    moves_past_full -= past;
    turns -= (int)past;
    r.full = moves_past_full > 0;
    r.count = turns > r.count ? 0 : r.count - turns;
    record_stale = 1;
    if (r.count == 0 && !r.full)
        forget_record_file();
    write_record_now();
}

// Undo has taken back every move: a game with no moves has no record, as
// before its first move, so its file goes and the next move claims a name
// afresh (the name is not kept, since another copy may take the number
// once the file is gone).
static void forget_record_file()
{
    if (!record_file[0])
        return;
    if (unlink(record_file) != 0 && errno != ENOENT)
        report_record_failure("laserboard: cannot remove the emptied record %s: %s", record_file,
                              strerror(errno));
    record_file[0] = '\0';
    record_stale = 0;
}

// Puts back the last `turns` moves that record_take_back dropped, when the
// game has been replayed to where it was (redo): the moves are still in the
// record past its end, as no move has been made since; those that were
// past a full record's end are counted there again. Writes it again.
void record_redo(int turns)
{
    if (!recording() || turns <= 0)
        return;
    game_record &r = game_log.current_record;
    int into = RECORD_MOVES - r.count < turns ? RECORD_MOVES - r.count : turns;
    r.count += into;
    moves_past_full += turns - into;
    r.full = moves_past_full > 0;
    record_stale = 1;
    write_record_now();
}

// The folder of the records: $XDG_DATA_HOME/laserboard/games. Returns 0,
// or -1 when the player has no data folder.
static int records_folder(char *out, size_t size)
{
    return user_file_path(out, size, USER_DATA, "games");
}

// The largest number a record's name takes: nine digits.
#define RECORD_NUMBER_MAX 999999999L

// The name of record number n: "game-000042.txt", six digits at least.
static void record_name(long n, char *out, size_t size)
{
    snprintf(out, size, "game-%06ld.txt", n);
}

// The number in a record's file name, or -1 for a name that is not a
// record's: only the name record_name gives a number reads as that number,
// so no two names can stand for one record.
static long record_number(const char *name)
{
    if (strncmp(name, "game-", 5) != 0)
        return -1;
    const char *digits = name + 5;
    size_t n = strspn(digits, "0123456789");
    if (n < 6 || n > 9 || strcmp(digits + n, ".txt") != 0)
        return -1;
    long number = strtol(digits, NULL, 10);
    char again[32];
    record_name(number, again, sizeof again);
    return number > 0 && strcmp(again, name) == 0 ? number : -1;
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

// Writes the record into the temporary file that becomes its file, its
// squares in the board's letters while the coordinates are shown; the file
// is written whole each time, so it is always in one form.
static int write_current(FILE *file, void *)
{
    game_log.current_record.squares =
        play_options.value[OPTION_COORDINATES] ? RECORD_SQUARES_LETTERS : RECORD_SQUARES_NUMBERS;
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

// Says once, until a write works again, why the record is not kept.
static void report_record_failure(const char *format, const char *a, const char *b)
{
    if (!failure_reported) {
        fprintf(stderr, format, a, b);
        fputc('\n', stderr);
    }
    failure_reported = 1;
}

// Writes the record whole into a new file in the records' folder, its path
// into temp, for a name to be claimed for it; it reaches the disk first, so
// the name never stands for half a record. Returns 0, or -1 with errno.
static int write_temporary(const char *folder, char *temp, size_t size)
{
    if (snprintf(temp, size, "%s/.game.new.%ld.XXXXXX", folder, (long)getpid()) >= (int)size) {
        errno = ENAMETOOLONG;
        return -1;
    }
    // What a run killed before it claimed a name left behind.
    remove_leftovers(folder, ".game");
    int fd = mkstemp(temp);
    FILE *file = fd >= 0 ? fdopen(fd, "w") : NULL;
    if (!file) {
        int why = errno;
        if (fd >= 0) {
            close(fd);
            unlink(temp);
        }
        errno = why;
        return -1;
    }
    errno = 0;
    int failed = fchmod(fd, 0644) != 0 || write_current(file, NULL) != 0 || fflush(file) != 0 ||
                 ftell(file) > RECORD_FILE_MAX || fsync(fd) != 0;
    int why = ftell(file) > RECORD_FILE_MAX ? EFBIG : errno ? errno : EIO;
    if (fclose(file) != 0 && !failed) {
        failed = 1;
        why = errno;
    }
    if (failed) {
        unlink(temp);
        errno = why;
        return -1;
    }
    return 0;
}

// Gives the record of the game in play its file: the number after the
// largest in the folder, taken with link(), which never replaces a file
// another copy of the game has claimed meanwhile; on a clash the next
// number is tried. Sets record_file. Returns 0, or -1 with errno (ERANGE
// when the folder holds the largest number a name takes).
static int claim_record_file(const char *folder)
{
    char temp[4200];
    if (write_temporary(folder, temp, sizeof temp) != 0)
        return -1;
    long top[RECORDS_KEPT];
    long next = newest_numbers(folder, top) > 0 ? top[0] + 1 : 1;
    int result = -1;
    for (int tries = 0; tries < 1000; tries++, next++) {
        if (next > RECORD_NUMBER_MAX) {
            errno = ERANGE;
            break;
        }
        char name[32];
        record_name(next, name, sizeof name);
        snprintf(record_file, sizeof record_file, "%s/%s", folder, name);
        if (link(temp, record_file) == 0) {
            result = 0;
            break;
        }
        if (errno != EEXIST)
            break;
    }
    int why = errno;
    unlink(temp);
    if (result != 0)
        record_file[0] = '\0';
    errno = why;
    return result;
}

// Brings the record's file up to the game in play: the first write claims
// a name, every later one replaces the file whole. Says once why it could
// not; play goes on. Returns 0 when the file holds the game.
static int write_record_now()
{
    if (!game_log.record_open || !record_stale || game_log.current_record.count == 0)
        return 0;
    char folder[4096];
    if (records_folder(folder, sizeof folder) != 0) {
        report_record_failure("laserboard: no folder to keep the record of the game in: %s%s",
                              user_folder_problem(USER_DATA), "");
        return -1;
    }
    int result;
    if (record_file[0]) {
        result = replace_file_within(record_file, write_current, NULL, RECORD_FILE_MAX);
    } else {
        char inside[4200];
        snprintf(inside, sizeof inside, "%s/x", folder);
        result = make_parent_folders(inside) == 0 ? claim_record_file(folder) : -1;
        if (result == 0)
            prune_records(folder);
    }
    if (result != 0 && errno == ERANGE) {
        report_record_failure("laserboard: the records in %s have reached game-999999999.txt, "
                              "the last name a record takes; move them away to record games%s",
                              folder, "");
        return -1;
    }
    if (result != 0) {
        report_record_failure("laserboard: cannot keep the record of the game in %s: %s", folder,
                              errno == EFBIG || errno == EINVAL ? read_problem() : strerror(errno));
        return -1;
    }
    record_stale = 0;
    failure_reported = 0;
    return 0;
}

// Writes what the record's file does not hold yet, at exit or when a new
// game begins. Returns 0 when nothing needed writing or it was written.
int record_finish()
{
    return write_record_now();
}

// The name of the record of the game in play in its folder
// ("game-000042.txt"), empty before its first move is written or with
// records off: what the save keeps, so a continued game goes on in it.
const char *current_record_name()
{
    const char *slash = strrchr(record_file, '/');
    return game_log.record_open && slash ? slash + 1 : "";
}

// Continues the record `name` (a record's name, as the save keeps it) for
// the game on the board: taken when it reads back, ends unfinished, is not
// full, and its last position is the board's. Returns 0, or -1 when a new
// record must begin. Changes game_log.current_record and record_file.
static int continue_record(const char *name)
{
    char folder[4096], path[4200];
    if (record_number(name) < 0 || records_folder(folder, sizeof folder) != 0)
        return -1;
    snprintf(path, sizeof path, "%s/%s", folder, name);
    FILE *file = open_regular_file(path, RECORD_FILE_MAX);
    if (!file)
        return -1;
    static game_record r;
    int line;
    char why[160];
    int read = read_checked_record(file, &r, &line, why, sizeof why);
    fclose(file);
    piece_record last[NUM_PIECES];
    int32_t turn;
    if (read != 0 || r.result != RECORD_UNFINISHED || r.full || r.count == 0)
        return -1;
    record_position(&r, r.count, last, &turn);
    clear_beam();
    if (memcmp(last, game_pieces, sizeof last) != 0 || turn != player_turn ||
        r.players != (single_player ? 1 : 2) ||
        (single_player && r.computer_side != seats.computer_side))
        return -1;
    game_log.current_record = r;
    snprintf(record_file, sizeof record_file, "%s", path);
    return 0;
}

// The path of the newest record. Returns 0, or -1 when there is none.
int newest_record_path(char *out, size_t size)
{
    return kept_record_path(0, out, size);
}

// The path of the k-th newest kept record (0 the newest). Returns 0, or -1
// when there are not that many.
int kept_record_path(int k, char *out, size_t size)
{
    char folder[4096];
    long top[RECORDS_KEPT];
    if (k < 0 || k >= RECORDS_KEPT || records_folder(folder, sizeof folder) != 0 ||
        newest_numbers(folder, top) <= k)
        return -1;
    char name[32];
    record_name(top[k], name, sizeof name);
    int n = snprintf(out, size, "%s/%s", folder, name);
    return n < 0 || (size_t)n >= size ? -1 : 0;
}

// How many records are kept, at most RECORDS_KEPT.
int kept_record_count()
{
    char folder[4096];
    long top[RECORDS_KEPT];
    if (records_folder(folder, sizeof folder) != 0)
        return 0;
    int n = newest_numbers(folder, top);
    return n < 0 ? 0 : n;
}

// Reads and checks the newest record into *r. Returns 0, or -1 with *line
// (0 when the file itself could not be read) and why.
int load_newest_record(game_record *r, int *line, char *why, size_t why_size)
{
    return load_kept_record(0, r, line, why, why_size);
}

// Reads and checks the k-th newest record into *r, as load_newest_record
// does the newest.
int load_kept_record(int k, game_record *r, int *line, char *why, size_t why_size)
{
    char path[4200];
    *line = 0;
    if (kept_record_path(k, path, sizeof path) != 0) {
        snprintf(why, why_size, "no game has been recorded yet");
        return -1;
    }
    FILE *file = open_regular_file(path, RECORD_FILE_MAX);
    if (!file) {
        snprintf(why, why_size, "%s", read_problem());
        return -1;
    }
    int result = read_checked_record(file, r, line, why, why_size);
    fclose(file);
    return result;
}
