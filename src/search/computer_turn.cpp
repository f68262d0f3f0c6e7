// The computer's turn: red's move chosen by the search, played on the piece
// table like a human move, and the turn finished as a human turn is.
#include "search/search.h"

#include "core/loop.h"
#include "rules/laser.h"
#include "screen/assets.h"
#include "screen/beam.h"

// Chooses and plays red's move, fires red's laser and hands the turn to
// blue. Changes game_pieces, selected_piece, player_turn and game_phase.
int computer_turn()
{
    search_move m;
    choose_move(&m, game_pieces);
    play_search_move(&m);
    draw_frame(screen);
    selected_piece = -1;
    fire_laser();
    draw_beam(screen);
    draw_frame(screen);
    player_turn = player_turn == RED ? BLUE : RED;
    game_phase = MOVE;
    draw_panel(screen);
    return 1;
}
