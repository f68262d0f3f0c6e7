// One way to run a screen. A screen is its drawing and its handlers; the
// runner reads the events one at a time (through read_input), gives each to
// the handler for its kind, draws again, and goes on until a handler says
// the screen is done or the player quits. A quit comes back as the
// runner's result, so it travels up from a screen opened inside another as
// a return value, never as an event put back in the queue.
//
// How an event finds its handler, in this order:
//   closing the window, Ctrl+C  the runner returns SCREEN_QUIT_WINDOW or
//                               SCREEN_QUIT_KEYS at once; no handler sees it
//   a mouse press (a touch)     touch
//   confirm (Return, keypad Enter, a confirm button)  confirm
//   back (Escape, the back button)                    back
//   an arrow key                direction (the way is in.direction)
//   anything else               key: other keys, joystick buttons (the quit
//                               button among them), the stick, the rest
// A handler left null passes its events on to key; with key null too they
// are ignored, and the screen is drawn again as after any event.
//
// What a handler answers:
//   SCREEN_GOES_ON       the screen stays up and is drawn again
//   SCREEN_UNCHANGED     the screen stays up as it is shown, not drawn again
//   SCREEN_QUIT_WINDOW,  the player quit in a screen this one opened: this
//   SCREEN_QUIT_KEYS     event is finished as any other (tick, then the
//                        drawing), then the runner returns the quit, as if
//                        the quit had been the next event read
//   anything else        the screen is done: the runner returns the value
//                        after the tick, without drawing (a screen that
//                        shows its last state draws it after the runner
//                        returns)
// tick, when set, sees every answer after the handler and returns the one
// the runner acts on: the game's winner check after every event lives there.
#pragma once

#include <SDL.h>

#include "screen/input.h"

// The runner's answers that are not a screen's own results; every screen's
// results are other values (0, 1, an index).
enum {
    SCREEN_GOES_ON = -1000,
    SCREEN_UNCHANGED = -1001,
    SCREEN_QUIT_WINDOW = -1002,  // the window was closed (SIGINT and SIGTERM too)
    SCREEN_QUIT_KEYS = -1003,    // Ctrl+C
};

// A screen: what it draws and what it does with each kind of event. `state`
// is the screen's own, handed to every function as it is.
struct screen_handlers {
    void *state;
    void (*draw)(SDL_Surface *surface, void *state);  // shows the screen; null: nothing
    int (*confirm)(void *state, const input &in);
    int (*back)(void *state, const input &in);
    int (*direction)(void *state, const input &in);
    int (*touch)(void *state, const input &in);
    int (*key)(void *state, const input &in);
    int (*tick)(void *state, int answer);
};

// True for the two answers that say the player quit.
inline bool screen_quit(int answer)
{
    return answer == SCREEN_QUIT_WINDOW || answer == SCREEN_QUIT_KEYS;
}

int run_screen(SDL_Surface *surface, const screen_handlers &s);
int screen_answer(const screen_handlers &s, const input &in);
void drop_waiting_events();
