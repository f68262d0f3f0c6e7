// The book maker. By default the moves of a position are valued by one
// long search of the position itself: its root values, every move searched
// to the same depth, within the margin the seed chooses from. Or (root off)
// each move is valued by searching the position it leads to from the other
// side's chair: first briefly for every move, then long for the few that
// looked best. Every search starts from an empty context, so a value
// depends on the position, the line that led to it, the seed and the budget
// alone, and two makers given the same boards write the same book whatever
// else they did before.
#include "search/book_maker.h"

#include <stdlib.h>
#include <string.h>

#include "rules/model.h"
#include "search/book.h"
#include "search/engine.h"
#include "search/hard_board.h"
#include "search/level.h"
#include "search/turned.h"

// One move of a position with the value found for it, from the mover's side.
struct valued_move {
    book_move move;
    int32_t value;
};

// A position waiting to be looked at: where it is, its ply, and the
// position before it (-1 at the opening), for the line that led here.
struct book_node {
    position pos;
    int32_t ply;
    int32_t parent;
};

static hard_context maker_context;  // emptied before every search
static book_node nodes[4096];       // the positions met, in the order met

// The value for the mover of the position before `child` of having played
// into it, searched for `budget` positions knowing the line `line` (the
// positions before child, oldest first).
static int32_t value_of(const position &child, const position *line, int line_count,
                        const book_settings &s, int64_t budget)
{
    int winner = position_winner(child);
    if (winner != -1)
        return winner == child.turn ? SEARCH_LOSS : SEARCH_WIN;
    uint64_t keys[BOOK_PLIES_MAX + 1];
    for (int i = 0; i < line_count; i++)
        keys[i] = search_position_key(line[i], child.turn);
    memset(&maker_context, 0, sizeof maker_context);
    search_result r =
        search_position(maker_context, child, LEVEL_HARD, keys, line_count, s.seed, budget);
    return -r.score;
}

// Best first; among equals the earlier listed.
static int by_value(const void *a, const void *b)
{
    int32_t x = ((const valued_move *)a)->value, y = ((const valued_move *)b)->value;
    return x > y ? -1 : x < y ? 1 : 0;
}

// The position after `m` in `pos`, the move's laser fired and the turn
// handed over.
static position after(const position &pos, const book_move &m)
{
    position child = pos;
    position_play_turn(child, position_piece_at(pos, m.x, m.y), m.kind, NULL);
    return child;
}

// The book move of a root move of maker_context's last search, for the
// side to move in pos (the search played red, on pos turned round for blue).
static book_move root_book_move(const position &pos, hard_move m)
{
    search_move sm = hard_to_search_move(maker_context.board, m);
    if (pos.turn == BLUE)
        sm = turned_back(sm, pos.pieces);
    return {(int8_t)(sm.row - 1), (int8_t)(8 - sm.col), (int8_t)sm.kind};
}

// Searches pos for `budget` positions from an emptied context, knowing the
// game's earlier positions `keys`, with the root's values exact within
// `margin` of the best (0: as the level itself searches).
static search_result search_fresh(const position &pos, const uint64_t *keys, int key_count,
                                  const book_settings &s, int64_t budget, int margin)
{
    memset(&maker_context, 0, sizeof maker_context);
    maker_context.exact_margin = margin;
    return search_position(maker_context, pos, LEVEL_HARD, keys, key_count, s.seed, budget);
}

// The book move of a search's result.
static book_move result_move(const search_result &r)
{
    return {(int8_t)(r.move.row - 1), (int8_t)(8 - r.move.col), (int8_t)r.move.kind};
}

// Adds to all[] (count of them so far) the root moves of maker_context's
// last search within the margin of its best, but those listed already;
// the best alone when the unfinished iteration overtook the finished one
// (then only the move played has a value). The new count.
static int add_root_moves(const position &pos, const book_settings &s, valued_move *all,
                          int count)
{
    const hard_context &cx = maker_context;
    int moves = cx.root_choices <= 1 ? 1 : cx.root.count;
    for (int n = 0; n < moves && count < MAX_SIDE_MOVES; n++) {
        if (cx.finished[n] < cx.finished[0] - s.margin)
            continue;
        book_move m = root_book_move(pos, cx.root.at[n].move);
        bool listed = false;
        for (int i = 0; i < count; i++)
            listed = listed || (all[i].move.x == m.x && all[i].move.y == m.y &&
                                all[i].move.kind == m.kind);
        if (!listed)
            all[count++] = {m, n == 0 ? cx.root_score : cx.finished[n]};
    }
    return count;
}

// The moves of pos valued by the root of one search of pos itself for
// `budget` positions, knowing the line before it (line_count positions):
// every move searched to the same depth, and told to value exactly the
// moves within the margin of the best, whether pieces have gone or not;
// best first. With a lead budget, the best move of the search the level
// itself makes for that many positions comes first: where the level has no
// choice of its own the book then keeps the level's own move among its
// choices. The best alone when the game is decided. How many, into all[].
static int root_values(const position &pos, const position *line, int line_count,
                       const book_settings &s, valued_move *all)
{
    uint64_t keys[BOOK_PLIES_MAX + 1];
    for (int i = 0; i < line_count; i++)
        keys[i] = search_position_key(line[i], pos.turn);
    int count = 0;
    if (s.lead_budget > 0) {
        search_result r = search_fresh(pos, keys, line_count, s, s.lead_budget, 0);
        bool decided = r.score >= SEARCH_WIN || r.score <= SEARCH_LOSS;
        all[count++] = {decided ? result_move(r) : root_book_move(pos, maker_context.root.at[0].move),
                        r.score};
        if (decided)
            return count;
    }
    int first = count;
    search_result r = search_fresh(pos, keys, line_count, s, s.budget, s.margin > 0 ? s.margin : 1);
    if (r.score >= SEARCH_WIN || r.score <= SEARCH_LOSS) {
        if (count == 0)
            all[count++] = {result_move(r), r.score};
        return count;
    }
    count = add_root_moves(pos, s, all, count);
    qsort(all + first, (size_t)(count - first), sizeof all[0], by_value);
    return count;
}

// The moves of pos valued each by searching the position it leads to for
// the other side: a first look at every legal move, then the long search
// for the few that looked best. How many were searched long, into all[].
static int child_values(const position &pos, const position *line, int line_count,
                        const book_settings &s, valued_move *all)
{
    // Step 1. A first look at every legal move.
    static turn_move legal[MAX_SIDE_MOVES];
    int moves = position_side_moves(pos, pos.turn, legal);
    for (int i = 0; i < moves; i++) {
        const piece_record &p = pos.pieces[legal[i].piece];
        all[i].move = {(int8_t)p.x, (int8_t)p.y, (int8_t)legal[i].kind};
        all[i].value = value_of(after(pos, all[i].move), line, line_count, s, s.screen_budget);
    }
    qsort(all, (size_t)moves, sizeof all[0], by_value);

    // Step 2. The long search for the few that looked best.
    int kept = moves < s.candidates ? moves : s.candidates;
    for (int i = 0; i < kept; i++)
        all[i].value = value_of(after(pos, all[i].move), line, line_count, s, s.budget);
    return kept;
}

// The book moves of node n into out, best first; how many.
static int book_moves_of(int n, const book_settings &s, valued_move *out, FILE *log)
{
    position line[BOOK_PLIES_MAX + 1];
    int count = 0;
    for (int i = n; i >= 0; i = nodes[i].parent)
        count++;
    int at = count;
    for (int i = n; i >= 0; i = nodes[i].parent)
        line[--at] = nodes[i].pos;
    const position &pos = nodes[n].pos;

    // Step 1. Every move worth a look, with its value for the mover.
    static valued_move all[MAX_SIDE_MOVES];
    int kept;
    if (s.root) {
        kept = root_values(pos, line, count - 1, s, all);
    } else {
        kept = child_values(pos, line, count, s, all);
        qsort(all, (size_t)kept, sizeof all[0], by_value);
    }

    // Step 2. The moves within the margin of the best (the root's list holds
    // only those already, the level's own move first).
    int n_out = 0;
    for (int i = 0; i < kept && n_out < s.width; i++)
        if ((s.root || all[i].value >= all[0].value - s.margin) && all[i].value > SEARCH_LOSS)
            out[n_out++] = all[i];
    if (log) {
        fprintf(log, "ply %d:", nodes[n].ply);
        for (int i = 0; i < kept; i++) {
            char text[32];
            book_move_text(all[i].move, text, sizeof text);
            fprintf(log, " %s %d%s", text, all[i].value, i < n_out ? "*" : "");
        }
        fputc('\n', log);
        fflush(log);
    }
    return n_out;
}

// True while every piece of pos stands on the board: there the level's own
// seed chooses among the moves nearly as good as the best.
static bool every_piece_stands(const position &pos)
{
    for (int i = 0; i < NUM_PIECES; i++)
        if (pos.pieces[i].kind != 0 && pos.pieces[i].x < 0)
            return false;
    return true;
}

// Writes the book lines of one board, from `start` (its opening, the side
// to move as the layout says): breadth first, each position once, until
// the plies or the positions run out. A position with one book move while
// every piece stands is looked past but not written: there the level's own
// seed chooses among more moves than one, and a book of one move would take
// that away. Unless told to (captures), the book stops where a piece has
// been taken: from there the level plays its best move on purpose, and a
// book that varied it lost points. Returns the positions written.
int make_book_lines(const position &start, const book_settings &s, FILE *out, FILE *log)
{
    int limit = (int)(sizeof nodes / sizeof nodes[0]);
    int count = 1, written = 0, looked = 0;
    nodes[0] = {start, 0, -1};
    static uint64_t seen_keys[sizeof nodes / sizeof nodes[0]];
    for (int n = 0; n < count && written < s.positions && written < BOOK_ENTRIES; n++) {
        uint64_t key = book_key(nodes[n].pos);
        bool seen = false;
        for (int i = 0; i < looked; i++)
            seen = seen || seen_keys[i] == key;
        if (seen || nodes[n].ply >= s.plies || position_winner(nodes[n].pos) != -1)
            continue;
        if (!s.captures && !every_piece_stands(nodes[n].pos))
            continue;
        seen_keys[looked++] = key;
        valued_move good[BOOK_MOVES];
        int found = book_moves_of(n, s, good, log);
        bool kept = found > 1 || (found == 1 && !every_piece_stands(nodes[n].pos));
        if (kept) {
            written++;
            fprintf(out, "%016llx", (unsigned long long)key);
        }
        for (int i = 0; i < found; i++) {
            char text[32];
            book_move_text(good[i].move, text, sizeof text);
            if (kept)
                fprintf(out, " %s", text);
            if (count < limit)
                nodes[count++] = {after(nodes[n].pos, good[i].move), nodes[n].ply + 1, n};
        }
        if (kept)
            fputc('\n', out);
        fflush(out);
    }
    return written;
}
