// Drawing a puzzle's board: the pieces of the attempt, its marks and its line.
#include "screen/globals.h"
#include "screen/puzzle_view.h"

#include "core/state.h"
#include "rules/model.h"
#include "screen/frame.h"
#include "screen/path_view.h"
#include "screen/replay_view.h"

static const aid_colour beam_colour = {0, 230, 0, 255};
static const aid_colour selected_colour = {255, 255, 255, 230};
static const aid_colour square_colour = {255, 255, 255, 200};
static const aid_colour hint_colour = {255, 210, 40, 255};  // gold, as the game's hint

// The column of a turn key beside the piece; see puzzle_view.h.
int puzzle_key_column(const position &pos, int piece, int which)
{
    int x = pos.pieces[piece].x;
    if (x == 0)
        return 1 + which;
    if (x == BOARD_COLS - 1)
        return BOARD_COLS - 3 + which;
    return which == 0 ? x - 1 : x + 1;
}

// The turn key under a screen pixel; see puzzle_view.h.
int puzzle_key_at(const position &pos, int piece, int px, int py)
{
    if (piece < 0 || piece >= NUM_PIECES || pos.pieces[piece].x < 0)
        return -1;
    for (int which = 0; which < 2; which++) {
        int left = 30 * puzzle_key_column(pos, piece, which) + 10, top = 30 * pos.pieces[piece].y;
        if (left <= px && px < left + 30 && top <= py && py < top + 30)
            return which;
    }
    return -1;
}

// The selected piece outlined, and a dot on each square it may step to.
static void draw_selection(SDL_Surface *surface, const position &pos, int piece)
{
    const piece_record &p = pos.pieces[piece];
    outline_square(surface, p.x, p.y, selected_colour, 1, 2);
    int kinds[NUM_MOVE_KINDS];
    int n = position_legal_moves(pos, piece, kinds);
    for (int i = 0; i < n; i++)
        if (kinds[i] < NUM_STEP_KINDS)
            dot_square(surface, p.x + kind_dx[kinds[i]], p.y + kind_dy[kinds[i]], square_colour, 4);
}

// The two turn keys beside the piece.
static void draw_keys(SDL_Surface *surface, const position &pos, int piece)
{
    SDL_Surface *images[2] = {turn_ccw_image, turn_cw_image};
    for (int which = 0; which < 2; which++) {
        SDL_Rect at = {(Sint16)(30 * puzzle_key_column(pos, piece, which) + 11),
                       (Sint16)(30 * pos.pieces[piece].y + 1), 0, 0};
        if (images[which])
            SDL_BlitSurface(images[which], NULL, surface, &at);
    }
}

// Draws the frame; see puzzle_view.h.
void draw_puzzle_frame(SDL_Surface *surface, TTF_Font *font, const puzzle_frame &f)
{
    draw_position(surface, *f.pos);
    if (f.beam)
        draw_trace_path(surface, *f.beam, beam_colour, 3);
    if (cursor_image) {
        SDL_Rect at = {(Sint16)(30 * f.cursor_x + 10), (Sint16)(30 * f.cursor_y), 0, 0};
        SDL_BlitSurface(cursor_image, NULL, surface, &at);
    }
    if (f.selected >= 0 && f.pos->pieces[f.selected].x >= 0)
        draw_selection(surface, *f.pos, f.selected);
    if (f.hint >= 0 && f.pos->pieces[f.hint].x >= 0)
        outline_square(surface, f.pos->pieces[f.hint].x, f.pos->pieces[f.hint].y, hint_colour, 0, 3);
    if (f.keys_for >= 0 && f.pos->pieces[f.keys_for].x >= 0)
        draw_keys(surface, *f.pos, f.keys_for);
    draw_board_caption(surface, font, f.caption);
}
