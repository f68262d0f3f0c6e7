// The list of kept games: a row a record (board, players, result, length,
// date), newest first; the chosen one is replayed, then the list is back.
#include "game/replay_list.h"

#include <stdio.h>
#include <sys/stat.h>
#include <time.h>

#include "core/state.h"
#include "game/globals.h"
#include "game/options.h"
#include "game/records.h"
#include "game/replay_screen.h"
#include "rules/record_text.h"
#include "screen/globals.h"
#include "screen/record_list_view.h"
#include "screen/run_screen.h"

#define ROW_TEXT 72

// The list's state: the rows' words, the first row shown and the focus.
struct replay_list_run {
    SDL_Surface *surface;
    char text[RECORDS_KEPT][ROW_TEXT];
    const char *rows[RECORDS_KEPT];
    int count, first, focus;
};

static game_record listed;  // the record being read or replayed: some 12 KB

// A row's words for a record: "Classic, you blue, blue wins, 3 moves,
// 01-04 14:03", the date being the file's last change.
void record_row_text(const game_record *record, long modified, char *out, int size)
{
    const game_record &r = *record;
    static const char *const boards[3] = {"Classic", "Hyperspace", "Deep space"};
    static const char *const ends[RECORD_ENDINGS] = {"not finished", "red wins", "blue wins",
                                                     "red resigns", "blue resigns", "drawn"};
    const char *board = r.layout >= CLASSIC && r.layout <= DEEP ? boards[r.layout] : "A board";
    const char *players = r.players == 2 ? "two players"
                          : r.computer_side == RED ? "you blue" : "you red";
    int end = r.result >= 0 && r.result < RECORD_ENDINGS ? r.result : RECORD_UNFINISHED;
    char when[24] = "";
    time_t t = (time_t)modified;
    struct tm local;
    if (modified > 0 && localtime_r(&t, &local))
        strftime(when, sizeof when, ", %m-%d %H:%M", &local);
    snprintf(out, (size_t)size, "%s, %s, %s, %d move%s%s", board, players, ends[end], r.count,
             r.count == 1 ? "" : "s", when);
}

// Reads every kept record's row, newest first; a record that cannot be
// read keeps a row that says so.
static void read_rows(replay_list_run &l)
{
    l.count = kept_record_count();
    for (int k = 0; k < l.count; k++) {
        int line;
        char why[160], path[4200];
        struct stat st;
        long modified = kept_record_path(k, path, sizeof path) == 0 && stat(path, &st) == 0
                            ? (long)st.st_mtime
                            : 0;
        if (load_kept_record(k, &listed, &line, why, sizeof why) == 0)
            record_row_text(&listed, modified, l.text[k], ROW_TEXT);
        else
            snprintf(l.text[k], ROW_TEXT, "A game that cannot be read (line %d)", line);
        l.rows[k] = l.text[k];
    }
}

// Draws the list as it stands.
static void draw_list(SDL_Surface *surface, void *state)
{
    replay_list_run &l = *(replay_list_run *)state;
    draw_record_list(surface, l.rows, l.count, l.first, l.focus);
}

// Puts the focus on row `row` (kept within the list) and turns the page to
// it. Changes l.focus and l.first.
static void focus_row(replay_list_run &l, int row)
{
    l.focus = row < 0 ? 0 : row >= l.count ? l.count - 1 : row;
    if (l.focus < l.first)
        l.first = l.focus / RECORD_LIST_ROWS * RECORD_LIST_ROWS;
    if (l.focus >= l.first + RECORD_LIST_ROWS)
        l.first = l.focus / RECORD_LIST_ROWS * RECORD_LIST_ROWS;
}

// Replays the record on row `row`, then the list is shown again; a quit in
// the replay is the list's answer.
static int open_row(replay_list_run &l, int row)
{
    int line;
    char why[160];
    if (load_kept_record(row, &listed, &line, why, sizeof why) != 0)
        return SCREEN_GOES_ON;
    int answer = replay_screen(l.surface, &listed);
    return screen_quit(answer) ? answer : SCREEN_GOES_ON;
}

// A touch: a row opens its game, above or below the rows turns a page.
static int list_touch(void *state, const input &in)
{
    replay_list_run &l = *(replay_list_run *)state;
    drop_waiting_events();
    if (in.event.button.button != SDL_BUTTON_LEFT)
        return SCREEN_GOES_ON;
    int hit = record_list_hit(in.event.button.x, in.event.button.y, l.count, l.first);
    if (hit == RECORD_LIST_NEWER)
        focus_row(l, l.first - RECORD_LIST_ROWS);
    else if (hit == RECORD_LIST_OLDER)
        focus_row(l, l.first + RECORD_LIST_ROWS);
    else if (hit >= 0)
        return open_row(l, hit);
    return SCREEN_GOES_ON;
}

// Up and Down move the focus a row, Left and Right a page.
static int list_direction(void *state, const input &in)
{
    replay_list_run &l = *(replay_list_run *)state;
    static const int by[4] = {-1, RECORD_LIST_ROWS, 1, -RECORD_LIST_ROWS};  // UP RIGHT DOWN LEFT
    if (in.direction >= 0 && in.direction < 4)
        focus_row(l, l.focus + by[in.direction]);
    return SCREEN_GOES_ON;
}

// Return opens the game with the focus.
static int list_confirm(void *state, const input &)
{
    replay_list_run &l = *(replay_list_run *)state;
    return open_row(l, l.focus);
}

// Escape goes back to the title.
static int list_back(void *, const input &)
{
    return 0;
}

// With replay_list on, the title's Replay button opens the list instead of
// the newest game; offer_replay has decided whether the button is there.
// Changes title_buttons.
void offer_replay_list()
{
    title_button &b = title_buttons[TITLE_REPLAY];
    if (b.press && play_options.value[OPTION_REPLAY_LIST])
        b.press = replay_list_screen;
}

// The list until Escape or the back button; 0, or the quit that ended it.
int replay_list_screen(SDL_Surface *surface)
{
    static replay_list_run l;
    l.surface = surface;
    l.first = l.focus = 0;
    read_rows(l);
    screen_handlers list = {};
    list.state = &l;
    list.draw = draw_list;
    list.touch = list_touch;
    list.direction = list_direction;
    list.confirm = list_confirm;
    list.back = list_back;
    int result = run_screen(surface, list);
    return screen_quit(result) ? result : 0;
}
