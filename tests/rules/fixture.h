// Small helpers shared by the rules tests: an empty table, the beam as a
// path, and the moves the rules allow (core/placing.h places the pieces).
#pragma once

#include <vector>

#include "core/placing.h"
#include "core/state.h"
#include "rules/laser.h"
#include "rules/model.h"
#include "rules/moves.h"
#include "rules/panel.h"

// The panel as far as the rules read it, as the game's start-up leaves it:
// button b stands for move_order[b], and every button is off and unpressed.
// Where the buttons sit on the screen is the screen's business.
inline void fresh_panel()
{
    for (int b = 0; b < NUM_BUTTONS; b++) {
        command_buttons[b].kind = move_order[b];
        command_buttons[b].pressed = 0;
    }
    reset_panel();
}

// Every slot off the board, a fresh panel, no beam, and a fresh turn for
// `turn`.
inline void empty_table(int turn = RED)
{
    clear_pieces(game_pieces, piece_record{-1, -1, PYRAMID, RED, UP});
    player_turn = turn;
    game_phase = MOVE;
    selected_piece = -1;
    fresh_panel();
    clear_beam();
}

// The beam path as a list of points, up to the first -1 entry.
inline std::vector<std::pair<int, int>> beam_path()
{
    std::vector<std::pair<int, int>> path;
    for (int i = 0; i < BEAM_POINTS && segments_x[i] != -1; i++)
        path.push_back({segments_x[i], segments_y[i]});
    return path;
}

// The centre of square (x, y) in board pixels.
inline std::pair<int, int> centre(int x, int y)
{
    return {30 * x + 15, 30 * y + 15};
}

// Every move (piece, move_kind) that the rules allow `side` in the current
// table.
inline std::vector<turn_move> moves_of(int side)
{
    turn_move moves[MAX_SIDE_MOVES];
    int count = side_moves(side, moves);
    return std::vector<turn_move>(moves, moves + count);
}
