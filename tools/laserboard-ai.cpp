// laserboard-ai: runs the computer opponent's search outside the game.
//   think FILE SEED        the move the computer would choose, in words, its node count and score
//   reply FILE SEED OUT    plays that move as the computer's turn does and saves the result
//   playout FILE SEED PLIES OUT   random legal play with the game's rules, saved to OUT
//   bench [--level=LEVEL] [--suite=FILE]  searches a fixed suite (or FILE's "FILE SEED"
//                          lines) and prints nodes, speed and each move
//   match [--games N] [--plies P] [--seed S] [--opening K] LEVEL_A LEVEL_B LAYOUT...
//                          whole games between two levels, and LEVEL_A's score
//   book [--budget N] [--screen N] [--candidates N] [--margin M] [--width W] [--plies P]
//        [--positions N] [--seed S] [--root 0|1] [--lead N] [--captures 0|1] LAYOUT...   an opening book
//   check FILE             lists what is wrong with a layout file, as the game reads it
//   replay FILE            checks a game's record move by move and prints its positions
//   review RECORD          the hard level's verdict on every move of a record, kept
//                          beside it as RECORD's name with .review and read back from there
//   solve FILE [N]         proves a puzzle: the forced win within N turns, whatever the defence
//   puzzles [--games N] [--seed S] --out DIR   finds puzzles in games between the levels
// think and reply take --budget=N (the deeper levels' positions a move) and --level=normal (the default), --level=hard,
// --level=expert or --level=easy, and --history=FILE: a file naming the
// game's earlier positions, one layout file a line, oldest first, which the
// deeper levels score as draws when they come back; and --book=FILE, an
// opening book the hard and expert levels play from, as the game does with
// data/book.txt (without it they search every move).
// Run it from the repository root (the bench reads data/ and tests/).
#include <errno.h>
#include <stdarg.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "core/check_report.h"
#include "core/layout.h"
#include "core/layout_check.h"
#include "core/puzzle.h"
#include "core/state.h"
#include "files/regular_file.h"
#include "files/user_files.h"
#include "rules/laser.h"
#include "rules/model.h"
#include "rules/record_check.h"
#include "rules/record_text.h"
#include "rules/square_names.h"
#include "search/book.h"
#include "search/book_maker.h"
#include "search/easy_search.h"
#include "search/engine.h"
#include "search/globals.h"
#include "search/hard_board.h"
#include "search/hard_search.h"
#include "search/history_file.h"
#include "search/level.h"
#include "search/movegen.h"
#include "search/play_move.h"
#include "search/puzzle_proof.h"
#include "search/review.h"
#include "search/search.h"
#include "search/solver.h"
#include "search/turned.h"

static const char usage_line[] =
    "usage: laserboard-ai think [--level=LEVEL] [--history=FILE] [--budget=N] [--book=FILE] FILE SEED | "
    "reply [--level=LEVEL] [--history=FILE] [--budget=N] [--book=FILE] FILE SEED OUT | "
    "playout FILE SEED PLIES OUT | bench [--level=LEVEL] [--suite=FILE] | "
    "match [--games N] [--plies P] [--seed S] [--opening K] LEVEL_A LEVEL_B LAYOUT... | check FILE | "
    "replay FILE | review RECORD | solve FILE [N] | puzzles [--games N] [--seed S] --out DIR | "
    "book [--budget N] [--screen N] [--candidates N] [--margin M] [--width W] "
    "[--plies P] [--positions N] [--seed S] [--root 0|1] [--lead N] [--captures 0|1] LAYOUT...\n";

// Prints the usage line on stderr; status 2.
static int usage()
{
    fputs(usage_line, stderr);
    return 2;
}

// Says which argument is wrong and why, then the usage line; status 2.
static int argument_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
static int argument_error(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fputs("laserboard-ai: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    return usage();
}

// Reads a whole unsigned decimal number; 0 when the text is not one.
static int parse_unsigned(const char *text, unsigned long max, unsigned long *value)
{
    if (!text[0])
        return 0;
    for (const char *c = text; *c; c++)
        if (*c < '0' || *c > '9')
            return 0;
    errno = 0;
    unsigned long v = strtoul(text, NULL, 10);
    if (errno || v > max)
        return 0;
    *value = v;
    return 1;
}

// Reads the number argument `what` from `min` to `max` into `value`; false
// after saying what is wrong with it.
static bool number_argument(const char *what, const char *text, unsigned long min,
                            unsigned long max, unsigned long *value)
{
    if (parse_unsigned(text, max, value) && *value >= min)
        return true;
    argument_error("%s '%s' is not a number from %lu to %lu", what, text, min, max);
    return false;
}

// The levels by the names the command line uses.
static const struct {
    const char *name;
    int level;
} level_names[] = {{"normal", LEVEL_NORMAL}, {"hard", LEVEL_HARD}, {"expert", LEVEL_EXPERT},
                   {"easy", LEVEL_EASY}};

// Reads a level's name; false after saying what is wrong with it.
static bool level_argument(const char *text, int *level)
{
    for (const auto &l : level_names)
        if (strcmp(text, l.name) == 0) {
            *level = l.level;
            return true;
        }
    argument_error("level '%s' is not one of normal, hard, expert, easy", text);
    return false;
}

// The command line's name of a level.
static const char *level_name(int level)
{
    for (const auto &l : level_names)
        if (l.level == level)
            return l.name;
    return "normal";
}

// Says that a file could not be written and why; status 1.
static int write_error(const char *path, int error)
{
    fprintf(stderr, "laserboard-ai: cannot write %s: %s\n", path, strerror(error ? error : EIO));
    return 1;
}

// Writes a position, with the loaded layout's name, into the temporary
// file that replaces OUT.
static int write_position(FILE *file, void *data)
{
    const position *pos = (const position *)data;
    return write_layout(file, pos->pieces, &layout_type, &pos->turn, &pos->phase);
}

// Saves a position to `path`, replacing it only with a complete file; 0,
// or 1 after saying why it failed.
static int save_position(const char *path, const position &pos)
{
    errno = 0;
    if (write_replacing(path, write_position, (void *)&pos) == 0)
        return 0;
    // EINVAL: OUT is a FIFO or a device, which a rename would throw away.
    if (errno == EINVAL) {
        fprintf(stderr, "laserboard-ai: cannot write %s: %s\n", path, read_problem());
        return 1;
    }
    return write_error(path, errno);
}

// Loads a layout into the game state with load_layout; its own messages are
// replaced by one line of ours that says why. Returns 0, or -1 after that
// line.
static int load_position(const char *path)
{
    fflush(stderr);
    int saved = dup(2), quiet = open("/dev/null", O_WRONLY);
    if (saved >= 0 && quiet >= 0)
        dup2(quiet, 2);
    int result = load_layout(path, game_pieces, &layout_type, &player_turn, &game_phase);
    fflush(stderr);
    if (saved >= 0 && quiet >= 0)
        dup2(saved, 2);
    if (quiet >= 0)
        close(quiet);
    if (saved >= 0)
        close(saved);
    if (result != 0) {
        fprintf(stderr, "laserboard-ai: cannot load %s: %s\n", path, read_problem());
        return -1;
    }
    return 0;
}

// Loads a board for the search: one with a problem that changes the game
// (two pieces on a square, which the search's board and the game's table
// would see differently; a sphynx out of its corner; a pharaoh missing) is
// refused with the checker's first problem and its line. Returns 0, or -1
// after one line saying why.
static int load_playable_position(const char *path)
{
    if (load_position(path) != 0)
        return -1;
    char problem[REPORT_TEXT];
    int line = check_layout(path, NULL) < 0 ? -1 : report_first_serious(problem, sizeof problem);
    if (line < 0)
        return 0;
    fprintf(stderr, "laserboard-ai: %s:%d: %s; the search plays only boards the game can play\n",
            path, line, problem);
    return -1;
}

// Loads a position the computer is to answer; the computer always plays
// red, which a file with blue to move should be told.
static int load_position_for_red(const char *path)
{
    if (load_playable_position(path) != 0)
        return -1;
    if (player_turn == BLUE)
        fprintf(stderr, "laserboard-ai: %s has BLUE to move; the computer plays red\n", path);
    return 0;
}

// The game's earlier positions the deeper levels are told of, by their keys
// as the side searched for sees them, oldest first.
static uint64_t earlier_keys[HARD_GAME_POSITIONS];
static int earlier_standing[HARD_GAME_POSITIONS];  // the pieces standing in each
static int earlier_count;

// What the last think found: the depth its level reached.
static int thought_depth;

// The positions a deeper level searches a move, from --budget; 0 for the
// level's own.
static int64_t think_budget;

// Chooses red's move in `at` at `level` with a fixed seed, knowing the
// earlier positions in earlier_keys; returns the number of positions the
// search visited and sets *score to its value of the move (hundredths of a
// pyramid from red's side).
static int64_t think(const position &at, search_move *m, unsigned seed, int level, int *score)
{
    position pos = at;
    pos.turn = RED;
    int quiet = search_quiet_plies(earlier_standing, earlier_count, search_standing(at.pieces));
    search_result r = search_position_with_book(hard_shared_context, pos, level, earlier_keys,
                                                earlier_count, seed, think_budget, quiet);
    *m = r.move;
    *score = r.score;
    thought_depth = r.depth;
    return r.nodes;
}

// The arguments of think and reply: an optional --level=LEVEL anywhere, an
// optional --history=FILE where `history` is not null, and `count` plain
// arguments in order.
static bool level_and_plain(const char *command, int argc, char **argv, int count,
                            const char *names, int *level, const char **plain,
                            const char **history = NULL, const char **suite = NULL)
{
    int found = 0;
    *level = LEVEL_NORMAL;
    for (int i = 0; i < argc; i++) {
        if (strncmp(argv[i], "--level=", 8) == 0) {
            if (!level_argument(argv[i] + 8, level))
                return false;
        } else if (history && strncmp(argv[i], "--history=", 10) == 0) {
            *history = argv[i] + 10;
        } else if (history && strncmp(argv[i], "--budget=", 9) == 0) {
            unsigned long budget;
            if (!number_argument("budget", argv[i] + 9, 1, 1000000000UL, &budget))
                return false;
            think_budget = (int64_t)budget;
        } else if (history && strncmp(argv[i], "--book=", 7) == 0) {
            if (load_book(argv[i] + 7, &game_book) != 0) {
                if (game_book.count == 0 && access(argv[i] + 7, F_OK) != 0)
                    fprintf(stderr, "laserboard-ai: cannot read %s: %s\n", argv[i] + 7,
                            strerror(errno));
                return false;
            }
        } else if (suite && strncmp(argv[i], "--suite=", 8) == 0) {
            *suite = argv[i] + 8;
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            argument_error("unknown option '%s'", argv[i]);
            return false;
        } else if (found == count) {
            argument_error("unexpected argument '%s'", argv[i]);
            return false;
        } else {
            plain[found++] = argv[i];
        }
    }
    if (found < count) {
        argument_error("%s needs %s", command, names);
        return false;
    }
    return true;
}

// Reads a history file (see search/history_file.h) for the deeper levels,
// each position turned round for blue's search when `turned` is set.
// Returns 0, or -1 after one line saying what could not be read: a FIFO,
// a device or a folder is refused as every file the tool reads is.
static int load_history(const char *path, bool turned = false)
{
    char why[400];
    int line;
    earlier_count = 0;
    if (!path)
        return 0;
    // Blue's search sees the game turned round, its positions too.
    if (read_history_file(path, turned ? BLUE : RED, earlier_keys, &earlier_count, &line, why,
                          sizeof why, earlier_standing) == 0)
        return 0;
    if (line == 0)
        fprintf(stderr, "laserboard-ai: cannot read %s: %s\n", path, why);
    else
        fprintf(stderr, "laserboard-ai: %s:%d: %s\n", path, line, why);
    return -1;
}

// The move in the board's letters, from the search's grid: "blue pyramid
// c4 to d5".
static void print_move_in_words(const search_move &m)
{
    int piece = piece_at(m.row - 1, 8 - m.col);
    char words[96];
    move_in_letters(game_pieces, piece, m.kind, words, sizeof words);
    printf("%s\n", words);
}

// think [--level=LEVEL] [--history=FILE] FILE SEED: the move on the search's
// grid, its node count, its score, and the move in words. The levels play red; on
// a file with blue to move the position is searched turned round, as a
// match does for blue, and the move turned back, which the output says.
static int command_think(int argc, char **argv)
{
    const char *plain[2], *history = NULL;
    int level;
    unsigned long seed;
    if (!level_and_plain("think", argc, argv, 2, "FILE SEED", &level, plain, &history) ||
        !number_argument("seed", plain[1], 0, 0xffffffffUL, &seed))
        return 2;
    if (load_playable_position(plain[0]) != 0)
        return 2;
    bool blue = player_turn == BLUE;
    if (load_history(history, blue) != 0 || load_playable_position(plain[0]) != 0)
        return 2;
    if (blue)
        fprintf(stderr, "laserboard-ai: %s has BLUE to move; searched for blue, the position "
                        "turned round\n", plain[0]);
    // The game as loaded, and as the search sees it: always red to move.
    position pos = current_position(), seen = pos;
    if (blue)
        turn_pieces_round(seen.pieces);
    search_move m;
    int score;
    int64_t nodes = think(seen, &m, (unsigned)seed, level, &score);
    if (blue)
        m = turned_back(m, pos.pieces);
    printf("move %d %d %d %d\n", m.row, m.col, m.code, m.kind);
    printf("nodes %lld\n", (long long)nodes);
    printf("score %d\n", score);
    print_move_in_words(m);
    return 0;
}

// The piece of `pos` standing on the square of a move of the search; -1 for
// NO_MOVE, a kind that is not a move, or an empty square.
static int search_move_piece_in(const position &pos, const search_move &m)
{
    if (m.kind < 0 || m.kind >= NUM_MOVE_KINDS)
        return -1;
    return position_piece_at(pos, square_x(m.row), square_y(m.col));
}

// Plays red's move `m` on `pos` as the computer's turn does, without
// drawing: the move, red's laser and its capture, the turn handed to blue.
static void play_red_reply(position &pos, const search_move &m)
{
    pos.turn = RED;
    int piece = search_move_piece_in(pos, m);
    if (piece >= 0)
        position_apply(pos, piece, m.kind);
    position_fire(pos, NULL);
    position_hand_over(pos);
}

// reply [--level=LEVEL] [--history=FILE] FILE SEED OUT: plays that move as
// the computer's turn does and saves the result.
static int command_reply(int argc, char **argv)
{
    const char *plain[3], *history = NULL;
    int level;
    unsigned long seed;
    if (!level_and_plain("reply", argc, argv, 3, "FILE SEED OUT", &level, plain, &history) ||
        !number_argument("seed", plain[1], 0, 0xffffffffUL, &seed))
        return 2;
    if (load_history(history) != 0 || load_position_for_red(plain[0]) != 0)
        return 2;
    search_move m;
    int score;
    position pos = current_position();
    think(pos, &m, (unsigned)seed, level, &score);
    play_red_reply(pos, m);
    return save_position(plain[2], pos);
}

// One random legal move for the side to move in `pos`, by the game's
// rules, that leaves both pharaohs standing, played with its laser (the
// side to move stays); 0, with `pos` as it was, when there is none.
static int random_move(position &pos)
{
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(pos, pos.turn, moves);
    while (count > 0) {
        int pick = rand() % count;
        position tried = pos;
        position_apply(tried, moves[pick].piece, moves[pick].kind);
        position_fire(tried, NULL);
        if (position_winner(tried) == -1) {
            pos = tried;
            return 1;
        }
        moves[pick] = moves[--count];  // a game that ends is no midgame
    }
    return 0;
}

// `plies` random moves from `pos`, each side in turn, as random_move plays
// them; false when the side to move runs out of them first.
static bool random_plies(position &pos, unsigned plies, unsigned *played)
{
    for (*played = 0; *played < plies; (*played)++) {
        if (!random_move(pos))
            return false;
        pos.turn = pos.turn == RED ? BLUE : RED;
    }
    return true;
}

// playout FILE SEED PLIES OUT: random legal play with the game's rules.
static int command_playout(int argc, char **argv)
{
    for (int i = 0; i < argc; i++)
        if (strncmp(argv[i], "--", 2) == 0)
            return argument_error("unknown option '%s': playout takes none", argv[i]);
    if (argc != 4)
        return argc < 4 ? argument_error("playout needs FILE SEED PLIES OUT")
                        : argument_error("unexpected argument '%s'", argv[4]);
    unsigned long seed, plies;
    if (!number_argument("seed", argv[1], 0, 0xffffffffUL, &seed) ||
        !number_argument("plies", argv[2], 0, 1000, &plies))
        return 2;
    if (load_playable_position(argv[0]) != 0)
        return 2;
    srand((unsigned)seed);
    position pos = current_position();
    pos.phase = MOVE;
    unsigned played;
    if (!random_plies(pos, (unsigned)plies, &played)) {
        fprintf(stderr, "laserboard-ai: no move left after %u plies\n", played);
        return 1;
    }
    return save_position(argv[3], pos);
}

// The bench suite: the three openings and stored midgame positions, each
// searched for red with its own fixed seed. Changing it changes the signature.
static const struct {
    const char *path;
    unsigned seed;
} bench_positions[] = {
    {CLASSIC_LAYOUT_FILE, 1},
    {HYPER_LAYOUT_FILE, 2},
    {DEEP_LAYOUT_FILE, 3},
    {"tests/search/positions/classic_11.txt", 4},
    {"tests/search/positions/classic_25.txt", 5},
    {"tests/search/positions/classic_39.txt", 6},
    {"tests/search/positions/hyper_15.txt", 7},
    {"tests/search/positions/hyper_29.txt", 8},
    {"tests/search/positions/hyper_37.txt", 9},
    {"tests/search/positions/deep_13.txt", 10},
    {"tests/search/positions/deep_27.txt", 11},
    {"tests/search/positions/deep_35.txt", 12},
};

// Milliseconds on a clock that never steps back, for the bench's speed.
static double now_ms()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// One position of a bench suite: the file, read as the game reads it, and
// the seed its search gets.
struct bench_entry {
    char path[4096];
    unsigned seed;
};

// Searches one bench position and prints its line: the nodes, the time, the
// move, its score, the depth the level finished and the positions its
// finished iterations searched (all of them, for the normal level). Returns
// the nodes, or -1 when the file cannot be read.
static int64_t bench_one(const char *path, unsigned seed, int level, double *total_ms)
{
    if (load_position(path) != 0)
        return -1;
    search_move m;
    int score;
    double start = now_ms();
    int64_t nodes = think(current_position(), &m, seed, level, &score);
    double ms = now_ms() - start;
    *total_ms += ms;
    bool deep = level_searches_long(level);
    printf("%-40s nodes %10lld  ms %8.1f  move %d %d %d %d  score %d  depth %d  finished %lld\n", path,
           (long long)nodes, ms, m.row, m.col, m.code, m.kind, score, thought_depth,
           (long long)(deep ? hard_shared_context.root_finished : nodes));
    return nodes;
}

// Reads the next "FILE SEED" line of a suite file into `e`; false at its end
// or on a line that is not one.
static bool next_suite_entry(FILE *file, bench_entry *e, bool *bad)
{
    char line[4200];
    while (fgets(line, sizeof line, file)) {
        if (line[0] == '#' || line[0] == '\n')
            continue;
        char seed[32];
        unsigned long value;
        if (sscanf(line, "%4095s %31s", e->path, seed) != 2 ||
            !number_argument("seed", seed, 0, 0xffffffffUL, &value)) {
            *bad = true;
            return false;
        }
        e->seed = (unsigned)value;
        return true;
    }
    return false;
}

// bench [--level=LEVEL] [--suite=FILE]: searches the suite (the built-in one,
// or FILE's "FILE SEED" lines); the node total is the level's signature.
static int command_bench(int argc, char **argv)
{
    int level;
    const char *suite = NULL;
    if (!level_and_plain("bench", argc, argv, 0, "", &level, NULL, NULL, &suite))
        return 2;
    int64_t total = 0;
    double total_ms = 0;
    if (!suite) {
        for (const auto &b : bench_positions) {
            int64_t nodes = bench_one(b.path, b.seed, level, &total_ms);
            if (nodes < 0)
                return 2;
            total += nodes;
        }
    } else {
        FILE *file = fopen(suite, "r");
        if (!file) {
            fprintf(stderr, "laserboard-ai: cannot read %s: %s\n", suite, strerror(errno));
            return 2;
        }
        bench_entry e;
        bool bad = false, unread = false;
        while (!unread && next_suite_entry(file, &e, &bad)) {
            int64_t nodes = bench_one(e.path, e.seed, level, &total_ms);
            unread = nodes < 0;
            total += unread ? 0 : nodes;
        }
        fclose(file);
        if (bad)
            fprintf(stderr, "laserboard-ai: %s: a line is not FILE SEED\n", suite);
        if (bad || unread)
            return 2;
    }
    printf("nodes %lld\n", (long long)total);
    printf("nps %lld\n", (long long)(total_ms > 0 ? total * 1000.0 / total_ms : 0));
    return 0;
}

// True when red may play `m` in `pos` by the game's rules; NO_MOVE only
// when red has no move at all.
static bool rules_allow(const position &pos, const search_move &m)
{
    if (m.row == NO_MOVE) {
        turn_move moves[MAX_SIDE_MOVES];
        return position_side_moves(pos, RED, moves) == 0;
    }
    int piece = search_move_piece_in(pos, m);
    return piece >= 0 && pos.pieces[piece].side == RED && position_is_legal(pos, piece, m.kind);
}

// The keys of a match game's positions so far, as the board stands (red's
// side) and turned round (as blue's level sees it), by ply.
#define MATCH_PLIES_MAX 100001
static uint64_t match_keys[2][MATCH_PLIES_MAX];
static int match_standing[MATCH_PLIES_MAX];  // the pieces standing, by ply

// Tells the deeper levels which positions of the game came before, as the
// mover sees them: its own side is always red to the search.
static void tell_match_history(int side, int ply)
{
    int first = ply > HARD_GAME_POSITIONS ? ply - HARD_GAME_POSITIONS : 0;
    earlier_count = 0;
    for (int p = first; p < ply; p++) {
        earlier_standing[earlier_count] = match_standing[p];
        earlier_keys[earlier_count++] = match_keys[side == BLUE ? 1 : 0][p];
    }
}

// Keeps the keys of `pos`, `side` to move, for ply: as it stands and
// turned round.
static void note_match_position(const position &pos, int side, int ply)
{
    position turned = pos;
    turn_pieces_round(turned.pieces);
    match_keys[0][ply] = hard_position_key(pos.pieces, side);
    match_keys[1][ply] = hard_position_key(turned.pieces, side == RED ? BLUE : RED);
    match_standing[ply] = search_standing(pos.pieces);
}

// How many of the positions before ply are the position at ply.
static int times_seen(int ply)
{
    int seen = 0;
    for (int p = 0; p < ply; p++)
        seen += match_keys[0][p] == match_keys[0][ply];
    return seen;
}

// Plays one ply of a match on `game`: `side`'s move chosen at `level` and
// its laser fired, as the computer's turn plays red's. The levels always
// play red, so blue's move is chosen and played on the position turned
// round, which is then turned back. False, with nothing played, for a move
// the rules do not allow.
static bool play_match_ply(position &game, int side, int level, unsigned seed, int ply,
                           search_move *m)
{
    tell_match_history(side, ply);
    position seen = game;
    if (side == BLUE)
        turn_pieces_round(seen.pieces);
    int score;
    think(seen, m, seed, level, &score);
    if (!rules_allow(seen, *m))
        return false;
    play_red_reply(seen, *m);
    if (side == BLUE)
        turn_pieces_round(seen.pieces);
    game = seen;
    return true;
}

// The seed of one move of a match: every move of every game its own.
static unsigned match_move_seed(unsigned game_seed, int ply)
{
    return game_seed * 2654435761u + (unsigned)ply * 40503u + 1u;
}

// How a match game ended.
enum { GAME_DRAWN_LONG = 0, GAME_DRAWN_REPEATED = 3, GAME_REFUSED = -1 };


// One game of a match from `start`: the winning side, GAME_DRAWN_LONG after
// `plies` plies, GAME_DRAWN_REPEATED when a position occurs for the third
// time, or GAME_REFUSED after saying that a level chose a move the rules do
// not allow. *played is set to the plies played.
static int play_match_game(const char *path, const position &start, int blue_level,
                           int red_level, unsigned seed, int plies, int *played)
{
    position game = start;
    game.phase = MOVE;
    *played = 0;
    int side = start.turn == RED ? RED : BLUE;
    for (int ply = 0; ply < plies; ply++) {
        note_match_position(game, side, ply);
        if (times_seen(ply) >= 2)
            return GAME_DRAWN_REPEATED;
        int level = side == BLUE ? blue_level : red_level;
        search_move m;
        *played = ply + 1;
        if (!play_match_ply(game, side, level, match_move_seed(seed, ply), ply, &m)) {
            fprintf(stderr,
                    "laserboard-ai: %s seed %u ply %d: %s chose %d %d %d %d, which the panel "
                    "does not allow\n",
                    path, seed, ply + 1, level_name(level), m.row, m.col, m.code, m.kind);
            return GAME_REFUSED;
        }
        int winner = position_winner(game);
        if (winner != -1)
            return winner;
        side = side == BLUE ? RED : BLUE;
    }
    return GAME_DRAWN_LONG;
}

// The start of every game of one pair: the layout at `path` and `opening`
// random legal plies from it, drawn from `seed`, that leave both pharaohs
// standing. False when the layout runs out of such moves first.
static bool make_match_start(const char *path, int opening, unsigned seed, position *start)
{
    load_position(path);
    *start = current_position();
    start->phase = MOVE;
    start->turn = BLUE;
    srand(seed);
    unsigned played;
    return random_plies(*start, (unsigned)opening, &played);
}

// Reads the options of match; false after saying what is wrong. `first`
// is set to the first argument that is not an option.
static bool match_options(int argc, char **argv, unsigned long *games, unsigned long *plies,
                          unsigned long *seed, unsigned long *opening, int *first)
{
    static const struct {
        const char *name;
        unsigned long min, max;
    } options[] = {{"games", 1, 100000}, {"plies", 1, MATCH_PLIES_MAX - 1}, {"seed", 0, 0xffffffffUL},
                   {"opening", 0, 1000}};
    const int option_count = 4;
    unsigned long *values[] = {games, plies, seed, opening};
    int i = 0;
    while (i < argc && strncmp(argv[i], "--", 2) == 0) {
        const char *name = argv[i] + 2, *value = NULL;
        const char *equals = strchr(name, '=');
        size_t length = equals ? (size_t)(equals - name) : strlen(name);
        int o = 0;
        while (o < option_count && (strlen(options[o].name) != length ||
                                    strncmp(options[o].name, name, length) != 0))
            o++;
        if (o == option_count) {
            argument_error("unknown option '%s'", argv[i]);
            return false;
        }
        if (equals) {
            value = equals + 1;
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            argument_error("option '%s' needs a value", argv[i]);
            return false;
        }
        if (!number_argument(options[o].name, value, options[o].min, options[o].max, values[o]))
            return false;
        i++;
    }
    *first = i;
    return true;
}

// match [--games N] [--plies P] [--seed S] [--opening K] LEVEL_A LEVEL_B
// LAYOUT...: whole games between two levels. Game pairs take the layouts in
// turn and swap the colours, LEVEL_A playing blue first; each round of the
// layouts has the next seed. Both games of a pair start after the same K
// random plies. One line per game, then LEVEL_A's score (a win 1, a draw 1/2).
static int command_match(int argc, char **argv)
{
    unsigned long games = 0, plies = 300, seed = 1, opening = 0;
    int first;
    if (!match_options(argc, argv, &games, &plies, &seed, &opening, &first))
        return 2;
    if (argc - first < 3)
        return argument_error("match needs LEVEL_A LEVEL_B and at least one LAYOUT");
    int level_a, level_b;
    if (!level_argument(argv[first], &level_a) || !level_argument(argv[first + 1], &level_b))
        return 2;
    char **layouts = argv + first + 2;
    int count = argc - first - 2;
    for (int l = 0; l < count; l++)
        if (strncmp(layouts[l], "--", 2) == 0)
            return argument_error("option '%s' after the layouts: options come before LEVEL_A",
                                  layouts[l]);
    for (int l = 0; l < count; l++)
        if (load_playable_position(layouts[l]) != 0)
            return 2;
    if (games == 0)
        games = 2 * (unsigned long)count;

    double points = 0;
    static position start;
    for (unsigned long g = 0; g < games; g++) {
        unsigned long pair = g / 2;
        const char *path = layouts[pair % count];
        unsigned game_seed = (unsigned)(seed + pair / count);
        // Every pair its own opening, the same for both of its games.
        unsigned opening_seed = (unsigned)pair * 7919u + game_seed;
        if (g % 2 == 0 && !make_match_start(path, (int)opening, opening_seed, &start)) {
            fprintf(stderr, "laserboard-ai: %s has no %lu random plies that leave both pharaohs\n",
                    path, opening);
            return 1;
        }
        bool a_blue = g % 2 == 0;
        int blue = a_blue ? level_a : level_b, red = a_blue ? level_b : level_a;
        int played;
        int winner = play_match_game(path, start, blue, red, game_seed, (int)plies, &played);
        if (winner == GAME_REFUSED)
            return 1;
        bool drawn = winner == GAME_DRAWN_LONG || winner == GAME_DRAWN_REPEATED;
        bool a_won = winner == (a_blue ? BLUE : RED);
        points += drawn ? 0.5 : a_won ? 1.0 : 0.0;
        printf("game %lu %s seed %u: blue %s, red %s: ", g + 1, path, game_seed, level_name(blue),
               level_name(red));
        if (winner == GAME_DRAWN_LONG)
            printf("draw after %d plies\n", played);
        else if (winner == GAME_DRAWN_REPEATED)
            printf("draw by repetition after %d plies: a position occurred for the third time\n", played);
        else
            printf("%s wins (%s) in %d %s\n", winner == BLUE ? "blue" : "red",
                   level_name(winner == BLUE ? blue : red), played, played == 1 ? "ply" : "plies");
        fflush(stdout);
    }
    printf("score %.1f%%\n", 100.0 * points / (double)games);
    return 0;
}

// replay FILE: checks every move of a game record against the rules and
// prints the position at the start and after each move, in the layout
// format, each after its move's line; last how the game ended. Status 0; 1
// for a record that does not hold, named with its line; 2 when the file
// cannot be read.
static int command_replay(int argc, char **argv)
{
    if (argc != 1)
        return argument_error("replay needs exactly one FILE, not %d arguments", argc);
    FILE *file = open_regular_file(argv[0], RECORD_FILE_MAX);
    if (!file) {
        fprintf(stderr, "laserboard-ai: cannot read %s: %s\n", argv[0], read_problem());
        return 2;
    }
    static game_record record;
    int line;
    char why[160];
    int result = read_checked_record(file, &record, &line, why, sizeof why);
    fclose(file);
    if (result != 0) {
        fprintf(stderr, "laserboard-ai: %s:%d: %s\n", argv[0], line, why);
        return 1;
    }
    for (int n = 0; n <= record.count; n++) {
        char words[RECORD_LINE];
        record_move_words(&record, n, words, sizeof words);
        if (n == 0)
            printf("start\n");
        else
            printf("%d. %s\n", n, words);
        piece_record pieces[NUM_PIECES];
        int32_t turn, phase = n == 0 ? record.phase : MOVE;
        record_position(&record, n, pieces, &turn);
        write_layout(stdout, pieces, &record.layout, &turn, &phase);
    }
    printf("%s\n", record_end_words[record.result]);
    return 0;
}

// Reads a record for the review; 0, 1 after naming the line that does not
// hold, 2 when the file cannot be read.
static int read_record_file(const char *path, game_record *record)
{
    FILE *file = open_regular_file(path, RECORD_FILE_MAX);
    if (!file) {
        fprintf(stderr, "laserboard-ai: cannot read %s: %s\n", path, read_problem());
        return 2;
    }
    int line;
    char why[160];
    int result = read_record(file, record, &line, why, sizeof why);
    fclose(file);
    if (result != 0) {
        fprintf(stderr, "laserboard-ai: %s:%d: %s\n", path, line, why);
        return 1;
    }
    return 0;
}

// The review and the record it judges, for writing one as a whole file.
struct review_to_write {
    const game_review *review;
    const game_record *record;
};

// Writes the review into the temporary file that replaces its own.
static int write_review_file(FILE *file, void *data)
{
    const review_to_write *w = (const review_to_write *)data;
    return write_review(file, w->review, w->record);
}

// The stored review of `record` at `path`: 0 when it was read, -1 when there
// is none or it judges another game (the caller reviews afresh), 1 after
// naming the line of a damaged one.
static int read_stored_review(const char *path, const game_record *record, game_review *v)
{
    FILE *file = open_regular_file(path, REVIEW_FILE_MAX);
    if (!file)
        return -1;
    int line;
    char why[160];
    int result = read_review(file, record, v, &line, why, sizeof why);
    fclose(file);
    if (result == REVIEW_STALE) {
        fprintf(stderr, "laserboard-ai: %s judges another game; reviewing this one afresh\n", path);
        return -1;
    }
    if (result != 0) {
        fprintf(stderr, "laserboard-ai: %s:%d: %s\n", path, line, why);
        return 1;
    }
    return 0;
}

// Move n's search move in the board's letters ("blue pyramid j4 to i4"),
// as think names it.
static void better_in_letters(const game_record *r, const review_verdict &d, int n, char *out,
                              size_t size)
{
    position before;
    record_moment(r, n - 1, &before, NULL);
    move_in_letters(before.pieces, d.better_piece, d.better_kind, out, size);
}

// Prints move n's line and its verdict under it: the class, the mover's
// values before and after, the move in the board's letters and the
// search's own move where it differs, both named as think names them.
static void print_verdict(const game_record *r, const game_review *v, int n)
{
    const review_verdict &d = v->verdict[n - 1];
    char words[RECORD_LINE], before[16], after[16], played[96], better[96];
    record_move_words(r, n, words, sizeof words);
    position at;
    record_moment(r, n - 1, &at, NULL);
    move_in_letters(at.pieces, r->moves[n - 1].piece, r->moves[n - 1].kind, played, sizeof played);
    printf("%d. %s\n   %s, before %s, after %s: %s", n, words, review_class_words[d.cls],
           review_value_words(d.before, before, sizeof before),
           review_value_words(d.after, after, sizeof after),
           played);
    if (d.better_piece >= 0) {
        better_in_letters(r, d, n, better, sizeof better);
        printf("; best %s", better);
    }
    putchar('\n');
}

// Prints the key moments: the largest swings, each with its move and the
// better move.
static void print_key_moments(const game_record *r, const game_review *v)
{
    int moments[REVIEW_KEY_MOMENTS];
    int count = review_key_moments(v, moments);
    printf("key moments\n");
    if (count == 0)
        printf("   none: no move cost anything\n");
    for (int i = 0; i < count; i++) {
        int n = moments[i];
        const review_verdict &d = v->verdict[n - 1];
        char words[RECORD_LINE], better[96] = "";
        record_move_words(r, n, words, sizeof words);
        if (d.better_piece >= 0)
            better_in_letters(r, d, n, better, sizeof better);
        printf("   move %d, %s, swing %d: %s%s%s\n", n, review_class_words[d.cls],
               review_swing(d), words, better[0] ? "; better " : "", better);
    }
}

// The number of moves of each class, on one line.
static void print_class_counts(const game_review *v)
{
    int counts[REVIEW_CLASSES] = {0};
    for (int n = 0; n < review_moves_done(v); n++)
        counts[v->verdict[n].cls]++;
    printf("classes");
    for (int c = 0; c < REVIEW_CLASSES; c++)
        printf(" %s %d", review_class_words[c], counts[c]);
    putchar('\n');
}

// review RECORD: the hard level's verdict on every move of a record: the
// move, its class, the mover's value before and after it and the search's
// move where that differs; then the key moments. The review is kept beside
// the record (game-000042.review) and read from there the next time. Status
// 0; 1 for a damaged record or review, named with its line; 2 when the
// record cannot be read.
static int command_review(int argc, char **argv)
{
    if (argc != 1)
        return argument_error("review needs exactly one RECORD, not %d arguments", argc);
    static game_record record;
    int failed = read_record_file(argv[0], &record);
    if (failed)
        return failed;
    char path[4200];
    if (review_path_for(argv[0], path, sizeof path) != 0)
        return argument_error("the record's name '%s' is too long", argv[0]);
    static game_review review;
    int stored = read_stored_review(path, &record, &review);
    if (stored > 0)
        return 1;
    if (stored < 0) {
        review_all(hard_shared_context, &record, &review);
        review_to_write w = {&review, &record};
        errno = 0;
        if (write_replacing(path, write_review_file, &w) != 0)
            fprintf(stderr, "laserboard-ai: cannot keep the review in %s: %s\n", path,
                    errno ? strerror(errno) : read_problem());
    } else {
        fprintf(stderr, "laserboard-ai: the review is read from %s\n", path);
    }
    printf("review of %s: the hard level, %d positions for each\n", argv[0], REVIEW_BUDGET);
    for (int n = 1; n <= record.count; n++)
        print_verdict(&record, &review, n);
    printf("%s\n", record_end_words[record.result]);
    print_class_counts(&review);
    print_key_moments(&record, &review);
    return 0;
}

// check FILE: prints a layout file's problems on standard output. Status 0
// when there are none, 1 when there are, 2 when the file cannot be read.
static int command_check(int argc, char **argv)
{
    if (argc != 1)
        return argument_error("check needs exactly one FILE, not %d arguments", argc);
    int problems = check_layout(argv[0], stdout);
    if (problems < 0) {
        fprintf(stderr, "laserboard-ai: cannot read %s: %s\n", argv[0], read_problem());
        return 2;
    }
    return problems > 0 ? 1 : 0;
}

// book [--budget N] [--screen N] [--candidates N] [--margin M] [--width W]
// [--plies P] [--positions N] [--seed S] LAYOUT...: the opening book of the
// layouts on stdout, made by the hard search (docs/engine.md says how),
// and what each position's moves were worth on stderr.
static int command_book(int argc, char **argv)
{
    book_settings s = {EXPERT_NODE_BUDGET, 50000, 8, 4, 2, 6, 24, 1, 1, HARD_NODE_BUDGET, 0};
    static const struct {
        const char *name;
        unsigned long min, max;
    } options[] = {{"budget", 1000, 100000000}, {"screen", 100, 100000000},
                   {"candidates", 1, MAX_SIDE_MOVES}, {"margin", 0, 10000},
                   {"width", 1, BOOK_MOVES},        {"plies", 1, BOOK_PLIES_MAX},
                   {"positions", 1, BOOK_ENTRIES},  {"seed", 0, 0xffffffffUL},
                   {"root", 0, 1},                  {"lead", 0, 100000000},
                   {"captures", 0, 1}};
    unsigned long values[] = {(unsigned long)s.budget, (unsigned long)s.screen_budget,
                              (unsigned long)s.candidates, (unsigned long)s.margin,
                              (unsigned long)s.width, (unsigned long)s.plies,
                              (unsigned long)s.positions, s.seed, (unsigned long)s.root,
                              (unsigned long)s.lead_budget, (unsigned long)s.captures};
    int i = 0;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; i++) {
        const char *equals = strchr(argv[i], '=');
        size_t length = equals ? (size_t)(equals - argv[i] - 2) : 0;
        int o = 0;
        while (o < 11 && (strlen(options[o].name) != length ||
                         strncmp(options[o].name, argv[i] + 2, length) != 0))
            o++;
        if (o == 11)
            return argument_error("unknown option '%s' (book takes --NAME=VALUE)", argv[i]);
        if (!number_argument(options[o].name, equals + 1, options[o].min, options[o].max,
                             &values[o]))
            return 2;
    }
    s = {(int64_t)values[0], (int64_t)values[1], (int32_t)values[2], (int32_t)values[3],
         (int32_t)values[4], (int32_t)values[5], (int32_t)values[6], (unsigned)values[7],
         (int32_t)values[8], (int64_t)values[9], (int32_t)values[10]};
    if (i == argc)
        return argument_error("book needs at least one LAYOUT");
    for (int l = i; l < argc; l++)
        if (load_playable_position(argv[l]) != 0)
            return 2;
    printf("%s\n# laserboard-ai book --budget=%lld --screen=%lld --candidates=%d --margin=%d "
           "--width=%d --plies=%d --positions=%d --seed=%u --root=%d --lead=%lld --captures=%d\n",
           book_header, (long long)s.budget, (long long)s.screen_budget, s.candidates, s.margin,
           s.width, s.plies, s.positions, s.seed, s.root, (long long)s.lead_budget, s.captures);
    for (int l = i; l < argc; l++) {
        load_playable_position(argv[l]);
        position start = current_position();
        start.phase = MOVE;
        printf("# %s\n", argv[l]);
        fprintf(stderr, "%s\n", argv[l]);
        make_book_lines(start, s, stdout, stderr);
    }
    return fflush(stdout) == 0 && !ferror(stdout) ? 0 : write_error("standard output", errno);
}

// solve FILE [N]: proves whether the puzzle's side to move forces the win
// within N turns (the file's goal when N is not given) and prints the
// winning first moves, the main line and the positions searched. Status 0
// when a forced win is found and, at the file's own goal, every claim of the
// file holds; 1 otherwise; 2 when the file cannot be read.
static int command_solve(int argc, char **argv)
{
    if (argc < 1 || argc > 2)
        return argument_error("solve needs FILE and at most N, not %d arguments", argc);
    static puzzle p;
    int line;
    char why[PUZZLE_WHY_MAX];
    if (read_puzzle(argv[0], &p, &line, why, sizeof why) != 0) {
        if (line > 0)
            fprintf(stderr, "laserboard-ai: %s:%d: %s\n", argv[0], line, why);
        else
            fprintf(stderr, "laserboard-ai: cannot read %s: %s\n", argv[0], why);
        return 2;
    }
    unsigned long turns = (unsigned long)p.goal;
    if (argc == 2 && !number_argument("N", argv[1], 1, SOLVE_TURNS_MAX, &turns))
        return 2;
    static solve_result proof;
    bool own_goal = (int)turns == p.goal;
    bool holds = false;
    if (own_goal)
        holds = prove_puzzle(p, &proof, why, sizeof why) == 1;
    else
        solve_position(p.start, (int)turns, &proof);
    const char *mover = p.start.turn == RED ? "red" : "blue";
    char words[RECORD_LINE];
    if (proof.win_in == 0) {
        printf("%s: no forced win for %s within %lu turn%s\n", argv[0], mover, turns,
               turns == 1 ? "" : "s");
    } else {
        printf("%s: %s wins in %d, %d winning first move%s%s\n", argv[0], mover,
               (int)proof.win_in, (int)proof.first_count, proof.first_count == 1 ? "" : "s",
               proof.first_count > 1 ? " (cooked)" : "");
        for (int i = 0; i < proof.first_count; i++) {
            turn_words(p.start, proof.first[i], words, sizeof words);
            printf("first: %s\n", words);
        }
        printf("main line, longest defence:\n");
        position pos = p.start;
        for (int i = 0; i < proof.line_count; i++) {
            turn_words(pos, proof.line[i], words, sizeof words);
            printf("  %d. %s\n", i + 1, words);
            position_play_turn(pos, proof.line[i].piece, proof.line[i].kind, NULL);
        }
        printf("defences to the first move: %d\n", (int)proof.defences);
    }
    printf("positions searched: %lld\n", (long long)proof.positions);
    if (own_goal)
        printf(holds ? "the puzzle holds\n" : "the puzzle does not hold: %s\n", why);
    return own_goal ? (holds ? 0 : 1) : (proof.win_in > 0 ? 0 : 1);
}

// The boards the generator plays on, with the names its titles use.
static const struct {
    const char *path, *name;
    int layout;
} puzzle_boards[] = {{CLASSIC_LAYOUT_FILE, "Classic", CLASSIC},
                     {HYPER_LAYOUT_FILE, "Hyper", HYPER},
                     {DEEP_LAYOUT_FILE, "Deep", DEEP}};

// The pairs of levels whose games the generator watches, blue's first: the
// easy level's slips leave the forced wins a puzzle is made of.
static const int puzzle_levels[][2] = {
    {LEVEL_EASY, LEVEL_NORMAL}, {LEVEL_NORMAL, LEVEL_EASY}, {LEVEL_EASY, LEVEL_EASY},
    {LEVEL_NORMAL, LEVEL_NORMAL}};

// What a puzzle's first move shows, for its title.
static const char *puzzle_theme(const position &pos, turn_move m)
{
    static const char *const kinds[] = {"", "sphynx", "pharaoh", "pyramid", "scarab", "anubis"};
    static char theme[48];
    const piece_record &p = pos.pieces[m.piece];
    const char *kind = p.kind >= 1 && p.kind <= 5 ? kinds[p.kind] : "piece";
    if (m.kind == CLOCKWISE || m.kind == COUNTERCLOCK)
        snprintf(theme, sizeof theme, "the %s turns", kind);
    else if (position_piece_at(pos, p.x + kind_dx[m.kind], p.y + kind_dy[m.kind]) >= 0)
        snprintf(theme, sizeof theme, "the %s's exchange", kind);
    else
        snprintf(theme, sizeof theme, "the %s steps", kind);
    return theme;
}

// Writes one puzzle file into the temporary file that replaces its path.
static int write_puzzle_file(FILE *file, void *context)
{
    return write_puzzle(file, (const puzzle *)context);
}

// Proves the position and writes it into DIR when the side to move forces
// the win within `turns`, with exactly one first move and no faster win.
// Returns 1 when a puzzle was written.
static int keep_puzzle(const position &pos, int board, int turns, const char *dir)
{
    // A game that goes round and round offers the same position again.
    static uint64_t seen[4096];
    static int seen_count;
    uint64_t key = hard_position_key(pos.pieces, pos.turn);
    for (int i = 0; i < seen_count; i++)
        if (seen[i] == key)
            return 0;
    if (seen_count < 4096)
        seen[seen_count++] = key;
    static solve_result proof;
    if (solve_position(pos, turns, &proof) == 0 || proof.first_count != 1)
        return 0;
    static puzzle p;
    memset(&p, 0, sizeof p);
    p.start = pos;
    p.start.phase = MOVE;
    p.layout = puzzle_boards[board].layout;
    p.goal = proof.win_in;
    turn_move m = proof.first[0];
    p.first_x = pos.pieces[m.piece].x;
    p.first_y = pos.pieces[m.piece].y;
    p.first_kind = m.kind;
    p.defences = proof.defences;
    char title[128];
    snprintf(title, sizeof title, "%s: %s wins in %d, %s", puzzle_boards[board].name,
             pos.turn == RED ? "red" : "blue", (int)p.goal, puzzle_theme(pos, m));
    snprintf(p.title, sizeof p.title, "%.*s", PUZZLE_TITLE_MAX, title);
    snprintf(p.hint, sizeof p.hint, "The piece on %d,%d moves first.", (int)p.first_x,
             (int)p.first_y);
    char path[4200];
    snprintf(path, sizeof path, "%s/%s-%d-%016llx.txt", dir, puzzle_boards[board].name,
             (int)p.goal, (unsigned long long)key);
    if (make_parent_folders(path) != 0 || write_replacing(path, write_puzzle_file, &p) != 0) {
        write_error(path, errno);
        return 0;
    }
    printf("%s: win in %d, %d defences, %lld positions\n", path, (int)p.goal,
           (int)proof.defences, (long long)proof.positions);
    fflush(stdout);
    return 1;
}

// puzzles [--games N] [--seed S] [--turns T] --out DIR: plays games between
// the levels on the three boards and keeps, as puzzle files in DIR, the
// positions where the side to move forces the win within T turns (3 unless
// given) with a single first move and no faster win.
static int command_puzzles(int argc, char **argv)
{
    unsigned long games = 12, seed = 1, turns = 3;
    const char *dir = NULL;
    for (int i = 0; i < argc; i++) {
        bool has_value = i + 1 < argc;
        if (strcmp(argv[i], "--games") == 0 && has_value) {
            if (!number_argument("games", argv[++i], 1, 100000, &games))
                return 2;
        } else if (strcmp(argv[i], "--seed") == 0 && has_value) {
            if (!number_argument("seed", argv[++i], 0, 0xffffffffUL, &seed))
                return 2;
        } else if (strcmp(argv[i], "--turns") == 0 && has_value) {
            if (!number_argument("turns", argv[++i], 1, SOLVE_TURNS_MAX, &turns))
                return 2;
        } else if (strcmp(argv[i], "--out") == 0 && has_value) {
            dir = argv[++i];
        } else {
            return argument_error("puzzles takes --games N, --seed S, --turns T and --out DIR, "
                                  "not '%s'", argv[i]);
        }
    }
    if (!dir)
        return argument_error("puzzles needs --out DIR");
    int kept = 0;
    for (unsigned long g = 0; g < games; g++) {
        int board = (int)(g % 3);
        const int *levels = puzzle_levels[(g / 3) % 4];
        unsigned game_seed = (unsigned)(seed * 1000003u + g);
        static position game;
        if (!make_match_start(puzzle_boards[board].path, 2 + (int)(game_seed % 7), game_seed,
                              &game))
            continue;
        int side = game.turn;
        int ply = 0;
        for (; ply < 200; ply++) {
            game.turn = side;  // a level's move is played turned round: say who is to move
            note_match_position(game, side, ply);
            if (times_seen(ply) >= 2)
                break;  // drawn: the position stood for the third time
            kept += keep_puzzle(game, board, (int)turns, dir);
            search_move m;
            int level = levels[side == BLUE ? 0 : 1];
            if (!play_match_ply(game, side, level, match_move_seed(game_seed, ply), ply, &m) ||
                position_winner(game) != -1)
                break;
            side = side == BLUE ? RED : BLUE;
        }
        fprintf(stderr, "game %lu: %s, %d plies, %lld positions searched\n", g + 1,
                puzzle_boards[board].name, ply + 1, (long long)solver_positions());
    }
    printf("%d puzzles kept from %lu games\n", kept, games);
    return 0;
}

// The commands by name, each given the arguments after its name.
static const struct {
    const char *name;
    int (*run)(int argc, char **argv);
} commands[] = {
    {"think", command_think},     {"reply", command_reply}, {"playout", command_playout},
    {"bench", command_bench},     {"match", command_match}, {"check", command_check},
    {"replay", command_replay},   {"review", command_review}, {"solve", command_solve}, {"puzzles", command_puzzles},
    {"book", command_book},
};

// Runs the command named by the first argument.
int main(int argc, char **argv)
{
    if (argc < 2)
        return argument_error("no command given");
    for (const auto &c : commands)
        if (strcmp(argv[1], c.name) == 0)
            return c.run(argc - 2, argv + 2);
    return argument_error("unknown command '%s'", argv[1]);
}
