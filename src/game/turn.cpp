// Ending a turn: one routine for every kind of turn, so the human's turn, the
// computer's reply and the analysis tool's replay can never drift apart.
#include "game/turn.h"

#include "core/state.h"
#include "game/follow.h"
#include "game/history.h"
#include "game/loop.h"
#include "game/options.h"
#include "game/resume.h"
#include "rules/laser.h"
#include "screen/assets.h"
#include "screen/beam.h"

// Gives the move to the other side, back in the phase where it may move.
static void hand_over()
{
    player_turn = player_turn == RED ? BLUE : RED;
    game_phase = MOVE;
}

// Keeps the finished game where the player can pick it up again: saved
// while it goes on, removed once a pharaoh has fallen.
static void keep_for_resume()
{
    if (!option_value[OPTION_RESUME])
        return;
    if (find_winner() == -1)
        save_resume_game();
    else
        remove_resume_game();
}

// Ends the turn of the side in player_turn, whose move has just been made:
// its laser fires, the beam is shown, and the other side is to move. The
// drawing argument says when the frame after the beam is drawn, or that
// nothing is drawn. The position from before the move (turn_start) goes
// into the history. Changes selected_piece, player_turn, game_phase, the
// beam path, the history, the last move's mark and (through the laser) the
// piece table.
void end_turn(int drawing)
{
    remember_turn();
    bool follow = drawing != TURN_NO_DRAWING && option_value[OPTION_SHOW_MOVES];
    if (follow)
        mark_move();
    // The beam runs over this frame: the moved piece still highlighted and
    // nothing removed yet, so the player sees what the laser is about to hit.
    if (drawing != TURN_NO_DRAWING)
        draw_frame(screen);
    selected_piece = -1;
    fire_laser();
    if (drawing == TURN_NO_DRAWING) {
        clear_beam();
        hand_over();
        return;
    }
    draw_beam(screen);
    if (follow)
        hold_beam();
    if (drawing == TURN_DRAW_BEFORE_HANDOVER)
        draw_frame(screen);
    hand_over();
    if (drawing == TURN_DRAW_AFTER_HANDOVER)
        draw_frame(screen);
    draw_panel(screen);
    keep_for_resume();
}

// Ends the turn of the side that has just moved, and in one-player play lets
// the computer reply at once. Once a pharaoh has fallen the game is decided:
// the computer makes no move, so the winner check that follows every event
// names the side that actually struck it.
void finish_turn()
{
    end_turn(TURN_DRAW_AFTER_HANDOVER);
    if (single_player != 0 && player_turn == RED && find_winner() == -1)
        computer_turn();
}
