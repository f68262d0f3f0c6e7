// The one loop that runs a screen: see screen/run_screen.h.
#include "screen/run_screen.h"

// The handler an event goes to, key when the screen has no handler of its
// own for that kind; null when neither is set.
static int (*handler_for(const screen_handlers &s, const input &in))(void *, const input &)
{
    int (*chosen)(void *, const input &) = NULL;
    if (in.event.type == SDL_MOUSEBUTTONDOWN)
        chosen = s.touch;
    else if (in.confirm)
        chosen = s.confirm;
    else if (in.back)
        chosen = s.back;
    else if (in.direction >= 0)
        chosen = s.direction;
    return chosen ? chosen : s.key;
}

// What the screen answers to one event that is not a quit: its handler's
// answer, then the tick's.
int screen_answer(const screen_handlers &s, const input &in)
{
    int (*handler)(void *, const input &) = handler_for(s, in);
    int answer = handler ? handler(s.state, in) : SCREEN_GOES_ON;
    return s.tick ? s.tick(s.state, answer) : answer;
}

// Draws the screen once at the start, then runs it event by event until a
// handler ends it or the player quits; returns the handler's result or the
// quit (SCREEN_QUIT_WINDOW, SCREEN_QUIT_KEYS).
int run_screen(SDL_Surface *surface, const screen_handlers &s)
{
    if (s.draw)
        s.draw(surface, s.state);
    for (;;) {
        input in = read_input();
        if (asks_to_leave(in))
            return in.quit == QUIT_KEYS ? SCREEN_QUIT_KEYS : SCREEN_QUIT_WINDOW;
        int answer = screen_answer(s, in);
        if ((answer == SCREEN_GOES_ON || screen_quit(answer)) && s.draw)
            s.draw(surface, s.state);
        if (answer != SCREEN_GOES_ON && answer != SCREEN_UNCHANGED)
            return answer;
    }
}

// Throws away every event waiting in the queue, pending input included. A
// menu screen does this as it takes a touch, so taps that came in while the
// last one was handled are not taken as new choices: SDL 1.2 has always
// dropped them there, and now every SDL does.
void drop_waiting_events()
{
    SDL_Event dropped;
    while (SDL_PollEvent(&dropped)) {
    }
}
