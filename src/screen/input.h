// The one reader of events. The game loop and every screen take their
// events from read_input, which also says what each event is in the terms
// they all share: a way of leaving the game, confirm, back, an arrow. Each
// of these rules is written here once; where a screen gives an event a
// meaning of its own (a touch on one of its buttons), it looks at the event.
#pragma once

#include <SDL.h>

// The ways of leaving the game: closing the window (SIGINT and SIGTERM
// arrive as that too), Ctrl+C, and the quit button of the button map.
enum { QUIT_NONE = 0, QUIT_WINDOW, QUIT_KEYS, QUIT_BUTTON };

// One event and what it is.
struct input {
    SDL_Event event;  // as SDL gave it
    int quit;         // QUIT_NONE or the way of leaving it is
    bool confirm;     // Return, keypad Enter or a confirm button
    bool back;        // Escape or the back button
    int direction;    // an arrow key's way (UP 0, RIGHT 1, DOWN 2, LEFT 3), or -1
};

// Closing the window or Ctrl+C: the ways out that every screen answers to
// (on most screens the quit button is their back button).
inline bool asks_to_leave(const input &in)
{
    return in.quit == QUIT_WINDOW || in.quit == QUIT_KEYS;
}

int quit_kind(const SDL_Event *event);
int stick_push(const SDL_Event *event, int which, int *held);
input classify_input(const SDL_Event *event);
input read_input();
[[noreturn]] void end_program(int status);
