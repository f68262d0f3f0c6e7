// The board editor as a screen: events to the editor's rules, the view
// drawn after each, and the ways in from the title and from play.
#include "game/editor.h"
#include "game/globals.h"

#include <string.h>

#include "core/globals.h"
#include "core/layout_check.h"
#include "core/position.h"
#include "game/options.h"
#include "game/played_board.h"
#include "screen/assets.h"
#include "screen/buttons.h"
#include "screen/editor_view.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/menu_keys.h"
#include "screen/run_screen.h"

// The buttons of the page shown now, one bit each: taking off only with a
// piece in hand that may leave the board, playing only from the title.
static unsigned page_buttons()
{
    unsigned shown = (1u << EDIT_BUTTONS) - 1;
    bool may_take_off = editor.held >= 0 && editor.board.pieces[editor.held].kind != SPHYNX &&
                        editor.board.pieces[editor.held].x >= 0;
    if (!may_take_off)
        shown &= ~(1u << EDIT_TAKE_OFF);
    if (editor.held < 0)
        shown &= ~((1u << EDIT_KIND) | (1u << EDIT_COLOUR));
    if (editor.from != EDITOR_FROM_TITLE)
        shown &= ~((1u << EDIT_ONE_PLAYER) | (1u << EDIT_TWO_PLAYERS));
    return shown;
}

// A place the focus can be on, bounds included.
struct focus_box {
    int item;  // what pressing it presses
    int left, top, right, bottom;
};
enum { MAX_FOCUS_BOXES = 48 };

// The places the focus can be on in the view shown now; returns how many.
static int focus_boxes(focus_box *out)
{
    int n = 0;
    if (editor.view == EDITOR_ON_PAGE) {
        int off[PALETTE_CELLS], count = palette_pieces(editor.board, off);
        for (int c = 0; c < count; c++) {
            int x = PALETTE_LEFT + 30 * (c % PALETTE_COLUMNS);
            int y = PALETTE_TOP + 30 * (c / PALETTE_COLUMNS);
            out[n++] = {c, x, y, x + 29, y + 29};
        }
        unsigned shown = page_buttons();
        for (int i = 0; i < EDIT_BUTTONS; i++)
            if (shown >> i & 1) {
                const editor_button &b = editor_buttons[i];
                out[n++] = {PALETTE_CELLS + i, b.left, b.top, b.right, b.bottom};
            }
    } else if (editor.view == EDITOR_ON_NAME) {
        int letters = (int)strlen(name_grid_letters);
        for (int c = 0; c < letters; c++) {
            int x = NAME_GRID_LEFT + NAME_CELL_W * (c % NAME_GRID_COLUMNS);
            int y = NAME_GRID_TOP + NAME_CELL_H * (c / NAME_GRID_COLUMNS);
            out[n++] = {c, x, y, x + NAME_CELL_W - 1, y + NAME_CELL_H - 1};
        }
        for (int i = 0; i < NAME_BUTTONS; i++) {
            const editor_button &b = name_buttons[i];
            out[n++] = {letters + i, b.left, b.top, b.right, b.bottom};
        }
    }
    return n;
}

// The index among the boxes of the one holding the focus; the first when
// the focus is on none.
static int focus_index(const focus_box *boxes, int n)
{
    for (int i = 0; i < n; i++)
        if (boxes[i].item == editor.focus)
            return i;
    return 0;
}

// Moves the focus one box the way of an arrow (UP 0, RIGHT 1, DOWN 2, LEFT
// 3): to the nearest box whose middle lies that way, a step across
// counting three times a step along.
void editor_move_focus(int direction)
{
    focus_box boxes[MAX_FOCUS_BOXES];
    int n = focus_boxes(boxes);
    if (n == 0)
        return;
    const focus_box &from = boxes[focus_index(boxes, n)];
    static const int ax[4] = {0, 1, 0, -1}, ay[4] = {-1, 0, 1, 0};
    int fx = from.left + from.right, fy = from.top + from.bottom, best = -1, best_score = 0;
    for (int i = 0; i < n; i++) {
        int dx = boxes[i].left + boxes[i].right - fx, dy = boxes[i].top + boxes[i].bottom - fy;
        int along = dx * ax[direction] + dy * ay[direction];
        int across = dx * ay[direction] - dy * ax[direction];
        if (along <= 0)
            continue;
        int score = along + 3 * (across < 0 ? -across : across);
        if (best < 0 || score < best_score) {
            best = i;
            best_score = score;
        }
    }
    if (best >= 0)
        editor.focus = boxes[best].item;
}

// Presses the item with the focus on the page or the grid; returns what
// the editor's end is, -1 to stay.
static int press_focus()
{
    focus_box boxes[MAX_FOCUS_BOXES];
    int n = focus_boxes(boxes);
    if (n == 0)
        return -1;
    int item = boxes[focus_index(boxes, n)].item;
    if (editor.view == EDITOR_ON_PAGE)
        return editor_press_page(item);
    int letters = (int)strlen(name_grid_letters);
    if (item < letters)
        editor_name_char(name_grid_letters[item]);
    else
        editor_press_name(item - letters);
    return -1;
}

// Opens the page, its focus on the first piece of the palette.
static void open_page()
{
    editor.view = EDITOR_ON_PAGE;
    editor.target_x = editor.target_y = -1;
    editor.focus = 0;
}

// A touch (mouse button 1) at (x, y) on the view shown now.
static int touch(int x, int y)
{
    if (editor.view == EDITOR_ON_BOARD) {
        if (x >= EDITOR_PAGE_KEY_LEFT && x <= EDITOR_PAGE_KEY_RIGHT && y >= EDITOR_PAGE_KEY_TOP &&
            y <= EDITOR_PAGE_KEY_BOTTOM)
            open_page();
        else if (x >= 10 && x < 10 + 30 * BOARD_COLS && y < 30 * BOARD_ROWS)
            editor_touch_square((x - 10) / 30, y / 30);
        return -1;
    }
    if (editor.view == EDITOR_ON_PAGE) {
        int cell = palette_cell_at(x, y);
        if (cell >= 0)
            return editor_press_page(cell);
        int b = editor_button_at(editor_buttons, EDIT_BUTTONS, page_buttons(), x, y);
        return b >= 0 ? editor_press_page(PALETTE_CELLS + b) : -1;
    }
    int cell = name_cell_at(x, y);
    if (cell >= 0)
        editor_name_char(name_grid_letters[cell]);
    int b = editor_button_at(name_buttons, NAME_BUTTONS, (1u << NAME_BUTTONS) - 1, x, y);
    if (b >= 0)
        editor_press_name(b);
    return -1;
}

// A key or a button on the board view: the cursor, confirm, the turn
// keys, taking off, the kind and the colour of the piece in hand.
static void board_key(const input &in)
{
    const SDL_Event &e = in.event;
    static const int step_x[4] = {0, 1, 0, -1}, step_y[4] = {-1, 0, 1, 0};
    if (in.direction >= 0) {
        editor.cursor_x = (editor.cursor_x + step_x[in.direction] + BOARD_COLS) % BOARD_COLS;
        editor.cursor_y = (editor.cursor_y + step_y[in.direction] + BOARD_ROWS) % BOARD_ROWS;
        editor.cursor_shown = 1;
        return;
    }
    if (in.confirm) {
        editor.cursor_shown = 1;
        editor_touch_square(editor.cursor_x, editor.cursor_y);
        return;
    }
    bool key = e.type == SDL_KEYDOWN, button = e.type == SDL_JOYBUTTONDOWN;
    SDLKey sym = key ? e.key.keysym.sym : SDLK_UNKNOWN;
    int turn = (key && sym == SDLK_l) || (button && button_does(BUTTON_TURN_LEFT, e.jbutton.button))
                   ? -1
               : (key && sym == SDLK_r) || (button && button_does(BUTTON_TURN_RIGHT, e.jbutton.button))
                   ? 1
                   : 0;
    if (turn) {
        if (editor.held < 0) {
            for (int i = 0; i < NUM_PIECES; i++)
                if (editor.board.pieces[i].x == editor.cursor_x &&
                    editor.board.pieces[i].y == editor.cursor_y)
                    editor.held = i;
        }
        editor_turn_held(turn);
    } else if (key && (sym == SDLK_x || sym == SDLK_DELETE || sym == SDLK_BACKSPACE)) {
        editor_take_off_held();
    } else if (key && (sym == SDLK_k || sym == SDLK_c)) {
        editor_change_held(sym == SDLK_c);
    }
}

// A key typed on the letter grid: the name's own characters, Backspace.
static bool name_key(const SDL_Event &e)
{
    if (e.type != SDL_KEYDOWN)
        return false;
    SDLKey sym = e.key.keysym.sym;
    if (sym == SDLK_BACKSPACE) {
        editor_press_name(NAME_DELETE);
        return true;
    }
    if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9) || sym == SDLK_MINUS)
        return editor_name_char((char)sym) != 0;
    return false;
}

// What one event does in the editor. Returns how the editor ends, -1 to
// stay.
int editor_handle(const input &given)
{
    input in = given;
    const SDL_Event &e = in.event;
    if (e.type == SDL_MOUSEBUTTONDOWN)
        return e.button.button == SDL_BUTTON_LEFT ? touch(e.button.x, e.button.y) : -1;
    if (editor.view == EDITOR_ON_NAME && name_key(e))
        return -1;
    if (in.back) {
        if (editor.view == EDITOR_ON_BOARD)
            open_page();
        else if (editor.view == EDITOR_ON_NAME)
            editor_press_name(NAME_CANCEL);
        else
            editor_press_page(PALETTE_CELLS + EDIT_BOARD);
        return -1;
    }
    // A push of the stick is an arrow, on the board and on the pages.
    static int held_x = 0, held_y = 0;
    int push = 0;
    if ((push = stick_push(&e, 0, &held_x)) != 0)
        in.direction = push > 0 ? 1 : 3;
    else if ((push = stick_push(&e, 1, &held_y)) != 0)
        in.direction = push > 0 ? 2 : 0;
    if (editor.view == EDITOR_ON_BOARD) {
        board_key(in);
        return -1;
    }
    if (in.direction >= 0)
        editor_move_focus(in.direction);
    else if (in.confirm)
        return press_focus();
    return -1;
}

// Draws the view shown now and shows it.
static void show_editor(SDL_Surface *surface, void *)
{
    if (editor.view == EDITOR_ON_BOARD) {
        editor_picture pic = {editor.board,   editor.cursor_x, editor.cursor_y,
                              editor.held,    editor.mark_x,   editor.mark_y,
                              editor.line,    editor.line_serious, editor.cursor_shown};
        draw_editor_board(surface, pic);
    } else if (editor.view == EDITOR_ON_PAGE) {
        draw_editor_page(surface, editor.board, editor.held, page_buttons(),
                         menu_setup.menu_keys_on || editor.cursor_shown ? editor.focus : -1,
                         editor.line, editor.line_serious);
    } else {
        draw_name_grid(surface, editor.typed,
                       menu_setup.menu_keys_on || editor.cursor_shown ? editor.focus : -1,
                       editor.line);
    }
    SDL_Flip(surface);
}

// Every event of the editor: keys and the stick show the cursor and the
// focus from then on; the editor's rules say what the event does.
static int editor_event(void *, const input &in)
{
    const SDL_Event &e = in.event;
    if (in.direction >= 0 || in.confirm || e.type == SDL_JOYAXISMOTION)
        editor.cursor_shown = 1;
    int end = editor_handle(in);
    return end >= 0 ? end : SCREEN_GOES_ON;
}

// Runs the editor until it is left (EDITOR_LEFT), a board is to be played
// (EDITOR_PLAY_ONE, EDITOR_PLAY_TWO), or the player quits (SCREEN_QUIT_...).
int run_editor(SDL_Surface *surface, int from)
{
    editor.from = from;
    editor.view = EDITOR_ON_BOARD;
    editor.held = -1;
    screen_handlers screen = {};
    screen.draw = show_editor;
    screen.key = editor_event;
    return run_screen(surface, screen);
}

// The title's EDIT: the editor on the draft, or on the empty board the
// first time; a board played from it starts the game with the title's
// screens ended (1). A quit there comes back for the title to end on.
int editor_from_title(SDL_Surface *surface)
{
    load_assets();
    if (!editor.has_draft)
        editor_start_empty();
    int end = run_editor(surface, EDITOR_FROM_TITLE);
    if (screen_quit(end))
        return end;
    if (end != EDITOR_PLAY_ONE && end != EDITOR_PLAY_TWO)
        return 0;
    single_player = end == EDITOR_PLAY_ONE;
    play_own_board(editor.board, editor.layout, editor.name[0] ? editor.name : "edited");
    return 1;
}

// The menu's Edit in play: the editor on the position in play, to try a
// what-if; the game's own table is never touched, so leaving it returns
// to the game as it was. The draft of the title's editor gives way to it.
// Returns 0, or the quit when the player quit there.
int editor_in_play(SDL_Surface *surface)
{
    editor_start_from(current_position(), layout_type);
    int end = run_editor(surface, EDITOR_FROM_PLAY);
    return screen_quit(end) ? end : 0;
}

// Shows EDIT on the title while the option is on.
void offer_editor()
{
    title_button &b = title_buttons[TITLE_EDIT];
    b.press = play_options.value[OPTION_BOARD_EDITOR] ? editor_from_title : NULL;
    if (b.press && !b.image) {
        static const char *const words[] = {"EDIT"};
        b.image = make_word_button(words, 1, b.right - b.left + 1, b.bottom - b.top + 1);
    }
}
