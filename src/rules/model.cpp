// The rules as a model: the legal moves of a piece, and playing a turn (the
// move, the laser with its capture, the hand-over), on any piece table. The
// game's own entry points are the same rules on game_pieces.
#include "rules/model.h"

#include "rules/laser.h"

// True when (x, y) is a square of the board.
static bool on_board(int x, int y)
{
    return x >= 0 && x < BOARD_COLS && y >= 0 && y < BOARD_ROWS;
}

// True when the step `kind` (0-7) is open to piece p of table t: its target
// is on the board, empty or a piece it may exchange squares with, and not
// barred to its side from where it stands.
static bool step_open(const piece_record *t, const piece_record &p, int kind)
{
    int tx = p.x + kind_dx[kind], ty = p.y + kind_dy[kind];
    if (!on_board(tx, ty))
        return false;
    if ((forbidden_kinds(p.side, p.x, p.y) >> kind) & 1)
        return false;
    int target = table_piece_at(t, tx, ty);
    return target < 0 || t[target].kind == 0 ||
           may_exchange(p.kind, p.side, t[target].kind, t[target].side);
}

// True when piece `piece` of table t may make the move `kind`, by the
// pieces alone. A sphynx only swings between the two facings that look into
// the board from its corner, so its beam never leaves at once: it has one
// turn and no step. A piece off the board has no move.
static int table_is_legal(const piece_record *t, int piece, int kind)
{
    if (piece < 0 || piece >= NUM_PIECES || kind < 0 || kind >= NUM_MOVE_KINDS)
        return 0;
    const piece_record &p = t[piece];
    if (!on_board(p.x, p.y))
        return 0;
    if (p.kind == SPHYNX) {
        int turn = (p.facing == UP || p.facing == DOWN) ? COUNTERCLOCK : CLOCKWISE;
        return kind == turn;
    }
    if (kind == CLOCKWISE || kind == COUNTERCLOCK)
        return 1;
    return step_open(t, p, kind);
}

// The kinds of every legal move of `piece` in table t, in move_order.
static int table_legal_moves(const piece_record *t, int piece, int *out)
{
    int count = 0;
    for (int kind : move_order)
        if (table_is_legal(t, piece, kind))
            out[count++] = kind;
    return count;
}

// Every legal move of the pieces of `side` in table t. A piece hidden under
// another one on its square is never found there, so it has no move.
static int table_side_moves(const piece_record *t, int side, turn_move *out)
{
    int count = 0;
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = t[i];
        if (p.side != side || !on_board(p.x, p.y) || table_piece_at(t, p.x, p.y) != i)
            continue;
        int kinds[NUM_MOVE_KINDS];
        int n = table_legal_moves(t, i, kinds);
        for (int k = 0; k < n; k++)
            out[count++] = turn_move{i, kinds[k]};
    }
    return count;
}

// Steps piece `index` of table t by (dx, dy); a piece already on the target
// square takes the mover's old square.
static void table_shift(piece_record *t, int dx, int dy, int index)
{
    piece_record &p = t[index];
    // The occupant must be found before the mover lands on its square.
    int other = table_piece_at(t, p.x + dx, p.y + dy);
    p.x += dx;
    p.y += dy;
    if (other >= 0) {
        t[other].x -= dx;
        t[other].y -= dy;
    }
}

// Makes the move `kind` with piece `piece` of table t, whatever the rules say.
static void table_apply(piece_record *t, int piece, int kind)
{
    if (piece < 0 || piece >= NUM_PIECES)
        return;
    piece_record &p = t[piece];
    if (kind >= 0 && kind < NUM_STEP_KINDS)
        table_shift(t, kind_dx[kind], kind_dy[kind], piece);
    else if (kind == CLOCKWISE || kind == COUNTERCLOCK)
        p.facing = turned_facing(p.facing, kind);
}

// ---------------------------------------------------------------- positions

// Whether the piece may make the move by the pieces alone.
int position_is_legal(const position &pos, int piece, int kind)
{
    return table_is_legal(pos.pieces, piece, kind);
}

// The kinds of the piece's legal moves, in move_order.
int position_legal_moves(const position &pos, int piece, int *out)
{
    return table_legal_moves(pos.pieces, piece, out);
}

// Every legal move of the pieces of `side`.
int position_side_moves(const position &pos, int side, turn_move *out)
{
    return table_side_moves(pos.pieces, side, out);
}

// Whether the side to move may play the move now.
int position_allows(const position &pos, int piece, int kind)
{
    return piece >= 0 && piece < NUM_PIECES && pos.pieces[piece].side == pos.turn &&
           pos.phase != FIRE && table_is_legal(pos.pieces, piece, kind);
}

// Makes the move whatever the rules say; changes pos.
void position_apply(position &pos, int piece, int kind)
{
    table_apply(pos.pieces, piece, kind);
}

// The other side to move, back in the phase where it may move.
void position_hand_over(position &pos)
{
    pos.turn = pos.turn == RED ? BLUE : RED;
    pos.phase = MOVE;
}

// A whole turn: the move, the laser and its capture, the hand-over.
int position_play_turn(position &pos, int piece, int kind, beam_trace *trace)
{
    table_apply(pos.pieces, piece, kind);
    int removed = position_fire(pos, trace);
    position_hand_over(pos);
    return removed;
}

// ---------------------------------------------------------------- the game

// True when piece `piece` may make the move `kind` now, by game_pieces alone.
int is_legal(int piece, int kind)
{
    return table_is_legal(game_pieces, piece, kind);
}

// Writes the kinds of every legal move of `piece` to `out` (room for
// NUM_MOVE_KINDS), in move_order, and returns how many there are.
int legal_moves(int piece, int *out)
{
    return table_legal_moves(game_pieces, piece, out);
}

// Writes every legal move of the pieces of `side` to `out` (room for
// MAX_SIDE_MOVES), piece by piece in table order, and returns how many.
int side_moves(int side, turn_move *out)
{
    return table_side_moves(game_pieces, side, out);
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
    table_shift(game_pieces, dx, dy, index);
    return 0;
}

// Makes the move `kind` with piece `piece`, whatever the rules say: a step
// (exchanging squares with a piece already there) or a quarter turn; any
// other kind does nothing. Returns 1. Changes the x and y, or the facing, of
// the pieces involved.
int apply_move(int piece, int kind)
{
    table_apply(game_pieces, piece, kind);
    return 1;
}

// Gives the move to the other side, back in the phase where it may move.
// Changes player_turn and game_phase.
void hand_over()
{
    position pos = current_position();
    position_hand_over(pos);
    set_current_position(pos);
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
