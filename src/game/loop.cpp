// Start-up, the one event loop, and how keys, the stick and the joystick
// buttons become cursor steps, selections, moves and quarter turns.
#include "game/loop.h"

#include <math.h>
#include <stdio.h>

#include "core/layout.h"
#include "core/layout_check.h"
#include "core/state.h"
#include "game/actions.h"
#include "game/aids.h"
#include "game/computer_turn.h"
#include "game/follow.h"
#include "game/game_end.h"
#include "game/game_menu.h"
#include "game/goodbye.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/move_list.h"
#include "game/move_panel.h"
#include "game/options.h"
#include "game/resume.h"
#include "game/startup.h"
#include "game/think_menu.h"
#include "game/touch_play.h"
#include "game/turn.h"
#include "screen/buttons.h"
#include "screen/beam.h"
#include "screen/frame.h"
#include "screen/game_menu_view.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/move_panel.h"
#include "screen/popup.h"
#include "screen/run_screen.h"
#include "screen/scale.h"
#include "screen/sound.h"
#include "screen/title.h"
#include "screen/turn_buttons.h"

// The stick's eight directions as angle ranges (degrees, 0 = right, 90 =
// down because screen rows grow downward). The straight directions own both
// ends of their range so that a pure axis reading is never a diagonal.
struct stick_range {
    float low, high;
    bool closed;  // both ends belong to the range
    int32_t bit;
};

static const stick_range stick_ranges[] = {
    {22.5f, 67.5f, false, STICK_DOWN_RIGHT},
    {67.5f, 112.5f, true, STICK_DOWN},
    {112.5f, 157.5f, false, STICK_DOWN_LEFT},
    {157.5f, 202.5f, true, STICK_LEFT},
    {202.5f, 247.5f, false, STICK_UP_LEFT},
    {247.5f, 292.5f, true, STICK_UP},
    {292.5f, 337.5f, false, STICK_UP_RIGHT},
};

// Turns one stick reading into at most one direction bit of inputStates.
void stick_direction(int16_t x, int16_t y)
{
    // Readings near the centre are the stick at rest, not a push.
    uint32_t length2 = (uint32_t)(x * x) + (uint32_t)(y * y);
    if (length2 <= 100000000u)
        return;
    float a = (float)(atan2((double)y, (double)x) * 180.0 / 3.141592653589793);
    if (a < 0)
        a += 360;
    // Right straddles 0 degrees, so it is the one range that is not a span.
    if (a <= 22.5f || a >= 337.5f) {
        inputStates |= STICK_RIGHT;
        return;
    }
    for (const stick_range &r : stick_ranges) {
        bool inside = r.closed ? (a >= r.low && a <= r.high) : (a > r.low && a < r.high);
        if (inside) {
            inputStates |= r.bit;
            return;
        }
    }
}

// The page of the moves so far, then the frame again; a quit on the page
// is the loop's to act on.
static int show_move_list()
{
    int answer = move_list_screen(screen);
    draw_frame(screen);
    if (answer == SCREEN_QUIT_WINDOW)
        return LOOP_QUIT_WINDOW;
    return answer == SCREEN_QUIT_KEYS ? LOOP_QUIT_KEYS : LOOP_GO_ON;
}

// A key press: the arrows, Return, l and r, u or Backspace and y (redo) when undo is on,
// m when the move list is on (and Page Up and Page Down with the moves beside the
// board), and Escape when the menu in play is on; Ctrl+C ends the program.
static int handle_key(const SDL_Event &event)
{
    const SDL_KeyboardEvent &key = event.key;
    if (quit_kind(&event) == QUIT_KEYS)
        return LOOP_RETURN;
    if (key.keysym.sym == SDLK_ESCAPE && play_options.value[OPTION_GAME_MENU])
        return run_game_menu();
    if (key.keysym.sym == SDLK_m && play_options.value[OPTION_MOVE_LIST])
        return show_move_list();
    switch (key.keysym.sym) {
    case SDLK_RETURN:
        confirm_cursor();
        break;
    case SDLK_UP:
        step_cursor(UP);
        break;
    case SDLK_DOWN:
        step_cursor(DOWN);
        break;
    case SDLK_RIGHT:
        step_cursor(RIGHT);
        break;
    case SDLK_LEFT:
        step_cursor(LEFT);
        break;
    case SDLK_l:
        turn_selected(0);
        break;
    case SDLK_r:
        turn_selected(1);
        break;
    case SDLK_u:
    case SDLK_BACKSPACE:
        undo_turn();
        break;
    case SDLK_y:
        redo_undone_turn();
        break;
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
        if (move_panel_shown())
            scroll_move_panel(key.keysym.sym == SDLK_PAGEUP ? MOVE_PANEL_ROWS - 1
                                                            : -(MOVE_PANEL_ROWS - 1));
        break;
    case SDLK_i:
        if (play_options.value[OPTION_HINTS])
            ask_hint();
        break;
    default:
        break;
    }
    draw_frame(screen);
    return LOOP_GO_ON;
}

// The straight stick directions and the cursor step each one makes.
static const struct {
    int32_t bit;
    int direction;
} stick_steps[] = {
    {STICK_UP, UP}, {STICK_DOWN, DOWN}, {STICK_LEFT, LEFT}, {STICK_RIGHT, RIGHT},
};

// A stick reading: one cursor step per push; the same direction steps again
// only after the stick has been back in the dead zone.
// Changes inputStates, prevState, positionX, positionY and the cursor.
static void handle_stick(const SDL_JoyAxisEvent &axis)
{
    inputStates &= ~0xFF;
    positionX = 0;
    positionY = 0;
    if (axis.axis == 0)
        positionX = axis.value;
    else if (axis.axis == 1)
        positionY = axis.value;
    stick_direction(positionX, positionY);
    int32_t v = inputStates;
    if (v == 0) {
        prevState = 0;
        return;
    }
    if (v == prevState)
        return;
    // A diagonal leaves prevState alone, so it cannot re-arm a held push.
    for (const auto &s : stick_steps) {
        if (v == s.bit) {
            prevState = v;
            step_cursor(s.direction);
            draw_frame(screen);
            return;
        }
    }
}

// A joystick button, by the button map (by default 0-3 confirm, 4 and 5
// turn, 6 leaves the game at once, 7 takes a turn back when undo is on, 8
// asks for a hint when hints are on). A
// button mapped to more than one of these does the first.
static void handle_button(const SDL_Event &event)
{
    int b = event.jbutton.button;
    if (button_does(BUTTON_CONFIRM, b)) {
        confirm_cursor();
    } else if (button_does(BUTTON_TURN_LEFT, b)) {
        turn_selected(0);
    } else if (button_does(BUTTON_TURN_RIGHT, b)) {
        turn_selected(1);
    } else if (quit_kind(&event) == QUIT_BUTTON) {
        end_program(0);
    } else if (button_does(BUTTON_UNDO, b) && play_options.value[OPTION_UNDO]) {
        // A button press draws only what it changes.
        undo_turn();
        draw_frame(screen);
    } else if (button_does(BUTTON_REDO, b) && play_options.value[OPTION_UNDO]) {
        redo_undone_turn();
        draw_frame(screen);
    } else if (button_does(BUTTON_HINT, b) && play_options.value[OPTION_HINTS]) {
        ask_hint();
        draw_frame(screen);
    }
}

// Handles one event of the game loop and says whether the loop goes on
// (LOOP_GO_ON), ends after this event (LOOP_LEAVE), returns at once
// (LOOP_RETURN), or ends as on a closed window or Ctrl+C that the player
// made in the menu the event opened (LOOP_QUIT_WINDOW, LOOP_QUIT_KEYS).
// Touches do something on the board only in touch play; a press on the
// moves beside the board scrolls them and does nothing else.
int handle_event(const SDL_Event *event)
{
    if (event->type == SDL_MOUSEBUTTONDOWN && event->button.x >= SCREEN_WIDTH &&
        move_panel_shown()) {
        move_panel_touch(event->button);
        return LOOP_GO_ON;
    }
    bool press = event->type == SDL_KEYDOWN || event->type == SDL_MOUSEBUTTONDOWN ||
                 event->type == SDL_JOYBUTTONDOWN;
    // A hint stays up until the next key, button or touch, which then does
    // what it always does.
    if (game_play.hint_shown && press) {
        clear_hint();
        draw_frame(screen);
    }
    switch (event->type) {
    case SDL_MOUSEBUTTONDOWN:
        if (play_options.value[OPTION_HINTS] && play_options.value[OPTION_TOUCH_PLAY] &&
            event->button.button == SDL_BUTTON_LEFT && event->button.x < HINT_STRIP_RIGHT) {
            ask_hint();
            draw_frame(screen);
            return LOOP_GO_ON;
        }
        if (menu_setup.menu_touch_key_shown && event->button.button == SDL_BUTTON_LEFT &&
            on_menu_touch_key(event->button.x, event->button.y))
            return run_game_menu();
        if (play_options.value[OPTION_TOUCH_PLAY])
            handle_touch(event->button);
        return LOOP_GO_ON;
    case SDL_KEYDOWN:
        return handle_key(*event);
    case SDL_JOYAXISMOTION:
        handle_stick(event->jaxis);
        return LOOP_GO_ON;
    case SDL_JOYBUTTONDOWN:
        handle_button(*event);
        return LOOP_GO_ON;
    case SDL_QUIT:
        return LOOP_LEAVE;
    default:
        return LOOP_GO_ON;
    }
}


// Looks for a fallen pharaoh (or, with the menu in play, a resignation or
// a draw); if the game is over, says how and asks "Play again?". Returns 1
// when the player declined (the goodbye has been said), 0 when play goes
// on, on a fresh copy of the same layout if asked. With the menu option,
// declining goes back to the title, and only leaving the title ends play.
static int announce_result()
{
    int w = game_result();
    if (w != RED && w != BLUE && w != GAME_DRAWN)
        return 0;
    play_sound(SOUND_POPUP);
    // A game ends drawn only by repetition, which the box says.
    popup(screen, w == RED ? "RED WINS!" : w == BLUE ? "BLUE WINS!" : "DRAW!",
          w == GAME_DRAWN ? "draw by repetition" : " ", 1);
    draw_frame(screen);
    play_sound(SOUND_POPUP);
    if (popup(screen, "Play again?", " ", 3) == 0) {
        if (play_options.value[OPTION_GAME_MENU] && back_to_title())
            return 0;
        SDL_Flip(screen);
        say_goodbye();
        return 1;
    }
    // A failed reload leaves the finished position, so the winner is named
    // again after the next event rather than play going on without a pharaoh.
    reload_layout();
    seats.game_resumed = 0;
    begin_new_game();
    draw_frame(screen);
    // A computer that plays blue opens the new game too.
    if (computer_moves_first()) {
        SDL_Flip(screen);
        computer_turn();
        if (play_options.value[OPTION_TOUCH_PLAY])
            drop_queued_touches();
        draw_frame(screen);
    }
    return 0;
}

// The winner check after every event: first what the player chose in the
// menu over the computer's think, if a choice waits (the search has
// stopped by now), then the result of the game on the board. A choice can
// bring another think (a restarted game the computer opens), in which
// another can be made. Returns 1 when play ends (the goodbye has been
// said), else 0.
int winner_check()
{
    do {
        if (end_game_chosen_while_thinking() == LOOP_LEAVE) {
            say_goodbye();  // the title was left, as the loop ends then
            return 1;
        }
        if (announce_result())
            return 1;
    } while (think_choice_waiting());
    return 0;
}

// How play ends, as its handlers answer the runner: after this event's
// winner check (the window closed, or the title was left), at once
// (Ctrl+C), or with "Play again?" declined.
enum { PLAY_LEAVES = 1, PLAY_RETURNS, PLAY_DECLINED };

// Every event of play goes to handle_event.
static int play_event(void *, const input &in)
{
    switch (handle_event(&in.event)) {
    case LOOP_LEAVE:
        return PLAY_LEAVES;
    case LOOP_RETURN:
        return PLAY_RETURNS;
    case LOOP_QUIT_WINDOW:
        return SCREEN_QUIT_WINDOW;
    case LOOP_QUIT_KEYS:
        return SCREEN_QUIT_KEYS;
    default:
        return SCREEN_UNCHANGED;  // the handlers draw what they change
    }
}

// After every event but one that returns at once: the winner check, then
// the flip that shows what the event did.
static int play_tick(void *, int answer)
{
    if (answer == PLAY_RETURNS)
        return answer;
    if (winner_check())
        return PLAY_DECLINED;
    SDL_Flip(screen);
    return answer;
}

// Waits for events one at a time until the players leave; returns the exit
// status. Everything one event causes, a computer reply included, is done
// before the next event is taken. A closed window ends play after its own
// winner check and flip, as the loop ends after any event; Ctrl+C ends it
// at once.
int run_loop()
{
    // A choice made in the menu over the think of a game the computer
    // opened at the start is acted on before the first event.
    if (think_choice_waiting()) {
        if (winner_check())
            return 0;
        SDL_Flip(screen);
    }
    screen_handlers play = {};
    play.key = play_event;
    play.tick = play_tick;
    int end = run_screen(screen, play);
    if (end == SCREEN_QUIT_WINDOW) {
        if (winner_check())
            return 0;
        SDL_Flip(screen);
        end = PLAY_LEAVES;
    }
    if (end == PLAY_LEAVES)
        say_goodbye();
    return 0;
}
