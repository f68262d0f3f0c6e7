// The game layer's shared state, defined once here and declared in
// game/globals.h, and the resets that put every layer's state back.
#include "game/globals.h"

#include <string.h>

#include "core/state.h"
#include "rules/laser.h"
#include "screen/globals.h"
#include "search/globals.h"

SDL_Surface *screen = NULL;  // the video surface every frame is drawn on
SDL_Joystick *joy = NULL;    // joystick 0, kept open for the life of the game
int32_t inputStates = 0;     // the stick direction bit of the current axis event
int32_t prevState = 0;       // the bit that last moved the cursor; 0 after the dead zone
int16_t positionX = 0;       // axis 0 of the current axis event, 0 for other axes
int16_t positionY = 0;       // axis 1 of the current axis event, 0 for other axes

// Nothing decided but by the pharaohs, and no hint.
static const play_state play_at_start = {0, 0, {-1, -1}, 0};
play_state game_play = play_at_start;
turn_log_state turn_log;  // empty: copied into before each move is applied
record_state game_log;    // nothing recorded
// The computer plays red in one-player play; no game came from the save.
seat_state seats = {RED, 0, -1};
played_board_state played_board;  // a built-in board until one of the player's is chosen

options_state play_options;  // every option off (its first value) until read

// What a new game starts from: nothing decided, no hint, nothing to take
// back, nothing marked, nothing selected and no turn keys shown. A piece
// picked up in the game before would otherwise let a confirm move whatever
// now stands in its slot. The game calls it for every new game, and the
// tests before each of theirs. Changes game_play, turn_log's count,
// play_marks and selected_piece.
void reset_play_state()
{
    game_play = play_at_start;
    turn_log.history_oldest = 0;
    turn_log.history_count = 0;
    turn_log.redo_count = 0;
    reset_play_marks();
    selected_piece = -1;
}

// Every layer's state as the program starts, but the options, which the
// program reads before anything else, and what is loaded or opened once for
// the run (the window, the images, the sound, the joystick). The tests put
// the program back here between tests. Changes the state of every layer.
void reset_game_state()
{
    reset_core_state();
    reset_rules_state();
    reset_search_state();
    reset_screen_state();
    inputStates = prevState = 0;
    positionX = positionY = 0;
    game_log.record_open = 0;
    game_log.record_written = 0;
    game_log.saved_record[0] = '\0';
    seats = seat_state{RED, 0, -1};
    played_board = played_board_state{};
    reset_play_state();
}
