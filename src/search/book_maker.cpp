// The book maker. Each move of a position is valued by searching the
// position it leads to from the other side's chair: first briefly for every
// move, then long for the few that looked best. Every search starts from an
// empty context, so a value depends on the position, the line that led to
// it, the seed and the budget alone, and two makers given the same boards
// write the same book whatever else they did before.
#include "search/book_maker.h"

#include <stdlib.h>
#include <string.h>

#include "rules/model.h"
#include "search/book.h"
#include "search/engine.h"
#include "search/level.h"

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

    // Step 1. A first look at every legal move.
    static turn_move legal[MAX_SIDE_MOVES];
    static valued_move all[MAX_SIDE_MOVES];
    int moves = position_side_moves(pos, pos.turn, legal);
    for (int i = 0; i < moves; i++) {
        const piece_record &p = pos.pieces[legal[i].piece];
        all[i].move = {(int8_t)p.x, (int8_t)p.y, (int8_t)legal[i].kind};
        all[i].value = value_of(after(pos, all[i].move), line, count, s, s.screen_budget);
    }
    qsort(all, (size_t)moves, sizeof all[0], by_value);

    // Step 2. The long search for the few that looked best.
    int kept = moves < s.candidates ? moves : s.candidates;
    for (int i = 0; i < kept; i++)
        all[i].value = value_of(after(pos, all[i].move), line, count, s, s.budget);
    qsort(all, (size_t)kept, sizeof all[0], by_value);

    // Step 3. The moves within the margin of the best.
    int n_out = 0;
    for (int i = 0; i < kept && n_out < s.width; i++)
        if (all[i].value >= all[0].value - s.margin && all[i].value > SEARCH_LOSS)
            out[n_out++] = all[i];
    if (log) {
        fprintf(log, "ply %d, %d moves:", nodes[n].ply, moves);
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

// Writes the book lines of one board, from `start` (its opening, the side
// to move as the layout says): breadth first, each position once, until
// the plies or the positions run out. Returns the positions written.
int make_book_lines(const position &start, const book_settings &s, FILE *out, FILE *log)
{
    int limit = (int)(sizeof nodes / sizeof nodes[0]);
    int count = 1, written = 0;
    nodes[0] = {start, 0, -1};
    static uint64_t done[BOOK_ENTRIES];
    for (int n = 0; n < count && written < s.positions && written < BOOK_ENTRIES; n++) {
        uint64_t key = book_key(nodes[n].pos);
        bool seen = false;
        for (int i = 0; i < written; i++)
            seen = seen || done[i] == key;
        if (seen || nodes[n].ply >= s.plies || position_winner(nodes[n].pos) != -1)
            continue;
        valued_move good[BOOK_MOVES];
        int found = book_moves_of(n, s, good, log);
        if (found == 0)
            continue;
        done[written++] = key;
        fprintf(out, "%016llx", (unsigned long long)key);
        for (int i = 0; i < found; i++) {
            char text[32];
            book_move_text(good[i].move, text, sizeof text);
            fprintf(out, " %s", text);
            if (count < limit)
                nodes[count++] = {after(nodes[n].pos, good[i].move), nodes[n].ply + 1, n};
        }
        fputc('\n', out);
        fflush(out);
    }
    return written;
}
