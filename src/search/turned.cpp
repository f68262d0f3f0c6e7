// Turning a position half round with the colours swapped, so that a level
// that plays red can play blue, as the analysis tool's match does.
#include "search/turned.h"

#include <string.h>

#include "rules/panel.h"
#include "search/level.h"
#include "search/movegen.h"

// Turns the whole position half round and swaps the colours, so that blue's
// position reads as red's; doing it twice gives the position back. Every
// rule of the game is the same turned half round. Changes `pieces`.
void turn_pieces_round(piece_record *pieces)
{
    for (int i = 0; i < NUM_PIECES; i++) {
        piece_record &p = pieces[i];
        if (p.x >= 0 && p.y >= 0) {
            p.x = BOARD_COLS - 1 - p.x;
            p.y = BOARD_ROWS - 1 - p.y;
        }
        p.side = p.side == RED ? BLUE : p.side == BLUE ? RED : p.side;
        p.facing = (p.facing + 2) & 3;
    }
}

// Each step kind turned half round: up is down and left is right. A
// quarter turn keeps its sense, since half a turn mirrors nothing.
static const int turned_kind[10] = {DOWN,      LEFT,       UP,      RIGHT,     DOWN_LEFT,
                                    DOWN_RIGHT, UP_LEFT, UP_RIGHT, CLOCKWISE, COUNTERCLOCK};

// A move found on the turned position as a move on `pieces`, the position
// as it really stands: the square turned back, the kind turned back, and
// the code the piece has there. NO_MOVE stays NO_MOVE.
search_move turned_back(const search_move &m, const piece_record *pieces)
{
    if (m.row == NO_MOVE || m.kind < 0 || m.kind > 9)
        return m;
    search_move back;
    back.row = BOARD_COLS + 1 - m.row;  // column x' = row - 1 was 9 - x
    back.col = BOARD_ROWS + 1 - m.col;  // row y' = 8 - col was 7 - y
    back.kind = turned_kind[m.kind];
    back.code = 0;
    int x = back.row - 1, y = BOARD_ROWS - back.col;
    for (int i = 0; i < NUM_PIECES; i++)
        if (pieces[i].x == x && pieces[i].y == y) {
            back.code = piece_code(pieces[i].kind, pieces[i].side, pieces[i].facing);
            break;
        }
    return back;
}

// The move `level` chooses for `side` in `pieces`: red's directly, blue's
// on the position turned round and turned back. The seed is the level's
// own (search_seed_source()), so blue's move is the move the analysis
// tool's think gives for the turned position with that seed.
search_move *choose_move_for_side(search_move *out, const piece_record *pieces, int side,
                                  int level)
{
    if (side != BLUE)
        return choose_move_at_level(out, pieces, level);
    piece_record turned[NUM_PIECES];
    memcpy(turned, pieces, sizeof turned);
    turn_pieces_round(turned);
    search_move m;
    choose_move_at_level(&m, turned, level);
    *out = turned_back(m, pieces);
    return out;
}
