// The one reader of events, what an event is to the game, and the one place
// the program ends from inside a screen.
#include "screen/input.h"

#include <stdio.h>
#include <stdlib.h>

#include "screen/buttons.h"

// Stick readings from -10000 to 10000 are the stick at rest.
enum { STICK_DEAD_ZONE = 10000 };

// Which way of leaving the game an event is, QUIT_NONE for any other. A
// button that also has another job is that job wherever the screen takes
// it first; the screen asks in its own order.
int quit_kind(const SDL_Event *event)
{
    switch (event->type) {
    case SDL_QUIT:
        return QUIT_WINDOW;
    case SDL_KEYDOWN:
        return event->key.keysym.sym == SDLK_c && (event->key.keysym.mod & KMOD_CTRL)
                   ? QUIT_KEYS
                   : QUIT_NONE;
    case SDL_JOYBUTTONDOWN:
        return button_does(BUTTON_QUIT, event->jbutton.button) ? QUIT_BUTTON : QUIT_NONE;
    default:
        return QUIT_NONE;
    }
}

// One push of the stick along axis `which` (0 across, 1 up and down): -1
// towards up or left, 1 towards down or right when the stick has just left
// the dead zone that way, 0 otherwise. *held keeps the way of the last
// reading, 0 in the dead zone, so a push held counts once.
int stick_push(const SDL_Event *event, int which, int *held)
{
    if (event->type != SDL_JOYAXISMOTION || event->jaxis.axis != which)
        return 0;
    int v = event->jaxis.value;
    int way = v < -STICK_DEAD_ZONE ? -1 : v > STICK_DEAD_ZONE ? 1 : 0;
    int push = way != *held ? way : 0;
    *held = way;
    return push;
}

// The way an arrow key points, in the facings' numbers, or -1.
static int arrow_direction(const SDL_Event *event)
{
    if (event->type != SDL_KEYDOWN)
        return -1;
    switch (event->key.keysym.sym) {
    case SDLK_UP:
        return 0;
    case SDLK_RIGHT:
        return 1;
    case SDLK_DOWN:
        return 2;
    case SDLK_LEFT:
        return 3;
    default:
        return -1;
    }
}

// What an event is, as every screen reads it.
input classify_input(const SDL_Event *event)
{
    input in;
    in.event = *event;
    in.quit = quit_kind(event);
    bool key = event->type == SDL_KEYDOWN, button = event->type == SDL_JOYBUTTONDOWN;
    SDLKey sym = key ? event->key.keysym.sym : SDLK_UNKNOWN;
    in.confirm = (key && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) ||
                 (button && button_does(BUTTON_CONFIRM, event->jbutton.button));
    in.back = (key && sym == SDLK_ESCAPE) ||
              (button && button_does(BUTTON_BACK, event->jbutton.button));
    in.direction = arrow_direction(event);
    return in;
}

// Waits for the next event and says what it is. When waiting fails nothing
// more will come, so it reads as the window closing: the screens leave
// rather than act on an old event again.
input read_input()
{
    SDL_Event event = {};
    if (!SDL_WaitEvent(&event)) {
        fprintf(stderr, "%s\n", SDL_GetError());
        event = {};
        event.type = SDL_QUIT;
    }
    return classify_input(&event);
}

// Ends the program with the status; the exit handlers registered at
// start-up (SDL_Quit, the sound, the record of the game) still run.
void end_program(int status)
{
    exit(status);
}
