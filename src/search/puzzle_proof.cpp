// Holding a puzzle file's claims against a proof, and naming its moves.
#include "search/puzzle_proof.h"

#include <stdio.h>

#include "rules/record_text.h"

// The move first= names, found on the puzzle's board; see puzzle_proof.h.
int puzzle_named_move(const puzzle &p, turn_move *out)
{
    if (p.first_kind < 0)
        return 0;
    int piece = position_piece_at(p.start, p.first_x, p.first_y);
    if (piece < 0 || p.start.pieces[piece].side != p.start.turn)
        return 0;
    *out = turn_move{piece, p.first_kind};
    return 1;
}

// The move in words, with what the laser removes after it.
void turn_words(const position &pos, turn_move m, char *out, size_t size)
{
    position moved = pos;
    position_apply(moved, m.piece, m.kind);
    position fired = moved;
    int removed = position_fire(fired, NULL);
    describe_move(pos.pieces, moved.pieces, m.piece, m.kind, removed, out, size);
}

// Solves the puzzle and holds its claims against the proof; see puzzle_proof.h.
int prove_puzzle(const puzzle &p, solve_result *proof, char *why, size_t size)
{
    solve_position(p.start, p.goal, proof);
    turn_move named;
    if (proof->win_in == 0) {
        snprintf(why, size, "no forced win within %d turns", (int)p.goal);
        return 0;
    }
    if (proof->win_in < p.goal) {
        snprintf(why, size, "a faster win: in %d turns", (int)proof->win_in);
        return 0;
    }
    if (proof->first_count != 1) {
        snprintf(why, size, "cooked: %d winning first moves", (int)proof->first_count);
        return 0;
    }
    if (p.first_kind >= 0 && (!puzzle_named_move(p, &named) ||
                              named.piece != proof->first[0].piece ||
                              named.kind != proof->first[0].kind)) {
        char words[RECORD_LINE];
        turn_words(p.start, proof->first[0], words, sizeof words);
        snprintf(why, size, "first= names another move than the winning one, %s", words);
        return 0;
    }
    return 1;
}

// What a move did to an attempt; see puzzle_proof.h.
int judge_attempt(const position &after, int removed, int turns_left)
{
    if (removed >= 0 && after.pieces[removed].kind == PHARAOH)
        return after.pieces[removed].side == after.turn ? ATTEMPT_SOLVED : ATTEMPT_LOST;
    if (turns_left <= 1)
        return ATTEMPT_LOST;
    return defence_fails(after, turns_left - 1) ? ATTEMPT_GOES_ON : ATTEMPT_LOST;
}

// Whether a move completes a lesson; see puzzle_proof.h.
int lesson_completed(const puzzle &lesson, turn_move m)
{
    turn_move named;
    if (!puzzle_named_move(lesson, &named) || !position_allows(lesson.start, m.piece, m.kind))
        return 0;
    position wanted = lesson.start, tried = lesson.start;
    int aim = position_play_turn(wanted, named.piece, named.kind, NULL);
    int removed = position_play_turn(tried, m.piece, m.kind, NULL);
    bool own_pharaoh = removed >= 0 && tried.pieces[removed].kind == PHARAOH &&
                       tried.pieces[removed].side == lesson.start.turn;
    return removed == aim && !own_pharaoh;
}
