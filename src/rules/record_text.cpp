// Records as text, written and read back through the game's own rules.
// Every move is played on the piece table itself (with its laser), so a
// record replays exactly as the game played; the table and the turn are
// put back as they were afterwards.
#include "rules/record_text.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "core/layout.h"
#include "rules/laser.h"
#include "rules/model.h"
#include "rules/position_key.h"

static const char *const kind_words[6] = {"", "sphynx", "pharaoh", "pyramid", "scarab", "anubis"};
static const char *const side_words[3] = {"", "red", "blue"};
static const char *const player_lines[3] = {"two players", "one player, the computer plays red",
                                            "one player, the computer plays blue"};
const char *const record_end_words[RECORD_ENDINGS] = {
    "not finished", "red wins", "blue wins", "red resigns: blue wins", "blue resigns: red wins",
    "drawn: the position stood for the third time"};
const char record_full_words[] = "the record holds no more moves; the game went on";
static const char *const turn_words[2] = {"clockwise", "counter-clockwise"};


// The game state a replay borrows, put back when it is done.
struct borrowed_state {
    piece_record pieces[NUM_PIECES];
    int32_t turn, phase, selected;
};

static void borrow(borrowed_state *b)
{
    memcpy(b->pieces, game_pieces, sizeof b->pieces);
    b->turn = player_turn;
    b->phase = game_phase;
    b->selected = selected_piece;
}

static void give_back(const borrowed_state *b)
{
    memcpy(game_pieces, b->pieces, sizeof game_pieces);
    player_turn = b->turn;
    game_phase = b->phase;
    selected_piece = b->selected;
}

// True when the rules let piece `piece` of the side in player_turn make a
// move of `kind` in game_pieces now.
static bool rules_allow(int piece, int kind)
{
    return piece >= 0 && piece < NUM_PIECES && game_pieces[piece].side == player_turn &&
           moves_open() && is_legal(piece, kind);
}

// Fires the laser of the side in player_turn over game_pieces, whose move
// has been made, and hands the turn over; unlike close_turn it leaves the
// beam path for whoever draws it. Returns the piece the laser removed, or -1.
static int fire_and_hand_over()
{
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    clear_beam();
    fire_laser();
    hand_over();
    return removed_piece(before);
}

// "side kind" of a piece record, e.g. "blue pyramid".
static const char *piece_words(const piece_record &p, char *out, size_t size)
{
    int kind = p.kind >= 1 && p.kind <= 5 ? p.kind : 0;
    int side = p.side == RED || p.side == BLUE ? p.side : 0;
    snprintf(out, size, "%s %s", side_words[side], kind_words[kind]);
    return out;
}

// The line of a move in words: the piece and its square, where it went
// (and whom it changed places with) or how it turned, and what the laser
// then removed. `before` is the table before the move, `moved` after the
// move and before the laser.
void describe_move(const piece_record *before, const piece_record *moved, int piece, int kind,
                   int removed, char *out, size_t size)
{
    char who[32], other[32], struck[64] = "nothing";
    const piece_record &p = before[piece];
    int n = snprintf(out, size, "%s %d,%d", piece_words(p, who, sizeof who), p.x, p.y);
    if (kind >= 0 && kind < 8) {
        int tx = p.x + kind_dx[kind], ty = p.y + kind_dy[kind];
        n += snprintf(out + n, size - (size_t)n, " to %d,%d", tx, ty);
        for (int i = 0; i < NUM_PIECES; i++)
            if (i != piece && before[i].x == tx && before[i].y == ty) {
                n += snprintf(out + n, size - (size_t)n, " swapping with %s",
                              piece_words(before[i], other, sizeof other));
                break;
            }
    } else {
        n += snprintf(out + n, size - (size_t)n, " turns %s",
                      turn_words[kind == CLOCKWISE ? 0 : 1]);
    }
    if (removed >= 0) {
        char name[32];
        snprintf(struck, sizeof struck, "%s %d,%d",
                 piece_words(moved[removed], name, sizeof name), moved[removed].x,
                 moved[removed].y);
    }
    snprintf(out + n, size - (size_t)n, "; the laser removes %s", struck);
}

// Writes the record: the start in the layout format, who played, each move
// on a numbered line, and the end. Returns 0, or -1 when a write failed.
int write_record(FILE *file, const game_record *r)
{
    if (write_layout(file, r->start, &r->layout, &r->turn, &r->phase) != 0)
        return -1;
    int players = r->players == 2 ? 0 : r->computer_side == BLUE ? 2 : 1;
    fprintf(file, "%s\n", player_lines[players]);
    borrowed_state saved;
    borrow(&saved);
    memcpy(game_pieces, r->start, sizeof game_pieces);
    player_turn = r->turn;
    game_phase = r->phase;
    for (int i = 0; i < r->count; i++) {
        piece_record before[NUM_PIECES], moved[NUM_PIECES];
        memcpy(before, game_pieces, sizeof before);
        const record_move &m = r->moves[i];
        apply_move(m.piece, m.kind);
        memcpy(moved, game_pieces, sizeof moved);
        int removed = fire_and_hand_over();
        char line[RECORD_LINE];
        describe_move(before, moved, m.piece, m.kind, removed, line, sizeof line);
        fprintf(file, "%d. %s\n", i + 1, line);
    }
    clear_beam();
    give_back(&saved);
    if (r->full && r->count == RECORD_MOVES)
        fprintf(file, "%s\n", record_full_words);
    int result = r->result > 0 && r->result < RECORD_ENDINGS ? r->result : RECORD_UNFINISHED;
    fprintf(file, "%s\n", record_end_words[result]);
    return ferror(file) ? -1 : 0;
}

// ---------------------------------------------------------------- reading

// What read_record is working through: the line, where it stands in it,
// and what went wrong first.
struct record_reader {
    FILE *file;
    char line[RECORD_LINE + 1];
    int number;       // the line's number in the file, from 1
    const char *at;   // the next character of the line to read
    char *why;
    size_t why_size;
};

// Says what is wrong with the current line; returns -1 for the caller.
static int refuse(record_reader &rd, const char *format, ...) __attribute__((format(printf, 2, 3)));
static int refuse(record_reader &rd, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(rd.why, rd.why_size, format, args);
    va_end(args);
    return -1;
}

// Reads the next line without its line feed; false at the end of the file,
// or for a line that is too long, holds a zero byte or has no line feed
// (said in why).
static bool next_line(record_reader &rd)
{
    rd.number++;
    size_t n = 0;
    int c;
    while ((c = getc(rd.file)) != EOF && c != '\n') {
        if (c == '\0') {
            refuse(rd, "a zero byte in the line");
            return false;
        }
        if (n == RECORD_LINE) {
            refuse(rd, "the line is longer than %d characters", RECORD_LINE);
            return false;
        }
        rd.line[n++] = (char)c;
    }
    rd.line[n] = '\0';
    if (c == EOF) {
        refuse(rd, n == 0 ? "the record ends here" : "the line has no line feed");
        return false;
    }
    rd.at = rd.line;
    return true;
}

// Takes the exact text `word` if the line goes on with it.
static bool take(record_reader &rd, const char *word)
{
    size_t n = strlen(word);
    if (strncmp(rd.at, word, n) != 0)
        return false;
    rd.at += n;
    return true;
}

// Takes one of the words of a table (first match) and returns its index,
// or -1. Index 0 is skipped when it is the empty word.
static int take_one_of(record_reader &rd, const char *const *words, int count)
{
    for (int i = 0; i < count; i++)
        if (words[i][0] && take(rd, words[i]))
            return i;
    return -1;
}

// Takes "x,y" with a column 0-9 and a row 0-7.
static bool take_square(record_reader &rd, int *x, int *y)
{
    const char *a = rd.at;
    if (a[0] < '0' || a[0] > '9' || a[1] != ',' || a[2] < '0' || a[2] > '7')
        return false;
    *x = a[0] - '0';
    *y = a[2] - '0';
    rd.at += 3;
    return true;
}

// Takes "side kind" and gives both.
static bool take_piece_words(record_reader &rd, int *side, int *kind)
{
    *side = take_one_of(rd, side_words, 3);
    if (*side < 0 || !take(rd, " "))
        return false;
    *kind = take_one_of(rd, kind_words, 6);
    return *kind > 0;
}

// The header of the layout format, as write_layout writes it.
static int read_header(record_reader &rd, game_record *r)
{
    static const char *const layouts[3] = {"CLASSIC", "HYPER", "DEEP"};
    static const char *const sides[3] = {"", "RED", "BLUE"};
    static const char *const phases[3] = {"", "MOVE", "FIRE"};
    if (!next_line(rd))
        return -1;
    r->layout = take_one_of(rd, layouts, 3);
    if (r->layout < 0 || *rd.at)
        return refuse(rd, "the first line names no board (CLASSIC, HYPER or DEEP)");
    if (!next_line(rd))
        return -1;
    r->turn = take_one_of(rd, sides, 3);
    if (r->turn < 0 || *rd.at)
        return refuse(rd, "the second line names no side to move (RED or BLUE)");
    if (!next_line(rd))
        return -1;
    r->phase = take_one_of(rd, phases, 3);
    if (r->phase < 0 || *rd.at)
        return refuse(rd, "the third line names no phase (MOVE or FIRE)");
    return 0;
}

// One piece line of the layout format: kind, side, facing and the square,
// or "- -" for a piece the laser has removed.
static int read_piece(record_reader &rd, piece_record *p)
{
    static const char kinds[] = "SPYCA", sides[] = "RB", facings[] = "URDL";
    if (!next_line(rd))
        return -1;
    const char *s = rd.line;
    const char *k = strlen(s) == 9 && s[0] ? strchr(kinds, s[0]) : NULL;
    const char *d = k && s[2] ? strchr(sides, s[2]) : NULL;
    const char *f = d && s[4] ? strchr(facings, s[4]) : NULL;
    if (!f || s[1] != ' ' || s[3] != ' ' || s[5] != ' ' || s[7] != ' ')
        return refuse(rd, "not a piece line (such as 'Y B U 2 7')");
    p->kind = (int32_t)(k - kinds) + 1;
    p->side = (int32_t)(d - sides) + 1;
    p->facing = (int32_t)(f - facings);
    if (s[6] == '-' && s[8] == '-') {
        p->x = p->y = -1;
        return 0;
    }
    if (s[6] < '0' || s[6] > '9' || s[8] < '0' || s[8] > '7')
        return refuse(rd, "the piece's square is off the board");
    p->x = s[6] - '0';
    p->y = s[8] - '0';
    return 0;
}

// The start position: header and 26 pieces, no two on one square.
static int read_start(record_reader &rd, game_record *r)
{
    if (read_header(rd, r) != 0)
        return -1;
    for (int i = 0; i < NUM_PIECES; i++) {
        if (read_piece(rd, &r->start[i]) != 0)
            return -1;
        for (int j = 0; j < i; j++)
            if (r->start[i].x >= 0 && r->start[j].x == r->start[i].x &&
                r->start[j].y == r->start[i].y)
                return refuse(rd, "a second piece on %d,%d", r->start[i].x, r->start[i].y);
    }
    return 0;
}

// Checks one move line against the position in game_pieces with the side
// to move in player_turn, and plays it. Returns 0, or -1 with why set.
static int read_move(record_reader &rd, game_record *r)
{
    char number[16];
    snprintf(number, sizeof number, "%d. ", r->count + 1);
    if (!take(rd, number))
        return refuse(rd, "expected move %d (\"%d. blue pyramid 9,4 to 8,4; ...\")",
                      r->count + 1, r->count + 1);
    if (r->count >= RECORD_MOVES)
        return refuse(rd, "more moves than a record holds");
    int side, kind, x, y;
    if (!take_piece_words(rd, &side, &kind) || !take(rd, " ") || !take_square(rd, &x, &y))
        return refuse(rd, "the move does not start with a piece and its square");
    int piece = piece_at(x, y);
    if (piece < 0 || game_pieces[piece].side != side || game_pieces[piece].kind != kind)
        return refuse(rd, "there is no %s %s on %d,%d", side_words[side], kind_words[kind], x, y);
    if (side != player_turn)
        return refuse(rd, "it is %s's turn, not %s's", side_words[player_turn], side_words[side]);
    int move = -1;
    if (take(rd, " to ")) {
        int tx, ty;
        if (!take_square(rd, &tx, &ty))
            return refuse(rd, "the square the piece goes to is not one of the board's");
        for (int k = 0; k < 8; k++)
            if (x + kind_dx[k] == tx && y + kind_dy[k] == ty)
                move = k;
        if (move < 0)
            return refuse(rd, "%d,%d is not next to %d,%d", tx, ty, x, y);
        int other = piece_at(tx, ty), other_side, other_kind;
        if (take(rd, " swapping with ")) {
            if (!take_piece_words(rd, &other_side, &other_kind) || other < 0 ||
                game_pieces[other].side != other_side || game_pieces[other].kind != other_kind)
                return refuse(rd, "the piece it changes places with is not on %d,%d", tx, ty);
        } else if (other >= 0) {
            return refuse(rd, "%d,%d is taken, and the line names no exchange", tx, ty);
        }
    } else if (take(rd, " turns ")) {
        int t = take_one_of(rd, turn_words, 2);
        if (t < 0)
            return refuse(rd, "a turn is clockwise or counter-clockwise");
        move = t == 0 ? CLOCKWISE : COUNTERCLOCK;
    } else {
        return refuse(rd, "the move neither goes 'to' a square nor 'turns'");
    }
    if (!rules_allow(piece, move))
        return refuse(rd, "the rules do not allow this move");
    apply_move(piece, move);
    piece_record moved[NUM_PIECES];
    memcpy(moved, game_pieces, sizeof moved);
    int removed = fire_and_hand_over();
    int struck_side = 0, struck_kind = 0, sx = -1, sy = -1;
    if (!take(rd, "; the laser removes "))
        return refuse(rd, "the line does not say what the laser removes");
    bool nothing = take(rd, "nothing");
    if (!nothing && (!take_piece_words(rd, &struck_side, &struck_kind) || !take(rd, " ") ||
                     !take_square(rd, &sx, &sy)))
        return refuse(rd, "what the laser removes is not 'nothing' nor a piece and its square");
    if (*rd.at)
        return refuse(rd, "more words after the move");
    if (nothing && removed >= 0)
        return refuse(rd, "the laser removes the %s %s on %d,%d, not nothing",
                      side_words[moved[removed].side], kind_words[moved[removed].kind],
                      moved[removed].x, moved[removed].y);
    if (!nothing && (removed < 0 || moved[removed].side != struck_side ||
                     moved[removed].kind != struck_kind || moved[removed].x != sx ||
                     moved[removed].y != sy))
        return refuse(rd, "the laser does not remove a %s %s on %d,%d", side_words[struck_side],
                      kind_words[struck_kind], sx, sy);
    r->moves[r->count++] = record_move{(int16_t)piece, (int16_t)move, (int16_t)removed};
    return 0;
}

// How often the position after the whole record has stood in the game,
// the last time included, with the same side to move.
static int final_occurrences(const game_record *r)
{
    piece_record pieces[NUM_PIECES];
    int32_t turn;
    record_position(r, r->count, pieces, &turn);
    position_key last = key_of(pieces, turn);
    borrowed_state saved;
    borrow(&saved);
    memcpy(game_pieces, r->start, sizeof game_pieces);
    player_turn = r->turn;
    game_phase = r->phase;
    int count = same_position(key_of(game_pieces, player_turn), last);
    for (int i = 0; i < r->count; i++) {
        apply_move(r->moves[i].piece, r->moves[i].kind);
        fire_and_hand_over();
        count += same_position(key_of(game_pieces, player_turn), last);
    }
    clear_beam();
    give_back(&saved);
    return count;
}

// Whether the end the record states (r->result) is how the game on the
// board stands after its moves: a fallen pharaoh's side has lost; only the
// side to move resigns, and only while both pharaohs stand; a draw needs
// the position to have stood three times. Says why not in rd.
static bool ending_holds(record_reader &rd, const game_record *r)
{
    int winner = find_winner();
    int fallen = winner == RED ? RECORD_RED_WON : winner == BLUE ? RECORD_BLUE_WON : 0;
    int end = r->result;
    if (end <= RECORD_BLUE_WON || fallen) {
        if (end != fallen)
            refuse(rd, "the game on the board is %s", record_end_words[fallen]);
        return end == fallen;
    }
    int resigner = end == RECORD_RED_RESIGNED ? RED : end == RECORD_BLUE_RESIGNED ? BLUE : 0;
    if (resigner && resigner != player_turn) {
        refuse(rd, "only the side to move resigns, and %s is to move", side_words[player_turn & 3]);
        return false;
    }
    if (end == RECORD_DRAWN) {
        int stood = final_occurrences(r);
        if (stood < REPETITIONS_FOR_DRAW) {
            refuse(rd, "the last position has stood %d time%s, not %d", stood,
                   stood == 1 ? "" : "s", REPETITIONS_FOR_DRAW);
            return false;
        }
    }
    return true;
}

// Reads a whole record from `file`, checking every move by the rules on the
// way. Returns 0 with the game in *r, or -1 with *line the number of the
// first line that does not hold and why saying what is wrong with it.
int read_record(FILE *file, game_record *r, int *line, char *why, size_t why_size)
{
    record_reader rd = {};
    rd.file = file;
    rd.why = why;
    rd.why_size = why_size;
    memset(r, 0, sizeof *r);
    borrowed_state saved;
    borrow(&saved);
    int result = -1;
    if (read_start(rd, r) == 0 && next_line(rd)) {
        int players = take_one_of(rd, player_lines, 3);
        if (players < 0 || *rd.at) {
            refuse(rd, "expected '%s', '%s' or '%s'", player_lines[0], player_lines[1],
                   player_lines[2]);
        } else {
            r->players = players == 0 ? 2 : 1;
            r->computer_side = players == 2 ? BLUE : RED;
            memcpy(game_pieces, r->start, sizeof game_pieces);
            player_turn = r->turn;
            game_phase = r->phase;
            result = 0;
        }
    }
    // The moves, up to the line that says how the game ended.
    while (result == 0 && next_line(rd)) {
        rd.at = rd.line;
        // A full record's end comes after moves it does not hold: it is
        // taken as it stands, the one ending no replay can check.
        if (!r->full && r->count == RECORD_MOVES && find_winner() == -1 &&
            strcmp(rd.line, record_full_words) == 0) {
            r->full = 1;
            continue;
        }
        int end = take_one_of(rd, record_end_words, RECORD_ENDINGS);
        if (r->full && (end < 0 || *rd.at)) {
            result = refuse(rd, "a full record ends with how the game ended");
            break;
        }
        if (end >= 0 && !*rd.at) {
            r->result = end;
            if (r->full || ending_holds(rd, r)) {
                if (getc(file) != EOF) {
                    rd.number++;
                    result = refuse(rd, "nothing may follow the end of the game");
                } else {
                    result = 1;
                }
            } else {
                result = -1;
            }
            break;
        }
        if (find_winner() != -1)
            result = refuse(rd, "a pharaoh has fallen: the game is over");
        else if (read_move(rd, r) != 0)
            result = -1;
    }
    clear_beam();
    give_back(&saved);
    *line = rd.number;
    if (result == 1) {
        why[0] = '\0';
        return 0;
    }
    return -1;
}

// The position after the first n moves of the record, into `pieces` and
// *turn, with the beam of move n left in the beam path (cleared for n 0).
// Returns the piece that move n's laser removed, or -1. The record must be
// one read_record accepted or the game recorded.
int record_position(const game_record *r, int n, piece_record *pieces, int32_t *turn)
{
    borrowed_state saved;
    borrow(&saved);
    memcpy(game_pieces, r->start, sizeof game_pieces);
    player_turn = r->turn;
    game_phase = r->phase;
    clear_beam();
    int removed = -1;
    for (int i = 0; i < n && i < r->count; i++) {
        apply_move(r->moves[i].piece, r->moves[i].kind);
        removed = fire_and_hand_over();
    }
    memcpy(pieces, game_pieces, sizeof game_pieces);
    *turn = player_turn;
    give_back(&saved);
    return removed;
}

// The words of move n (from 1) of the record, as its line in the file has
// them (without the number).
void record_move_words(const game_record *r, int n, char *out, size_t size)
{
    out[0] = '\0';
    if (n < 1 || n > r->count)
        return;
    piece_record before[NUM_PIECES], moved[NUM_PIECES];
    int32_t turn;
    record_position(r, n - 1, before, &turn);
    borrowed_state saved;
    borrow(&saved);
    memcpy(game_pieces, before, sizeof game_pieces);
    const record_move &m = r->moves[n - 1];
    apply_move(m.piece, m.kind);
    memcpy(moved, game_pieces, sizeof moved);
    give_back(&saved);
    describe_move(before, moved, m.piece, m.kind, m.removed, out, size);
}
