// Feeds arbitrary bytes to load_layout as a layout file and aborts as soon
// as a load leaves the table or the three variables in a state the rest of
// the game cannot cope with, or a save of a loaded position reads back
// differently.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/layout.h"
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
    if (result == -1)
        return 0;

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
    return 0;
}
