// The list of puzzles: up and down (or the stick) move along it, left and
// right turn its pages, Return opens a puzzle, Escape goes back; a touch on
// a row opens it, on the foot turns the page or goes back.
#include "game/puzzle_list.h"

#include <stdio.h>
#include <string.h>

#include "core/puzzle.h"
#include "game/globals.h"
#include "game/options.h"
#include "game/puzzle_progress.h"
#include "game/puzzle_screen.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/popup.h"
#include "screen/puzzle_list_view.h"
#include "screen/run_screen.h"

static puzzle_shelf shelf;
static char titles[PUZZLES_MAX][PUZZLE_TITLE_MAX + 1];

// Reads puzzle `which` into *p; says why in a box when it cannot be read.
static bool open_puzzle(SDL_Surface *surface, int which, puzzle *p)
{
    char path[128], why[PUZZLE_WHY_MAX];
    int line;
    snprintf(path, sizeof path, "data/%s", shelf.names[which]);
    if (read_puzzle(path, p, &line, why, sizeof why) == 0)
        return true;
    fprintf(stderr, "laserboard: %s:%d: %s\n", path, line, why);
    popup(surface, "Cannot open the puzzle", shelf.names[which], 1);
    return false;
}

// Each puzzle's title for its row; its file name when it cannot be read.
static void read_titles()
{
    for (int i = 0; i < shelf.count; i++) {
        static puzzle p;
        char path[128], why[PUZZLE_WHY_MAX];
        int line;
        snprintf(path, sizeof path, "data/%s", shelf.names[i]);
        snprintf(titles[i], sizeof titles[i], "%s",
                 read_puzzle(path, &p, &line, why, sizeof why) == 0 ? p.title : shelf.names[i]);
    }
}

// Draws the page that holds row `focus`.
static void show_list(SDL_Surface *surface, TTF_Font *font, int focus)
{
    int page = focus / LIST_ROWS, pages = (shelf.count + LIST_ROWS - 1) / LIST_ROWS;
    list_row rows[LIST_ROWS];
    int count = 0;
    for (int i = page * LIST_ROWS; i < shelf.count && count < LIST_ROWS; i++)
        rows[count++] = list_row{titles[i], shelf.solved[i]};
    draw_puzzle_list(surface, font, rows, count, focus % LIST_ROWS, page, pages > 0 ? pages : 1);
}

// Plays puzzle `which`, and the ones after it while the player asks for the
// next; marks each one solved. Returns the row to stand on, or the quit
// the player made.
static int play_from(SDL_Surface *surface, int which)
{
    static puzzle p;
    while (which < shelf.count && open_puzzle(surface, which, &p)) {
        int result = play_puzzle(surface, p);
        if (screen_quit(result))
            return result;
        if (result == PUZZLE_SOLVED || result == PUZZLE_NEXT)
            mark_solved(&shelf, which);
        if (result != PUZZLE_NEXT || which + 1 >= shelf.count)
            break;
        which++;
    }
    return which;
}

// The row the list stands on after an event: moved by the arrows and the
// pages, or -1 to go back, or -2 to open it (the row in *open).
static int list_step(const input &in, int focus, int *open)
{
    int last = shelf.count - 1;
    if (in.back)
        return -1;
    if (in.confirm) {
        *open = focus;
        return -2;
    }
    if (in.event.type == SDL_MOUSEBUTTONDOWN && in.event.button.button == SDL_BUTTON_LEFT) {
        int t = list_touch(in.event.button.x, in.event.button.y);
        int page_start = focus / LIST_ROWS * LIST_ROWS;
        if (t == LIST_TOUCH_BACK)
            return -1;
        if (t == LIST_TOUCH_PREVIOUS)
            return page_start > 0 ? page_start - LIST_ROWS : focus;
        if (t == LIST_TOUCH_NEXT)
            return page_start + LIST_ROWS <= last ? page_start + LIST_ROWS : focus;
        if (t >= 0 && page_start + t <= last) {
            *open = page_start + t;
            return -2;
        }
        return focus;
    }
    static const int step[4] = {-1, LIST_ROWS, 1, -LIST_ROWS};  // up, right, down, left
    if (in.direction >= 0) {
        int next = focus + step[in.direction];
        return next < 0 ? 0 : next > last ? last : next;
    }
    return focus;
}

// One showing of the list: its font and the row the keys are on.
struct list_run {
    TTF_Font *font;
    int focus;
};

// Draws the page the focus is on.
static void draw_list(SDL_Surface *surface, void *state)
{
    list_run &r = *(list_run *)state;
    show_list(surface, r.font, r.focus);
}

// Any event of the list: a step, a page, a puzzle opened, or going back.
static int list_event(void *state, const input &in)
{
    list_run &r = *(list_run *)state;
    int open = -1, next = list_step(in, r.focus, &open);
    if (next == -1)
        return 0;
    if (next == -2) {
        int played = play_from(screen, open);
        if (screen_quit(played))
            return played;
        next = played;
    }
    if (next == r.focus && open < 0)
        return SCREEN_UNCHANGED;
    r.focus = next;
    return SCREEN_GOES_ON;
}

// The list until the player goes back; see puzzle_list.h.
int puzzles_from_title(SDL_Surface *surface)
{
    load_puzzle_shelf(&shelf);
    if (shelf.count == 0) {
        popup(surface, "No puzzles", "data/puzzles and data/lessons are empty", 1);
        return 0;
    }
    read_titles();
    list_run r = {open_font_file(GAME_FONT_FILE, 11), 0};
    screen_handlers h = {};
    h.state = &r;
    h.draw = draw_list;
    h.key = list_event;
    h.touch = list_event;
    h.confirm = list_event;
    h.back = list_event;
    h.direction = list_event;
    int result = run_screen(surface, h);
    if (r.font)
        TTF_CloseFont(r.font);
    return screen_quit(result) ? result : 0;
}

// Shows the PUZZLES button on the title while the option is on. Changes
// title_buttons.
void offer_puzzles()
{
    title_button &b = title_buttons[TITLE_PUZZLES];
    b.press = play_options.value[OPTION_PUZZLES] ? puzzles_from_title : NULL;
    if (b.press && !b.image)
        b.image = load_image("data/puzzles_button.png");
}
