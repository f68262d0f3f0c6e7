// MORE BOARDS on the layout choice: every board there is, the built-in
// three first, then the player's own by name, each read and checked as the
// list opens, so a board copied into the folder meanwhile is there too.
#include "game/board_list.h"
#include "game/globals.h"

#include <stdio.h>
#include <string.h>

#include "core/globals.h"
#include "core/layout.h"
#include "core/layout_check.h"
#include "core/player_board.h"
#include "files/player_boards.h"
#include "game/editor.h"
#include "game/options.h"
#include "game/played_board.h"
#include "screen/editor_view.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/run_screen.h"

#define LISTED_MAX (3 + PLAYER_BOARDS_MAX)

// One board of the list: what it is called, where it is, what it holds.
struct listed_board {
    char name[BOARD_NAME_MAX + 1];
    int built_in;           // 1: one of the three in data/boards/
    const char *file;       // a built-in board's file
    player_board board;     // the board as read and checked
    char problem[120];      // why it cannot be started, "" when it can
};

// The list as it was last read.
static struct {
    listed_board boards[LISTED_MAX];
    int count;
} board_list;

static const struct {
    const char *name, *file;
} built_in_list[3] = {
    {"classic", CLASSIC_LAYOUT_FILE},
    {"deep space", DEEP_LAYOUT_FILE},
    {"hyperspace", HYPER_LAYOUT_FILE},
};

// The file of a board of the list.
static const char *listed_path(const listed_board &b, char *out, size_t size)
{
    if (b.built_in)
        return b.file;
    return player_board_path(out, size, b.name) == 0 ? out : NULL;
}

// Reads and checks one board of the list, and says in a few words why it
// cannot be started when it cannot.
static void read_listed(listed_board &b)
{
    char path[4096];
    const char *file = listed_path(b, path, sizeof path);
    b.problem[0] = '\0';
    if (!file || read_player_board(file, &b.board) != 0) {
        if (!b.board.readable)
            snprintf(b.problem, sizeof b.problem, "cannot be read");
        else
            short_problem(b.board.start, b.board.first, b.problem, sizeof b.problem);
    }
}

// Reads the list anew: the built-in boards, then the player's. Returns how
// many boards it holds.
int load_board_list()
{
    static char names[PLAYER_BOARDS_MAX][BOARD_NAME_MAX + 1];
    board_list.count = 0;
    for (const auto &b : built_in_list) {
        listed_board &l = board_list.boards[board_list.count++];
        snprintf(l.name, sizeof l.name, "%s", b.name);
        l.built_in = 1;
        l.file = b.file;
        read_listed(l);
    }
    int own = list_player_boards(names, PLAYER_BOARDS_MAX);
    for (int i = 0; i < own; i++) {
        listed_board &l = board_list.boards[board_list.count++];
        memcpy(l.name, names[i], sizeof l.name);
        l.built_in = 0;
        l.file = NULL;
        read_listed(l);
    }
    return board_list.count;
}

// Starts board `index` of the list: a built-in board as the layout choice
// starts it, one of the player's from the position it was read as, kept
// for "Play again?". Returns 1, or 0 for a board that cannot be started.
int board_list_start(int index)
{
    if (index < 0 || index >= board_list.count || board_list.boards[index].problem[0])
        return 0;
    listed_board &b = board_list.boards[index];
    char path[4096];
    const char *file = listed_path(b, path, sizeof path);
    if (b.built_in) {
        forget_own_board();
        set_current_position(b.board.start);
        layout_type = b.board.layout;
    } else {
        play_own_board(b.board.start, b.board.layout, b.name);
    }
    // The notes of a board (a piece in a column its side never enters) go
    // to stderr, as for a board of the layout choice.
    if (file)
        check_layout(file, stderr);
    return 1;
}

// The pages of the list.
static int page_count()
{
    return (board_list.count + BOARD_LIST_PER_PAGE - 1) / BOARD_LIST_PER_PAGE;
}

// Moves the focus over the page's boards (three a row) and the buttons
// under them, the way of an arrow.
static int list_focus_toward(int focus, int direction, int on_page)
{
    if (focus >= BOARD_LIST_PER_PAGE) {
        int b = focus - BOARD_LIST_PER_PAGE;
        if (direction == 1 && b < LIST_BUTTONS - 1)
            return focus + 1;
        if (direction == 3 && b > 0)
            return focus - 1;
        return direction == 0 && on_page > 0 ? on_page - 1 : focus;
    }
    static const int step[4] = {-BOARD_LIST_COLUMNS, 1, BOARD_LIST_COLUMNS, -1};
    int next = focus + step[direction];
    if (next >= on_page && direction == 2)
        return BOARD_LIST_PER_PAGE + LIST_BACK;
    if (next < 0 || next >= on_page)
        return focus;
    return next;
}

// What one event does on the list: -1 to stay, -2 to go back, or the
// index of the board to start. Changes *page and *focus.
int board_list_handle(const SDL_Event &event, int *page, int *focus)
{
    input in = classify_input(&event);
    int on_page = board_list.count - *page * BOARD_LIST_PER_PAGE;
    if (on_page > BOARD_LIST_PER_PAGE)
        on_page = BOARD_LIST_PER_PAGE;
    int pressed = -1;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        int cell = board_list_cell_at(event.button.x, event.button.y);
        int b = editor_button_at(list_buttons, LIST_BUTTONS, (1u << LIST_BUTTONS) - 1,
                                 event.button.x, event.button.y);
        pressed = cell >= 0 && cell < on_page ? cell : b >= 0 ? BOARD_LIST_PER_PAGE + b : -1;
    } else if (in.back) {
        return -2;
    } else if (in.direction >= 0) {
        *focus = list_focus_toward(*focus, in.direction, on_page);
    } else if (in.confirm) {
        pressed = *focus;
    }
    if (pressed < 0)
        return -1;
    if (pressed < BOARD_LIST_PER_PAGE) {
        int index = *page * BOARD_LIST_PER_PAGE + pressed;
        return board_list.boards[index].problem[0] ? -1 : index;
    }
    int b = pressed - BOARD_LIST_PER_PAGE;
    if (b == LIST_BACK)
        return -2;
    int pages = page_count();
    *page = (*page + (b == LIST_NEXT ? 1 : pages - 1)) % (pages > 0 ? pages : 1);
    *focus = pressed;
    return -1;
}

// The list as it is being looked at: its page and the focus.
struct list_view {
    int page, focus;
};

// Draws the list's page as it is.
static void show_list(SDL_Surface *surface, void *state)
{
    const list_view &v = *(const list_view *)state;
    static board_list_entry entries[LISTED_MAX];
    for (int i = 0; i < board_list.count; i++) {
        const listed_board &b = board_list.boards[i];
        entries[i].name = b.name;
        entries[i].pos = b.board.readable ? &b.board.start : NULL;
        entries[i].problem = b.problem[0] ? b.problem : NULL;
    }
    draw_board_list(surface, entries, board_list.count, v.page,
                    menu_setup.menu_keys_on ? v.focus : -1);
    SDL_Flip(surface);
}

// One event on the list: a board started ends it with 1, going back with 0.
static int list_event(void *state, const input &in)
{
    list_view &v = *(list_view *)state;
    int r = board_list_handle(in.event, &v.page, &v.focus);
    if (r == -2)
        return 0;
    if (r >= 0 && board_list_start(r))
        return 1;
    return SCREEN_GOES_ON;
}

// The layout choice's MORE BOARDS: the list until a board is started (1)
// or the player goes back to the choice (0); a quit there comes back for
// the choice to end on.
int board_list_from_layouts(SDL_Surface *surface)
{
    load_board_list();
    list_view v = {0, 0};
    screen_handlers screen = {};
    screen.state = &v;
    screen.draw = show_list;
    screen.key = list_event;
    return run_screen(surface, screen);
}

// Shows MORE BOARDS on the layout choice when there is something to find
// there: boards of the player's own, or the editor to make them with.
void offer_more_boards()
{
    static char names[1][BOARD_NAME_MAX + 1];
    bool shown = play_options.value[OPTION_BOARD_EDITOR] || list_player_boards(names, 1) > 0;
    more_boards_button.press = shown ? board_list_from_layouts : NULL;
    if (shown && !more_boards_button.image) {
        static const char *const words[] = {"MORE", "BOARDS"};
        more_boards_button.image =
            make_word_button(words, 2, more_boards_button.right - more_boards_button.left + 1,
                             more_boards_button.bottom - more_boards_button.top + 1);
    }
}
