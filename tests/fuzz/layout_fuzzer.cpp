// Feeds arbitrary bytes to load_layout as a layout file and aborts as soon
// as a load leaves the table or the three variables in a state the rest of
// the game cannot cope with, or a save of a loaded position reads back
// differently. Every input is checked with check_layout too, which must
// print only well-formed lines, find something in every file the game
// refuses, and call a file sound only when the game plays it as a whole,
// proper board.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/layout.h"
#include "core/layout_check.h"
#include "core/state.h"

static char input_path[4200];  // where each input is written to be loaded

// Makes a scratch directory with data/boards/ in it under $TMPDIR (which
// the script points at its own folder) and works from there, so the save
// file never lands in the repository.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static char dir[4096];
    const char *tmp = getenv("TMPDIR");
    snprintf(dir, sizeof dir, "%s/laserboard-fuzz-XXXXXX", tmp && *tmp ? tmp : "/tmp");
    if (!mkdtemp(dir) || chdir(dir) != 0 || mkdir("data", 0755) != 0 ||
        mkdir("data/boards", 0755) != 0)
        abort();
    snprintf(input_path, sizeof input_path, "%s/input.txt", dir);
    return 0;
}

// The table every input is loaded over: a game in progress, with pieces on
// the board and captured ones between them, so that a record naming only
// half a square would show.
static void seed_table(piece_record *pieces, int32_t vars[3])
{
    for (int i = 0; i < NUM_PIECES; i++) {
        bool captured = i % 3 == 1;
        pieces[i].x = captured ? -1 : i % 10;
        pieces[i].y = captured ? -1 : (i * 3) % 8;
        pieces[i].kind = 1 + i % 5;
        pieces[i].side = 1 + i % 2;
        pieces[i].facing = i % 4;
    }
    vars[0] = HYPER;
    vars[1] = RED;
    vars[2] = FIRE;
}

// True when every entry is on the board or off it with both coordinates
// -1, and every field and variable holds a value of its table.
static bool sound(const piece_record *pieces, const int32_t vars[3])
{
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        bool on = p.x >= 0 && p.x <= 9 && p.y >= 0 && p.y <= 7;
        bool off = p.x == -1 && p.y == -1;
        if (!on && !off)
            return false;
        if (p.kind < 1 || p.kind > 5 || p.side < 1 || p.side > 2 || p.facing < 0 || p.facing > 3)
            return false;
    }
    return vars[0] >= CLASSIC && vars[0] <= DEEP && vars[1] >= RED && vars[1] <= BLUE &&
           vars[2] >= MOVE && vars[2] <= FIRE;
}

// True when the pieces on the board stand on distinct squares, each
// side's sphynx stands first on its laser square facing into the board,
// each side has one sphynx and one pharaoh, that pharaoh on the board, no
// piece stands in the column its side may never enter, and the phase is
// MOVE: a board the game can play to an end.
static bool proper_board(const piece_record *pieces, const int32_t vars[3])
{
    int pharaohs[3] = {0, 0, 0}, first_at[2] = {-1, -1}, kinds[3][6] = {};
    if (vars[2] != MOVE)
        return false;
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        kinds[p.side][p.kind]++;
        if (p.x < 0)
            continue;
        if (p.x == (p.side == RED ? 9 : 0))
            return false;
        for (int j = 0; j < i; j++)
            if (pieces[j].x == p.x && pieces[j].y == p.y)
                return false;
        if (p.kind == PHARAOH)
            pharaohs[p.side]++;
        if (p.x == 0 && p.y == 0)
            first_at[0] = i;
        if (p.x == 9 && p.y == 7)
            first_at[1] = i;
    }
    for (int s = 0; s < 2; s++)
        if (first_at[s] < 0 || pieces[first_at[s]].kind != SPHYNX ||
            pieces[first_at[s]].side != (s == 0 ? RED : BLUE))
            return false;
    int red_facing = pieces[first_at[0]].facing, blue_facing = pieces[first_at[1]].facing;
    if ((red_facing != RIGHT && red_facing != DOWN) || (blue_facing != LEFT && blue_facing != UP))
        return false;
    for (int side = RED; side <= BLUE; side++)
        if (kinds[side][SPHYNX] != 1 || kinds[side][PHARAOH] != 1)
            return false;
    return pharaohs[RED] > 0 && pharaohs[BLUE] > 0;
}

// Runs check_layout on a file and aborts unless every line it printed is
// "PATH:LINE: text" with a line of the file, one line per problem counted.
// Returns the number of problems.
static int checked(const char *path, const uint8_t *data, size_t size)
{
    char *printed = NULL;
    size_t printed_size = 0;
    FILE *out = open_memstream(&printed, &printed_size);
    if (!out)
        abort();
    int problems = check_layout(path, out);
    if (fclose(out) != 0 || problems < 0)
        abort();
    long lines = 1;
    for (size_t i = 0; i < size; i++)
        lines += data[i] == '\n';
    size_t path_length = strlen(path);
    int count = 0;
    for (char *line = printed; *line; count++) {
        char *end = strchr(line, '\n');
        if (!end || strncmp(line, path, path_length) != 0 || line[path_length] != ':')
            abort();
        char *after;
        long number = strtol(line + path_length + 1, &after, 10);
        if (number < 1 || number > lines || after[0] != ':' || after[1] != ' ' || after + 2 >= end)
            abort();
        line = end + 1;
    }
    free(printed);
    if (count != problems)
        abort();
    return problems;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *file = fopen(input_path, "wb");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0)
        abort();

    piece_record seed[NUM_PIECES], pieces[NUM_PIECES];
    int32_t seed_vars[3], vars[3];
    seed_table(seed, seed_vars);
    memcpy(pieces, seed, sizeof pieces);
    memcpy(vars, seed_vars, sizeof vars);

    int result = load_layout(input_path, pieces, &vars[0], &vars[1], &vars[2]);
    if (result != 0 && result != -1)
        abort();
    if (!sound(pieces, vars))
        abort();
    // A refused file changes nothing at all.
    if (result == -1 && (memcmp(pieces, seed, sizeof pieces) != 0 || memcmp(vars, seed_vars, sizeof vars) != 0))
        abort();
    int problems = checked(input_path, data, size);
    // A file the game refuses (it ends early) always has something to say.
    if (result == -1 && problems == 0)
        abort();
    if (result == -1)
        return 0;

    // A sound file sets every field and variable (the same load over a
    // table of zeros), gives a proper board, and holds nothing but its
    // piece lines after the header: exactly what a save of it writes.
    piece_record zeros[NUM_PIECES];
    int32_t zero_vars[3] = {0, 0, 0};
    memset(zeros, 0, sizeof zeros);
    if (problems == 0) {
        if (load_layout(input_path, zeros, &zero_vars[0], &zero_vars[1], &zero_vars[2]) != 0 ||
            memcmp(zeros, pieces, sizeof zeros) != 0 || memcmp(zero_vars, vars, sizeof vars) != 0)
            abort();
        if (!proper_board(pieces, vars))
            abort();
    }

    // Whatever a file loads, the save file holds it exactly.
    if (save_layout(pieces, &vars[0], &vars[1], &vars[2]) != 0)
        abort();
    piece_record again[NUM_PIECES];
    int32_t again_vars[3];
    memset(again, 0, sizeof again);
    memset(again_vars, 0, sizeof again_vars);
    if (load_layout(SAVE_LAYOUT_FILE, again, &again_vars[0], &again_vars[1], &again_vars[2]) != 0 ||
        memcmp(again, pieces, sizeof again) != 0 || memcmp(again_vars, vars, sizeof vars) != 0)
        abort();

    // The save of a proper board is sound; a sound file's piece lines are
    // the save's, byte for byte, to the end of the file (its last line feed
    // may be missing).
    FILE *save = fopen(SAVE_LAYOUT_FILE, "rb");
    static uint8_t saved[4096];
    size_t saved_size = save ? fread(saved, 1, sizeof saved, save) : 0;
    if (!save || fclose(save) != 0)
        abort();
    if (proper_board(pieces, vars) && checked(SAVE_LAYOUT_FILE, saved, saved_size) != 0)
        abort();
    if (problems == 0) {
        size_t lines = 0, start = 0;
        while (lines < 3 && start < saved_size)
            lines += saved[start++] == '\n';
        size_t records = saved_size - start;  // 26 lines of 10 bytes
        bool whole = size >= records && memcmp(data + size - records, saved + start, records) == 0;
        bool no_last_lf = size >= records - 1 &&
                          memcmp(data + size - (records - 1), saved + start, records - 1) == 0;
        if (!whole && !no_last_lf)
            abort();
    }
    return 0;
}
