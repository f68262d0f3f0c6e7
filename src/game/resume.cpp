// The saved game: save_layout.txt in the player's data folder, the position
// in the layout format followed by a line saying whether the computer plays
// red, replaced whole and never written in place. Saves of earlier versions
// kept that line in save_players.txt beside it; they are still read.
#include "game/globals.h"
#include "game/resume.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/board_check.h"
#include "core/layout.h"
#include "core/layout_format.h"
#include "core/position.h"
#include "core/state.h"
#include "game/player_side.h"
#include "files/regular_file.h"
#include "files/user_files.h"
#include "game/options.h"
#include "game/records.h"

static const char *const resume_file_names[2] = {"save_layout.txt", "save_players.txt"};
static const char *const players_lines[2] = {"players=2\n", "players=1\n"};
static const char *const lock_name = "save.lock";
// After the players line of a one-player game in which the computer plays
// blue; a save without it has the computer on red, as every earlier save.
static const char computer_blue_line[] = "computer=blue\n";
// Last, with the records option on: the record the game goes on in
// ("record=game-000042.txt"), a name in the records' folder and no path.
static const char record_key[] = "record=";
// Only in a save slot, after the players' lines and before the record's:
// the number of the move to make ("move=12"), for the slot's row.
static const char move_key[] = "move=";
#define MOVE_NUMBER_MAX 999999


static int failure_reported = 0;  // one line per run of failures, not one per turn

// The save as this run last wrote or read it: the position in the layout
// format with the players line after the last piece line, all in one file,
// so that the position and who plays can never come from two games.
static char save_text[SAVE_FILE_MAX + 1];
static long save_length;
static int32_t saved_computer_side = RED;  // the side the computer plays in save_text
static int saved_move = 0;                 // the move line's number in save_text, 0 for none
// The moves made before the game on the board was continued from a slot,
// so that a slot saved from it again counts on from there.
static int moves_before_continuing = 0;

// The path of one of the two files of the saved game: the save itself, or
// the players file that saves of earlier versions kept beside it. Returns
// 0, or -1 when the player has no data folder.
int resume_file_path(char *out, size_t size, int which)
{
    return user_file_path(out, size, USER_DATA, resume_file_names[which]);
}

// Says once, until a save works again, why the game is not saved.
static void report_save_failure(const char *format, const char *a, const char *b)
{
    if (!failure_reported) {
        fprintf(stderr, format, a, b);
        fputc('\n', stderr);
    }
    failure_reported = 1;
}

// Only one running game writes the save: this run takes a lock on a file
// beside it the first time it saves, and keeps it while it runs. Returns 1
// when this run holds it; 0 when another copy of the game does or the lock
// cannot be taken, said once.
static int hold_save_lock(const char *save_path)
{
    static char locked_folder[4096];
    static int fd = -1, refused = 0;
    char folder[4096];
    snprintf(folder, sizeof folder, "%s", save_path);
    char *slash = strrchr(folder, '/');
    if (slash)
        *slash = '\0';
    if (fd >= 0 && strcmp(folder, locked_folder) == 0)
        return 1;
    if (refused && strcmp(folder, locked_folder) == 0)
        return 0;
    // A save in another folder (the tests change XDG_DATA_HOME) has its own lock.
    if (fd >= 0)
        close(fd);
    fd = -1;
    refused = 0;
    snprintf(locked_folder, sizeof locked_folder, "%s", folder);
    char lock_path[4200];
    snprintf(lock_path, sizeof lock_path, "%s/%s", folder, lock_name);
    if (make_parent_folders(lock_path) != 0)
        return 1;  // the save itself will fail and say why
    // A lock that cannot be opened (a folder or a link in its place) or is
    // not a file (a FIFO) is no lock at all: another copy could not see it.
    fd = open(lock_path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    struct stat st;
    const char *why = NULL;
    if (fd < 0)
        why = strerror(errno);
    else if (fstat(fd, &st) != 0)
        why = strerror(errno);
    else if (!S_ISREG(st.st_mode))
        why = "not a regular file";
    else if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        return 1;
    if (fd >= 0)
        close(fd);
    fd = -1;
    refused = 1;
    if (why)
        fprintf(stderr,
                "laserboard: cannot take the lock %s (%s); this copy of the game will not save "
                "or remove the saved game\n",
                lock_path, why);
    else
        fprintf(stderr,
                "laserboard: another copy of the game is saving its game in %s; this one will "
                "not save or remove it\n",
                folder);
    return 0;
}

// Writes the save as it stands in save_text into the temporary file.
static int write_save_text(FILE *file, void *)
{
    fwrite(save_text, 1, (size_t)save_length, file);
    return ferror(file) ? -1 : 0;
}

// Reads a whole file of at most SAVE_FILE_MAX bytes into save_text.
// Returns 0, or -1 with errno set (ENOENT for none) and read_problem().
static int read_save_text(const char *path)
{
    FILE *file = open_regular_file(path, SAVE_FILE_MAX);
    if (!file)
        return -1;
    size_t n = fread(save_text, 1, sizeof save_text, file);
    int failed = ferror(file), why = errno;
    fclose(file);
    if (failed || n > SAVE_FILE_MAX) {
        set_read_problem("%s", failed ? strerror(why) : "too long for a saved game");
        errno = failed ? why : EFBIG;
        return -1;
    }
    save_length = (long)n;
    save_text[n] = '\0';
    return 0;
}

// True when the bytes are a record line: "record=" and a record's name,
// "game-" with six to nine digits and ".txt", nothing that could lead out
// of the records' folder.
static bool record_line(const char *s, size_t n)
{
    size_t key = strlen(record_key), name = n - key;
    if (n <= key || memcmp(s, record_key, key) != 0 || name < 15 || name > 18 ||
        memcmp(s + key, "game-", 5) != 0 || memcmp(s + n - 4, ".txt", 4) != 0)
        return false;
    for (size_t i = key + 5; i < n - 4; i++)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// The number of a move line, "move=" and 1 to 6 digits not starting with
// 0; 0 when the bytes are not one.
static int move_line(const char *s, size_t n)
{
    size_t key = strlen(move_key);
    if (n <= key || n > key + 6 || memcmp(s, move_key, key) != 0 || s[key] == '0')
        return 0;
    int number = 0;
    for (size_t i = key; i < n; i++) {
        if (s[i] < '0' || s[i] > '9')
            return 0;
        number = number * 10 + (s[i] - '0');
    }
    return number;
}

// Takes apart the save in save_text as this game writes it: the three
// header lines, 26 piece lines, the players line (which saves of earlier
// versions kept in a file of their own), in a one-player game whose
// computer plays blue the line saying so (setting saved_computer_side),
// in a save slot the move line (setting saved_move), and the record's line
// (setting game_log.saved_record).
// Returns 1 or 0 for the players line's one or two players, -2 when there
// is none, -1 when the text is not a save this game wrote. The layout reader takes anything and
// keeps what it cannot read, so a damaged save would come back as a mixture
// of two games; it is checked here first.
static int parse_save_text()
{
    int n = 0, players = -2;
    saved_computer_side = RED;
    saved_move = 0;
    game_log.saved_record[0] = '\0';
    for (long at = 0; at < save_length; n++) {
        const char *line = save_text + at;
        const char *end = (const char *)memchr(line, '\n', (size_t)(save_length - at));
        if (!end)
            return -1;
        size_t length = (size_t)(end - line);
        at += (long)length + 1;
        piece_record piece;
        if (n < 3) {
            // The header's lines in the writer's order: board, side, phase.
            if (layout_line_value(line, length, SETS_LAYOUT + n) < 0)
                return -1;
        } else if (n < 3 + NUM_PIECES) {
            if (read_piece_line(line, length, &piece) != PIECE_LINE_OK)
                return -1;
        } else if (n == 3 + NUM_PIECES) {
            players = -1;
            for (int i = 0; i < 2; i++)
                if (strlen(players_lines[i]) == length + 1 &&
                    memcmp(line, players_lines[i], length + 1) == 0)
                    players = i;
            if (players < 0)
                return -1;
        } else if (n == 4 + NUM_PIECES && players == 1 && !game_log.saved_record[0] &&
                   length + 1 == strlen(computer_blue_line) &&
                   memcmp(line, computer_blue_line, length + 1) == 0) {
            saved_computer_side = BLUE;
        } else if (players >= 0 && !saved_move && !game_log.saved_record[0] &&
                   move_line(line, length)) {
            saved_move = move_line(line, length);
        } else if (!game_log.saved_record[0] && record_line(line, length)) {
            memcpy(game_log.saved_record, line + strlen(record_key), length - strlen(record_key));
            game_log.saved_record[length - strlen(record_key)] = '\0';
        } else {
            return -1;
        }
    }
    return n >= 3 + NUM_PIECES ? players : -1;
}

// The line of the save a piece is written on: the three header lines come
// first, then one piece a line; the last piece's line for the board as a
// whole, and the side's and the phase's own lines for them.
static int save_line(const board_problem &p)
{
    if (p.code == BOARD_UNKNOWN_TURN)
        return 2;
    if (p.code == BOARD_FIRE_PHASE || p.code == BOARD_UNKNOWN_PHASE)
        return 3;
    return 4 + (p.piece >= 0 ? p.piece : NUM_PIECES - 1);
}

// Names another piece by its line in the save, as the layout checker would.
static void name_save_line(int piece, char *out, size_t size)
{
    board_problem p = {};
    p.piece = piece;
    snprintf(out, size, "the one on line %d", save_line(p));
}

// The first problem of a position that changes the game (a stacked square,
// a sphynx out of its corner, a missing pharaoh...), in the order of the
// save's lines, written into why as "line N: ..."; false when none.
static bool position_problem(const position &pos, char *why, size_t size)
{
    static board_problem problems[BOARD_PROBLEMS_MAX];
    int count = check_position_named(pos, name_save_line, problems, BOARD_PROBLEMS_MAX);
    int first = -1;
    for (int i = 0; i < count && i < BOARD_PROBLEMS_MAX; i++)
        if (problems[i].serious && (first < 0 || save_line(problems[i]) < save_line(problems[first])))
            first = i;
    if (first < 0)
        return false;
    snprintf(why, size, "line %d: %s", save_line(problems[first]), problems[first].text);
    return true;
}

// The first problem that changes the game in the position save_text
// holds, as position_problem says it; false when none. save_text is one
// parse_save_text has taken apart, so every field of it is set.
static bool save_text_problem(char *why, size_t size)
{
    FILE *text = fmemopen(save_text, (size_t)save_length, "rb");
    if (!text) {
        snprintf(why, size, "%s", strerror(errno));
        return true;
    }
    position pos = {};
    int32_t layout = CLASSIC;
    int result = read_layout(text, pos.pieces, &layout, &pos.turn, &pos.phase);
    fclose(text);
    if (result < 0) {
        snprintf(why, size, "%s", read_problem());
        return true;
    }
    return position_problem(pos, why, size);
}

// Puts the game as it stands into save_text, players line included, and a
// move line for `move` when it is above 0 (a slot's; the save has none).
// Returns 0, or -1 when it does not fit (it always does).
static int render_save_text(int move)
{
    FILE *text = fmemopen(save_text, sizeof save_text, "w");
    if (!text)
        return -1;
    int failed = write_layout(text, game_pieces, &layout_type, &player_turn, &game_phase) != 0;
    fputs(players_lines[single_player ? 1 : 0], text);
    if (single_player && seats.computer_side == BLUE)
        fputs(computer_blue_line, text);
    if (move > 0)
        fprintf(text, "%s%d\n", move_key, move > MOVE_NUMBER_MAX ? MOVE_NUMBER_MAX : move);
    if (current_record_name()[0])
        fprintf(text, "%s%s\n", record_key, current_record_name());
    failed = failed || fflush(text) != 0 || ferror(text);
    save_length = ftell(text);
    fclose(text);
    return failed || save_length <= 0 || save_length >= (long)sizeof save_text ? -1 : 0;
}

// Writes the game as it stands to `path` (the save, or a slot when move is
// above 0) as save_resume_game says, under the save's lock. Returns
// SAVE_WRITTEN, or what stopped it with why saying it in words (the
// position's problem, or the write's errno).
int save_game_file(const char *path, int move, char *why, size_t size)
{
    why[0] = '\0';
    if (!hold_save_lock(path)) {
        snprintf(why, size, "another copy of the game keeps the saves");
        return SAVE_LOCKED;
    }
    if (render_save_text(move) != 0 || parse_save_text() < 0)
        return SAVE_UNWRITABLE;
    if (position_problem(current_position(), why, size))
        return SAVE_REFUSED;
    if (replace_file(path, write_save_text, NULL) != 0) {
        snprintf(why, size, "%s", strerror(errno));
        return SAVE_FAILED;
    }
    return SAVE_WRITTEN;
}

// Saves the game as it stands, in one file replaced only once its new copy
// is complete, so a full disk or a kill leaves the previous save as it was.
// A position Continue would refuse is not written: the same board checks
// look at it first. A failure is reported on stderr once
// until a save succeeds again; play goes on either way. Returns 0 when the
// game was saved.
int save_resume_game()
{
    char save_file[4096], players[4096];
    if (resume_file_path(save_file, sizeof save_file, RESUME_LAYOUT) != 0 ||
        resume_file_path(players, sizeof players, RESUME_PLAYERS) != 0) {
        report_save_failure("laserboard: no folder to save the game in: %s%s",
                            user_folder_problem(USER_DATA), "");
        return -1;
    }
    char why[BOARD_PROBLEM_TEXT + 64];
    switch (save_game_file(save_file, 0, why, sizeof why)) {
    case SAVE_WRITTEN:
        break;
    case SAVE_LOCKED:
        return -1;  // said once by the lock
    case SAVE_UNWRITABLE:
        report_save_failure("laserboard: this game cannot be saved%s%s", "", "");
        return -1;
    case SAVE_REFUSED:
        report_save_failure("laserboard: this game cannot be saved, as the save could not be "
                            "read back: %s%s",
                            why, "");
        return -1;
    default:
        report_save_failure("laserboard: cannot save the game to %s: %s", save_file, why);
        return -1;
    }
    // The players now travel in the save itself; a players file of an
    // earlier version would only be misread with a later position.
    unlink(players);
    failure_reported = 0;
    return 0;
}

// Removes the saved game: a game that has been won is not to be continued.
// A copy of the game that does not hold the save's lock leaves it alone:
// the save is another running game's.
void remove_resume_game()
{
    char path[4096];
    if (resume_file_path(path, sizeof path, RESUME_LAYOUT) != 0 || !hold_save_lock(path))
        return;
    for (int which = RESUME_LAYOUT; which <= RESUME_PLAYERS; which++)
        if (resume_file_path(path, sizeof path, which) == 0)
            unlink(path);
}

// Reads an earlier version's players file: 1 for one player, 0 for two, -1
// when it is not one of the two lines this game writes.
static int read_players(const char *path)
{
    FILE *file = open_regular_file(path, SAVE_FILE_MAX);
    if (!file)
        return -1;
    char line[32] = "";
    int result = -1;
    size_t n = fread(line, 1, sizeof line - 1, file);
    line[n] = '\0';
    for (int i = 0; i < 2; i++)
        if (strcmp(line, players_lines[i]) == 0)
            result = i;
    fclose(file);
    return result;
}

// Reads the saved game at `path` into save_text and says who plays it: 1
// for one player, 0 for two, -1 (with *why saying what is wrong, empty when
// there is simply no file) when there is none to continue. `players` is the
// players file of an earlier version beside the save, or null for a slot,
// which always holds its own. The position goes through the same board
// checks as a chosen board.
static int read_game_at(const char *path, const char *players, char *why, size_t size)
{
    why[0] = '\0';
    if (read_save_text(path) != 0) {
        // No save, or no data folder for one: a fresh start, not a fault.
        if (errno != ENOENT && errno != ENOTDIR)
            snprintf(why, size, "%s", read_problem());
        else if (players && access(players, F_OK) == 0)
            snprintf(why, size, "%s is there without its position",
                     resume_file_names[RESUME_PLAYERS]);
        return -1;
    }
    int one_player = parse_save_text();
    if (one_player == -2 && players) {
        errno = 0;
        one_player = read_players(players);
        if (one_player < 0 && errno && errno != ENOENT)
            snprintf(why, size, "%s: %s", resume_file_names[RESUME_PLAYERS], read_problem());
        else if (one_player < 0)
            snprintf(why, size, "%s does not say who plays it", resume_file_names[RESUME_PLAYERS]);
    } else if (one_player < 0) {
        snprintf(why, size, "it is not a save this game wrote");
    }
    if (one_player >= 0 && save_text_problem(why, size))
        one_player = -1;
    return one_player;
}

// Reads the save into save_text and says who plays it, as read_game_at.
static int read_save(char *why, size_t size)
{
    char save_file[4096], players[4096];
    why[0] = '\0';
    if (resume_file_path(save_file, sizeof save_file, RESUME_LAYOUT) != 0 ||
        resume_file_path(players, sizeof players, RESUME_PLAYERS) != 0)
        return -1;
    return read_game_at(save_file, players, why, size);
}

// Fills in what the save just read into save_text holds. Returns 0, or -1
// with why saying it is not a save this game wrote.
static int save_text_facts(int one_player, saved_game_facts *facts, char *why, size_t size)
{
    FILE *text = fmemopen(save_text, (size_t)save_length, "rb");
    position pos = {};
    int32_t layout = CLASSIC;
    int read = text ? read_layout(text, pos.pieces, &layout, &pos.turn, &pos.phase) : -1;
    if (text)
        fclose(text);
    if (read != 0) {
        snprintf(why, size, "it is not a save this game wrote");
        return -1;
    }
    facts->layout = layout;
    facts->one_player = one_player;
    facts->computer_side = saved_computer_side;
    facts->move = saved_move;
    return 0;
}

// What the saved game at `path` holds, for a row that names it: read with
// every check Continue makes (a slot has no players file beside it), and
// leaving the record the game on the board goes on in as it was. Returns
// 0, or -1 with why saying what is wrong (empty when there is no file).
int read_game_file(const char *path, saved_game_facts *facts, char *why, size_t size)
{
    char record[sizeof game_log.saved_record];
    memcpy(record, game_log.saved_record, sizeof record);
    int one_player = read_game_at(path, NULL, why, size);
    memcpy(game_log.saved_record, record, sizeof record);
    return one_player < 0 ? -1 : save_text_facts(one_player, facts, why, size);
}

// What the save holds, as read_game_file says for a slot.
int read_resume_facts(saved_game_facts *facts, char *why, size_t size)
{
    char record[sizeof game_log.saved_record];
    memcpy(record, game_log.saved_record, sizeof record);
    int one_player = read_save(why, size);
    memcpy(game_log.saved_record, record, sizeof record);
    return one_player < 0 ? -1 : save_text_facts(one_player, facts, why, size);
}

// True when there is a saved game that can be continued. A save that is
// there but cannot be read is reported on stderr (once: this is asked at
// start-up only) and ignored; no save at all is simply a fresh start.
int resume_game_ready()
{
    char save_file[4096], why[BOARD_PROBLEM_TEXT + 64];
    if (read_save(why, sizeof why) >= 0)
        return 1;
    if (why[0] && resume_file_path(save_file, sizeof save_file, RESUME_LAYOUT) == 0)
        fprintf(stderr, "laserboard: the saved game in %s cannot be continued (%s); it is "
                "ignored\n", save_file, why);
    return 0;
}

// Loads the saved game at `path` (the save with its players file of an
// earlier version beside it, or a slot with none) into the game state, as
// load_resume_game says. Returns 1 when it was loaded, 0 when it could not be.
static int load_game_at(const char *path, const char *players)
{
    char why[BOARD_PROBLEM_TEXT + 64];
    int one_player = read_game_at(path, players, why, sizeof why);
    if (one_player < 0)
        return 0;
    FILE *text = fmemopen(save_text, (size_t)save_length, "rb");
    if (!text)
        return 0;
    int loaded = read_layout(text, game_pieces, &layout_type, &player_turn, &game_phase);
    fclose(text);
    if (loaded != 0)
        return 0;
    single_player = one_player;
    seats.computer_side = saved_computer_side;
    seats.game_resumed = 1;
    moves_before_continuing = saved_move > 0 ? saved_move - 1 : 0;
    // Only the copy that keeps the save goes on in its record: a second
    // copy continuing the same save starts a record of its own.
    if (!hold_save_lock(path))
        game_log.saved_record[0] = '\0';
    return 1;
}

// Loads the saved game into the game state: the position, the side to move,
// whether the computer plays and which side; sets seats.game_resumed. Returns 1
// when it was loaded, 0 when the save has gone or changed since start-up
// (the state is then as before).
// Changes game_pieces, layout_type, player_turn, game_phase, single_player,
// seats.computer_side.
int load_resume_game()
{
    char path[4096], players[4096];
    if (resume_file_path(path, sizeof path, RESUME_LAYOUT) != 0 ||
        resume_file_path(players, sizeof players, RESUME_PLAYERS) != 0)
        return 0;
    return load_game_at(path, players);
}

// Loads the game in a slot as load_resume_game loads the save (a slot has
// no players file beside it). Returns 1 when it was loaded, else 0.
int load_game_file(const char *path)
{
    return load_game_at(path, NULL);
}

// The number of the move to make in the game on the board, counted on from
// the slot it was continued from, if any: what a slot saved now says.
int game_move_number()
{
    return (seats.game_resumed ? moves_before_continuing : 0) + turn_log.history_count + 1;
}

// The title's Continue button: loads the saved game, which ends the title.
int continue_saved_game(SDL_Surface *)
{
    return load_resume_game();
}
