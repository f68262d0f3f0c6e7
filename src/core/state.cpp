// The queries the rest of the program asks of the piece table.
#include "core/state.h"

#include "core/position.h"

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
