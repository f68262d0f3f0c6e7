// The computer's long searches on an SDL thread. The search reads and
// writes only the context it is given and the values in its job, so the
// main thread may draw and read events meanwhile; it touches nothing of the
// search's until the thread has been waited for.
#include "game/background_search.h"

#include <SDL.h>
#include <SDL_thread.h>

#include <atomic>

#include "game/globals.h"
#include "game/goodbye.h"
#include "screen/frame.h"
#include "screen/input.h"
#include "screen/thinking.h"
#include "search/globals.h"

#define HOURGLASS_TURN_MS 500  // the hourglass turns over twice a second
#define WATCH_MS 10            // how often the screen looks for a way out

// One search handed to the thread, and what it found.
struct search_job {
    position pos;
    int level;
    const uint64_t *earlier;
    int earlier_count;
    unsigned seed;
    search_result result;
    std::atomic<int> done;
    std::atomic<int> unwanted;  // the player has left: stop at once
};

// The thread's body: the search, then the word that it is done.
static int run_job(void *data)
{
    search_job &job = *(search_job *)data;
    job.result = search_position(hard_shared_context, job.pos, job.level, job.earlier,
                                 job.earlier_count, job.seed, 0);
    job.done.store(1);
    return 0;
}

// The events that came while the computer thought, kept for play after its
// move, as they wait today while the computer thinks.
#define HELD_EVENTS 128
static SDL_Event held[HELD_EVENTS];
static int held_count;

// Takes the events that have come and returns the way out the player asked
// for among them, QUIT_NONE when none; the others are kept in held[]. The
// events are taken, not peeked at: sdl12-compat fills the queue only for
// a reader that takes them.
static int waiting_quit()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        int q = quit_kind(&event);
        if (q != QUIT_NONE)
            return q;
        if (held_count < HELD_EVENTS)
            held[held_count++] = event;
    }
    return QUIT_NONE;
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

// Searches pos at a deeper level on a thread of its own and returns what
// the search found, exactly as search_position would on this thread. Until
// then the hourglass of the side to move turns over every half second, and
// a way out ends the program within a few milliseconds of being asked.
search_result search_in_background(const position &pos, int level, const uint64_t *earlier,
                                   int earlier_count, unsigned seed)
{
    static search_job job;
    job.pos = pos;
    job.level = level;
    job.earlier = earlier;
    job.earlier_count = earlier_count;
    job.seed = seed;
    job.done.store(0);
    job.unwanted.store(0);
    hard_shared_context.interrupt = &job.unwanted;
    SDL_Thread *thread = SDL_CreateThread(run_job, &job);
    if (!thread) {
        run_job(&job);  // no thread to be had: think as before, screen still
        hard_shared_context.interrupt = nullptr;
        return job.result;
    }
    Uint32 start = SDL_GetTicks();
    int shown = 0;
    held_count = 0;
    while (!job.done.load()) {
        int quit = waiting_quit();
        if (quit != QUIT_NONE) {
            job.unwanted.store(1);
            SDL_WaitThread(thread, NULL);
            hard_shared_context.interrupt = nullptr;
            leave_for(quit);
        }
        int turn = (int)((SDL_GetTicks() - start) / HOURGLASS_TURN_MS) & 1;
        if (turn != shown) {
            draw_frame(screen);
            draw_thinking_turned(screen, pos.turn, turn);
            shown = turn;
        }
        SDL_Delay(WATCH_MS);
    }
    SDL_WaitThread(thread, NULL);
    hard_shared_context.interrupt = nullptr;
    give_back_held();
    return job.result;
}
