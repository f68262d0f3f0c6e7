// Feeds arbitrary bytes to read_review as the review of a fixed recorded
// game (a game with two blunders) and aborts when a refusal names no line
// or no reason, when a refused file leaves anything of a review behind, or
// when a review it takes does not write back to the same text and read
// back to the same verdicts.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "files/regular_file.h"
#include "search/review.h"

static game_record record;       // the game every input claims to judge
static game_review review, again;

// Reads the fixed record from the repository (FUZZ_ROOT, or the folder
// the fuzzer runs in).
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *root = getenv("FUZZ_ROOT");
    char path[4200];
    snprintf(path, sizeof path, "%s/tests/search/reviews/planted_blunder.txt", root && *root ? root : ".");
    FILE *file = open_regular_file(path, RECORD_FILE_MAX);
    int line;
    char why[160];
    if (!file || read_record(file, &record, &line, why, sizeof why) != 0)
        abort();
    fclose(file);
    return 0;
}

// Reads `size` bytes as a review into *v; the result and the line.
static int read_bytes(const void *data, size_t size, game_review *v, int *line, char *why,
                      size_t why_size)
{
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        abort();
    int result = read_review(file, &record, v, line, why, why_size);
    fclose(file);
    return result;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;  // fmemopen refuses an empty buffer
    int line = 0;
    char why[160] = "";
    int result = read_bytes(data, size, &review, &line, why, sizeof why);
    if (result != 0 && result != -1 && result != REVIEW_STALE)
        abort();
    if (result == -1 && (line < 1 || !why[0] || review.searched != 0))
        abort();
    if (result != 0)
        return 0;
    if (review.searched != record.count + 1)
        abort();
    for (int n = 0; n < record.count; n++)
        if (review.verdict[n].cls < REVIEW_BEST || review.verdict[n].cls >= REVIEW_CLASSES)
            abort();
    // What is taken writes back as a file that reads to the same verdicts.
    char *text = NULL;
    size_t text_size = 0;
    FILE *out = open_memstream(&text, &text_size);
    if (!out || write_review(out, &review, &record) != 0 || fclose(out) != 0)
        abort();
    if (read_bytes(text, text_size, &again, &line, why, sizeof why) != 0 ||
        memcmp(again.verdict, review.verdict, sizeof(review_verdict) * record.count) != 0 ||
        memcmp(again.score, review.score, sizeof(int32_t) * (record.count + 1)) != 0)
        abort();
    free(text);
    return 0;
}
