// The two opening pictures: one or two players, then the board layout.
#include "screen/globals.h"
#include "screen/title.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "core/check_report.h"
#include "core/layout.h"
#include "core/layout_check.h"
#include "screen/assets.h"
#include "screen/input.h"
#include "screen/menu_keys.h"
#include "screen/popup.h"
#include "screen/problem_box.h"
#include "screen/run_screen.h"

enum { TITLE_SCREEN, LAYOUT_SCREEN };

// A touch region of a picture, every bound included.
struct touch_region {
    int left, right, top, bottom;
};

static const touch_region two_player_region = {90, 221, 183, 212};
static const touch_region one_player_region = {83, 232, 133, 163};

// The layouts in the order their regions are tried, each the region of the
// picture that shows a built-in board.
static const struct {
    touch_region region;
    int32_t board;  // a layout_type
} layout_choices[] = {
    {{108, 194, 114, 140}, CLASSIC},
    {{83, 230, 193, 223}, HYPER},
    {{87, 223, 155, 183}, DEEP},
};

// The buttons that menu keys step through on each screen, top to bottom,
// left to right; only title buttons that work take part.
enum { MAX_FOCUS = TITLE_BUTTON_COUNT + 2 };  // every title button and the two player regions
struct focus_list {
    touch_region regions[MAX_FOCUS];
    int count;
};

// The focusable buttons of a screen.
static focus_list focusable(int state)
{
    focus_list list = {};
    auto add = [&list](const touch_region &r) {
        if (list.count < MAX_FOCUS)
            list.regions[list.count++] = r;
    };
    if (state == LAYOUT_SCREEN) {
        add(layout_choices[0].region);  // classic, deep space, hyperspace: as drawn
        add(layout_choices[2].region);
        add(layout_choices[1].region);
        if (more_boards_button.press)
            add({more_boards_button.left, more_boards_button.right, more_boards_button.top,
                 more_boards_button.bottom});
        return list;
    }
    const title_button &resume = title_buttons[TITLE_CONTINUE];
    if (resume.press)
        add({resume.left, resume.right, resume.top, resume.bottom});
    const title_button &replay = title_buttons[TITLE_REPLAY];
    if (replay.press)
        add({replay.left, replay.right, replay.top, replay.bottom});
    const title_button &edit = title_buttons[TITLE_EDIT];
    if (edit.press)
        add({edit.left, edit.right, edit.top, edit.bottom});
    const title_button &puzzles = title_buttons[TITLE_PUZZLES];
    if (puzzles.press)
        add({puzzles.left, puzzles.right, puzzles.top, puzzles.bottom});
    const title_button &stats = title_buttons[TITLE_STATS];
    if (stats.press)
        add({stats.left, stats.right, stats.top, stats.bottom});
    const title_button &saves = title_buttons[TITLE_SAVES];
    if (saves.press)
        add({saves.left, saves.right, saves.top, saves.bottom});
    add(one_player_region);
    add(two_player_region);
    static const int bottom_row[] = {TITLE_OPTIONS, TITLE_HELP};
    for (int i : bottom_row) {
        const title_button &b = title_buttons[i];
        if (b.press)
            add({b.left, b.right, b.top, b.bottom});
    }
    return list;
}

// True when the region is the place of title button `which`.
static bool is_button(const touch_region &r, int which)
{
    const title_button &b = title_buttons[which];
    return r.left == b.left && r.top == b.top;
}

// The button the ring starts on: the first that starts a game, so that
// Return at once plays; Replay, Edit, Puzzles, Stats and Saves come first
// in the list but never take the ring.
static int first_focus(const focus_list &list)
{
    for (int i = 0; i < list.count; i++) {
        const touch_region &r = list.regions[i];
        if (!is_button(r, TITLE_REPLAY) && !is_button(r, TITLE_EDIT) &&
            !is_button(r, TITLE_PUZZLES) && !is_button(r, TITLE_STATS) &&
            !is_button(r, TITLE_SAVES))
            return i;
    }
    return 0;
}

// Where button `focus` of the list `before` stands in the list `after`, the
// first button when it is no longer there.
static int same_button(const focus_list &before, int focus, const focus_list &after)
{
    if (focus < 0 || focus >= before.count)
        return 0;
    const touch_region &r = before.regions[focus];
    for (int i = 0; i < after.count; i++) {
        const touch_region &a = after.regions[i];
        if (a.left == r.left && a.right == r.right && a.top == r.top && a.bottom == r.bottom)
            return i;
    }
    return 0;
}

// True when two regions share rows (across == 0: for Left and Right) or
// columns (for Up and Down): they lie in one line that way.
static bool in_line(const touch_region &a, const touch_region &b, bool rows)
{
    if (rows)
        return a.top <= b.bottom && b.top <= a.bottom;
    return a.left <= b.right && b.left <= a.right;
}

// The button that an arrow (UP 0, RIGHT 1, DOWN 2, LEFT 3) moves the focus
// to from button `focus`: the nearest one that way in the same row or
// column, else the nearest one that way at all, counting a step across
// twice; with nothing that way the focus stays.
static int focus_toward(const focus_list &list, int focus, int direction)
{
    if (focus < 0 || focus >= list.count)
        return 0;
    static const int along_x[4] = {0, 1, 0, -1}, along_y[4] = {-1, 0, 1, 0};
    const touch_region &from = list.regions[focus];
    int fx = from.left + from.right, fy = from.top + from.bottom;  // twice the centre
    int best = focus, best_score = 0;
    for (int tier = 0; tier < 2 && best == focus; tier++) {
        for (int i = 0; i < list.count; i++) {
            const touch_region &r = list.regions[i];
            int dx = r.left + r.right - fx, dy = r.top + r.bottom - fy;
            int along = dx * along_x[direction] + dy * along_y[direction];
            int across = dx * along_y[direction] - dy * along_x[direction];
            if (i == focus || along <= 0 || (tier == 0 && !in_line(from, r, direction & 1)))
                continue;
            int score = along + (tier == 0 ? 0 : 2 * (across < 0 ? -across : across));
            if (best == focus || score < best_score) {
                best = i;
                best_score = score;
            }
        }
    }
    return best;
}

// The focus ring of menu keys, when they are on, around button `focus`.
static void show_focus(SDL_Surface *surface, int state, int focus)
{
    if (!menu_setup.menu_keys_on)
        return;
    focus_list list = focusable(state);
    if (focus >= 0 && focus < list.count) {
        const touch_region &r = list.regions[focus];
        draw_focus_ring(surface, r.left, r.top, r.right, r.bottom);
    }
}

// True when the touch at (x, y) lies in the region.
static bool touched(const touch_region &r, int x, int y)
{
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

// Shows one picture over the whole surface.
static void show(SDL_Surface *surface, SDL_Surface *picture, int focus)
{
    SDL_Rect at = {0, 0, 0, 0};
    SDL_BlitSurface(picture, NULL, surface, &at);
    if (more_boards_button.press && more_boards_button.image) {
        SDL_Rect where = {(Sint16)more_boards_button.left, (Sint16)more_boards_button.top, 0, 0};
        SDL_BlitSurface(more_boards_button.image, NULL, surface, &where);
    }
    show_focus(surface, LAYOUT_SCREEN, focus);
    SDL_Flip(surface);
}

// Where the one-player corner drawn for red lies on the title.
static const int red_side_left = 40, red_side_top = 130;

// Shows the title picture with the images of the buttons that work. The
// picture names blue as the one player's colour; a player who takes red
// sees the one-player corner drawn for red over it.
static void show_title(SDL_Surface *surface, SDL_Surface *title, SDL_Surface *red_side, int focus)
{
    SDL_Rect at = {0, 0, 0, 0};
    SDL_BlitSurface(title, NULL, surface, &at);
    if (menu_setup.one_player_red && red_side) {
        SDL_Rect where = {red_side_left, red_side_top, 0, 0};
        SDL_BlitSurface(red_side, NULL, surface, &where);
    }
    for (const title_button &b : title_buttons)
        if (b.press && b.image) {
            SDL_Rect where = {(Sint16)b.left, (Sint16)b.top, 0, 0};
            SDL_BlitSurface(b.image, NULL, surface, &where);
        }
    show_focus(surface, TITLE_SCREEN, focus);
    SDL_Flip(surface);
}

// The working title button that a touch at (x, y) presses, or null.
static title_button *button_touched(int x, int y)
{
    for (title_button &b : title_buttons)
        if (b.press && b.left <= x && x <= b.right && b.top <= y && y <= b.bottom)
            return &b;
    return NULL;
}

// The working title button that a key presses, or null.
static title_button *button_keyed(SDLKey key)
{
    for (title_button &b : title_buttons)
        if (b.press && b.key == key)
            return &b;
    return NULL;
}

// Why a layout file cannot be opened, short enough for the message box.
static const char *open_failure(int why)
{
    switch (why) {
    case ENOENT:
        return "is missing";
    case EISDIR:
        return "is a folder";
    case EINVAL:
        return "is not a regular file";
    case EFBIG:
        return "is too large";
    case ENODATA:
        return "is incomplete";
    default:
        return "cannot be read";
    }
}

// Loads the chosen layout, and says on stderr what the lenient reader made
// of a file that loads with problems (a board edited by hand). Returns null
// when it was loaded, otherwise why not, in words for the message box.
const char *load_chosen_layout(const char *path, piece_record *pieces, int32_t *layout,
                               int32_t *turn, int32_t *phase)
{
    if (load_layout(path, pieces, layout, turn, phase) == 0) {
        check_layout(path, stderr);
        return NULL;
    }
    return open_failure(errno);
}

// Asks the player about a board that has just loaded with a problem that
// changes the game (the checker's first one, which load_chosen_layout has
// just found): 1 to play it anyway, 0 to go back. A board without one is
// played without a question.
int accept_chosen_layout(SDL_Surface *surface, const char *path)
{
    char problem[REPORT_TEXT], text[REPORT_TEXT + 32], heading[80];
    int line = report_first_serious(problem, sizeof problem);
    if (line < 0)
        return 1;
    const char *name = strrchr(path, '/');
    snprintf(heading, sizeof heading, "%s", name ? name + 1 : path);
    snprintf(text, sizeof text, "Line %d: %s.", line, problem);
    return problem_box(surface, heading, text);
}

// One run of the title screens: their pictures, which one is shown, the
// button menu keys are on, and where a chosen layout is loaded.
struct title_run {
    SDL_Surface *surface;  // where the screens and the boxes they open are drawn
    SDL_Surface *title, *layouts;
    SDL_Surface *red_side;  // the one-player corner drawn for red, or null
    bool red_side_tried;    // red_side has been loaded, or failed to load
    int state, focus;
    piece_record *pieces;
    int32_t *layout, *turn, *phase, *one_player;
};

// A title button loaded a game: the screens end at once, without drawing.
enum { LOADED_BY_BUTTON = 2 };

// Shows the picture of the screen the run is on. The options screen may
// just have given the one player red; a missing picture is reported once.
static void draw_title(SDL_Surface *surface, void *state)
{
    title_run &r = *(title_run *)state;
    if (menu_setup.one_player_red && !r.red_side && !r.red_side_tried) {
        r.red_side = load_image("data/title_red_side.png");
        r.red_side_tried = true;
    }
    if (r.state == TITLE_SCREEN)
        show_title(surface, r.title, r.red_side, r.focus);
    else
        show(surface, r.layouts, r.focus);
}

// Loads the layout whose region holds (x, y) and asks about a problem it
// has; returns 1 when it is to be played, SCREEN_GOES_ON otherwise (a touch
// on no layout, a file that cannot be loaded, a board the player refused:
// then the table is as it was before).
static int choose_layout(SDL_Surface *surface, title_run &r, int x, int y)
{
    for (const auto &choice : layout_choices) {
        if (!touched(choice.region, x, y))
            continue;
        const char *path = built_in_board_of(choice.board)->file;
        piece_record before[NUM_PIECES];  // the table before a board that may be refused
        memcpy(before, r.pieces, sizeof before);
        int32_t before_vars[3] = {*r.layout, *r.turn, *r.phase};
        const char *failure = load_chosen_layout(path, r.pieces, r.layout, r.turn, r.phase);
        // The boxes wait for touches of their own: what came in while the
        // file was read is dropped first.
        drop_waiting_events();
        if (failure) {
            const char *name = strrchr(path, '/');
            popup(surface, name ? name + 1 : path, failure, 1);
            return SCREEN_GOES_ON;
        }
        if (accept_chosen_layout(surface, path))
            return 1;
        // Back to the choice, with the table as it was before.
        memcpy(r.pieces, before, sizeof before);
        *r.layout = before_vars[0], *r.turn = before_vars[1], *r.phase = before_vars[2];
        return SCREEN_GOES_ON;
    }
    return SCREEN_GOES_ON;
}

// What a touch does: on the title a working button is pressed (returned in
// *pressed) or a player region leads to the layout choice; on the layout
// choice a region loads its layout. Taps that came in meanwhile are dropped.
static int title_touch_at(SDL_Surface *surface, title_run &r, const SDL_MouseButtonEvent &b,
                          title_button **pressed)
{
    drop_waiting_events();
    int x = b.x, y = b.y;
    if (b.button != SDL_BUTTON_LEFT)
        return SCREEN_GOES_ON;
    const title_button &more = more_boards_button;
    if (r.state == LAYOUT_SCREEN && more.press && more.left <= x && x <= more.right &&
        more.top <= y && y <= more.bottom) {
        *pressed = &more_boards_button;
        return SCREEN_GOES_ON;
    }
    if (r.state == LAYOUT_SCREEN)
        return choose_layout(surface, r, x, y);
    *pressed = button_touched(x, y);
    if (!*pressed && touched(two_player_region, x, y)) {
        r.state = LAYOUT_SCREEN;
    } else if (!*pressed && touched(one_player_region, x, y)) {
        *r.one_player = 1;
        r.state = LAYOUT_SCREEN;
    }
    return SCREEN_GOES_ON;
}

// Presses a title button: 1 from the screen it opened ends the title
// screens, and so does a quit there, after the title is drawn once more.
// The ring stays on the button it was on, since the screen a button opened
// may have shown or hidden Continue.
static int press_button(SDL_Surface *surface, title_run &r, title_button *pressed)
{
    focus_list before = focusable(r.state);
    int pressed_answer = pressed->press(surface);
    if (pressed_answer == 1)
        return LOADED_BY_BUTTON;
    r.focus = same_button(before, r.focus, focusable(r.state));
    return screen_quit(pressed_answer) ? pressed_answer : SCREEN_GOES_ON;
}

// What one event does on the title screens. Menu keys: a press is a touch
// on the button with the focus, so it does exactly what a finger there
// does; back from the layout choice is the title, back from the title is
// closing the window.
static int title_answer(SDL_Surface *surface, title_run &r, const input &in)
{
    SDL_Event event = in.event;
    int action = menu_setup.menu_keys_on ? menu_action(&event) : MENU_NONE;
    if (menu_setup.layout_escape_to_title && r.state == LAYOUT_SCREEN &&
        event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)
        action = MENU_BACK;
    if (action == MENU_PRESS) {
        focus_list list = focusable(r.state);
        const touch_region &t = list.regions[r.focus < list.count ? r.focus : 0];
        event = touch_at(t.left, t.top, t.right, t.bottom);
    } else if (action == MENU_BACK && r.state == LAYOUT_SCREEN) {
        r.state = TITLE_SCREEN;
        return SCREEN_GOES_ON;
    } else if (action == MENU_BACK) {
        return 0;
    } else if (action != MENU_NONE) {
        // The buttons lie on a page, so the arrows go where they point.
        int direction = menu_direction(&event);
        focus_list list = focusable(r.state);
        r.focus = direction >= 0 ? focus_toward(list, r.focus, direction)
                                 : menu_focus_step(r.focus, list.count, action);
        return SCREEN_GOES_ON;
    }
    title_button *pressed = NULL;
    int answer = SCREEN_GOES_ON;
    if (event.type == SDL_KEYDOWN && r.state == TITLE_SCREEN)
        pressed = button_keyed(event.key.keysym.sym);
    else if (event.type == SDL_KEYDOWN && more_boards_button.press &&
             event.key.keysym.sym == more_boards_button.key)
        pressed = &more_boards_button;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        answer = title_touch_at(surface, r, event.button, &pressed);
    else if (quit_kind(&event) == QUIT_BUTTON)
        end_program(0);
    if (pressed)
        answer = press_button(surface, r, pressed);
    return answer;
}

// Every event of the title screens goes through title_answer; the focus
// goes back to the first button when the screen changes (on the title, the
// first that starts a game).
static int title_event(void *state, const input &in)
{
    title_run &r = *(title_run *)state;
    int state_before = r.state;
    int answer = title_answer(r.surface, r, in);
    if (r.state != state_before)
        r.focus = r.state == TITLE_SCREEN ? first_focus(focusable(r.state)) : 0;
    return answer;
}

// Runs the title and layout-choice screens until a layout is loaded (1) or
// the player leaves (0). Writes *one_player for the one-player choice, and
// the table and the three variables through load_layout. A layout that
// cannot be loaded is named in a message box and the layout choice comes
// back, so play never starts on an empty table.
int title_screen(SDL_Surface *surface, piece_record *pieces, int32_t *layout,
                 int32_t *turn, int32_t *phase, int32_t *one_player)
{
    title_run r = {surface, load_image("data/title_screen.png"), load_image("data/map_screen.png"),
                   NULL, menu_setup.one_player_red != 0, TITLE_SCREEN, 0, pieces, layout, turn,
                   phase, one_player};
    r.red_side = r.red_side_tried ? load_image("data/title_red_side.png") : NULL;
    r.focus = first_focus(focusable(TITLE_SCREEN));
    screen_handlers screens = {};
    screens.state = &r;
    screens.draw = draw_title;
    screens.key = title_event;
    int result = run_screen(surface, screens);
    // Ctrl+C and a game loaded by a button leave at once; every other end
    // shows the screen once more.
    if (result != SCREEN_QUIT_KEYS && result != LOADED_BY_BUTTON)
        draw_title(surface, &r);
    SDL_FreeSurface(r.title);
    SDL_FreeSurface(r.layouts);
    SDL_FreeSurface(r.red_side);
    return result == 1 || result == LOADED_BY_BUTTON;
}
