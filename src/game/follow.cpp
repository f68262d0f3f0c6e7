// The beam held after it has reached its end, and the marks of the last turn.
#include "game/follow.h"

#include <SDL.h>

#include "core/state.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/options.h"
#include "rules/laser.h"
#include "screen/frame.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/marks.h"
#include "screen/sound.h"

// Adds a square to the mark unless it is there already or the mark is full.
static void mark_square(move_mark &m, int x, int y)
{
    for (int i = 0; i < m.count; i++)
        if (m.x[i] == x && m.y[i] == y)
            return;
    if (m.count >= MARKED_SQUARES)
        return;
    m.x[m.count] = x;
    m.y[m.count] = y;
    m.count++;
}

// Marks the move just made by the side in player_turn: the squares a piece
// left and reached (a swap's two squares are both), or the one square of a
// quarter turn, found by comparing the table with turn_log.turn_start. Call it after
// the move and before the laser, which may take a piece away.
// Changes play_marks.last_move_mark.
void mark_move()
{
    move_mark m = {0, player_turn, {0, 0}, {0, 0}};
    for (int i = 0; i < NUM_PIECES; i++) {
        const piece_record &before = turn_log.turn_start.pieces[i], &now = game_pieces[i];
        if (before.x != now.x || before.y != now.y) {
            mark_square(m, before.x, before.y);
            mark_square(m, now.x, now.y);
        } else if (before.facing != now.facing) {
            mark_square(m, now.x, now.y);
        }
    }
    play_marks.last_move_mark = m;
}

// A pause of the marks at the animation speed the player chose: twice as
// long when slow, half when fast, none when instant.
static int paced(int ms)
{
    switch (devices.animation_speed) {
    case ANIMATION_SLOW:
        return 2 * ms;
    case ANIMATION_FAST:
        return ms / 2;
    case ANIMATION_INSTANT:
        return 0;
    default:
        return ms;
    }
}

// Keeps what is on screen for `ms`. A key, joystick button or touch ends
// the pause early and is used up, so it is not taken as a move; Ctrl+C and
// a closed window stay queued for the loop to act on. With typed_ahead_stays,
// presses already waiting when the pause begins end it at once and stay
// queued. The pause is counted in delays as well as in ticks, so a frozen
// clock cannot stretch it. Returns 1 when a press ended it early.
static int hold_screen(int ms, bool typed_ahead_stays)
{
    const Uint32 presses = SDL_KEYDOWNMASK | SDL_MOUSEBUTTONDOWNMASK | SDL_JOYBUTTONDOWNMASK;
    SDL_Event e;
    if (typed_ahead_stays) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, presses | SDL_QUITMASK) > 0)
            return 1;
    }
    Uint32 start = SDL_GetTicks();
    for (int waited = 0; waited < ms; waited += HOLD_STEP_MS) {
        if (SDL_GetTicks() - start >= (Uint32)ms)
            break;
        SDL_PumpEvents();
        if (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_QUITMASK) > 0)
            return 1;
        if (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, presses) > 0) {
            if (quit_kind(&e) != QUIT_KEYS)
                SDL_PeepEvents(&e, 1, SDL_GETEVENT, presses);
            return 1;
        }
        SDL_Delay(HOLD_STEP_MS);
    }
    return 0;
}

// Keeps the finished beam on screen for BEAM_HOLD_MS; a press ends it early
// and is used up. Returns 1 when a press ended it early.
int hold_beam()
{
    return hold_screen(paced(BEAM_HOLD_MS), false);
}

// Keeps the beam that has struck a pharaoh on screen for WIN_HOLD_MS, so
// the winner's box that follows never hides how the game was won. Presses
// typed ahead of it are the box's answers and stay queued.
int hold_winning_beam()
{
    return hold_screen(paced(WIN_HOLD_MS), true);
}

// Over the finished beam, before it is held: a burst on the piece it
// removed or a spark on the shield that stopped it, shown at once.
void show_shot_end()
{
    if (draw_shot_end(screen, beam_shot.last.outcome, beam_shot.last.x, beam_shot.last.y))
        SDL_Flip(screen);
}

// A move the rules refuse on square (x, y): with show_moves on the square
// flashes grey for a moment, and with sound on a short buzz says no. The
// frame is drawn again afterwards (the loop shows it). The pause is counted
// in delays, so a frozen clock cannot stretch it, and it reads no events.
void refuse_move(int x, int y)
{
    play_sound(SOUND_REFUSED);
    if (!play_options.value[OPTION_SHOW_MOVES])
        return;
    draw_frame(screen);
    draw_refusal(screen, x, y);
    SDL_Flip(screen);
    for (int waited = 0; waited < paced(REFUSAL_FLASH_MS); waited += HOLD_STEP_MS)
        SDL_Delay(HOLD_STEP_MS);
    draw_frame(screen);
}
