// The board editor's rules: what a touch, a key or a button does to the
// board being made. The board is a position value of the editor's own; the
// game's table is written only when the player chooses to play it.
#include "game/editor.h"

#include <errno.h>
#include <string.h>

#include "core/layout.h"
#include "core/player_board.h"
#include "screen/editor_view.h"

editor_state editor;

// Writes the bottom line: what just happened, or why it could not.
static void say(const char *text, int serious)
{
    snprintf(editor.line, sizeof editor.line, "%s", text);
    editor.line_serious = serious;
}

// Runs the board checks on the editor's board: the first problem (a
// serious one before any note), its square, and the line that shows it.
// Changes editor.problem, serious, mark_x, mark_y and the line.
void editor_recheck()
{
    board_problem p;
    int found = first_board_problem(editor.board, &p);
    editor.serious = found == 1;
    editor.problem[0] = '\0';
    editor.mark_x = editor.mark_y = -1;
    if (found >= 0) {
        short_problem(editor.board, p, editor.problem, sizeof editor.problem);
        int x, y;
        if (problem_square(editor.board, p, &x, &y) == 0) {
            editor.mark_x = x;
            editor.mark_y = y;
        }
    }
    say(editor.problem, editor.serious);
}

// The editor's hand and views as a board is begun: nothing held, the board
// in view, the cursor in red's corner.
static void begin_board()
{
    editor.held = -1;
    editor.target_x = editor.target_y = -1;
    editor.view = EDITOR_ON_BOARD;
    editor.focus = 0;
    editor.name[0] = '\0';
    editor.replace_asked = 0;
    editor.has_draft = 1;
    editor_recheck();
}

// A copy of a position to edit, its header naming `layout`.
void editor_start_from(const position &pos, int32_t layout)
{
    editor.board = pos;
    editor.layout = layout;
    begin_board();
}

// The empty board: the classic board's pieces, all off the board but the
// two sphynxes in their corners, blue to move.
void editor_start_empty()
{
    position pos = {};
    int32_t layout = CLASSIC;
    pos.turn = BLUE;
    pos.phase = MOVE;
    load_layout(CLASSIC_LAYOUT_FILE, pos.pieces, &layout, &pos.turn, &pos.phase);
    for (piece_record &p : pos.pieces)
        if (p.kind != SPHYNX)
            p.x = p.y = -1;
    pos.turn = BLUE;
    pos.phase = MOVE;
    editor_start_from(pos, CLASSIC);
}

// A copy of a built-in board.
static void start_built_in(const char *path, int32_t layout)
{
    position pos = editor.board;
    int32_t read_layout_word = layout;
    if (load_layout(path, pos.pieces, &read_layout_word, &pos.turn, &pos.phase) != 0) {
        say("that board cannot be read", 1);
        return;
    }
    editor_start_from(pos, layout);
}

// The entry standing on (x, y) of the editor's board, -1 for none.
static int piece_on(int x, int y)
{
    for (int i = 0; i < NUM_PIECES; i++)
        if (editor.board.pieces[i].x == x && editor.board.pieces[i].y == y)
            return i;
    return -1;
}

// Puts the piece in hand on the empty square (x, y); a sphynx never
// leaves its corner. Returns 1 when the board changed.
static int put_held(int x, int y)
{
    piece_record &p = editor.board.pieces[editor.held];
    if (p.kind == SPHYNX) {
        say("a sphynx never leaves its corner; touch it to turn it", 0);
        return 0;
    }
    p.x = x;
    p.y = y;
    editor.held = -1;
    editor_recheck();
    return 1;
}

// A touch (or confirm) on square (x, y) of the board: with nothing in hand
// it picks up the piece there, or opens the page to choose a piece for an
// empty square; with a piece in hand, its own square turns it, an empty
// square receives it and another piece is taken in its stead. Returns 1
// when the board changed.
int editor_touch_square(int x, int y)
{
    if (x < 0 || x >= BOARD_COLS || y < 0 || y >= BOARD_ROWS)
        return 0;
    int there = piece_on(x, y);
    if (editor.held < 0) {
        if (there >= 0) {
            editor.held = there;
            return 0;
        }
        editor.target_x = x;
        editor.target_y = y;
        editor.view = EDITOR_ON_PAGE;
        editor.focus = 0;
        return 0;
    }
    if (there == editor.held) {
        editor_turn_held(1);
        return 1;
    }
    if (there >= 0) {
        editor.held = there;
        return 0;
    }
    return put_held(x, y);
}

// Turns the piece in hand a quarter (1 clockwise, -1 counter-clockwise).
void editor_turn_held(int quarter_turns)
{
    if (editor.held < 0)
        return;
    piece_record &p = editor.board.pieces[editor.held];
    p.facing = ((p.facing + quarter_turns) % 4 + 4) % 4;
    editor_recheck();
}

// Takes the piece in hand off the board, back to the palette.
void editor_take_off_held()
{
    if (editor.held < 0)
        return;
    piece_record &p = editor.board.pieces[editor.held];
    if (p.kind == SPHYNX) {
        say("a sphynx never leaves its corner", 0);
        return;
    }
    p.x = p.y = -1;
    editor.held = -1;
    editor_recheck();
}

// Changes the kind (by 1) or the side of the piece in hand, so that every
// piece the format can hold can be made; the checks say what is wrong with
// the board that makes.
void editor_change_held(bool side)
{
    if (editor.held < 0)
        return;
    piece_record &p = editor.board.pieces[editor.held];
    if (side)
        p.side = p.side == RED ? BLUE : RED;
    else
        p.kind = p.kind % ANUBIS + 1;
    editor_recheck();
}

// The palette piece of cell c: put on the square that opened the page, or
// taken in hand. Returns 1 when the board changed.
static int press_palette(int cell)
{
    int off[PALETTE_CELLS];
    if (cell >= palette_pieces(editor.board, off))
        return 0;
    editor.held = off[cell];
    editor.view = EDITOR_ON_BOARD;
    if (editor.target_x >= 0 && piece_on(editor.target_x, editor.target_y) < 0) {
        int x = editor.target_x, y = editor.target_y;
        editor.target_x = editor.target_y = -1;
        return put_held(x, y);
    }
    say("touch a square to put the piece there", 0);
    return 0;
}

// Says why a board with a problem cannot be `done` (saved, played).
static void refuse(const char *done)
{
    char text[sizeof editor.line];
    snprintf(text, sizeof text, "cannot be %s: %s", done, editor.problem);
    say(text, 1);
}

// Presses an item of the page: a palette cell (0 to PALETTE_CELLS - 1),
// then the buttons. Returns an EDITOR_PLAY_... or EDITOR_LEFT to end the
// editor, -1 to stay.
int editor_press_page(int item)
{
    if (item < PALETTE_CELLS) {
        press_palette(item);
        return -1;
    }
    switch (item - PALETTE_CELLS) {
    case EDIT_SIDE:
        editor.board.turn = editor.board.turn == RED ? BLUE : RED;
        editor_recheck();
        break;
    case EDIT_TAKE_OFF:
        editor_take_off_held();
        break;
    case EDIT_EMPTY:
        editor_start_empty();
        editor.view = EDITOR_ON_PAGE;
        break;
    case EDIT_CLASSIC:
        start_built_in(CLASSIC_LAYOUT_FILE, CLASSIC);
        break;
    case EDIT_DEEP:
        start_built_in(DEEP_LAYOUT_FILE, DEEP);
        break;
    case EDIT_HYPER:
        start_built_in(HYPER_LAYOUT_FILE, HYPER);
        break;
    case EDIT_SAVE:
        if (editor.serious) {
            refuse("saved");
            break;
        }
        snprintf(editor.typed, sizeof editor.typed, "%s", editor.name);
        editor.replace_asked = 0;
        editor.view = EDITOR_ON_NAME;
        editor.focus = 0;
        say("", 0);
        break;
    case EDIT_ONE_PLAYER:
    case EDIT_TWO_PLAYERS:
        if (editor.serious) {
            refuse("played");
            break;
        }
        return item - PALETTE_CELLS == EDIT_ONE_PLAYER ? EDITOR_PLAY_ONE : EDITOR_PLAY_TWO;
    case EDIT_BOARD:
        editor.view = EDITOR_ON_BOARD;
        editor.target_x = editor.target_y = -1;
        break;
    case EDIT_LEAVE:
        return EDITOR_LEFT;
    case EDIT_KIND:
    case EDIT_COLOUR:
        editor_change_held(item - PALETTE_CELLS == EDIT_COLOUR);
        break;
    }
    return -1;
}

// Adds a character to the name on the grid; 1 when it was taken.
int editor_name_char(char c)
{
    size_t n = strlen(editor.typed);
    if (!strchr(name_grid_letters, c) || c == '\0' || n >= BOARD_NAME_MAX)
        return 0;
    editor.typed[n] = c;
    editor.typed[n + 1] = '\0';
    editor.replace_asked = 0;
    return 1;
}

// Saves the board under the name on the grid (an automatic one when it is
// empty). A name another board has is replaced only when SAVE is pressed
// a second time. Returns 1 when it was saved.
static int save_typed()
{
    char name[BOARD_NAME_MAX + 1];
    make_board_name(editor.typed, name, sizeof name);
    if (!name[0] && next_board_name(name, sizeof name) != 0) {
        say("every automatic name is taken: type one", 1);
        return 0;
    }
    if (strcmp(name, editor.name) != 0 && player_board_exists(name) && !editor.replace_asked) {
        char text[sizeof editor.line];
        snprintf(text, sizeof text, "%s is taken: SAVE again replaces it", name);
        snprintf(editor.typed, sizeof editor.typed, "%s", name);
        editor.replace_asked = 1;
        say(text, 1);
        return 0;
    }
    if (save_player_board(name, editor.board, editor.layout) != 0) {
        char text[sizeof editor.line];
        snprintf(text, sizeof text, "%s cannot be saved: %s", name,
                 errno == EINVAL ? "not a board file" : strerror(errno));
        say(text, 1);
        return 0;
    }
    snprintf(editor.name, sizeof editor.name, "%s", name);
    char text[sizeof editor.line];
    snprintf(text, sizeof text, "saved as %s", name);
    say(text, 0);
    editor.view = EDITOR_ON_PAGE;
    editor.focus = PALETTE_CELLS + EDIT_ONE_PLAYER;
    return 1;
}

// Presses a button of the letter grid.
int editor_press_name(int button)
{
    size_t n = strlen(editor.typed);
    switch (button) {
    case NAME_DELETE:
        if (n > 0)
            editor.typed[n - 1] = '\0';
        editor.replace_asked = 0;
        break;
    case NAME_AUTO:
        if (next_board_name(editor.typed, sizeof editor.typed) != 0)
            say("every automatic name is taken: type one", 1);
        editor.replace_asked = 0;
        break;
    case NAME_SAVE:
        return save_typed();
    case NAME_CANCEL:
        editor.view = EDITOR_ON_PAGE;
        editor_recheck();
        break;
    }
    return 0;
}
