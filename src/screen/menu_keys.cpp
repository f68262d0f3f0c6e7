// Menu keys: the same few controls on every menu screen, so a player with a
// keyboard or the stick can reach every button that a finger can.
#include "screen/globals.h"
#include "screen/menu_keys.h"

#include "screen/input.h"


// The stick direction that last moved the focus, 0 once it has been back in
// the dead zone: one push moves the focus once, as one push moves the cursor.
enum { STICK_DEAD_ZONE = 10000 };

// What a stick reading asks: a push up or left is the previous button, down
// or right the next one. Changes menu_setup.stick_held.
static int stick_action(const SDL_JoyAxisEvent &axis)
{
    if (axis.axis > 1)
        return MENU_NONE;
    int v = axis.value;
    if (v >= -STICK_DEAD_ZONE && v <= STICK_DEAD_ZONE) {
        menu_setup.stick_held = 0;
        return MENU_NONE;
    }
    int direction = (axis.axis + 1) * (v < 0 ? -1 : 1);
    if (direction == menu_setup.stick_held)
        return MENU_NONE;
    menu_setup.stick_held = direction;
    return v < 0 ? MENU_PREVIOUS : MENU_NEXT;
}

// What an event asks of the menu that has the focus, MENU_NONE for events
// menu keys leave alone (touches above all).
int menu_action(const SDL_Event *event)
{
    if (event->type == SDL_JOYAXISMOTION)
        return stick_action(event->jaxis);
    input in = classify_input(event);
    if (in.confirm)
        return MENU_PRESS;
    if (in.back)
        return MENU_BACK;
    // Up and left go back through the buttons, down and right on.
    if (in.direction == 0 || in.direction == 3)
        return MENU_PREVIOUS;
    return in.direction >= 0 ? MENU_NEXT : MENU_NONE;
}

// The way an arrow or a push of the stick points: UP 0, RIGHT 1, DOWN 2,
// LEFT 3 (the facings' numbers), or -1 for any other event. It says where a
// step that menu_action has allowed goes on a screen laid out in two
// dimensions.
int menu_direction(const SDL_Event *event)
{
    if (event->type == SDL_JOYAXISMOTION && event->jaxis.axis <= 1 && event->jaxis.value != 0) {
        bool negative = event->jaxis.value < 0;
        if (event->jaxis.axis == 0)
            return negative ? 3 : 1;
        return negative ? 0 : 2;
    }
    return classify_input(event).direction;
}

// The focus after a step through `count` buttons, wrapping round both ends.
int menu_focus_step(int focus, int count, int action)
{
    if (count <= 0)
        return 0;
    if (action == MENU_PREVIOUS)
        return (focus + count - 1) % count;
    if (action == MENU_NEXT)
        return (focus + 1) % count;
    return focus;
}

// A yellow ring with a dark edge on each side, two pixels outside the
// button's region (bounds included) so that it never hides the button's text.
void draw_focus_ring(SDL_Surface *surface, int left, int top, int right, int bottom)
{
    Uint32 dark = SDL_MapRGB(surface->format, 0, 0, 0);
    Uint32 ring = SDL_MapRGB(surface->format, 255, 224, 0);
    // From the outside in: dark, two of yellow, dark.
    const struct {
        int grow;
        Uint32 colour;
    } bands[] = {{5, dark}, {4, ring}, {3, ring}, {2, dark}};
    for (const auto &b : bands) {
        int l = left - b.grow, t = top - b.grow, r = right + b.grow, btm = bottom + b.grow;
        SDL_Rect edges[4] = {
            {(Sint16)l, (Sint16)t, (Uint16)(r - l + 1), 1},
            {(Sint16)l, (Sint16)btm, (Uint16)(r - l + 1), 1},
            {(Sint16)l, (Sint16)t, 1, (Uint16)(btm - t + 1)},
            {(Sint16)r, (Sint16)t, 1, (Uint16)(btm - t + 1)},
        };
        for (SDL_Rect &e : edges)
            SDL_FillRect(surface, &e, b.colour);
    }
}

// A left-button touch in the middle of a region: how a screen presses the
// button that has the focus, so that a key does exactly what a finger does.
SDL_Event touch_at(int left, int top, int right, int bottom)
{
    SDL_Event e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = (Uint16)((left + right) / 2);
    e.button.y = (Uint16)((top + bottom) / 2);
    return e;
}
