// The statistics page: the kept records counted by the computer's level
// and by board, from the one player's side, with the longest run of wins.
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

// One record added to the tally, by its board and, for a one-player game,
// by the computer's level; *streak is the run of one-player wins up to
// it, oldest first. A two-player game neither makes nor breaks a run.
void count_record(const game_record &r, record_statistics *s, int *streak)
{
    if (r.layout < CLASSIC || r.layout > DEEP)
        return;
    board_tally &b = s->boards[r.layout];
    if (r.players == 2) {
        b.two_player++;
        return;
    }
    int level = r.level > RECORD_LEVEL_UNKNOWN && r.level < RECORD_LEVELS ? r.level
                                                                          : RECORD_LEVEL_UNKNOWN;
    board_tally &l = s->levels[level];
    b.games++;
    l.games++;
    int winner = winner_of(r.result);
    int player = r.computer_side == RED ? BLUE : RED;
    if (winner == player) {
        b.wins++;
        l.wins++;
        if (++*streak > s->longest_streak)
            s->longest_streak = *streak;
    } else if (winner == GAME_DRAWN_SIDE) {
        b.draws++;
        l.draws++;
        *streak = 0;
    } else if (winner != -1) {
        b.losses++;
        l.losses++;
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

// A row of the table for a tally.
static stats_row row_of(const char *label, const board_tally &t)
{
    return stats_row{label, t.games, t.wins, t.losses, t.draws};
}

// The page's words: a row a level (the records that do not say theirs
// last) and a row a board, then the longest run with the games of two
// players, and the records that could not be read when there are any.
void statistics_page(const record_statistics &s, statistics_text *page)
{
    static const char *const levels[RECORD_LEVELS] = {"Level unknown", "Easy", "Normal", "Hard",
                                                      "Expert"};
    static const char *const boards[3] = {"Classic", "Hyperspace", "Deep space"};
    for (int i = 1; i < RECORD_LEVELS; i++)
        page->level_rows[i - 1] = row_of(levels[i], s.levels[i]);
    page->level_rows[RECORD_LEVELS - 1] = row_of(levels[0], s.levels[RECORD_LEVEL_UNKNOWN]);
    int two = 0;
    for (int i = 0; i < 3; i++) {
        page->board_rows[i] = row_of(boards[i], s.boards[i]);
        two += s.boards[i].two_player;
    }
    page->blocks[0] = stats_block{"Level", page->level_rows, STATS_LEVEL_ROWS};
    page->blocks[1] = stats_block{"Board", page->board_rows, STATS_BOARD_ROWS};
    int n = 0;
    snprintf(page->text[n++], 64, "Longest run of wins: %d    Games of two players: %d",
             s.longest_streak, two);
    if (s.unreadable)
        snprintf(page->text[n++], 64, "Records that could not be read: %d", s.unreadable);
    for (int i = 0; i < n; i++)
        page->lines[i] = page->text[i];
    page->line_count = n;
}

// Draws the statistics page.
static void draw_stats(SDL_Surface *surface, void *state)
{
    const statistics_text &p = *(const statistics_text *)state;
    draw_stats_page(surface, p.blocks, 2, p.lines, p.line_count);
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
    statistics_text page;
    statistics_page(s, &page);
    screen_handlers handlers = {};
    handlers.state = &page;
    handlers.draw = draw_stats;
    handlers.confirm = handlers.back = handlers.direction = handlers.touch = handlers.key =
        close_stats;
    int result = run_screen(surface, handlers);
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
