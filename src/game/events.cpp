// Reading the events of play.
#include "game/events.h"

// Throws away the touches that arrived while a turn was being finished (the
// beam, the computer's reply): they were aimed at a board that has changed
// since. Keys and buttons stay queued.
void drop_queued_touches()
{
    SDL_PumpEvents();
    SDL_Event stale;
    while (SDL_PeepEvents(&stale, 1, SDL_GETEVENT,
                          SDL_EVENTMASK(SDL_MOUSEBUTTONDOWN) | SDL_EVENTMASK(SDL_MOUSEBUTTONUP)) > 0) {
    }
}
