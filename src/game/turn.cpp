// Ending a turn: one routine for every kind of turn, so the human's turn, the
// computer's reply and the analysis tool's replay can never drift apart.
#include "game/turn.h"

#include <string.h>

#include "core/state.h"
#include "game/follow.h"
#include "game/game_end.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/options.h"
#include "game/records.h"
#include "game/resume.h"
#include "rules/laser.h"
#include "rules/model.h"
#include "screen/beam.h"
#include "screen/frame.h"
#include "screen/globals.h"
#include "screen/sound.h"
#include "screen/turn_buttons.h"

// Runs the beam with its hum, then sounds what it struck. The sounds play
// on the mixer's thread, so the beam runs exactly as it does in silence.
static void beam_with_sound(const piece_record *before)
{
    bool shot = segments_x[0] != -1;
    if (shot)
        start_beam_sound();
    draw_beam(screen);
    if (shot)
        stop_beam_sound();
    int struck = removed_piece(before);
    if (struck != -1)
        play_sound(game_pieces[struck].kind == PHARAOH ? SOUND_PHARAOH : SOUND_CAPTURE);
}

// Keeps the finished game where the player can pick it up again: saved
// while it goes on, removed once a pharaoh has fallen.
static void keep_for_resume()
{
    if (!play_options.value[OPTION_RESUME])
        return;
    if (game_result() == -1)
        save_resume_game();
    else
        remove_resume_game();
}

// Ends the turn of the side in player_turn, whose move has just been made:
// its laser fires, the beam is shown, and the other side is to move. The
// drawing argument says when the frame after the beam is drawn, or that
// nothing is drawn. The position from before the move (turn_log.turn_start) goes
// into the history. Changes selected_piece, player_turn, game_phase, the
// beam path, the history, the last move's mark and (through the laser) the
// piece table.
void end_turn(int drawing)
{
    remember_turn();
    game_play.turns_ended++;
    if (drawing == TURN_NO_DRAWING) {
        play_marks.turn_buttons_for = -1;
        // A turn played without drawing is a turn of the game all the same:
        // its record needs it too.
        piece_record moved[NUM_PIECES];
        memcpy(moved, game_pieces, sizeof moved);
        int mover = player_turn;
        close_turn();
        record_turn(turn_log.turn_start.pieces, moved, mover, removed_piece(moved));
        note_repetition();
        return;
    }
    bool follow = play_options.value[OPTION_SHOW_MOVES];
    if (follow)
        mark_move();
    // The beam runs over this frame: the moved piece still highlighted and
    // nothing removed yet, so the player sees what the laser is about to hit.
    draw_frame(screen);
    selected_piece = -1;
    play_marks.turn_buttons_for = -1;
    piece_record before[NUM_PIECES];
    for (int i = 0; i < NUM_PIECES; i++)
        before[i] = game_pieces[i];
    fire_laser();
    record_turn(turn_log.turn_start.pieces, before, player_turn, removed_piece(before));
    beam_with_sound(before);
    if (follow) {
        show_shot_end();
        hold_beam();
    } else if (find_winner() != -1) {
        // The winner's box covers the board: the beam that decided the
        // game stays up a moment first.
        show_shot_end();
        hold_winning_beam();
    }
    if (drawing == TURN_DRAW_BEFORE_HANDOVER)
        draw_frame(screen);
    hand_over();
    note_repetition();
    if (drawing == TURN_DRAW_AFTER_HANDOVER)
        draw_frame(screen);
    draw_panel(screen);
    keep_for_resume();
}

