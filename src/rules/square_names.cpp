// Squares and moves in the board's letters and numbers.
#include "rules/square_names.h"

#include <stdio.h>

#include "rules/board_facts.h"

static const char *const kind_names[6] = {"", "sphynx", "pharaoh", "pyramid", "scarab", "anubis"};
static const char *const side_names[3] = {"", "red", "blue"};

// "c4" for the square in column 2, row 4 from the bottom; "off" for a
// piece off the board.
void square_name(int x, int y, char *out, size_t size)
{
    if (x < 0 || x >= BOARD_COLS || y < 0 || y >= BOARD_ROWS)
        snprintf(out, size, "off");
    else
        snprintf(out, size, "%c%d", 'a' + x, BOARD_ROWS - y);
}

// "blue pyramid" for a piece record.
static void piece_name(const piece_record &p, char *out, size_t size)
{
    int kind = p.kind >= 1 && p.kind <= 5 ? p.kind : 0;
    int side = p.side == RED || p.side == BLUE ? p.side : 0;
    snprintf(out, size, "%s %s", side_names[side], kind_names[kind]);
}

// A move before it is made, in words: "blue pyramid c4 to d5", "red scarab
// e5 to e4 swapping with blue pyramid", "blue anubis g2 turns clockwise".
void move_in_letters(const piece_record *pieces, int piece, int kind, char *out, size_t size)
{
    if (piece < 0 || piece >= NUM_PIECES || kind < 0 || kind > COUNTERCLOCK) {
        snprintf(out, size, "no move");
        return;
    }
    const piece_record &p = pieces[piece];
    char who[32], from[8], to[8], other[32];
    piece_name(p, who, sizeof who);
    square_name(p.x, p.y, from, sizeof from);
    if (kind == CLOCKWISE || kind == COUNTERCLOCK) {
        snprintf(out, size, "%s %s turns %s", who, from,
                 kind == CLOCKWISE ? "clockwise" : "counter-clockwise");
        return;
    }
    int tx = p.x + kind_dx[kind], ty = p.y + kind_dy[kind];
    square_name(tx, ty, to, sizeof to);
    int n = snprintf(out, size, "%s %s to %s", who, from, to);
    for (int i = 0; i < NUM_PIECES; i++)
        if (i != piece && pieces[i].x == tx && pieces[i].y == ty) {
            piece_name(pieces[i], other, sizeof other);
            snprintf(out + n, size - (size_t)n, " swapping with %s", other);
            return;
        }
}
