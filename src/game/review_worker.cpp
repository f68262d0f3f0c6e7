// The review's thread. It works on its own copy of the record and of the
// review; after each position it copies its review, under the lock, where
// the screen takes it from, and sends the screen an event to draw again.
#include "game/review_worker.h"

#include <SDL.h>
#include <SDL_thread.h>
#include <errno.h>
#include <string.h>

#include "files/regular_file.h"
#include "files/user_files.h"

static hard_context review_context;  // the thread's own search state (8 MiB)

// What the thread and the screen share. The thread alone touches `record`
// and `work` while it runs; `shared`, `stop`, `running` and `screen_open`
// are read and written under the lock.
static struct {
    SDL_mutex *lock;
    SDL_Thread *thread;
    game_record record;    // the game being reviewed
    char path[4200];       // its review's file; empty: none is kept
    game_review work;      // the thread's review in the making
    game_review shared;    // the last whole step of it, for the screen
    bool stop;             // the screen asks the thread to end
    bool running;          // the thread has not yet ended
    bool screen_open;      // the Replay screen wants the progress events
} worker;

// The whole review, written beside the record.
static int write_whole_review(FILE *file, void *)
{
    return write_review(file, &worker.work, &worker.record);
}

// Tells the Replay screen that a position is done; a full queue only
// drops a redraw, which the next position's event makes up for.
static void tell_screen()
{
    SDL_Event e = {};
    e.type = SDL_USEREVENT;
    e.user.code = REVIEW_PROGRESS_CODE;
    SDL_PushEvent(&e);
}

// The thread: one position at a time until the review is whole or the
// screen asks it to stop; a whole review is kept beside the record.
static int review_thread(void *)
{
    for (;;) {
        SDL_mutexP(worker.lock);
        bool stop = worker.stop;
        worker.running = !stop;
        SDL_mutexV(worker.lock);
        if (stop)
            return 0;
        int more = review_step(review_context, &worker.record, &worker.work);
        SDL_mutexP(worker.lock);
        memcpy(&worker.shared, &worker.work, sizeof worker.shared);
        bool tell = worker.screen_open;
        worker.running = more != 0;
        SDL_mutexV(worker.lock);
        if (!more && worker.path[0] && write_replacing(worker.path, write_whole_review, NULL) != 0)
            fprintf(stderr, "laserboard: cannot keep the review in %s: %s\n", worker.path,
                    errno ? strerror(errno) : read_problem());
        if (tell)
            tell_screen();
        if (!more)
            return 0;
    }
}

// Ends the thread, waiting for the position it is on.
void review_wait()
{
    if (!worker.thread)
        return;
    SDL_mutexP(worker.lock);
    worker.stop = true;
    SDL_mutexV(worker.lock);
    SDL_WaitThread(worker.thread, NULL);
    worker.thread = NULL;
}

// The review of `r` read from beside its record; false when there is none
// or it cannot be used (damaged, or of another game): it is made afresh.
static bool read_kept_review(const game_record *r, const char *path)
{
    FILE *file = path[0] ? open_regular_file(path, REVIEW_FILE_MAX) : NULL;
    if (!file)
        return false;
    int line;
    char why[160];
    int result = read_review(file, r, &worker.work, &line, why, sizeof why);
    fclose(file);
    if (result == -1)
        fprintf(stderr, "laserboard: %s:%d: %s; the game is reviewed afresh\n", path, line, why);
    return result == 0;
}

// Reviews `r` in the background from where its review stands: read from
// beside the record at `record_path` (null or empty: none kept), or still
// in the making from an earlier visit, or from its start. The screen is
// told of every position done until review_leave.
void review_follow(const game_record *r, const char *record_path)
{
    if (!worker.lock)
        worker.lock = SDL_CreateMutex();
    bool same = worker.work.game == review_game_key(r) && worker.work.count == r->count;
    if (!same)
        review_wait();  // another game: the old one's thread ends first
    SDL_mutexP(worker.lock);
    worker.screen_open = true;
    worker.stop = false;
    bool alive = worker.thread && worker.running;
    SDL_mutexV(worker.lock);
    if (alive)
        return;  // it goes on with the same game
    if (worker.thread)
        SDL_WaitThread(worker.thread, NULL);  // it has ended or is ending
    worker.thread = NULL;
    if (!same) {
        memcpy(&worker.record, r, sizeof worker.record);
        char path[sizeof worker.path] = "";
        if (record_path && review_path_for(record_path, path, sizeof path) != 0)
            path[0] = '\0';
        memcpy(worker.path, path, sizeof path);
        if (!read_kept_review(r, path))
            review_begin(&worker.work, r);
    }
    memcpy(&worker.shared, &worker.work, sizeof worker.shared);
    if (worker.work.searched <= worker.work.count) {
        worker.running = true;
        worker.thread = SDL_CreateThread(review_thread, NULL);
        if (!worker.thread) {
            worker.running = false;
            fprintf(stderr, "laserboard: the review cannot start: %s\n", SDL_GetError());
        }
    }
}

// The screen is left: the thread stops after its position, and sends no
// more events.
void review_leave()
{
    if (!worker.lock)
        return;
    SDL_mutexP(worker.lock);
    worker.stop = true;
    worker.screen_open = false;
    SDL_mutexV(worker.lock);
}

// Copies the review as it stands into *out; returns the positions done.
int review_take(game_review *out)
{
    if (!worker.lock)
        return 0;
    SDL_mutexP(worker.lock);
    memcpy(out, &worker.shared, sizeof *out);
    SDL_mutexV(worker.lock);
    return out->searched;
}
