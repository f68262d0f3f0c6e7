// The page of the moves so far, read from the turns the game remembers.
#include "game/move_list.h"

#include <stdio.h>
#include <string.h>

#include "game/globals.h"
#include "game/records.h"
#include "rules/square_names.h"
#include "screen/run_screen.h"
#include "screen/text_page.h"

// The remembered turn n (0 the oldest).
static const history_entry &turn_at(int n)
{
    return turn_log.turn_history[(turn_log.history_oldest + n) % HISTORY_TURNS];
}

// The line of turn n: what moved, in words with coordinates, and what the
// laser took. The position after a turn is the next turn's start, or the
// board for the newest.
static void turn_line(int n, char *out, size_t size)
{
    const history_entry &e = turn_at(n);
    const piece_record *after =
        n + 1 < turn_log.history_count ? turn_at(n + 1).pieces : game_pieces;
    int kind = -1, piece = move_made(e.pieces, after, e.player_turn, &kind);
    char words[MOVE_LINE] = "a move";
    if (piece >= 0)
        move_in_letters(e.pieces, piece, kind, words, sizeof words);
    int used = snprintf(out, size, "%d. %s", n + 1, words);
    for (int i = 0; i < NUM_PIECES; i++)
        if (e.pieces[i].x != -1 && after[i].x == -1 && i != piece) {
            char where[8];
            square_name(e.pieces[i].x, e.pieces[i].y, where, sizeof where);
            snprintf(out + used, size - (size_t)used, "; takes %s", where);
            break;
        }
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

// The page's state: the lines, and the first one shown.
struct move_list_run {
    char lines[HISTORY_TURNS][MOVE_LINE];
    const char *shown[TEXT_PAGE_LINES];
    int count, first;
};

// Draws the page: TEXT_PAGE_LINES lines from `first`.
static void draw_moves(SDL_Surface *surface, void *state)
{
    move_list_run &m = *(move_list_run *)state;
    int n = 0;
    for (; n < TEXT_PAGE_LINES && m.first + n < m.count; n++)
        m.shown[n] = m.lines[m.first + n];
    if (m.count == 0)
        m.shown[n++] = "No move yet.";
    draw_text_page(surface, "MOVES SO FAR", m.shown, n);
}

// Moves the page `by` lines, within the list.
static void scroll(move_list_run &m, int by)
{
    int last = m.count > TEXT_PAGE_LINES ? m.count - TEXT_PAGE_LINES : 0;
    m.first = m.first + by < 0 ? 0 : m.first + by > last ? last : m.first + by;
}

// Up and Left go back (older), Down and Right on (newer), a page at a time.
static int moves_direction(void *state, const input &in)
{
    move_list_run &m = *(move_list_run *)state;
    scroll(m, in.direction == 0 || in.direction == 3 ? -TEXT_PAGE_LINES : TEXT_PAGE_LINES);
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
    scroll(m, in.event.button.y < 120 ? -TEXT_PAGE_LINES : TEXT_PAGE_LINES);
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
    m.first = 0;
    scroll(m, m.count);
    screen_handlers page = {};
    page.state = &m;
    page.draw = draw_moves;
    page.direction = moves_direction;
    page.touch = moves_touch;
    page.confirm = page.back = page.key = close_moves;
    int result = run_screen(surface, page);
    return screen_quit(result) ? result : 0;
}
