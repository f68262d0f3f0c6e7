// The queries the rest of the program asks of the piece table.
#include "core/state.h"

// The kind of the piece on a square; 0 for an empty square or one off the
// board. The bounds come first, so a captured piece at (-1, -1) is never found.
int kind_at(int x, int y)
{
    int i = piece_at(x, y);
    return i < 0 ? 0 : game_pieces[i].kind;
}

// The index of the first piece on a square; -1 for none or off the board.
int piece_at(int x, int y)
{
    return table_piece_at(game_pieces, x, y);
}

// The first piece whose 30-pixel box (both edges included) holds the point,
// measured from the board's own origin. A captured piece's box is (-30..0).
int piece_at_pixel(int px, int py)
{
    for (int i = 0; i < NUM_PIECES; i++) {
        int left = 30 * game_pieces[i].x, top = 30 * game_pieces[i].y;
        if (left <= px && px <= left + 30 && top <= py && py <= top + 30)
            return i;
    }
    return -1;
}

// -1 while both pharaohs stand; otherwise the winner, decided by the first
// captured pharaoh in the table: a red one means blue (2) has won.
int find_winner()
{
    return table_winner(game_pieces);
}

// The index of the first piece of a table on a square; -1 for none or a
// square off the board. The bounds come first, so a captured piece at
// (-1, -1) is never found.
int table_piece_at(const piece_record *pieces, int x, int y)
{
    if (x < 0 || x >= BOARD_COLS || y < 0 || y >= BOARD_ROWS)
        return -1;
    for (int i = 0; i < NUM_PIECES; i++)
        if (pieces[i].x == x && pieces[i].y == y)
            return i;
    return -1;
}

// -1 while both pharaohs of a table stand; otherwise the winner, decided by
// the first captured pharaoh in the table: a red one means blue has won.
int table_winner(const piece_record *pieces)
{
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = pieces[i];
        if (p.kind == PHARAOH && p.x == -1 && p.y == -1)
            return p.side == RED ? BLUE : RED;
    }
    return -1;
}
