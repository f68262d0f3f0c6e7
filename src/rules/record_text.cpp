// Records as text, written and read back through the game's own rules.
// Every move is played on a position of the record's own with the game's
// model (its laser included), so a record replays exactly as the game
// played and the game in progress is never touched.
#include "rules/record_text.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "core/layout.h"
#include "core/layout_format.h"
#include "rules/laser.h"
#include "rules/model.h"
#include "rules/position_key.h"
#include "rules/square_names.h"

static const char *const kind_words[6] = {"", "sphynx", "pharaoh", "pyramid", "scarab", "anubis"};
static const char *const side_words[3] = {"", "red", "blue"};
static const char *const player_lines[3] = {"two players", "one player, the computer plays red",
                                            "one player, the computer plays blue"};
const char *const record_end_words[RECORD_ENDINGS] = {
    "not finished", "red wins", "blue wins", "red resigns: blue wins", "blue resigns: red wins",
    "drawn: the position stood for the third time"};
const char record_full_words[] = "the record holds no more moves; the game went on";
static const char *const turn_words[2] = {"clockwise", "counter-clockwise"};
const char *const record_level_words[RECORD_LEVELS] = {"", "easy", "normal", "hard", "expert"};
const char record_level_word[] = "level: ";


// The position a record starts from.
static position start_of(const game_record *r)
{
    position pos;
    memcpy(pos.pieces, r->start, sizeof pos.pieces);
    pos.turn = r->turn;
    pos.phase = r->phase;
    return pos;
}

// "side kind" of a piece record, e.g. "blue pyramid".
static const char *piece_words(const piece_record &p, char *out, size_t size)
{
    int kind = p.kind >= 1 && p.kind <= 5 ? p.kind : 0;
    int side = p.side == RED || p.side == BLUE ? p.side : 0;
    snprintf(out, size, "%s %s", side_words[side], kind_words[kind]);
    return out;
}

// A square in the record's form: "9,4", or "j4" in the board's letters.
static const char *square_words(int x, int y, int squares, char *out, size_t size)
{
    if (squares == RECORD_SQUARES_LETTERS)
        square_name(x, y, out, size);
    else
        snprintf(out, size, "%d,%d", x, y);
    return out;
}

// The line of a move in words, its squares as the layout files count them.
void describe_move(const piece_record *before, const piece_record *moved, int piece, int kind,
                   int removed, char *out, size_t size)
{
    describe_move_as(before, moved, piece, kind, removed, RECORD_SQUARES_NUMBERS, out, size);
}

// The line of a move in words: the piece and its square, where it went
// (and whom it changed places with) or how it turned, and what the laser
// then removed, the squares in the form `squares`. `before` is the table
// before the move, `moved` after the move and before the laser.
void describe_move_as(const piece_record *before, const piece_record *moved, int piece, int kind,
                      int removed, int squares, char *out, size_t size)
{
    char who[32], other[32], struck[64] = "nothing", at[16];
    const piece_record &p = before[piece];
    int n = snprintf(out, size, "%s %s", piece_words(p, who, sizeof who),
                     square_words(p.x, p.y, squares, at, sizeof at));
    if (kind >= 0 && kind < 8) {
        int tx = p.x + kind_dx[kind], ty = p.y + kind_dy[kind];
        n += snprintf(out + n, size - (size_t)n, " to %s",
                      square_words(tx, ty, squares, at, sizeof at));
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
        snprintf(struck, sizeof struck, "%s %s", piece_words(moved[removed], name, sizeof name),
                 square_words(moved[removed].x, moved[removed].y, squares, at, sizeof at));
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
    if (r->players != 2 && r->level > RECORD_LEVEL_UNKNOWN && r->level < RECORD_LEVELS)
        fprintf(file, "%s%s\n", record_level_word, record_level_words[r->level]);
    if (r->board[0])
        fprintf(file, "%s%s\n", record_board_word, r->board);
    position pos = start_of(r);
    for (int i = 0; i < r->count; i++) {
        position before = pos;
        const record_move &m = r->moves[i];
        position_apply(pos, m.piece, m.kind);
        position moved = pos;
        int removed = position_fire(pos, NULL);
        position_hand_over(pos);
        char line[RECORD_LINE];
        describe_move_as(before.pieces, moved.pieces, m.piece, m.kind, removed, r->squares, line,
                         sizeof line);
        fprintf(file, "%d. %s\n", i + 1, line);
    }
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
    position board;   // the game as the lines so far have played it
    int squares;      // the form of the first square a move named, -1 before it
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

// Takes a square in either form: "x,y" with a column 0-9 and a row 0-7
// from the top, or a column letter a-j and a row 1-8 from the bottom. The
// first square taken says the record's form.
static bool take_square(record_reader &rd, int *x, int *y)
{
    const char *a = rd.at;
    int form;
    if (a[0] >= '0' && a[0] <= '9' && a[1] == ',' && a[2] >= '0' && a[2] <= '7') {
        *x = a[0] - '0';
        *y = a[2] - '0';
        rd.at += 3;
        form = RECORD_SQUARES_NUMBERS;
    } else if (a[0] >= 'a' && a[0] < 'a' + BOARD_COLS && a[1] >= '1' && a[1] < '1' + BOARD_ROWS) {
        *x = a[0] - 'a';
        *y = BOARD_ROWS - (a[1] - '0');
        rd.at += 2;
        form = RECORD_SQUARES_LETTERS;
    } else {
        return false;
    }
    if (rd.squares < 0)
        rd.squares = form;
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

// One header line of the layout format, as write_layout writes it: exactly
// a word that sets the variable `sets`; its value, or -1.
static int read_header_line(record_reader &rd, int sets)
{
    return layout_line_value(rd.line, strlen(rd.line), sets);
}

// The header of the layout format, as write_layout writes it.
static int read_header(record_reader &rd, game_record *r)
{
    if (!next_line(rd))
        return -1;
    // The first line names one of the built-in boards.
    r->layout = -1;
    for (const built_in_board &b : built_in_boards)
        if (strcmp(rd.line, b.name) == 0)
            r->layout = b.kind;
    if (r->layout < 0)
        return refuse(rd, "the first line names no board (CLASSIC, HYPER or DEEP)");
    if (!next_line(rd))
        return -1;
    r->turn = read_header_line(rd, SETS_TURN);
    if (r->turn < 0)
        return refuse(rd, "the second line names no side to move (RED or BLUE)");
    if (!next_line(rd))
        return -1;
    r->phase = read_header_line(rd, SETS_PHASE);
    if (r->phase < 0)
        return refuse(rd, "the third line names no phase (MOVE or FIRE)");
    return 0;
}

// One piece line of the layout format: kind, side, facing and the square,
// or "- -" for a piece the laser has removed.
static int read_piece(record_reader &rd, piece_record *p)
{
    if (!next_line(rd))
        return -1;
    switch (read_piece_line(rd.line, strlen(rd.line), p)) {
    case PIECE_LINE_OK:
        return 0;
    case PIECE_LINE_OFF_BOARD:
        return refuse(rd, "the piece's square is off the board");
    default:
        return refuse(rd, "not a piece line (such as 'Y B U 2 7')");
    }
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

// A square named in the record's own form, for a refusal.
struct square_text {
    char s[16];
};
static square_text named(const record_reader &rd, int x, int y)
{
    square_text t;
    square_words(x, y, rd.squares, t.s, sizeof t.s);
    return t;
}

// Checks one move line against the reader's position and plays it there.
// Returns 0, or -1 with why set.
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
    position &board = rd.board;
    int piece = position_piece_at(board, x, y);
    if (piece < 0 || board.pieces[piece].side != side || board.pieces[piece].kind != kind)
        return refuse(rd, "there is no %s %s on %s", side_words[side], kind_words[kind],
                      named(rd, x, y).s);
    if (side != board.turn)
        return refuse(rd, "it is %s's turn, not %s's", side_words[board.turn], side_words[side]);
    int move = -1;
    if (take(rd, " to ")) {
        int tx, ty;
        if (!take_square(rd, &tx, &ty))
            return refuse(rd, "the square the piece goes to is not one of the board's");
        for (int k = 0; k < 8; k++)
            if (x + kind_dx[k] == tx && y + kind_dy[k] == ty)
                move = k;
        if (move < 0)
            return refuse(rd, "%s is not next to %s", named(rd, tx, ty).s, named(rd, x, y).s);
        int other = position_piece_at(board, tx, ty), other_side, other_kind;
        if (take(rd, " swapping with ")) {
            if (!take_piece_words(rd, &other_side, &other_kind) || other < 0 ||
                board.pieces[other].side != other_side || board.pieces[other].kind != other_kind)
                return refuse(rd, "the piece it changes places with is not on %s",
                              named(rd, tx, ty).s);
        } else if (other >= 0) {
            return refuse(rd, "%s is taken, and the line names no exchange", named(rd, tx, ty).s);
        }
    } else if (take(rd, " turns ")) {
        int t = take_one_of(rd, turn_words, 2);
        if (t < 0)
            return refuse(rd, "a turn is clockwise or counter-clockwise");
        move = t == 0 ? CLOCKWISE : COUNTERCLOCK;
    } else {
        return refuse(rd, "the move neither goes 'to' a square nor 'turns'");
    }
    if (!position_allows(board, piece, move))
        return refuse(rd, "the rules do not allow this move");
    position_apply(board, piece, move);
    const position after_move = board;
    const piece_record *moved = after_move.pieces;
    int removed = position_fire(board, NULL);
    position_hand_over(board);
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
        return refuse(rd, "the laser removes the %s %s on %s, not nothing",
                      side_words[moved[removed].side], kind_words[moved[removed].kind],
                      named(rd, moved[removed].x, moved[removed].y).s);
    if (!nothing && (removed < 0 || moved[removed].side != struck_side ||
                     moved[removed].kind != struck_kind || moved[removed].x != sx ||
                     moved[removed].y != sy))
        return refuse(rd, "the laser does not remove a %s %s on %s", side_words[struck_side],
                      kind_words[struck_kind], named(rd, sx, sy).s);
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
    position pos = start_of(r);
    int count = same_position(key_of(pos.pieces, pos.turn), last);
    for (int i = 0; i < r->count; i++) {
        position_play_turn(pos, r->moves[i].piece, r->moves[i].kind, NULL);
        count += same_position(key_of(pos.pieces, pos.turn), last);
    }
    return count;
}

// Whether the end the record states (r->result) is how the game on the
// board stands after its moves: a fallen pharaoh's side has lost; only the
// side to move resigns, and only while both pharaohs stand; a draw needs
// the position to have stood three times. Says why not in rd.
static bool ending_holds(record_reader &rd, const game_record *r)
{
    int winner = position_winner(rd.board);
    int fallen = winner == RED ? RECORD_RED_WON : winner == BLUE ? RECORD_BLUE_WON : 0;
    int end = r->result;
    if (end <= RECORD_BLUE_WON || fallen) {
        if (end != fallen)
            refuse(rd, "the game on the board is %s", record_end_words[fallen]);
        return end == fallen;
    }
    int resigner = end == RECORD_RED_RESIGNED ? RED : end == RECORD_BLUE_RESIGNED ? BLUE : 0;
    if (resigner && resigner != rd.board.turn) {
        refuse(rd, "only the side to move resigns, and %s is to move", side_words[rd.board.turn & 3]);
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

const char record_board_word[] = "board: ";

// Takes the line naming the player's board a game was played on: letters,
// digits, blanks and dashes, as the list shows names. Returns 1 when the
// line is one, 0 when it is not, -1 for a name that cannot be one.
static int take_board_name(record_reader &rd, game_record *r)
{
    if (!take(rd, record_board_word))
        return 0;
    size_t n = strlen(rd.at);
    if (n == 0 || n >= sizeof r->board) {
        refuse(rd, "a board's name is 1 to %d characters", (int)sizeof r->board - 1);
        return -1;
    }
    for (size_t i = 0; i < n; i++) {
        char c = rd.at[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == ' ')) {
            refuse(rd, "a board's name holds only a-z, 0-9, '-' and blanks");
            return -1;
        }
    }
    memcpy(r->board, rd.at, n + 1);
    return 1;
}

// Takes the line naming the computer's level ("level: hard"), which only a
// one-player record has. Returns 1 when the line is one, 0 when it is not,
// -1 for a line that cannot be one.
static int take_level(record_reader &rd, game_record *r)
{
    if (!take(rd, record_level_word))
        return 0;
    if (r->players != 1)
        return refuse(rd, "only a game against the computer names its level");
    int level = take_one_of(rd, record_level_words, RECORD_LEVELS);
    if (level <= RECORD_LEVEL_UNKNOWN || *rd.at)
        return refuse(rd, "the level is easy, normal, hard or expert");
    r->level = level;
    return 1;
}

// The lines that may come between who played and the first move, each at
// most once and in this order.
enum { BEFORE_LEVEL, BEFORE_BOARD, AT_MOVES };

// Takes the current line as one of those lines, from *stage on. Returns 1
// when it was one, 0 when it is not (the moves begin), -1 for a line that
// cannot be one.
static int take_line_before_moves(record_reader &rd, game_record *r, int *stage)
{
    while (*stage < AT_MOVES) {
        rd.at = rd.line;
        int taken = *stage == BEFORE_LEVEL ? take_level(rd, r) : take_board_name(rd, r);
        (*stage)++;
        if (taken != 0)
            return taken;
    }
    rd.at = rd.line;
    return 0;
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
    int result = -1;
    if (read_start(rd, r) == 0 && next_line(rd)) {
        int players = take_one_of(rd, player_lines, 3);
        if (players < 0 || *rd.at) {
            refuse(rd, "expected '%s', '%s' or '%s'", player_lines[0], player_lines[1],
                   player_lines[2]);
        } else {
            r->players = players == 0 ? 2 : 1;
            r->computer_side = players == 2 ? BLUE : RED;
            rd.board = start_of(r);
            result = 0;
        }
    }
    // The moves, up to the line that says how the game ended; the
    // computer's level and the board's name, when there are, come before
    // the first.
    int stage = BEFORE_LEVEL;
    rd.squares = -1;
    while (result == 0 && next_line(rd)) {
        int before = take_line_before_moves(rd, r, &stage);
        if (before < 0) {
            result = -1;
            break;
        }
        if (before > 0)
            continue;
        // A full record's end comes after moves it does not hold: it is
        // taken as it stands, the one ending no replay can check.
        if (!r->full && r->count == RECORD_MOVES && position_winner(rd.board) == -1 &&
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
        if (position_winner(rd.board) != -1)
            result = refuse(rd, "a pharaoh has fallen: the game is over");
        else if (read_move(rd, r) != 0)
            result = -1;
    }
    *line = rd.number;
    r->squares = rd.squares == RECORD_SQUARES_LETTERS ? RECORD_SQUARES_LETTERS : RECORD_SQUARES_NUMBERS;
    if (result == 1) {
        why[0] = '\0';
        return 0;
    }
    return -1;
}

// The position after the first n moves of the record, with the path of
// move n's beam into *trace when it is not null (nothing for n 0). Returns
// the piece that move n's laser removed, or -1. The record must be one
// read_record accepted or the game recorded.
int record_moment(const game_record *r, int n, position *pos, beam_trace *trace)
{
    *pos = start_of(r);
    if (trace) {
        trace->count = 0;
        trace->end = shot_end{SHOT_NONE, -1, -1};
    }
    int removed = -1;
    for (int i = 0; i < n && i < r->count; i++)
        removed = position_play_turn(*pos, r->moves[i].piece, r->moves[i].kind, trace);
    return removed;
}

// The position after the first n moves of the record, into `pieces` and
// *turn. Returns the piece that move n's laser removed, or -1.
int record_position(const game_record *r, int n, piece_record *pieces, int32_t *turn)
{
    position pos;
    int removed = record_moment(r, n, &pos, NULL);
    memcpy(pieces, pos.pieces, sizeof pos.pieces);
    *turn = pos.turn;
    return removed;
}

// The words of move n (from 1) of the record, as its line in the file has
// them (without the number).
void record_move_words(const game_record *r, int n, char *out, size_t size)
{
    record_move_words_as(r, n, r->squares, out, size);
}

// The words of move n (from 1) of the record with its squares in the form
// `squares`, whatever form the record is written in.
void record_move_words_as(const game_record *r, int n, int squares, char *out, size_t size)
{
    out[0] = '\0';
    if (n < 1 || n > r->count)
        return;
    position before;
    record_moment(r, n - 1, &before, NULL);
    position moved = before;
    const record_move &m = r->moves[n - 1];
    position_apply(moved, m.piece, m.kind);
    describe_move_as(before.pieces, moved.pieces, m.piece, m.kind, m.removed, squares, out, size);
}
