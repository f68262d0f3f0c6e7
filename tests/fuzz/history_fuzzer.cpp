// Feeds arbitrary bytes to read_history_file as a history file, in a
// folder that holds two layouts, a FIFO and a folder, and aborts when it
// hangs, overruns or takes a file it should refuse: a history it takes
// names only layouts that load, keeps the newest of them with the last line
// last, and a FIFO or a folder in it is refused.
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/layout.h"
#include "core/position.h"
#include "files/regular_file.h"
#include "search/engine.h"
#include "search/hard_context.h"
#include "search/history_file.h"

static char history_path[4200];

// Copies a layout of the repository's into the scratch folder.
static void copy_layout(const char *from, const char *to)
{
    char path[4200];
    const char *root = getenv("FUZZ_ROOT");
    snprintf(path, sizeof path, "%s/%s", root ? root : ".", from);
    FILE *in = fopen(path, "rb"), *out = fopen(to, "wb");
    if (!in || !out)
        abort();
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0)
        fwrite(buf, 1, n, out);
    fclose(in);
    if (fclose(out) != 0)
        abort();
}

static long named;         // the lines of the last input that name a layout
static int last_named;     // 0 for "a", 1 for "b": the last of them
static uint64_t layout_keys[2][2];  // each layout's key, for red's and blue's search

// True when every line of the input that is not empty is "a" or "b"; sets
// named and last_named.
static bool names_only_layouts(const uint8_t *data, size_t size)
{
    named = 0;
    for (size_t at = 0; at < size;) {
        const uint8_t *end = (const uint8_t *)memchr(data + at, '\n', size - at);
        size_t n = end ? (size_t)(end - (data + at)) : size - at;
        if (n != 0 && !(n == 1 && (data[at] == 'a' || data[at] == 'b')))
            return false;
        if (n == 1) {
            named++;
            last_named = data[at] == 'b';
        }
        at += n + 1;
    }
    return true;
}

// The key of the layout file at `path` as the search sees it for `searcher`.
static uint64_t key_of_layout(const char *path, int searcher)
{
    position pos = {};
    int32_t layout;
    if (load_layout(path, pos.pieces, &layout, &pos.turn, &pos.phase) != 0)
        abort();
    return search_position_key(pos, searcher);
}

// Works from a scratch folder under $TMPDIR holding the layouts "a" and
// "b", the FIFO "f" and the folder "d".
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static char dir[4096];
    const char *tmp = getenv("TMPDIR");
    snprintf(dir, sizeof dir, "%s/laserboard-history-XXXXXX", tmp && *tmp ? tmp : "/tmp");
    if (!mkdtemp(dir) || chdir(dir) != 0 || mkfifo("f", 0644) != 0 || mkdir("d", 0755) != 0)
        abort();
    copy_layout("data/boards/classic_layout.txt", "a");
    copy_layout("data/boards/deepspace_layout.txt", "b");
    snprintf(history_path, sizeof history_path, "%s/history", dir);
    for (int searcher = RED; searcher <= BLUE; searcher++) {
        layout_keys[searcher - RED][0] = key_of_layout("a", searcher);
        layout_keys[searcher - RED][1] = key_of_layout("b", searcher);
    }
    return 0;
}


extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > HISTORY_FILE_MAX)
        return -1;
    FILE *file = fopen(history_path, "wb");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0)
        abort();
    static uint64_t keys[HARD_GAME_POSITIONS];
    int line, count = -1;
    char why[400];
    int searcher = size % 2 == 1 ? BLUE : RED;
    int result = read_history_file(history_path, searcher, keys, &count, &line, why, sizeof why);
    if (result != 0 && result != -1)
        abort();
    if ((result == 0) != names_only_layouts(data, size))
        abort();
    if (result == -1 && (line < 1 || !why[0] || count != 0))
        abort();
    // The newest positions are kept: the last key is the last line's.
    if (result == 0 && count != (int)(named < HARD_GAME_POSITIONS ? named : HARD_GAME_POSITIONS))
        abort();
    if (result == 0 && count > 0 && keys[count - 1] != layout_keys[searcher - RED][last_named])
        abort();
    return 0;
}
