// Reading a history file through the same checks as every other file: a
// regular file only, each layout it names likewise, and the newest
// positions kept when there are more than the search knows, as the game
// gives them.
#include "search/history_file.h"

#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "core/layout.h"
#include "files/regular_file.h"
#include "search/engine.h"

// The newest positions read so far, as the search's keys, in a ring.
static uint64_t newest_keys[HARD_GAME_POSITIONS];
static int newest_standing[HARD_GAME_POSITIONS];  // and the pieces standing in each

// Reads one line of the history into `line` without its line feed. Returns
// 1 for a line, 0 at the end, -1 for a line too long, one with a zero
// byte, or a read error (said in why).
static int history_line(FILE *file, char *line, char *why, size_t why_size)
{
    size_t n = 0;
    int c;
    while ((c = getc(file)) != EOF && c != '\n') {
        if (n + 1 >= HISTORY_LINE) {
            snprintf(why, why_size, "a line is longer than %d bytes", HISTORY_LINE - 1);
            return -1;
        }
        if (c == '\0') {
            // The path would end at it, and the rest of the line be lost.
            snprintf(why, why_size, "a zero byte in the line");
            return -1;
        }
        line[n++] = (char)c;
    }
    line[n] = '\0';
    if (ferror(file)) {
        snprintf(why, why_size, "%s", strerror(errno ? errno : EIO));
        return -1;
    }
    return c == EOF && n == 0 ? 0 : 1;
}

// The position of the layout file at `path` as the search keys it for the
// side `searcher`, read over `pos` (the previous line's position). Returns
// 0, or -1 with why.
static int history_position(const char *path, int searcher, position *pos, uint64_t *key,
                            char *why, size_t why_size)
{
    int32_t layout = CLASSIC;
    FILE *file = open_regular_file(path, LAYOUT_FILE_MAX);
    int result = file ? read_layout(file, pos->pieces, &layout, &pos->turn, &pos->phase) : -1;
    if (file)
        fclose(file);
    if (result != 0) {
        snprintf(why, why_size, "cannot load %.*s: %s", 200, path, read_problem());
        return -1;
    }
    *key = search_position_key(*pos, searcher);
    return 0;
}

// Reads the history file at `path` into `keys`: the newest
// HARD_GAME_POSITIONS positions, oldest first, as the search keys them for
// `searcher` (the others are forgotten, as the game forgets them), *count
// of them. Empty lines are passed over. Returns 0, or -1 with why saying
// what could not be read and *line its line (0: the file itself), and no
// keys. When `standing` is given, it gets the pieces standing in each
// position kept (search_standing).
int read_history_file(const char *path, int searcher, uint64_t *keys, int *count,
                      int *line_number, char *why, size_t why_size, int *standing)
{
    *count = 0;
    why[0] = '\0';
    *line_number = 0;
    FILE *file = open_regular_file(path, HISTORY_FILE_MAX);
    if (!file) {
        snprintf(why, why_size, "%s", read_problem());
        return -1;
    }
    static char line[HISTORY_LINE];
    position pos = {};
    pos.turn = RED;
    pos.phase = MOVE;
    long read = 0;
    int number = 0, got, failed = 0;
    while (!failed && (got = history_line(file, line, why, why_size)) != 0) {
        number++;
        char problem[300];
        uint64_t key;
        if (got < 0) {
            snprintf(problem, sizeof problem, "%s", why);
            failed = 1;
        } else if (line[0] &&
                   history_position(line, searcher, &pos, &key, problem, sizeof problem) != 0) {
            failed = 1;
        } else if (line[0]) {
            newest_standing[read % HARD_GAME_POSITIONS] = search_standing(pos.pieces);
            newest_keys[read++ % HARD_GAME_POSITIONS] = key;
        }
        if (failed)
            snprintf(why, why_size, "%s", problem);
    }
    fclose(file);
    if (failed) {
        *line_number = number;
        return -1;
    }
    long first = read > HARD_GAME_POSITIONS ? read - HARD_GAME_POSITIONS : 0;
    for (long i = first; i < read; i++) {
        if (standing)
            standing[*count] = newest_standing[i % HARD_GAME_POSITIONS];
        keys[(*count)++] = newest_keys[i % HARD_GAME_POSITIONS];
    }
    return 0;
}
