// The page of the moves so far, read from the turns the game remembers.
#include "game/move_list.h"

#include <stdio.h>
#include <string.h>

#include "game/globals.h"
#include "game/records.h"
#include "rules/model.h"
#include "rules/record_text.h"
#include "screen/assets.h"
#include "screen/run_screen.h"
#include "screen/text_page.h"
#include "screen/text_rows.h"

// The remembered turn n (0 the oldest).
static const history_entry &turn_at(int n)
{
    return turn_log.turn_history[(turn_log.history_oldest + n) % HISTORY_TURNS];
}

// The move of a turn whose moved piece fell to the beam, which the tables
// before and after cannot show: the side's move that, played with its
// laser, leaves `after`. -1 when none does.
static int struck_move(const history_entry &e, const piece_record *after, int *kind)
{
    position start = {{}, e.player_turn, MOVE};
    memcpy(start.pieces, e.pieces, sizeof start.pieces);
    static turn_move moves[MAX_SIDE_MOVES];
    int n = position_side_moves(start, e.player_turn, moves);
    for (int i = 0; i < n; i++) {
        position played = start;
        position_play_turn(played, moves[i].piece, moves[i].kind, NULL);
        if (memcmp(played.pieces, after, sizeof played.pieces) == 0) {
            *kind = moves[i].kind;
            return moves[i].piece;
        }
    }
    return -1;
}

// The line of turn n, as the game's record writes it (its squares as the
// coordinates option says), but for a laser that removed nothing, which
// goes unsaid. The position after a turn is the next turn's start, or the
// board for the newest.
static void turn_line(int n, char *out, size_t size)
{
    const history_entry &e = turn_at(n);
    const piece_record *after =
        n + 1 < turn_log.history_count ? turn_at(n + 1).pieces : game_pieces;
    int kind = -1, piece = move_made(e.pieces, after, e.player_turn, &kind);
    if (piece < 0)
        piece = struck_move(e, after, &kind);
    if (piece < 0) {
        snprintf(out, size, "%d. a move", n + 1);
        return;
    }
    position moved = {{}, e.player_turn, MOVE};
    memcpy(moved.pieces, e.pieces, sizeof moved.pieces);
    position_apply(moved, piece, kind);
    int removed = -1;
    for (int i = 0; i < NUM_PIECES; i++)
        if (moved.pieces[i].x != -1 && after[i].x == -1)
            removed = i;
    char words[MOVE_LINE - 16];  // room left for the number
    int squares = play_options.value[OPTION_COORDINATES] ? RECORD_SQUARES_LETTERS
                                                         : RECORD_SQUARES_NUMBERS;
    describe_move_as(e.pieces, moved.pieces, piece, kind, removed, squares, words, sizeof words);
    if (removed < 0) {
        char *quiet = strstr(words, "; the laser removes nothing");
        if (quiet)
            *quiet = 0;
    }
    snprintf(out, size, "%d. %s", n + 1, words);
}

// Writes the line of every remembered turn, oldest first, at most `max`
// (the newest ones when there are more). Returns the number written.
int moves_so_far(char (*lines)[MOVE_LINE], int max)
{
    int count = turn_log.history_count, from = count > max ? count - max : 0;
    for (int n = from; n < count; n++)
        turn_line(n, lines[n - from], MOVE_LINE);
    return count - from;
}

// Rows a page shows: one fewer than a page of text holds, so that the last
// never touches the line at the foot.
#define MOVE_PAGE_ROWS (TEXT_PAGE_LINES - 1)
#define PAGE_ROW_WIDTH 298   // from the page's left margin to its right edge
#define PAGE_ROW_INDENT "   "  // before a row that goes on a line

// The page's state: the lines, wrapped into the rows of its width, and the
// first row shown.
struct move_list_run {
    char lines[HISTORY_TURNS][MOVE_LINE];
    const char *line_list[HISTORY_TURNS];
    text_row rows[HISTORY_TURNS * TEXT_ROWS_PER_LINE];
    char row_text[MOVE_PAGE_ROWS][MOVE_LINE + 4];
    const char *shown[MOVE_PAGE_ROWS];
    int count, row_count, first;
};

// Draws the page: MOVE_PAGE_ROWS rows from `first`, a row that goes on a
// line indented.
static void draw_moves(SDL_Surface *surface, void *state)
{
    move_list_run &m = *(move_list_run *)state;
    int n = 0;
    for (; n < MOVE_PAGE_ROWS && m.first + n < m.row_count; n++) {
        const text_row &r = m.rows[m.first + n];
        bool goes_on = m.first + n > 0 && m.rows[m.first + n - 1].line == r.line;
        snprintf(m.row_text[n], sizeof m.row_text[n], "%s%.*s", goes_on ? PAGE_ROW_INDENT : "",
                 (int)r.length, m.lines[r.line] + r.start);
        m.shown[n] = m.row_text[n];
    }
    if (m.count == 0)
        m.shown[n++] = "No move yet.";
    draw_text_page(surface, "MOVES SO FAR", m.shown, n);
}

// Moves the page `by` rows, within the list.
static void scroll(move_list_run &m, int by)
{
    int last = m.row_count > MOVE_PAGE_ROWS ? m.row_count - MOVE_PAGE_ROWS : 0;
    m.first = m.first + by < 0 ? 0 : m.first + by > last ? last : m.first + by;
}

// Breaks the lines into the page's rows, in the face the page writes them
// in. Changes m.rows and m.row_count.
static void wrap_page(move_list_run &m)
{
    for (int i = 0; i < m.count; i++)
        m.line_list[i] = m.lines[i];
    if (!TTF_WasInit())
        TTF_Init();
    TTF_Font *font = open_font_file(GAME_FONT_FILE, TEXT_PAGE_SMALL_SIZE);
    int indent = 0, h = 0;
    if (font)
        TTF_SizeText(font, PAGE_ROW_INDENT, &indent, &h);
    m.row_count = wrap_rows(font, m.line_list, m.count, PAGE_ROW_WIDTH, indent, m.rows,
                            HISTORY_TURNS * TEXT_ROWS_PER_LINE);
    if (font)
        TTF_CloseFont(font);
}

// Up and Left go back (older), Down and Right on (newer), a page at a time.
static int moves_direction(void *state, const input &in)
{
    move_list_run &m = *(move_list_run *)state;
    scroll(m, in.direction == 0 || in.direction == 3 ? -MOVE_PAGE_ROWS : MOVE_PAGE_ROWS);
    return SCREEN_GOES_ON;
}

// A touch on the upper half shows older moves, on the lower half newer
// ones; on the foot line it closes the page.
static int moves_touch(void *state, const input &in)
{
    move_list_run &m = *(move_list_run *)state;
    drop_waiting_events();
    if (in.event.button.y >= 214)
        return 0;
    scroll(m, in.event.button.y < 120 ? -MOVE_PAGE_ROWS : MOVE_PAGE_ROWS);
    return SCREEN_GOES_ON;
}

// Return, Escape and any other key or button close the page; a release
// or a movement does not.
static int close_moves(void *, const input &in)
{
    Uint8 t = in.event.type;
    return t == SDL_KEYDOWN || t == SDL_JOYBUTTONDOWN ? 0 : SCREEN_UNCHANGED;
}

// The page until it is closed, showing the newest moves first; 0, or the
// quit that ended it.
int move_list_screen(SDL_Surface *surface)
{
    static move_list_run m;
    m.count = moves_so_far(m.lines, HISTORY_TURNS);
    wrap_page(m);
    m.first = 0;
    scroll(m, m.row_count);
    screen_handlers page = {};
    page.state = &m;
    page.draw = draw_moves;
    page.direction = moves_direction;
    page.touch = moves_touch;
    page.confirm = page.back = page.key = close_moves;
    int result = run_screen(surface, page);
    return screen_quit(result) ? result : 0;
}
