// Judging a recorded game move by move with the hard level's search. Every
// position is searched once: its value and move serve as the "before" of
// the move played there and, turned round, as the "after" of the move that
// led to it.
#include "search/review.h"

#include <string.h>

#include "rules/model.h"
#include "search/engine.h"
#include "search/grid.h"
#include "search/level.h"

const char *const review_class_words[REVIEW_CLASSES] = {"best", "good", "inaccuracy", "mistake",
                                                        "blunder"};

// A key of the record's game (its start and its moves), so that a stored
// review is known to belong to it. FNV-1a over the values, not the text, so
// a record written in another form keeps its review.
uint64_t review_game_key(const game_record *r)
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int32_t v) {
        for (int b = 0; b < 4; b++) {
            h ^= (uint8_t)(v >> (8 * b));
            h *= 1099511628211ull;
        }
    };
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &p = r->start[i];
        mix(p.kind), mix(p.side), mix(p.x), mix(p.y), mix(p.facing);
    }
    mix(r->turn);
    mix(r->count);
    for (int i = 0; i < r->count; i++)
        mix(r->moves[i].piece), mix(r->moves[i].kind);
    return h;
}

// Starts the review of `r`: no position searched, each position's keys as
// either side's search would see them, for the repetitions.
void review_begin(game_review *v, const game_record *r)
{
    v->game = review_game_key(r);
    v->count = r->count;
    v->first_turn = r->turn;
    v->searched = 0;
    position pos;
    record_moment(r, 0, &pos, NULL);
    for (int k = 0; k <= r->count; k++) {
        if (k > 0)
            position_play_turn(pos, r->moves[k - 1].piece, r->moves[k - 1].kind, NULL);
        v->keys[0][k] = search_position_key(pos, RED);
        v->keys[1][k] = search_position_key(pos, BLUE);
        v->standing[k] = search_standing(pos.pieces);
        v->score[k] = 0;
        v->best_piece[k] = v->best_kind[k] = -1;
    }
}

// 1 when `kind` of `piece` in `pos` ends in the same position as the move
// `other_piece`, `other_kind`: a scarab's two turns can be one.
static bool same_move(const position &pos, int piece, int kind, int other_piece, int other_kind)
{
    if (piece == other_piece && kind == other_kind)
        return true;
    if (other_piece < 0)
        return false;
    position a = pos, b = pos;
    position_apply(a, piece, kind);
    position_apply(b, other_piece, other_kind);
    return memcmp(a.pieces, b.pieces, sizeof a.pieces) == 0;
}

// 1 when the mover of `before`, playing `kind` of `piece`, loses its
// pharaoh to its own laser or leaves it to one move of the other side.
int review_opens_pharaoh(const position &before, int piece, int kind)
{
    int mover = before.turn;
    position after = before;
    position_play_turn(after, piece, kind, NULL);
    int winner = position_winner(after);
    if (winner != -1)
        return winner != mover;
    turn_move replies[MAX_SIDE_MOVES];
    int count = position_side_moves(after, after.turn, replies);
    for (int i = 0; i < count; i++) {
        position tried = after;
        position_play_turn(tried, replies[i].piece, replies[i].kind, NULL);
        if (position_winner(tried) == after.turn)
            return 1;
    }
    return 0;
}

// What a move lost, before minus after, with the scores held inside the
// cap; a won or lost position counts as the cap.
static int capped(int32_t v)
{
    return v > REVIEW_SCORE_CAP ? REVIEW_SCORE_CAP : v < -REVIEW_SCORE_CAP ? -REVIEW_SCORE_CAP : v;
}

// The class of a move from its values before and after, whether it is the
// search's own move, and whether it opens the mover's pharaoh.
int review_class_of(int32_t before, int32_t after, bool same_as_best, bool opens_pharaoh)
{
    if (same_as_best)
        return REVIEW_BEST;
    if (before == SEARCH_LOSS)
        return REVIEW_GOOD;  // every move loses: none is worse than the search's
    if (opens_pharaoh || after == SEARCH_LOSS || (before == SEARCH_WIN && after != SEARCH_WIN))
        return REVIEW_BLUNDER;
    int loss = after == SEARCH_WIN ? 0 : before == SEARCH_WIN ? 0 : before - after;
    if (loss <= REVIEW_GOOD_LOSS)
        return REVIEW_GOOD;
    if (loss <= REVIEW_INACCURACY_LOSS)
        return REVIEW_INACCURACY;
    return loss <= REVIEW_MISTAKE_LOSS ? REVIEW_MISTAKE : REVIEW_BLUNDER;
}

// The value of position k for its side to move when the game is over
// there: the winner's SEARCH_WIN, a third repetition's draw. False when the
// game goes on and the position has to be searched.
static bool decided_value(const game_record *r, int k, const position &pos, int32_t *value)
{
    int winner = position_winner(pos);
    if (winner != -1) {
        *value = winner == pos.turn ? SEARCH_WIN : SEARCH_LOSS;
        return true;
    }
    if (k == r->count && r->result == RECORD_DRAWN) {
        *value = 0;
        return true;
    }
    return false;
}

// Searches position k of the record for its side to move, knowing the
// game's positions before it, as the game's own hard level would.
static void search_moment(hard_context &cx, const game_record *r, game_review *v, int k)
{
    position pos;
    record_moment(r, k, &pos, NULL);
    if (decided_value(r, k, pos, &v->score[k]))
        return;
    int side = pos.turn == BLUE ? 1 : 0;
    int first = k > HARD_GAME_POSITIONS ? k - HARD_GAME_POSITIONS : 0;
    int quiet = search_quiet_plies(&v->standing[first], k - first, v->standing[k]);
    search_result s = search_position(cx, pos, LEVEL_HARD, &v->keys[side][first], k - first,
                                      REVIEW_SEED, REVIEW_BUDGET, quiet);
    v->score[k] = s.score;
    if (s.move.kind >= 0 && s.move.kind < NUM_MOVE_KINDS) {
        v->best_piece[k] = (int16_t)position_piece_at(pos, square_x(s.move.row), square_y(s.move.col));
        v->best_kind[k] = (int16_t)s.move.kind;
    }
}

// The verdict on move n (from 1), once positions n-1 and n are searched.
static void judge_move(const game_record *r, game_review *v, int n)
{
    position before;
    record_moment(r, n - 1, &before, NULL);
    const record_move &m = r->moves[n - 1];
    review_verdict &d = v->verdict[n - 1];
    d.before = v->score[n - 1];
    d.after = -v->score[n];
    bool best = same_move(before, m.piece, m.kind, v->best_piece[n - 1], v->best_kind[n - 1]);
    bool opens = !best && review_opens_pharaoh(before, m.piece, m.kind) &&
                 !(v->best_piece[n - 1] >= 0 &&
                   review_opens_pharaoh(before, v->best_piece[n - 1], v->best_kind[n - 1]));
    d.cls = (int8_t)review_class_of(d.before, d.after, best, opens);
    d.better_piece = best ? -1 : v->best_piece[n - 1];
    d.better_kind = best ? -1 : v->best_kind[n - 1];
}

// Searches the next position of the review and judges the move that led
// to it. Returns 1 while positions remain, 0 when the review is whole.
// Reads and writes cx and *v alone.
int review_step(hard_context &cx, const game_record *r, game_review *v)
{
    if (v->searched > v->count)
        return 0;
    int k = v->searched;
    search_moment(cx, r, v, k);
    if (k > 0)
        judge_move(r, v, k);
    v->searched = k + 1;
    return v->searched <= v->count;
}

// The whole review of `r` at once.
void review_all(hard_context &cx, const game_record *r, game_review *v)
{
    review_begin(v, r);
    while (review_step(cx, r, v))
        ;
}

// How many moves have their verdict.
int review_moves_done(const game_review *v)
{
    return v->searched > 0 ? v->searched - 1 : 0;
}

// Position n's value from red's side, held inside the cap: the graph's
// height there; 0 for a position not yet searched.
int review_red_score(const game_review *v, int n)
{
    if (n < 0 || n >= v->searched)
        return 0;
    bool red_moves = (n % 2 == 0) == (v->first_turn != BLUE);
    int value = capped(v->score[n]);
    return red_moves ? value : -value;
}

// What a move cost, held inside the cap: how far the game swung against
// the mover. Never below 0, and 0 for the search's own move, whose values
// differ only by what the search saw one ply further.
int review_swing(const review_verdict &d)
{
    if (d.cls == REVIEW_BEST)
        return 0;
    int swing = capped(d.before) - capped(d.after);
    return swing > 0 ? swing : 0;
}

// The moves (from 1) of the largest swings of the moves judged so far,
// largest first, the earlier of two equal ones first, only moves that cost
// something; returns how many (at most REVIEW_KEY_MOMENTS).
int review_key_moments(const game_review *v, int *moves)
{
    int found = 0, done = review_moves_done(v);
    for (int n = 1; n <= done; n++) {
        int swing = review_swing(v->verdict[n - 1]);
        if (swing == 0)
            continue;
        int at = found < REVIEW_KEY_MOMENTS ? found++ : REVIEW_KEY_MOMENTS;
        while (at > 0 && review_swing(v->verdict[moves[at - 1] - 1]) < swing) {
            if (at < REVIEW_KEY_MOMENTS)
                moves[at] = moves[at - 1];
            at--;
        }
        if (at < REVIEW_KEY_MOMENTS)
            moves[at] = n;
    }
    return found;
}
