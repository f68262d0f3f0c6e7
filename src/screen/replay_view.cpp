// Drawing one frame of a replayed game.
#include "screen/globals.h"
#include "screen/replay_view.h"

#include "core/state.h"
#include "screen/coordinates.h"
#include "screen/frame.h"
#include "screen/path_view.h"

// The beam as the game draws it, bright green, and the removed piece's
// cross in red over it.
static const aid_colour beam_colour = {0, 230, 0, 255};
static const aid_colour struck_colour = {255, 40, 40, 255};
static const aid_colour band_colour = {0, 0, 0, 170};

// Draws the frame: the background of the side to move, the board and the
// pieces of the moment's position, the beam, the cross on the removed piece's square,
// the caption on a dark band at the foot of the board, and the board's
// coordinates when they are shown. Shows nothing: the caller flips.
void draw_replay_frame(SDL_Surface *surface, TTF_Font *font, const replay_frame &f)
{
    draw_position(surface, *f.pos);
    if (f.beam)
        draw_trace_path(surface, *f.beam, beam_colour, 3);
    if (f.struck_x >= 0)
        cross_square(surface, f.struck_x, f.struck_y, struck_colour);
    draw_board_caption_indented(surface, font, f.caption, f.caption_indent);
    if (f.coordinates)
        draw_coordinates_above_caption(surface);
}

// The caption on a dark band at the foot of the board, cut to the board's
// width: the replay's and the puzzles' line.
void draw_board_caption(SDL_Surface *surface, TTF_Font *font, const char *caption)
{
    draw_board_caption_indented(surface, font, caption, 0);
}

// The same caption with `indent` pixels left free before it (the review's mark).
void draw_board_caption_indented(SDL_Surface *surface, TTF_Font *font, const char *caption,
                                 int indent)
{
    shade_box(surface, 10, 226, 300, 14, band_colour);
    if (!font || !caption || !caption[0])
        return;
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface *text = TTF_RenderText_Blended(font, caption, white);
    if (!text)
        return;
    int room = 292 - indent;
    SDL_Rect at = {(Sint16)(14 + indent), (Sint16)(233 - text->h / 2), 0, 0};
    SDL_Rect part = {0, 0, (Uint16)(text->w < room ? text->w : room), (Uint16)text->h};
    SDL_BlitSurface(text, &part, surface, &at);
    SDL_FreeSurface(text);
}
