// Feeds arbitrary bytes to the saved-game reader as save_layout.txt and
// aborts when a save the title would offer cannot be played or written
// again: a save the reader takes loads a sound position, saving that game
// succeeds, and the new save reads back as the same game.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "core/state.h"
#include "files/regular_file.h"
#include "game/globals.h"
#include "game/resume.h"

static char save_path[4200];  // the save every input becomes

// Points XDG_DATA_HOME at a scratch folder under $TMPDIR.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static char dir[4096];
    const char *tmp = getenv("TMPDIR");
    snprintf(dir, sizeof dir, "%s/laserboard-save-XXXXXX", tmp && *tmp ? tmp : "/tmp");
    if (!mkdtemp(dir) || setenv("XDG_DATA_HOME", dir, 1) != 0 ||
        resume_file_path(save_path, sizeof save_path, RESUME_LAYOUT) != 0)
        abort();
    snprintf(dir + strlen(dir), sizeof dir - strlen(dir), "/laserboard");
    if (mkdir(dir, 0755) != 0)
        abort();
    return 0;
}

// The game as the save gave it: the table, the three variables, who plays.
struct loaded_game {
    piece_record pieces[NUM_PIECES];
    int32_t layout, turn, phase, single, computer;
};

static void take(loaded_game *g)
{
    memcpy(g->pieces, game_pieces, sizeof g->pieces);
    g->layout = layout_type;
    g->turn = player_turn;
    g->phase = game_phase;
    g->single = single_player;
    g->computer = seats.computer_side;
}

// True when every piece is on the board or off it as captured, and the
// variables hold values of their tables.
static bool sound(const loaded_game &g)
{
    for (const piece_record &p : g.pieces) {
        bool on = p.x >= 0 && p.x <= 9 && p.y >= 0 && p.y <= 7;
        if (!on && !(p.x == -1 && p.y == -1))
            return false;
        if (p.kind < 1 || p.kind > 5 || p.side < 1 || p.side > 2 || p.facing < 0 || p.facing > 3)
            return false;
    }
    return g.layout >= CLASSIC && g.layout <= DEEP && g.turn >= RED && g.turn <= BLUE &&
           g.phase == MOVE && (g.single == 0 || g.single == 1) &&
           (g.computer == RED || g.computer == BLUE);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > SAVE_FILE_MAX + 1)
        return -1;
    FILE *file = fopen(save_path, "wb");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0)
        abort();
    memset(game_pieces, 0, sizeof game_pieces);
    single_player = 0;
    seats.computer_side = RED;
    int ready = resume_game_ready();
    int loaded = load_resume_game();
    if (ready != loaded)
        abort();
    if (!loaded)
        return 0;
    loaded_game first, again;
    take(&first);
    if (!sound(first))
        abort();
    if (save_resume_game() != 0)
        abort();
    memset(game_pieces, 0, sizeof game_pieces);
    single_player = 0;
    seats.computer_side = RED;
    if (!load_resume_game())
        abort();
    take(&again);
    if (memcmp(&first, &again, sizeof first) != 0)
        abort();
    return 0;
}
