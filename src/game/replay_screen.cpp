// The Replay screen: the newest record, shown one move at a time with the
// beam of that move. Left and right (or the stick, or a touch at the left or
// right edge of the screen) step back and on; Escape or the joystick's
// back button (6 by default) goes back to the title. With the review
// option on, the game is judged move by move on a thread of its own while
// the screen stays live: each move's class beside its number, the better
// move of a mistake or blunder, the game's course as a graph along the
// bottom (a touch there jumps to that move) and the key moments on the
// first page.
#include "game/globals.h"
#include "game/replay_screen.h"

#include <stdio.h>
#include <string.h>

#include "core/state.h"
#include "game/options.h"
#include "game/records.h"
#include "game/review_worker.h"
#include "rules/laser.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/buttons.h"
#include "screen/popup.h"
#include "screen/replay_view.h"
#include "screen/review_view.h"
#include "screen/run_screen.h"
#include "screen/title.h"

static game_record shown_record;  // the record on the screen
static char shown_record_path[4200]; // its file, for its review beside it; empty: none

// The review as the screen last took it from the thread, and the same in
// the terms the screen draws.
static game_review shown_review;
static struct {
    int16_t red_score[RECORD_MOVES + 1];
    int8_t cls[RECORD_MOVES];
    int16_t better_piece[RECORD_MOVES], better_kind[RECORD_MOVES];
} review_drawn;

// Takes the review as it stands from the thread and makes it ready to draw.
static void take_review()
{
    review_take(&shown_review);
    int judged = review_moves_done(&shown_review);
    for (int k = 0; k < shown_review.searched && k <= shown_review.count; k++)
        review_drawn.red_score[k] = (int16_t)review_red_score(&shown_review, k);
    for (int n = 0; n < judged; n++) {
        const review_verdict &d = shown_review.verdict[n];
        review_drawn.cls[n] = d.cls;
        review_drawn.better_piece[n] = d.better_piece;
        review_drawn.better_kind[n] = d.better_kind;
    }
}

// The overlay of moment n from the review taken last.
static review_overlay overlay_for(const game_record *r, int n)
{
    review_overlay o = {};
    o.record = r;
    o.n = n;
    o.count = r->count;
    o.positions = shown_review.searched;
    o.judged = review_moves_done(&shown_review);
    // The graph is scaled to the game's largest lead short of a won
    // position (a pyramid at least), so a close game's course shows as well
    // as a lopsided one's; a win stands at the band's edge.
    o.cap = 100;
    for (int k = 0; k < shown_review.searched && k <= r->count; k++) {
        int v = review_drawn.red_score[k] < 0 ? -review_drawn.red_score[k] : review_drawn.red_score[k];
        if (v < REVIEW_SCORE_CAP && v > o.cap)
            o.cap = v;
    }
    o.red_score = review_drawn.red_score;
    o.cls = review_drawn.cls;
    o.better_piece = review_drawn.better_piece;
    o.better_kind = review_drawn.better_kind;
    o.moment_count = review_key_moments(&shown_review, o.moments);
    return o;
}

// How the captions name squares: in the board's letters while the
// coordinates are shown, else as the layout files count them, whatever
// form the record itself is written in.
static int shown_squares()
{
    return play_options.value[OPTION_COORDINATES] ? RECORD_SQUARES_LETTERS : RECORD_SQUARES_NUMBERS;
}

// The caption of moment n: "the start" or the move that led to it, with
// the move's number; the last moment says how the game ended.
static void caption_for(const game_record *r, int n, char *out, size_t size)
{
    if (n == 0) {
        snprintf(out, size, "0/%d  the start: right arrow or the right edge steps on", r->count);
        return;
    }
    char words[RECORD_LINE];
    record_move_words_as(r, n, shown_squares(), words, sizeof words);
    // The line has to fit the board's width: the laser's part is short,
    // and nothing removed is shown by no cross.
    char *laser = strstr(words, "; the laser removes ");
    if (laser && strcmp(laser, "; the laser removes nothing") == 0)
        *laser = '\0';
    else if (laser) {
        memmove(laser + 1, laser + 11, strlen(laser + 11) + 1);  // "; removes ..."
        *strrchr(laser, ' ') = '\0';  // its square is where the cross is
    }
    int result = r->result >= 0 && r->result < RECORD_ENDINGS ? r->result : RECORD_UNFINISHED;
    snprintf(out, size, "%d/%d  %s%s%s", n, r->count, words, n == r->count ? "  - " : "",
             n == r->count ? record_end_words[result] : "");
}

// Draws moment n of the record, with the review over it when `reviewed`,
// and shows it; the game's own position and beam are not touched.
static void show_moment(SDL_Surface *surface, TTF_Font *font, const game_record *r, int n,
                        bool reviewed)
{
    char caption[RECORD_LINE + 32];
    caption_for(r, n, caption, sizeof caption);
    position pos;
    static beam_trace beam;  // kept off the stack of a small device
    int removed = record_moment(r, n, &pos, &beam);
    replay_frame f = {&pos, n > 0 ? &beam : NULL, -1, -1, caption, 0,
                      play_options.value[OPTION_COORDINATES] != 0};
    if (removed >= 0 && beam.end.outcome == SHOT_REMOVED) {
        f.struck_x = beam.end.x;
        f.struck_y = beam.end.y;
    }
    if (reviewed && n > 0)
        f.caption_indent = REVIEW_MARK_WIDTH;
    draw_replay_frame(surface, font, f);
    if (reviewed) {
        review_overlay o = overlay_for(r, n);
        draw_better_move(surface, o);
        draw_review_graph(surface, o);
        draw_review_mark(surface, font, o);
        if (n == 0)
            draw_key_moments(surface, font, o);
    }
    SDL_Flip(surface);
}

// What one event does: -1 a step back, 1 a step on, 2 leave, 0 nothing
// (closing the window and Ctrl+C never come here: the runner returns
// them). Changes *stick, the stick's last direction.
static int replay_action(const SDL_Event &e, int *stick)
{
    switch (e.type) {
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE)
            return 2;
        return e.key.keysym.sym == SDLK_LEFT ? -1 : e.key.keysym.sym == SDLK_RIGHT ? 1 : 0;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT)
            return 0;
        return e.button.x <= REPLAY_BACK_RIGHT ? -1 : e.button.x >= REPLAY_ON_LEFT ? 1 : 0;
    case SDL_JOYAXISMOTION:
        return stick_push(&e, 0, stick);
    case SDL_JOYBUTTONDOWN:
        return button_does(BUTTON_BACK, e.jbutton.button) ? 2 : 0;
    default:
        return 0;
    }
}

// One showing of the record: its font, the record, the moment shown, and
// whether the review is on.
struct replay_run {
    TTF_Font *font;
    const game_record *r;
    int n, stick;
    bool reviewed;
};

// Shows the moment the run is on.
static void draw_replay(SDL_Surface *surface, void *state)
{
    replay_run &run = *(replay_run *)state;
    show_moment(surface, run.font, run.r, run.n, run.reviewed);
}

// What one event does: a step back or on redraws, going back ends the
// screen with 0, anything else leaves it as it is shown.
static int replay_event(void *state, const input &in)
{
    replay_run &run = *(replay_run *)state;
    const SDL_Event &e = in.event;
    if (run.reviewed && e.type == SDL_USEREVENT && e.user.code == REVIEW_PROGRESS_CODE) {
        take_review();  // a position more is judged: the graph grows
        return SCREEN_GOES_ON;
    }
    int jump = run.reviewed && e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT
                   ? review_graph_moment(e.button.x, e.button.y, run.r->count)
                   : -1;
    if (jump >= 0) {
        run.n = jump;
        return SCREEN_GOES_ON;
    }
    int action = replay_action(e, &run.stick);
    if (action == 2)
        return 0;
    int next = run.n + action;
    if ((action == -1 || action == 1) && next >= 0 && next <= run.r->count) {
        run.n = next;
        return SCREEN_GOES_ON;
    }
    return SCREEN_UNCHANGED;
}

// Shows the record from its start until the player goes back. The game's
// images are loaded here when the title comes before any game. Returns 0,
// or SCREEN_QUIT_WINDOW when the player closed the window or pressed
// Ctrl+C: both go back to the title as a closed window, which the title
// redraws for. The game's state is not touched.
int replay_screen(SDL_Surface *surface, const game_record *r)
{
    if (!board)
        load_assets();
    replay_run run = {open_font_file(GAME_FONT_FILE, 9), r, 0, 0,
                      play_options.value[OPTION_REVIEW] != 0};
    if (run.reviewed) {
        review_follow(r, shown_record_path[0] ? shown_record_path : NULL);
        take_review();
    }
    screen_handlers moments = {};
    moments.state = &run;
    moments.draw = draw_replay;
    moments.key = replay_event;
    int result = run_screen(surface, moments);
    if (run.font)
        TTF_CloseFont(run.font);
    if (run.reviewed) {
        review_leave();
        if (screen_quit(result))
            review_wait();  // the game may end: the thread ends first
    }
    return screen_quit(result) ? SCREEN_QUIT_WINDOW : result;
}

// The title's Replay button: the newest record, or a box saying why it
// cannot be shown (its line, for a damaged one).
int replay_from_title(SDL_Surface *surface)
{
    int line;
    char why[160];
    if (newest_record_path(shown_record_path, sizeof shown_record_path) != 0)
        shown_record_path[0] = '\0';
    if (load_newest_record(&shown_record, &line, why, sizeof why) != 0) {
        char where[48] = "The last game", path[4200] = "the last game";
        if (line > 0)
            snprintf(where, sizeof where, "The last game's line %d", line);
        newest_record_path(path, sizeof path);
        if (line > 0)
            fprintf(stderr, "laserboard: %s:%d: %s; the last game cannot be replayed\n", path,
                    line, why);
        else
            fprintf(stderr, "laserboard: the last game cannot be replayed: %s: %s\n", path, why);
        popup(surface, "Cannot replay", where, 1);
        return 0;
    }
    return replay_screen(surface, &shown_record);
}

// Shows the Replay button on the title while the records option is on and
// a game has been recorded. Changes title_buttons.
void offer_replay()
{
    title_button &b = title_buttons[TITLE_REPLAY];
    b.press = NULL;
    char path[4200];
    if (!play_options.value[OPTION_RECORDS] || newest_record_path(path, sizeof path) != 0)
        return;
    b.press = replay_from_title;
    if (!b.image)
        b.image = load_image("data/replay_button.png");
}
