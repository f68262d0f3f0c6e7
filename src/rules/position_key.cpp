// Positions compared square by square, as a repetition counts them.
#include "rules/position_key.h"

#include <string.h>

// The key of a table and a side to move.
position_key key_of(const piece_record *pieces, int32_t side_to_move)
{
    position_key k;
    memset(&k, 0, sizeof k);
    k.side_to_move = side_to_move;
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        if (p.x < 0 || p.x >= BOARD_COLS || p.y < 0 || p.y >= BOARD_ROWS)
            continue;
        k.squares[p.y * BOARD_COLS + p.x] = (uint8_t)(1 + ((p.kind & 7) << 4 | (p.side & 3) << 2 |
                                                           (p.facing & 3)));
    }
    return k;
}

// Whether two keys are the same position with the same side to move.
bool same_position(const position_key &a, const position_key &b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}
