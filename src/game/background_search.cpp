// The computer's long searches on an SDL thread. The search reads and
// writes only the context it is given and the values in its job, so the
// main thread may draw, read events and run the menu in play meanwhile; it
// touches nothing of the search's until the thread has been waited for.
#include "game/background_search.h"

#include <SDL.h>
#include <SDL_thread.h>

#include <stdlib.h>

#include <atomic>

#include "game/globals.h"
#include "game/goodbye.h"
#include "game/options.h"
#include "game/think_menu.h"
#include "screen/frame.h"
#include "screen/game_menu_view.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/run_screen.h"
#include "screen/thinking.h"
#include "search/globals.h"
#include "search/movegen.h"

#define HOURGLASS_TURN_MS 500  // the hourglass turns over twice a second
#define WATCH_MS 10            // how often the screen looks for a way out

// One search handed to the thread, and what it found.
struct search_job {
    position pos;
    int level;
    const uint64_t *earlier;
    int earlier_count;
    unsigned seed;
    int quiet_plies;
    search_result result;
    std::atomic<int> done;
    std::atomic<int> unwanted;  // the player has left: stop at once
};

// The thread's body: the search, then the word that it is done.
static int run_job(void *data)
{
    search_job &job = *(search_job *)data;
    job.result = search_position(hard_shared_context, job.pos, job.level, job.earlier,
                                 job.earlier_count, job.seed, 0, job.quiet_plies);
    job.done.store(1);
    return 0;
}

// The events that came while the computer thought, kept for play after its
// move, as they wait today while the computer thinks.
#define HELD_EVENTS 128
static SDL_Event held[HELD_EVENTS];
static int held_count;

// What the events that came while the computer thought ask for besides
// being kept: a way out (QUIT_WINDOW, QUIT_KEYS, QUIT_BUTTON), the menu,
// or, chosen in the menu, the end of the game the computer thinks for.
enum { WATCH_NOTHING = QUIT_NONE, WATCH_MENU = 100, WATCH_GIVE_UP };

// True for the event that opens the menu in play, as the loop reads it:
// Escape with the menu option on, or a touch on the menu's key.
static bool opens_menu(const SDL_Event &event)
{
    if (event.type == SDL_KEYDOWN)
        return event.key.keysym.sym == SDLK_ESCAPE && play_options.value[OPTION_GAME_MENU];
    return event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT &&
           menu_setup.menu_touch_key_shown && on_menu_touch_key(event.button.x, event.button.y);
}

// Takes the events that have come and returns the first that asks for
// more than waiting (a way out or the menu), WATCH_NOTHING when none does;
// the others are kept in held[], and the events after the one returned
// stay in the queue for the menu to read. The events are taken, not peeked
// at: sdl12-compat fills the queue only for a reader that takes them.
static int watch_events()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        int q = quit_kind(&event);
        if (q != QUIT_NONE)
            return q;
        if (opens_menu(event))
            return WATCH_MENU;
        if (held_count < HELD_EVENTS)
            held[held_count++] = event;
    }
    return WATCH_NOTHING;
}

// Puts the events kept while the computer thought back in the queue, in
// the order they came, ahead of any that come later.
static void give_back_held()
{
    for (int i = 0; i < held_count; i++)
        SDL_PushEvent(&held[i]);
    held_count = 0;
}

// Ends the program for a way out taken while the computer thought, with
// the words and status that way ends play: a closed window says goodbye,
// Ctrl+C and the quit button leave without a word.
[[noreturn]] static void leave_for(int quit)
{
    if (quit == QUIT_WINDOW)
        say_goodbye();
    end_program(0);
}

static search_job job;             // the search under way, or the last one
static SDL_Thread *running;        // its thread until it has been waited for
static int given_up;               // 1: the last search was stopped for the menu

// Stops the search under way, if any, and waits for its thread: the
// search notices within a few hundred positions.
static void stop_search()
{
    if (!running)
        return;
    job.unwanted.store(1);
    SDL_WaitThread(running, NULL);
    running = NULL;
    hard_shared_context.interrupt = nullptr;
}

// Run at the program's exit, before SDL shuts down: a way out that ends the
// program from a box over the think (such as "Sure?") leaves no search
// running behind it.
static void stop_search_at_exit()
{
    stop_search();
}

// Opens the menu in play over the think, the search going on, and returns
// what the player chose there: WATCH_NOTHING to go on thinking,
// WATCH_GIVE_UP, or a quit (QUIT_WINDOW, QUIT_KEYS).
static int menu_over_think()
{
    int answer = game_menu_while_thinking();
    if (answer == SCREEN_QUIT_WINDOW)
        return QUIT_WINDOW;
    if (answer == SCREEN_QUIT_KEYS)
        return QUIT_KEYS;
    return answer == THINK_MENU_ENDS_GAME ? WATCH_GIVE_UP : WATCH_NOTHING;
}

// The result of a search the player ended from the menu: no move.
static search_result no_result()
{
    search_result r = {};
    r.move.row = r.move.col = r.move.code = r.move.kind = NO_MOVE;
    return r;
}

// Searches pos at a deeper level on a thread of its own and returns what
// the search found, exactly as search_position would on this thread (with
// `quiet_plies` as it takes them). Until then the hourglass of the side to
// move turns over every half second, a way out ends the program within a
// few milliseconds of being asked, and the menu in play opens over the
// think. When the player ends the game there, the search is stopped and
// waited for, the events kept meanwhile are dropped (they were meant for
// that game), and the result holds no move: background_search_given_up()
// then says so.
search_result search_in_background(const position &pos, int level, const uint64_t *earlier,
                                   int earlier_count, unsigned seed, int quiet_plies)
{
    static bool exit_watched = false;
    if (!exit_watched) {
        atexit(stop_search_at_exit);
        exit_watched = true;
    }
    given_up = 0;
    job.pos = pos;
    job.level = level;
    job.earlier = earlier;
    job.earlier_count = earlier_count;
    job.seed = seed;
    job.quiet_plies = quiet_plies;
    job.done.store(0);
    job.unwanted.store(0);
    hard_shared_context.interrupt = &job.unwanted;
    running = SDL_CreateThread(run_job, &job);
    if (!running) {
        run_job(&job);  // no thread to be had: think as before, screen still
        hard_shared_context.interrupt = nullptr;
        return job.result;
    }
    Uint32 start = SDL_GetTicks();
    int shown = 0;
    held_count = 0;
    while (!job.done.load()) {
        int asked = watch_events();
        if (asked == WATCH_MENU) {
            asked = menu_over_think();
            shown = -1;  // the frame is drawn again with the hourglass
            if (asked == WATCH_GIVE_UP) {
                stop_search();
                held_count = 0;
                given_up = 1;
                return no_result();
            }
        }
        if (asked != WATCH_NOTHING) {
            stop_search();
            leave_for(asked);
        }
        int turn = (int)((SDL_GetTicks() - start) / HOURGLASS_TURN_MS) & 1;
        if (turn != shown) {
            draw_frame(screen);
            draw_thinking_turned(screen, pos.turn, turn);
            shown = turn;
        }
        SDL_Delay(WATCH_MS);
    }
    SDL_WaitThread(running, NULL);
    running = NULL;
    hard_shared_context.interrupt = nullptr;
    give_back_held();
    return job.result;
}

// 1 when the last search_in_background was stopped because the player
// ended the game from the menu while it ran, so its result holds no move.
int background_search_given_up()
{
    return given_up;
}
