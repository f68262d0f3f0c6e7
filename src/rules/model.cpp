// The rules as a model: the legal moves of a piece from the piece table, and
// playing a turn (the move, the laser with its capture, the hand-over).
#include "rules/model.h"

#include "rules/laser.h"

// True when (x, y) is a square of the board.
static bool on_board(int x, int y)
{
    return x >= 0 && x < BOARD_COLS && y >= 0 && y < BOARD_ROWS;
}

// True when the step `kind` (0-7) is open to piece p: its target is on the
// board, empty or a piece it may exchange squares with, and not barred to
// its side from where it stands.
static bool step_open(const piece_record &p, int kind)
{
    int tx = p.x + kind_dx[kind], ty = p.y + kind_dy[kind];
    if (!on_board(tx, ty))
        return false;
    if ((forbidden_kinds(p.side, p.x, p.y) >> kind) & 1)
        return false;
    int target = kind_at(tx, ty);
    return target == 0 || may_exchange(p.kind, p.side, target, game_pieces[piece_at(tx, ty)].side);
}

// True when piece `piece` may make the move `kind` now, by the piece table
// alone. A sphynx only swings between the two facings that look into the
// board from its corner, so its beam never leaves at once: it has one turn
// and no step. A piece off the board has no move.
int is_legal(int piece, int kind)
{
    if (piece < 0 || piece >= NUM_PIECES || kind < 0 || kind >= NUM_MOVE_KINDS)
        return 0;
    const piece_record &p = game_pieces[piece];
    if (!on_board(p.x, p.y))
        return 0;
    if (p.kind == SPHYNX) {
        int turn = (p.facing == UP || p.facing == DOWN) ? COUNTERCLOCK : CLOCKWISE;
        return kind == turn;
    }
    if (kind == CLOCKWISE || kind == COUNTERCLOCK)
        return 1;
    return step_open(p, kind);
}

// Writes the kinds of every legal move of `piece` to `out` (room for
// NUM_MOVE_KINDS), in move_order, and returns how many there are.
int legal_moves(int piece, int *out)
{
    int count = 0;
    for (int kind : move_order)
        if (is_legal(piece, kind))
            out[count++] = kind;
    return count;
}

// Writes every legal move of the pieces of `side` to `out` (room for
// MAX_SIDE_MOVES), piece by piece in table order, and returns how many there
// are. A piece hidden under another one on its square is never found there,
// so it has no move.
int side_moves(int side, turn_move *out)
{
    int count = 0;
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = game_pieces[i];
        if (p.side != side || !on_board(p.x, p.y) || piece_at(p.x, p.y) != i)
            continue;
        int kinds[NUM_MOVE_KINDS];
        int n = legal_moves(i, kinds);
        for (int k = 0; k < n; k++)
            out[count++] = turn_move{i, kinds[k]};
    }
    return count;
}

// True while the game is in the phase where a piece may move: once the
// laser is firing no move is open.
int moves_open()
{
    return game_phase != FIRE;
}

// Steps piece `index` by (dx, dy); a piece already on the target square
// takes the mover's old square. Changes the x and y of both.
int shift_piece(int dx, int dy, int index)
{
    piece_record &p = game_pieces[index];
    // The occupant must be found before the mover lands on its square.
    int other = piece_at(p.x + dx, p.y + dy);
    p.x += dx;
    p.y += dy;
    if (other >= 0) {
        game_pieces[other].x -= dx;
        game_pieces[other].y -= dy;
    }
    return 0;
}

// Makes the move `kind` with piece `piece`, whatever the rules say: a step
// (exchanging squares with a piece already there) or a quarter turn; any
// other kind does nothing. Returns 1. Changes the x and y, or the facing, of
// the pieces involved.
int apply_move(int piece, int kind)
{
    if (piece < 0 || piece >= NUM_PIECES)
        return 1;
    piece_record &p = game_pieces[piece];
    if (kind >= 0 && kind < NUM_STEP_KINDS)
        shift_piece(kind_dx[kind], kind_dy[kind], piece);
    else if (kind == CLOCKWISE || kind == COUNTERCLOCK)
        p.facing = turned_facing(p.facing, kind);
    return 1;
}

// Gives the move to the other side, back in the phase where it may move.
// Changes player_turn and game_phase.
void hand_over()
{
    player_turn = player_turn == RED ? BLUE : RED;
    game_phase = MOVE;
}

// The piece that was on the board in `before` and is off it now, or -1: what
// the laser struck since then.
int removed_piece(const piece_record *before)
{
    for (int i = 0; i < NUM_PIECES; i++)
        if (before[i].x != -1 && game_pieces[i].x == -1)
            return i;
    return -1;
}

// Ends the turn of the side in player_turn, whose move has been made: the
// selection is dropped, its laser fires and removes what it strikes, and
// the other side is to move. The beam path is left empty, since nothing
// draws it. Returns the index of the piece struck, -1 for none.
int close_turn()
{
    selected_piece = -1;
    piece_record before[NUM_PIECES];
    for (int i = 0; i < NUM_PIECES; i++)
        before[i] = game_pieces[i];
    fire_laser();
    clear_beam();
    hand_over();
    return removed_piece(before);
}

// Plays a whole turn for the side in player_turn without drawing: the move
// `kind` with piece `piece` (unchecked, as the computer's moves are), then
// close_turn. Returns the index of the piece struck, -1 for none.
int play_turn(int piece, int kind)
{
    apply_move(piece, kind);
    return close_turn();
}
