// The learning aids in play. The guide and the hint are worked out on a
// copy of the position, so a preview never changes the game: neither the
// pieces nor the beam path.
#include "game/aids.h"

#include "core/position.h"
#include "core/state.h"
#include "game/game_end.h"
#include "game/globals.h"
#include "game/options.h"
#include "game/player_side.h"
#include "screen/assets.h"
#include "screen/coordinates.h"
#include "screen/globals.h"
#include "screen/path_view.h"
#include "screen/status_line.h"
#include "screen/turn_buttons.h"
#include "search/engine.h"
#include "search/globals.h"
#include "search/level.h"


static SDL_Surface *target;       // the surface the aids are drawn on, for one frame

// Where the laser of the side in player_turn would run after `piece` made
// the move `kind` (piece -1: as the board stands), and what it would
// remove: into *out, and its path into *trace when that is not null. Played
// on a copy of the position. Returns the number of path points.
static int preview_trace(int piece, int kind, shot_preview *out, beam_trace *trace)
{
    position pos = current_position();
    if (piece >= 0)
        position_apply(pos, piece, kind);
    position moved = pos;
    static beam_trace path;  // kept off the stack of a small device
    beam_trace &t = trace ? *trace : path;
    out->removed = position_fire(pos, &t);
    out->points = 0;
    while (out->points < PREVIEW_POINTS && out->points < t.count) {
        out->x[out->points] = t.x[out->points];
        out->y[out->points] = t.y[out->points];
        out->points++;
    }
    out->removed_x = out->removed >= 0 ? moved.pieces[out->removed].x : -1;
    out->removed_y = out->removed >= 0 ? moved.pieces[out->removed].y : -1;
    return out->points;
}

// The preview of a move's shot, as preview_trace gives it; game_pieces and
// the beam path are left as they are.
int preview_shot(int piece, int kind, shot_preview *out)
{
    return preview_trace(piece, kind, out, NULL);
}

// The move the guide shows now: the selected piece's step onto the cursor
// square when the rules allow it, or, while touch play's turn keys are up,
// the turn of the key the cursor stands on. Returns 1 with *kind set, 0
// when the guide shows the laser as the board stands.
int guide_move(int *kind)
{
    if (selected_piece < 0 || selected_piece >= NUM_PIECES)
        return 0;
    const piece_record &p = game_pieces[selected_piece];
    if (play_marks.turn_buttons_for == selected_piece && cursor[1] == p.y)
        for (int which = 0; which < 2; which++)
            if (turn_button_column(which) == cursor[0]) {
                *kind = which == 0 ? COUNTERCLOCK : CLOCKWISE;
                return is_legal(selected_piece, *kind);
            }
    for (int k = 0; k < NUM_STEP_KINDS; k++)
        if (p.x + kind_dx[k] == cursor[0] && p.y + kind_dy[k] == cursor[1]) {
            *kind = k;
            return is_legal(selected_piece, k);
        }
    return 0;
}

// True while the aids belong on the board: a player is to move and may
// move. They never show for the computer's side, so they never show its
// reply, nor once the game is decided.
int aids_for_this_turn()
{
    if (single_player && player_turn == seats.computer_side)
        return 0;
    return moves_open() && game_result() == -1;
}

// The hint's own search state (8 MiB of table, touched only by hints): the
// computer's deeper levels search the shared context on a thread of their
// own, so a hint never shares it with them.
static hard_context hint_context;

// Asks the hard level for the side to move, with the seed the computer's
// moves use, and outlines its move until the next key or touch. Returns 1
// when there is a move to show. Changes game_play.hint_move and game_play.hint_shown.
int ask_hint()
{
    game_play.hint_shown = 0;
    if (!aids_for_this_turn())
        return 0;
    // The position alone decides, as it does for the analysis tool's think:
    // no earlier positions of the game are counted as repetitions.
    position pos = current_position();
    pos.turn = player_turn;
    search_move m =
        search_position(hint_context, pos, LEVEL_HARD, nullptr, 0, search_seed_source(), 0).move;
    int piece = m.kind >= 0 && m.kind < NUM_MOVE_KINDS ? piece_at(m.row - 1, 8 - m.col) : -1;
    if (piece < 0 || !is_legal(piece, m.kind))
        return 0;
    game_play.hint_move = turn_move{piece, m.kind};
    game_play.hint_shown = 1;
    return 1;
}

// Takes the hint off the board.
void clear_hint()
{
    game_play.hint_shown = 0;
}

// The mover's colour for the aids: translucent, so the board shows through.
static aid_colour mover_colour(int alpha)
{
    return player_turn == RED ? aid_colour{255, 70, 70, (Uint8)alpha}
                              : aid_colour{90, 160, 255, (Uint8)alpha};
}

static const aid_colour removal_colour = {255, 200, 0, 230};  // what the guided shot removes
static const aid_colour hint_colour = {255, 210, 40, 255};    // the hint's outline, gold

// The guide: the path the mover's laser would take, two pixels wide and
// half see-through in the mover's colour (the real beam is three pixels of
// bright green), and a cross on the piece it would remove.
static void draw_guide()
{
    int kind = -1;
    shot_preview pv;
    static beam_trace path;
    if (guide_move(&kind))
        preview_trace(selected_piece, kind, &pv, &path);
    else
        preview_trace(-1, -1, &pv, &path);
    draw_trace_path(target, path, mover_colour(150), 2);
    if (pv.removed >= 0)
        cross_square(target, pv.removed_x, pv.removed_y, removal_colour);
}

// Pictures of the two turns in the strip right of the board, lit when the
// selected piece may make that turn; null when missing.
static SDL_Surface *turn_marks[2][2];  // [counter-clockwise, clockwise][not allowed, allowed]
static const char *const turn_mark_files[2][2] = {
    {"data/legal_ccw_off.png", "data/legal_ccw.png"}, {"data/legal_cw_off.png", "data/legal_cw.png"}};

// Loads the turn marks once.
static void load_turn_marks()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (int t = 0; t < 2; t++)
        for (int on = 0; on < 2; on++)
            turn_marks[t][on] = load_image(turn_mark_files[t][on]);
}

// The two turn marks' places in the right-hand strip: counter-clockwise
// above clockwise, as the l and r keys and buttons 4 and 5 go.
enum { TURN_MARK_X = 310, TURN_MARK_Y = 92, TURN_MARK_STEP = 34 };

// The legal squares: a dot on every square the selected piece may step to,
// a ring where it would change places with the piece there, and whether
// each turn is allowed in the strip right of the board.
static void draw_legal()
{
    if (selected_piece < 0 || selected_piece >= NUM_PIECES)
        return;
    const piece_record &p = game_pieces[selected_piece];
    for (int k = 0; k < NUM_STEP_KINDS; k++) {
        if (!is_legal(selected_piece, k))
            continue;
        int x = p.x + kind_dx[k], y = p.y + kind_dy[k];
        if (piece_at(x, y) >= 0)
            outline_square(target, x, y, mover_colour(220), 2, 2);
        else
            dot_square(target, x, y, mover_colour(200), 5);
    }
    load_turn_marks();
    const int turns[2] = {COUNTERCLOCK, CLOCKWISE};
    for (int t = 0; t < 2; t++) {
        SDL_Rect at = {TURN_MARK_X, (Sint16)(TURN_MARK_Y + t * TURN_MARK_STEP), 0, 0};
        SDL_BlitSurface(turn_marks[t][is_legal(selected_piece, turns[t]) ? 1 : 0], NULL, target,
                        &at);
    }
}

// The hint: the piece outlined in gold and, for a step, the square it goes
// to; for a turn, the turn's mark in the piece's square.
static void draw_hint()
{
    const piece_record &p = game_pieces[game_play.hint_move.piece];
    outline_square(target, p.x, p.y, hint_colour, 0, 3);
    if (game_play.hint_move.kind < NUM_STEP_KINDS) {
        int kind = game_play.hint_move.kind;
        int x = p.x + kind_dx[kind], y = p.y + kind_dy[kind];
        outline_square(target, x, y, hint_colour, 0, 3);
        dot_square(target, x, y, hint_colour, 3);
        return;
    }
    load_turn_marks();
    SDL_Rect at = {(Sint16)(30 * p.x + 10 + 17), (Sint16)(30 * p.y + 4), 0, 0};
    int clockwise = game_play.hint_move.kind == CLOCKWISE;
    SDL_BlitSurface(turn_marks[clockwise ? 1 : 0][1], NULL, target, &at);
}

// The hint key of touch play, in the strip left of the board; the whole
// strip, x 0 to HINT_STRIP_RIGHT - 1, asks for the hint.
// It sits below the hourglass that marks red thinking (rows 108 to 131).
enum { HINT_KEY_X = 0, HINT_KEY_Y = 172 };

// Draws the aids that are on over the frame, under the cursor; set as the
// frame's overlay while any of them is on.
void draw_play_aids(SDL_Surface *surface)
{
    target = surface;
    if (play_options.value[OPTION_STATUS_LINE])
        draw_status_line(surface, game_pieces, player_turn, turn_log.history_count + 1);
    if (play_options.value[OPTION_COORDINATES])
        draw_coordinates(surface);
    static SDL_Surface *hint_key = NULL;
    if (play_options.value[OPTION_HINTS] && play_options.value[OPTION_TOUCH_PLAY]) {
        if (!hint_key)
            hint_key = load_image("data/hint_key.png");
        SDL_Rect at = {HINT_KEY_X, HINT_KEY_Y, 0, 0};
        SDL_BlitSurface(hint_key, NULL, target, &at);
    }
    if (!aids_for_this_turn())
        return;
    if (play_options.value[OPTION_SHOW_LEGAL])
        draw_legal();
    if (play_options.value[OPTION_LASER_GUIDE])
        draw_guide();
    if (game_play.hint_shown && play_options.value[OPTION_HINTS] && game_play.hint_move.piece >= 0)
        draw_hint();
}

// Hooks the aids into every frame while any of them is on, and out of it
// otherwise, so that with all of them off every frame is drawn as before.
void follow_aid_options()
{
    bool any = play_options.value[OPTION_LASER_GUIDE] || play_options.value[OPTION_SHOW_LEGAL] ||
               play_options.value[OPTION_HINTS] || play_options.value[OPTION_STATUS_LINE] ||
               play_options.value[OPTION_COORDINATES];
    frame_overlay = any ? draw_play_aids : NULL;
    if (!play_options.value[OPTION_HINTS])
        game_play.hint_shown = 0;
}
