// The opening book looked up by position and played with the seed. A book move is played only when the rules allow it in the
// position, so a book made for other rules, or a key that two positions
// happen to share, can never make the computer play an illegal move.
#include "search/book.h"

#include <stdlib.h>
#include <string.h>

#include "rules/model.h"
#include "rules/position_key.h"
#include "search/level.h"
#include "search/movegen.h"
#include "search/turned.h"

opening_book game_book;

// The key of a position and its side to move: FNV-1a over what stands on
// each square, so that it depends on the board alone, not on the search's
// own hashing, and a book stays good while the search changes.
uint64_t book_key(const position &pos)
{
    position_key k = key_of(pos.pieces, pos.turn);
    uint64_t h = 14695981039346656037ull;
    for (int i = 0; i < BOARD_COLS * BOARD_ROWS; i++)
        h = (h ^ k.squares[i]) * 1099511628211ull;
    return (h ^ (uint64_t)(k.side_to_move & 0xff)) * 1099511628211ull;
}

// Orders entries by key, for the look-up.
static int by_key(const void *a, const void *b)
{
    uint64_t x = ((const book_entry *)a)->key, y = ((const book_entry *)b)->key;
    return x < y ? -1 : x > y ? 1 : 0;
}

// The entry of `book` for the position with key `key`; null when it has none.
static const book_entry *entry_of(const opening_book &book, uint64_t key)
{
    book_entry wanted;
    wanted.key = key;
    return (const book_entry *)bsearch(&wanted, book.entries, (size_t)book.count,
                                       sizeof book.entries[0], by_key);
}

// Each step kind seen on the board turned half round (up is down, left is
// right); a quarter turn keeps its sense.
static const int8_t turned_kinds[NUM_MOVE_KINDS] = {
    DOWN, LEFT, UP, RIGHT, DOWN_LEFT, DOWN_RIGHT, UP_LEFT, UP_RIGHT, CLOCKWISE, COUNTERCLOCK,
};

// The book's moves for `pos` that the rules allow the side to move there,
// best first, into out (room for BOOK_MOVES); how many (0: out of book).
// The levels play red on blue's positions turned half round with the
// colours swapped, so a position is also found as its turned twin, whose
// moves are turned back.
int book_moves_in(const opening_book &book, const position &pos, book_move *out)
{
    const book_entry *e = entry_of(book, book_key(pos));
    bool turned = false;
    if (!e) {
        position twin = pos;
        turn_pieces_round(twin.pieces);
        twin.turn = pos.turn == RED ? BLUE : RED;
        e = entry_of(book, book_key(twin));
        turned = true;
    }
    if (!e)
        return 0;
    int n = 0;
    for (int i = 0; i < e->count; i++) {
        book_move m = e->moves[i];
        if (turned)
            m = {(int8_t)(BOARD_COLS - 1 - m.x), (int8_t)(BOARD_ROWS - 1 - m.y),
                 turned_kinds[m.kind]};
        int piece = position_piece_at(pos, m.x, m.y);
        if (piece >= 0 && pos.pieces[piece].side == pos.turn &&
            position_is_legal(pos, piece, m.kind))
            out[n++] = m;
    }
    return n;
}

// Mixes the seed with the position's key, so that one seed does not pick
// the same place in every list (splitmix64's finaliser).
static uint64_t mixed(uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The key the seed is mixed with: of the position as the levels see it,
// red to move (blue's turned half round with the colours swapped), so that
// the game and the analysis tool, handed either, choose alike.
static uint64_t choice_key(const position &pos)
{
    if (pos.turn != BLUE)
        return book_key(pos);
    position twin = pos;
    turn_pieces_round(twin.pieces);
    twin.turn = RED;
    return book_key(twin);
}

// Whether the hard or expert `level` plays `pos` from game_book, and if so
// the book move it plays into *out: one of the position's moves, chosen by
// the seed, reported at depth 0 with no positions searched and a score of 0.
int book_result(const position &pos, int level, unsigned seed, search_result *out)
{
    book_move moves[BOOK_MOVES];
    int count = level == LEVEL_HARD || level == LEVEL_EXPERT ? book_moves_in(game_book, pos, moves)
                                                             : 0;
    if (count == 0)
        return 0;
    const book_move &m = moves[mixed(choice_key(pos) ^ seed) % (uint64_t)count];
    const piece_record &p = pos.pieces[position_piece_at(pos, m.x, m.y)];
    search_result r;
    r.move.row = m.x + 1;
    r.move.col = 8 - m.y;
    r.move.code = piece_code(p.kind, p.side, p.facing);
    r.move.kind = m.kind;
    r.score = 0;
    r.depth = 0;
    r.nodes = 0;
    *out = r;
    return 1;
}

// The move `level` plays in `pos`, as search_position finds it, except that
// the hard and expert levels play from game_book while the position is in
// it (book_result).
search_result search_position_with_book(hard_context &cx, const position &pos, int level,
                                        const uint64_t *earlier, int earlier_count, unsigned seed,
                                        int64_t budget, int quiet_plies)
{
    search_result r;
    if (book_result(pos, level, seed, &r))
        return r;
    return search_position(cx, pos, level, earlier, earlier_count, seed, budget, quiet_plies);
}
