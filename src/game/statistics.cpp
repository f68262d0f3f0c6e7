// The statistics page: the kept records counted by board, from the one
// player's side, with the longest run of wins.
#include "game/statistics.h"

#include <stdio.h>
#include <string.h>

#include "game/globals.h"
#include "game/options.h"
#include "game/records.h"
#include "rules/record_text.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/run_screen.h"
#include "screen/text_page.h"

// The side a finished record's game went to: RED or BLUE, GAME_DRAWN_SIDE
// for a draw, -1 for a game not finished.
enum { GAME_DRAWN_SIDE = 3 };
static int winner_of(int result)
{
    switch (result) {
    case RECORD_RED_WON:
    case RECORD_BLUE_RESIGNED:
        return RED;
    case RECORD_BLUE_WON:
    case RECORD_RED_RESIGNED:
        return BLUE;
    case RECORD_DRAWN:
        return GAME_DRAWN_SIDE;
    default:
        return -1;
    }
}

// One record added to the tally; *streak is the run of one-player wins up
// to it, oldest first. A two-player game neither makes nor breaks a run.
static void count_record(const game_record &r, record_statistics *s, int *streak)
{
    if (r.layout < CLASSIC || r.layout > DEEP)
        return;
    board_tally &b = s->boards[r.layout];
    if (r.players == 2) {
        b.two_player++;
        return;
    }
    b.games++;
    int winner = winner_of(r.result);
    int player = r.computer_side == RED ? BLUE : RED;
    if (winner == player) {
        b.wins++;
        if (++*streak > s->longest_streak)
            s->longest_streak = *streak;
    } else if (winner == GAME_DRAWN_SIDE) {
        b.draws++;
        *streak = 0;
    } else if (winner != -1) {
        b.losses++;
        *streak = 0;
    }
}

// Counts every kept record, oldest first, into *s.
void count_statistics(record_statistics *s)
{
    memset(s, 0, sizeof *s);
    static game_record r;  // a record is some 12 KB: kept off the stack
    int streak = 0;
    for (int k = kept_record_count() - 1; k >= 0; k--) {
        int line;
        char why[160];
        if (load_kept_record(k, &r, &line, why, sizeof why) != 0)
            s->unreadable++;
        else
            count_record(r, s, &streak);
    }
}

// The page's lines for the statistics: a line a board, the two-player
// games, the longest run. Returns the number of lines.
static int statistics_lines(const record_statistics &s, char out[][64])
{
    static const char *const names[3] = {"Classic", "Hyperspace", "Deep space"};
    int n = 0, two = 0;
    for (int i = 0; i < 3; i++) {
        const board_tally &b = s.boards[i];
        two += b.two_player;
        snprintf(out[n++], 64, "%s: %d games, %d won, %d lost, %d drawn", names[i], b.games,
                 b.wins, b.losses, b.draws);
    }
    snprintf(out[n++], 64, "Games of two players: %d", two);
    snprintf(out[n++], 64, "Longest run of wins: %d", s.longest_streak);
    if (s.unreadable)
        snprintf(out[n++], 64, "Records that could not be read: %d", s.unreadable);
    return n;
}

// The page's state: its lines, as pointers for the drawing.
struct stats_run {
    char text[TEXT_PAGE_LINES][64];
    const char *lines[TEXT_PAGE_LINES];
    int count;
};

// Draws the statistics page.
static void draw_stats(SDL_Surface *surface, void *state)
{
    stats_run &r = *(stats_run *)state;
    draw_text_page(surface, "STATISTICS", r.lines, r.count);
}

// Any touch, key or button closes the page; a key's or a button's release
// or a movement of the stick or the pointer does not.
static int close_stats(void *, const input &in)
{
    Uint8 t = in.event.type;
    bool press = t == SDL_KEYDOWN || t == SDL_JOYBUTTONDOWN || t == SDL_MOUSEBUTTONDOWN;
    return press ? 0 : SCREEN_UNCHANGED;
}

// The title's Stats button: the page until a touch or a key. Returns 0 (no
// game is loaded), or the quit that ended the page.
int stats_from_title(SDL_Surface *surface)
{
    record_statistics s;
    count_statistics(&s);
    stats_run r;
    r.count = statistics_lines(s, r.text);
    for (int i = 0; i < r.count; i++)
        r.lines[i] = r.text[i];
    screen_handlers page = {};
    page.state = &r;
    page.draw = draw_stats;
    page.confirm = page.back = page.direction = page.touch = page.key = close_stats;
    int result = run_screen(surface, page);
    return screen_quit(result) ? result : 0;
}

// Shows the Stats button on the title while the records option is on and
// a game has been recorded. Changes title_buttons.
void offer_stats()
{
    title_button &b = title_buttons[TITLE_STATS];
    b.press = NULL;
    if (!play_options.value[OPTION_RECORDS] || kept_record_count() == 0)
        return;
    b.press = stats_from_title;
    if (!b.image)
        b.image = load_image("data/stats_button.png");
}
