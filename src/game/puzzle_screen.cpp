// A puzzle attempt. The board is the puzzle's own position, never the
// game's: the globals of a game in progress stay as they were.
#include "game/puzzle_screen.h"

#include <stdio.h>
#include <string.h>

#include "game/globals.h"
#include "rules/model.h"
#include "rules/move_reasons.h"
#include "rules/record_text.h"
#include "screen/assets.h"
#include "screen/buttons.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/problem_box.h"
#include "screen/puzzle_view.h"
#include "screen/run_screen.h"
#include "screen/turn_buttons.h"
#include "search/puzzle_proof.h"

#define SHOT_PAUSE_MS 600  // how long a shot's beam stays before the reply

// One attempt: where it stands and what the board shows.
struct attempt {
    const puzzle *p;
    position pos;
    int turns_left;         // the solver's turns left, this one included
    int selected, keys_for, hint;
    int cursor_x, cursor_y;
    beam_trace beam;
    bool beam_shown;
    char caption[RECORD_LINE + 40];
    TTF_Font *font;
    SDL_Surface *surface;  // the screen it is shown on
};

// The goal in one line: who moves and within how many turns; a lesson's title.
static void goal_caption(attempt &a)
{
    if (a.p->goal == PUZZLE_LESSON) {
        snprintf(a.caption, sizeof a.caption, "%s", a.p->title);
        return;
    }
    const char *mover = a.p->start.turn == RED ? "Red" : "Blue";
    const char *other = a.p->start.turn == RED ? "blue" : "red";
    snprintf(a.caption, sizeof a.caption, "%s to move: remove %s's pharaoh within %d turn%s",
             mover, other, (int)a.p->goal, a.p->goal == 1 ? "" : "s");
}

// Back to the puzzle's start.
static void start_attempt(attempt &a)
{
    a.pos = a.p->start;
    a.turns_left = a.p->goal;
    a.selected = a.keys_for = a.hint = -1;
    a.beam_shown = false;
    const piece_record &first = a.pos.pieces[0];
    a.cursor_x = first.x >= 0 ? first.x : 0;
    a.cursor_y = first.y >= 0 ? first.y : 0;
    goal_caption(a);
}

// Draws the attempt and shows it.
static void show(SDL_Surface *surface, const attempt &a)
{
    puzzle_frame f = {&a.pos, a.beam_shown ? &a.beam : NULL, a.selected, a.keys_for, a.hint,
                      a.cursor_x, a.cursor_y, a.caption};
    draw_puzzle_frame(surface, a.font, f);
    SDL_Flip(surface);
}

// Plays one whole turn on the board with its beam shown, the move in words
// as the caption. Returns the piece removed.
static int play_shown(SDL_Surface *surface, attempt &a, turn_move m)
{
    turn_words(a.pos, m, a.caption, sizeof a.caption);
    int removed = position_play_turn(a.pos, m.piece, m.kind, &a.beam);
    a.beam_shown = true;
    a.selected = a.keys_for = a.hint = -1;
    show(surface, a);
    SDL_Delay(SHOT_PAUSE_MS);
    return removed;
}

// The main line from the start, each move with its beam; then the start again.
static void show_solution(SDL_Surface *surface, attempt &a)
{
    static solve_result proof;
    solve_position(a.p->start, a.p->goal, &proof);
    start_attempt(a);
    for (int i = 0; i < proof.line_count; i++) {
        play_shown(surface, a, proof.line[i]);
        SDL_Delay(SHOT_PAUSE_MS);
    }
}

// Any key, button or touch ends the wait after the solution.
static int any_press(void *, const input &in)
{
    const SDL_Event &e = in.event;
    bool press = e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_JOYBUTTONDOWN;
    return press ? 0 : SCREEN_UNCHANGED;
}

// The attempt is over: "Not this time", then Try again or Show solution.
// Returns the quit the player made meanwhile, else -1 (the attempt starts
// over).
static int not_this_time(SDL_Surface *surface, attempt &a, const char *why)
{
    int answer = 0;
    if (choice_box(surface, "Not this time", why, "Try again", "Show solution") == 1) {
        show_solution(surface, a);
        snprintf(a.caption, sizeof a.caption, "The solution. Any key or touch: try again");
        show(surface, a);
        screen_handlers wait = {};
        wait.key = any_press;
        wait.touch = any_press;
        answer = run_screen(surface, wait);
    }
    start_attempt(a);
    return screen_quit(answer) ? answer : -1;
}

// A move in a lesson: a refused one says the rule it breaks, a wrong one
// shows its beam and says what the beam did, and the position goes back;
// the right one completes the lesson. Returns a PUZZLE_ result when it is
// completed, -1 while it goes on.
static int lesson_move(SDL_Surface *surface, attempt &a, turn_move m)
{
    if (refusal_words(a.pos, m.piece, m.kind, a.caption, sizeof a.caption))
        return -1;
    if (lesson_completed(*a.p, m)) {
        play_shown(surface, a, m);
        int next = choice_box(surface, "Well done!", a.p->title, "Back to the list", "Next");
        return next == 1 ? PUZZLE_NEXT : PUZZLE_SOLVED;
    }
    position fired = a.pos;
    position_apply(fired, m.piece, m.kind);
    int removed = play_shown(surface, a, m);
    shot_words(fired, a.beam, removed, a.caption, sizeof a.caption);
    show(surface, a);
    SDL_Delay(SHOT_PAUSE_MS);
    a.pos = a.p->start;
    a.beam_shown = false;
    return -1;
}

// The player's move, when the rules allow it: the turn, the verdict, and the
// computer's longest defence. Returns a PUZZLE_ result when the attempt is
// over, -1 while it goes on.
static int player_moves(SDL_Surface *surface, attempt &a, turn_move m)
{
    if (a.p->goal == PUZZLE_LESSON)
        return lesson_move(surface, a, m);
    if (!position_allows(a.pos, m.piece, m.kind))
        return -1;
    int removed = play_shown(surface, a, m);
    int verdict = judge_attempt(a.pos, removed, a.turns_left);
    if (verdict == ATTEMPT_SOLVED) {
        int next = choice_box(surface, "Solved!", a.p->title, "Puzzles", "Next puzzle");
        return next == 1 ? PUZZLE_NEXT : PUZZLE_SOLVED;
    }
    if (verdict == ATTEMPT_LOST) {
        const char *why = removed >= 0 && a.pos.pieces[removed].kind == PHARAOH
                              ? "Your own beam struck your pharaoh."
                          : a.turns_left <= 1 ? "The pharaoh still stands."
                                              : "That move lets the defence hold out.";
        return not_this_time(surface, a, why);
    }
    turn_move d;
    longest_defence(a.pos, a.turns_left - 1, &d);
    play_shown(surface, a, d);
    a.turns_left--;
    return -1;
}

// Confirming on a square: selects a piece of the side to move, steps the
// selected piece there, or (on the selected piece) puts up its turn keys.
static int confirm_square(SDL_Surface *surface, attempt &a, int x, int y)
{
    a.cursor_x = x;
    a.cursor_y = y;
    int touched = position_piece_at(a.pos, x, y);
    if (touched >= 0 && touched == a.selected) {
        a.keys_for = a.keys_for == touched ? -1 : touched;
        return -1;
    }
    if (touched >= 0 && a.pos.pieces[touched].side == a.pos.turn) {
        a.selected = touched;
        a.keys_for = -1;
        return -1;
    }
    if (a.selected < 0)
        return -1;
    const piece_record &p = a.pos.pieces[a.selected];
    for (int k = 0; k < NUM_STEP_KINDS; k++)
        if (p.x + kind_dx[k] == x && p.y + kind_dy[k] == y)
            return player_moves(surface, a, turn_move{a.selected, k});
    return -1;
}

// Turns the selected piece: 0 counter-clockwise, 1 clockwise.
static int turn_selected_piece(SDL_Surface *surface, attempt &a, int which)
{
    if (a.selected < 0)
        return -1;
    return player_moves(surface, a, turn_move{a.selected, which ? CLOCKWISE : COUNTERCLOCK});
}

// The hint: the piece that moves first in a winning line from here.
static void show_hint(attempt &a)
{
    turn_move m;
    if (winning_move(a.pos, a.turns_left, &m))
        a.hint = m.piece;
}

// A touch: a turn key, else a square of the board.
static int touch(SDL_Surface *surface, attempt &a, int px, int py)
{
    int key = a.keys_for >= 0 ? puzzle_key_at(a.pos, a.keys_for, px, py) : -1;
    if (key >= 0)
        return turn_selected_piece(surface, a, key);
    a.keys_for = -1;
    if (px < 10 || px >= 10 + 30 * BOARD_COLS || py < 0 || py >= 30 * BOARD_ROWS)
        return -1;
    return confirm_square(surface, a, (px - 10) / 30, py / 30);
}

// The runner's answer for a step of the attempt: -1 while it goes on.
static int answer(int result)
{
    return result < 0 ? SCREEN_GOES_ON : result;
}

// Confirm (Return, a confirm button): on the cursor's square.
static int on_confirm(void *state, const input &)
{
    attempt &a = *(attempt *)state;
    a.hint = -1;
    return answer(confirm_square(a.surface, a, a.cursor_x, a.cursor_y));
}

// Back (Escape, the back button): to the list.
static int on_back(void *, const input &)
{
    return PUZZLE_LEFT;
}

// An arrow: the cursor one square that way, within the board.
static void move_cursor(attempt &a, int dx, int dy)
{
    int x = a.cursor_x + dx, y = a.cursor_y + dy;
    if (x >= 0 && x < BOARD_COLS && y >= 0 && y < BOARD_ROWS)
        a.cursor_x = x, a.cursor_y = y;
}

// An arrow key.
static int on_direction(void *state, const input &in)
{
    attempt &a = *(attempt *)state;
    a.hint = -1;
    move_cursor(a, kind_dx[in.direction], kind_dy[in.direction]);
    return SCREEN_GOES_ON;
}

// A touch: a turn key, else a square.
static int on_touch(void *state, const input &in)
{
    attempt &a = *(attempt *)state;
    a.hint = -1;
    if (in.event.button.button != SDL_BUTTON_LEFT)
        return SCREEN_UNCHANGED;
    return answer(touch(a.surface, a, in.event.button.x, in.event.button.y));
}

// The other keys and buttons: l and r turn, i asks for the hint, the stick
// moves the cursor.
static int on_key(void *state, const input &in)
{
    attempt &a = *(attempt *)state;
    const SDL_Event &e = in.event;
    if (e.type == SDL_KEYDOWN || e.type == SDL_JOYBUTTONDOWN)
        a.hint = -1;
    if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_l || e.key.keysym.sym == SDLK_r))
        return answer(turn_selected_piece(a.surface, a, e.key.keysym.sym == SDLK_r));
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_i)
        show_hint(a);
    if (e.type == SDL_JOYBUTTONDOWN) {
        int b = e.jbutton.button;
        if (button_does(BUTTON_TURN_LEFT, b) || button_does(BUTTON_TURN_RIGHT, b))
            return answer(turn_selected_piece(a.surface, a, button_does(BUTTON_TURN_RIGHT, b)));
        if (button_does(BUTTON_HINT, b))
            show_hint(a);
    }
    static int stick_x = 0, stick_y = 0;
    int dx = stick_push(&e, 0, &stick_x), dy = stick_push(&e, 1, &stick_y);
    if (dx || dy)
        move_cursor(a, dx, dy);
    return SCREEN_GOES_ON;
}

// Draws the attempt as it stands.
static void draw_attempt(SDL_Surface *surface, void *state)
{
    show(surface, *(attempt *)state);
}

// Plays the puzzle; see puzzle_screen.h.
int play_puzzle(SDL_Surface *surface, const puzzle &p)
{
    if (!board)
        load_assets();
    load_turn_buttons();
    static attempt a;
    a.p = &p;
    a.font = open_font_file(GAME_FONT_FILE, 9);
    a.surface = surface;
    start_attempt(a);
    // A lesson first says what it teaches, under its number ("Lesson 7").
    char heading[PUZZLE_TITLE_MAX + 1];
    snprintf(heading, sizeof heading, "%.*s", (int)strcspn(p.title, ":"), p.title);
    if (p.goal == PUZZLE_LESSON && choice_box(surface, heading, p.hint, "Back", "Try it") == 0) {
        if (a.font)
            TTF_CloseFont(a.font);
        return PUZZLE_LEFT;
    }
    screen_handlers h = {};
    h.state = &a;
    h.draw = draw_attempt;
    h.confirm = on_confirm;
    h.back = on_back;
    h.direction = on_direction;
    h.touch = on_touch;
    h.key = on_key;
    int result = run_screen(surface, h);
    if (a.font)
        TTF_CloseFont(a.font);
    return result;
}
