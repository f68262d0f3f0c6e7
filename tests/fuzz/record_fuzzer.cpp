// Feeds arbitrary bytes to read_checked_record as a game's record (the
// reader of the tool's replay, the Replay screen and a continued record)
// and aborts when a record it takes does not write back as itself: written
// out and read again it must give the same game (its level and the form
// its squares are named in included), within the size the reader
// accepts, and the game table it borrows while it replays must be given
// back.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/state.h"
#include "rules/record_check.h"
#include "rules/record_text.h"

static game_record first, again;
static char written[RECORD_FILE_MAX + 1];

// True when the two records hold the same game.
static bool same_game(const game_record &a, const game_record &b)
{
    return memcmp(a.start, b.start, sizeof a.start) == 0 && a.layout == b.layout &&
           a.turn == b.turn && a.phase == b.phase && a.players == b.players &&
           a.computer_side == b.computer_side && a.result == b.result && a.count == b.count &&
           a.full == b.full && strcmp(a.board, b.board) == 0 && a.level == b.level &&
           a.squares == b.squares &&
           memcmp(a.moves, b.moves, sizeof a.moves[0] * (size_t)a.count) == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > RECORD_FILE_MAX)
        return -1;
    for (int i = 0; i < NUM_PIECES; i++)
        game_pieces[i] = piece_record{i % 10, i % 8, 1 + i % 5, 1 + i % 2, i % 4};
    piece_record table[NUM_PIECES];
    memcpy(table, game_pieces, sizeof table);
    player_turn = BLUE;
    game_phase = MOVE;

    FILE *file = fmemopen((void *)data, size ? size : 1, "rb");
    if (!file)
        abort();
    if (size == 0)
        fgetc(file);  // an empty file: fmemopen wants a byte of room
    int line;
    char why[200];
    int result = read_checked_record(file, &first, &line, why, sizeof why);
    fclose(file);
    if (memcmp(table, game_pieces, sizeof table) != 0 || player_turn != BLUE || game_phase != MOVE)
        abort();
    if (result != 0) {
        if (line < 1 || !why[0])
            abort();
        return 0;
    }
    FILE *out = fmemopen(written, sizeof written, "wb");
    if (!out || write_record(out, &first) != 0 || fflush(out) != 0)
        abort();
    long length = ftell(out);
    fclose(out);
    if (length <= 0 || length > RECORD_FILE_MAX)
        abort();
    FILE *in = fmemopen(written, (size_t)length, "rb");
    if (!in || read_checked_record(in, &again, &line, why, sizeof why) != 0)
        abort();
    fclose(in);
    if (!same_game(first, again))
        abort();
    return 0;
}
