// laserboard-ai: runs the computer opponent's search outside the game.
//   think FILE SEED        the move the computer would choose, its node count and score
//   reply FILE SEED OUT    plays that move as the computer's turn does and saves the result
//   playout FILE SEED PLIES OUT   random legal play with the game's rules, saved to OUT
//   bench                  searches a fixed suite and prints nodes and speed
//   check FILE             lists what is wrong with a layout file, as the game reads it
// Run it from the repository root (the bench reads data/ and tests/).
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "core/layout.h"
#include "core/layout_check.h"
#include "core/state.h"
#include "rules/laser.h"
#include "rules/moves.h"
#include "rules/panel.h"
#include "search/movegen.h"
#include "game/turn.h"
#include "search/search.h"

static unsigned chosen_seed;

// The seed given on the command line, in place of the clock.
static unsigned seed_from_command_line()
{
    return chosen_seed;
}

static int usage()
{
    fprintf(stderr,
            "usage: laserboard-ai think FILE SEED | reply FILE SEED OUT | "
            "playout FILE SEED PLIES OUT | bench | check FILE\n");
    return 2;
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

// Loads a layout into the game state with load_layout; its own messages are
// replaced by one line of ours. Returns 0, or -1 after that line.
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
        fprintf(stderr, "laserboard-ai: %s cannot be loaded or is incomplete\n", path);
        return -1;
    }
    return 0;
}

// Runs choose_move on the loaded position with a fixed seed; returns the
// number of alpha_beta calls it made.
static int64_t think(search_move *m, unsigned seed)
{
    chosen_seed = seed;
    search_seed_source = seed_from_command_line;
    int64_t before = search_nodes;
    choose_move(m, game_pieces);
    return search_nodes - before;
}

static int command_think(const char *path, unsigned seed)
{
    if (load_position(path) != 0)
        return 2;
    search_move m;
    int64_t nodes = think(&m, seed);
    printf("move %d %d %d %d\n", m.row, m.col, m.code, m.kind);
    printf("nodes %lld\n", (long long)nodes);
    printf("score %d\n", search_root_score);
    return 0;
}

static int command_reply(const char *path, unsigned seed, const char *out)
{
    if (load_position(path) != 0)
        return 2;
    search_move m;
    think(&m, seed);
    // The panel's buttons carry the move kinds apply_button plays; the game
    // lays them out at start-up.
    layout_panel(325, 60);
    clear_beam();
    play_computer_reply(&m);
    if (save_layout_to(out, game_pieces, &layout_type, &player_turn, &game_phase) != 0) {
        fprintf(stderr, "laserboard-ai: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

// One random legal move for the side to move, with the game's own panel,
// that leaves both pharaohs standing; 0 when there is none.
static int random_move()
{
    int moves[NUM_PIECES * NUM_BUTTONS], count = 0;
    for (int i = 0; i < NUM_PIECES; i++) {
        if (game_pieces[i].x < 0 || game_pieces[i].side != player_turn)
            continue;
        update_panel(i);
        for (int b = 0; b < NUM_BUTTONS; b++)
            if (command_buttons[b].state == BUTTON_ON)
                moves[count++] = i * NUM_BUTTONS + b;
    }
    reset_panel();
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    while (count > 0) {
        int pick = rand() % count;
        apply_button(moves[pick] / NUM_BUTTONS, moves[pick] % NUM_BUTTONS);
        fire_laser();
        clear_beam();
        if (find_winner() == -1)
            return 1;
        memcpy(game_pieces, before, sizeof before);  // a game that ends is no midgame
        moves[pick] = moves[--count];
    }
    return 0;
}

static int command_playout(const char *path, unsigned seed, unsigned plies, const char *out)
{
    if (load_position(path) != 0)
        return 2;
    srand(seed);
    layout_panel(325, 60);
    clear_beam();
    game_phase = MOVE;
    for (unsigned p = 0; p < plies; p++) {
        if (!random_move()) {
            fprintf(stderr, "laserboard-ai: no move left after %u plies\n", p);
            return 1;
        }
        player_turn = player_turn == RED ? BLUE : RED;
    }
    if (save_layout_to(out, game_pieces, &layout_type, &player_turn, &game_phase) != 0) {
        fprintf(stderr, "laserboard-ai: cannot write %s\n", out);
        return 1;
    }
    return 0;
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

static double now_ms()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int command_bench()
{
    int64_t total = 0;
    double total_ms = 0;
    for (const auto &b : bench_positions) {
        if (load_position(b.path) != 0)
            return 2;
        search_move m;
        double start = now_ms();
        int64_t nodes = think(&m, b.seed);
        double ms = now_ms() - start;
        total += nodes;
        total_ms += ms;
        printf("%-40s nodes %10lld  ms %8.1f\n", b.path, (long long)nodes, ms);
    }
    printf("nodes %lld\n", (long long)total);
    printf("nps %lld\n", (long long)(total_ms > 0 ? total * 1000.0 / total_ms : 0));
    return 0;
}

// Prints a layout file's problems on standard output. Status 0 when there
// are none, 1 when there are, 2 when the file cannot be read.
static int command_check(const char *path)
{
    int problems = check_layout(path, stdout);
    if (problems < 0) {
        fprintf(stderr, "laserboard-ai: cannot read %s: %s\n", path, strerror(errno));
        return 2;
    }
    return problems > 0 ? 1 : 0;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const char *cmd = argv[1];
    unsigned long seed = 0, plies = 0;
    if (strcmp(cmd, "think") == 0 && argc == 4 && parse_unsigned(argv[3], 0xffffffffUL, &seed))
        return command_think(argv[2], (unsigned)seed);
    if (strcmp(cmd, "reply") == 0 && argc == 5 && parse_unsigned(argv[3], 0xffffffffUL, &seed))
        return command_reply(argv[2], (unsigned)seed, argv[4]);
    if (strcmp(cmd, "playout") == 0 && argc == 6 &&
        parse_unsigned(argv[3], 0xffffffffUL, &seed) && parse_unsigned(argv[4], 1000, &plies))
        return command_playout(argv[2], (unsigned)seed, (unsigned)plies, argv[5]);
    if (strcmp(cmd, "bench") == 0 && argc == 2)
        return command_bench();
    if (strcmp(cmd, "check") == 0 && argc == 3)
        return command_check(argv[2]);
    return usage();
}
