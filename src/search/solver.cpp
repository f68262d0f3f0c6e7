// The puzzle solver: an AND/OR search over every legal move of both sides.
// The attacker's nodes are OR nodes (one winning move is enough), the
// defender's AND nodes (every defence must lose). A table keyed by the
// position and the side to move keeps what each attacker node proved, and a
// move's shot is worked out once per node: a move that neither stands on
// the mover's beam nor steps onto it leaves the beam as it was.
#include "search/solver.h"

#include <string.h>

#include "core/state.h"
#include "rules/board_facts.h"
#include "rules/laser.h"

// The squares a beam crosses, one bit each, and what it struck.
struct beam_squares {
    uint64_t low;      // squares 0-63 (row * BOARD_COLS + column)
    uint16_t high;     // squares 64-79
    int8_t removed;    // the piece the shot removes; -1 for none
};

// One remembered attacker node: the position's two hashes, the fewest turns
// proved to win (0 for none yet) and the most proved not to (0 for none).
struct proof_entry {
    uint64_t key, check;
    uint8_t wins_in, fails_in;
};

#define PROOF_TABLE_BITS 17
#define PROOF_TABLE_SIZE (1u << PROOF_TABLE_BITS)

static proof_entry proof_table[PROOF_TABLE_SIZE];  // ~3 MiB, a few positions a slot
static int64_t positions_searched;
// The defence that last refuted an attacker's move, and the attacker's move
// that last won, at each depth: tried first, they cut most nodes short.
static turn_move refuting[SOLVE_TURNS_MAX + 1];
static turn_move winning[SOLVE_TURNS_MAX + 1];

// Step 0. A 64-bit mix of a number (splitmix64's finaliser): the hash of
// one piece on one square, without a table of random numbers.
static uint64_t mix(uint64_t z)
{
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The two hashes of what stands where and who is to move; which slot of the
// table a piece has does not matter, as for the game's own repetitions.
static void position_hashes(const position &pos, uint64_t *key, uint64_t *check)
{
    uint64_t a = pos.turn == RED ? 0x5bd1e995ull : 0x1b873593ull, b = ~a;
    for (const piece_record &p : pos.pieces) {
        if (p.x < 0)
            continue;
        uint64_t what = (uint64_t)((p.y * BOARD_COLS + p.x) * 256 + p.kind * 32 + p.side * 8 +
                                   (p.facing & 7));
        a += mix(what);
        b += mix(what ^ 0xabcdef1234567ull);
    }
    *key = a;
    *check = b;
}

// The table's slot for a position.
static proof_entry &slot(uint64_t key)
{
    return proof_table[key & (PROOF_TABLE_SIZE - 1)];
}

// True when square (x, y) is one of the beam's.
static bool crosses(const beam_squares &b, int x, int y)
{
    if (x < 0 || x >= BOARD_COLS || y < 0 || y >= BOARD_ROWS)
        return false;
    int s = y * BOARD_COLS + x;
    return s < 64 ? (b.low >> s) & 1 : (b.high >> (s - 64)) & 1;
}

// Marks square (x, y) as crossed.
static void cross(beam_squares &b, int x, int y)
{
    int s = y * BOARD_COLS + x;
    if (s < 64)
        b.low |= 1ull << s;
    else
        b.high |= (uint16_t)(1u << (s - 64));
}

// Traces the beam of pos.turn as the game's laser does (rules/laser.cpp),
// noting every square it crosses and the piece it would remove.
static beam_squares trace_squares(const position &pos)
{
    beam_squares b = {0, 0, -1};
    int8_t at[BOARD_COLS * BOARD_ROWS];
    memset(at, -1, sizeof at);
    for (int i = NUM_PIECES - 1; i >= 0; i--)  // the first in the table wins a square
        if (pos.pieces[i].x >= 0 && pos.pieces[i].x < BOARD_COLS && pos.pieces[i].y >= 0 &&
            pos.pieces[i].y < BOARD_ROWS)
            at[pos.pieces[i].y * BOARD_COLS + pos.pieces[i].x] = (int8_t)i;
    int x = pos.turn == RED ? 0 : BOARD_COLS - 1, y = pos.turn == RED ? 0 : BOARD_ROWS - 1;
    int source = at[y * BOARD_COLS + x];
    cross(b, x, y);
    if (source < 0 || pos.pieces[source].facing < 0 || pos.pieces[source].facing > 3)
        return b;
    int d = pos.pieces[source].facing;
    for (int visits = 0; visits < BOARD_COLS * BOARD_ROWS * 4; visits++) {
        x += kind_dx[d];
        y += kind_dy[d];
        if (x < 0 || x >= BOARD_COLS || y < 0 || y >= BOARD_ROWS)
            return b;
        cross(b, x, y);
        int i = at[y * BOARD_COLS + x];
        int outcome = i < 0 ? d : beam_at(pos.pieces[i].kind, pos.pieces[i].facing, d);
        if (outcome < BEAM_HELD) {
            d = outcome;
            continue;
        }
        if (outcome == BEAM_STRIKES)
            b.removed = (int8_t)i;
        return b;
    }
    return b;
}

// True when the move can change the mover's beam: the piece stands on it,
// or steps onto one of its squares.
static bool touches(const position &pos, const beam_squares &b, turn_move m)
{
    const piece_record &p = pos.pieces[m.piece];
    if (crosses(b, p.x, p.y))
        return true;
    return m.kind < NUM_STEP_KINDS && crosses(b, p.x + kind_dx[m.kind], p.y + kind_dy[m.kind]);
}

// Plays a whole turn of `m` on child (a copy of the node's position): the
// move, the shot (worked out again only when the move touches the beam),
// the hand-over. Returns the piece removed, -1 for none.
static int play(position &child, const beam_squares &b, turn_move m, bool touched)
{
    position_apply(child, m.piece, m.kind);
    int removed = touched ? position_fire(child, NULL) : b.removed;
    if (!touched && removed >= 0)
        child.pieces[removed].x = child.pieces[removed].y = -1;
    position_hand_over(child);
    return removed;
}

// True when the piece is the pharaoh of side `s`.
static bool pharaoh_of(const position &pos, int piece, int s)
{
    return piece >= 0 && pos.pieces[piece].kind == PHARAOH && pos.pieces[piece].side == s;
}

// Puts the remembered move first in the list, when the list holds it.
static void remembered_first(turn_move *moves, int count, turn_move best)
{
    for (int i = 1; i < count; i++)
        if (moves[i].piece == best.piece && moves[i].kind == best.kind) {
            turn_move t = moves[0];
            moves[0] = moves[i];
            moves[i] = t;
            return;
        }
}

static int attack(const position &pos, int turns);

// The defender to move: 1 when every defence loses within `turns` more
// turns of the attacker.
static int defend(const position &pos, int turns)
{
    // Step 1. The defender's beam and moves, the last refutation first.
    positions_searched++;
    int defender = pos.turn, attacker = defender == RED ? BLUE : RED;
    beam_squares b = trace_squares(pos);
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(pos, defender, moves);
    remembered_first(moves, count, refuting[turns]);
    // Step 2. A defence that strikes the attacker's pharaoh escapes at once.
    for (int i = 0; i < count; i++)
        if (!touches(pos, b, moves[i]) && pharaoh_of(pos, b.removed, attacker))
            return 0;
    // Step 3. Every other defence must lose: its own pharaoh struck, or the
    // attacker forcing the win from the position it leaves.
    for (int i = 0; i < count; i++) {
        position child = pos;
        int removed = play(child, b, moves[i], touches(pos, b, moves[i]));
        if (pharaoh_of(pos, removed, defender))
            continue;
        if (pharaoh_of(pos, removed, attacker) || !attack(child, turns)) {
            refuting[turns] = moves[i];
            return 0;
        }
    }
    return 1;
}

// Step 4. The attacker's immediate win: a move whose shot removes the
// defender's pharaoh. Writes it to *out.
static bool wins_now(const position &pos, const beam_squares &b, const turn_move *moves,
                     int count, turn_move *out)
{
    int defender = pos.turn == RED ? BLUE : RED;
    for (int i = 0; i < count; i++) {
        bool touched = touches(pos, b, moves[i]);
        if (!touched && !pharaoh_of(pos, b.removed, defender))
            continue;
        position child = pos;
        if (pharaoh_of(pos, play(child, b, moves[i], touched), defender)) {
            *out = moves[i];
            return true;
        }
    }
    return false;
}

// The attacker to move: 1 when some move wins within `turns`; the move in *out.
static int attack_with(const position &pos, int turns, turn_move *out)
{
    // Step 1. What the table already knows of the position.
    positions_searched++;
    uint64_t key, check;
    position_hashes(pos, &key, &check);
    proof_entry &e = slot(key);
    bool known = e.key == key && e.check == check;
    if (known && !out && e.wins_in && e.wins_in <= turns)
        return 1;
    if (known && !out && e.fails_in >= turns)
        return 0;
    // Step 2. The beam and the moves, the last winner first.
    beam_squares b = trace_squares(pos);
    turn_move moves[MAX_SIDE_MOVES], found = {-1, -1};
    int count = position_side_moves(pos, pos.turn, moves);
    remembered_first(moves, count, winning[turns]);
    // Step 3. A win at once, else a move after which every defence loses.
    int won = wins_now(pos, b, moves, count, &found) ? 1 : 0;
    for (int i = 0; i < count && !won && turns > 1; i++) {
        position child = pos;
        int removed = play(child, b, moves[i], touches(pos, b, moves[i]));
        if (pharaoh_of(pos, removed, pos.turn))
            continue;  // its own beam strikes its own pharaoh: lost
        if (defend(child, turns - 1)) {
            found = moves[i];
            won = 1;
        }
    }
    // Step 5. Remember what was proved.
    proof_entry &s = slot(key);
    if (!(s.key == key && s.check == check))
        s = proof_entry{key, check, 0, 0};
    if (won) {
        winning[turns] = found;
        if (!s.wins_in || s.wins_in > turns)
            s.wins_in = (uint8_t)turns;
    } else if (s.fails_in < turns) {
        s.fails_in = (uint8_t)turns;
    }
    if (out)
        *out = found;
    return won;
}

// The attacker to move: 1 when some move wins within `turns`.
static int attack(const position &pos, int turns)
{
    return attack_with(pos, turns, NULL);
}

// 1 when pos.turn forces the win within `turns`; see solver.h.
int forced_win(const position &pos, int turns)
{
    return turns >= 1 && turns <= SOLVE_TURNS_MAX ? attack(pos, turns) : 0;
}

// 1 when every defence of pos.turn loses within `turns`; see solver.h.
int defence_fails(const position &pos, int turns)
{
    return turns >= 1 && turns <= SOLVE_TURNS_MAX ? defend(pos, turns) : 0;
}

// The fewest turns of a forced win of pos.turn, up to `turns`; 0 for none.
int fastest_win(const position &pos, int turns)
{
    for (int t = 1; t <= turns && t <= SOLVE_TURNS_MAX; t++)
        if (attack(pos, t))
            return t;
    return 0;
}

// A move of pos.turn forcing the win within `turns`; see solver.h.
int winning_move(const position &pos, int turns, turn_move *out)
{
    if (turns < 1 || turns > SOLVE_TURNS_MAX)
        return 0;
    return attack_with(pos, turns, out);
}

// The defence that holds out longest against a win within `turns`; see solver.h.
int longest_defence(const position &pos, int turns, turn_move *out)
{
    int defender = pos.turn, attacker = defender == RED ? BLUE : RED, longest = -1;
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(pos, defender, moves);
    for (int i = 0; i < count; i++) {
        position child = pos;
        int removed = position_play_turn(child, moves[i].piece, moves[i].kind, NULL);
        // Striking its own pharaoh is the shortest defence of all.
        int needs = pharaoh_of(pos, removed, defender) ? 0 : fastest_win(child, turns);
        if (pharaoh_of(pos, removed, attacker) || (needs == 0 && !pharaoh_of(pos, removed, defender))) {
            *out = moves[i];
            return 0;  // it escapes
        }
        if (needs > longest) {
            longest = needs;
            *out = moves[i];
        }
    }
    return longest < 0 ? 0 : longest;
}

// Plays the main line from the first winning move: the longest defence,
// the attacker's fastest answer, and so on until the pharaoh falls.
static void main_line(position pos, int turns, solve_result *out)
{
    out->line_count = 0;
    turn_move m = out->first[0];
    for (int t = turns; out->line_count + 2 <= SOLVE_LINE_MAX + 1;) {
        out->line[out->line_count++] = m;
        int removed = position_play_turn(pos, m.piece, m.kind, NULL);
        if ((removed >= 0 && pos.pieces[removed].kind == PHARAOH) || t <= 1)
            return;
        turn_move d;
        int needs = longest_defence(pos, t - 1, &d);
        out->line[out->line_count++] = d;
        removed = position_play_turn(pos, d.piece, d.kind, NULL);
        if (needs == 0 || (removed >= 0 && pos.pieces[removed].kind == PHARAOH) ||
            !winning_move(pos, needs, &m))
            return;
        t = needs;
    }
}

// The replies to the move that do not strike the defender's own pharaoh.
static int count_defences(position pos, turn_move m)
{
    position_play_turn(pos, m.piece, m.kind, NULL);
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(pos, pos.turn, moves), defences = 0;
    for (int i = 0; i < count; i++) {
        position child = pos;
        int removed = position_play_turn(child, moves[i].piece, moves[i].kind, NULL);
        defences += !pharaoh_of(pos, removed, pos.turn);
    }
    return defences;
}

// The whole proof at the root; see solver.h.
int solve_position(const position &pos, int turns, solve_result *out)
{
    int64_t before = positions_searched;
    out->win_in = fastest_win(pos, turns);
    out->first_count = out->line_count = out->defences = 0;
    if (out->win_in > 0) {
        int mover = pos.turn;
        turn_move moves[MAX_SIDE_MOVES];
        int count = position_side_moves(pos, mover, moves);
        for (int i = 0; i < count; i++) {
            position child = pos;
            int removed = position_play_turn(child, moves[i].piece, moves[i].kind, NULL);
            bool wins = pharaoh_of(pos, removed, mover == RED ? BLUE : RED) ||
                        (!pharaoh_of(pos, removed, mover) && out->win_in > 1 &&
                         defend(child, out->win_in - 1));
            if (wins)
                out->first[out->first_count++] = moves[i];
        }
        main_line(pos, out->win_in, out);
        out->defences = out->win_in > 1 ? count_defences(pos, out->first[0]) : 0;
    }
    out->positions = positions_searched - before;
    return out->win_in;
}

// Positions searched since the program started.
int64_t solver_positions()
{
    return positions_searched;
}

// Forgets every proof the table holds, and the remembered moves.
void solver_clear()
{
    memset(proof_table, 0, sizeof proof_table);
    memset(refuting, 0, sizeof refuting);
    memset(winning, 0, sizeof winning);
}
