// Drawing the review over a replayed moment. Everything here only
// composes over the replay's frame; the caller flips.
#include "screen/review_view.h"

#include <stdio.h>
#include <string.h>

#include "rules/model.h"
#include "rules/square_names.h"
#include "screen/frame.h"
#include "screen/path_view.h"

// The classes' marks, as a player of board games reads them, and their colours.
static const char *const class_marks[REVIEW_VIEW_CLASSES] = {"!", "ok", "?!", "?", "??"};
static const aid_colour class_colours[REVIEW_VIEW_CLASSES] = {
    {40, 200, 60, 255}, {150, 200, 150, 255}, {230, 210, 40, 255}, {250, 140, 30, 255},
    {240, 40, 40, 255}};
static const aid_colour band_colour = {0, 0, 0, 200};
static const aid_colour red_colour = {240, 70, 70, 255};
static const aid_colour blue_colour = {90, 130, 255, 255};
static const aid_colour now_colour = {255, 255, 255, 255};
static const aid_colour moment_colour = {255, 230, 0, 255};
static const aid_colour progress_colour = {0, 220, 0, 255};
static const aid_colour track_colour = {90, 90, 90, 255};
static const aid_colour better_colour = {255, 230, 0, 255};
static const aid_colour faint_beam = {255, 230, 0, 110};

#define GRAPH_MIDDLE ((REVIEW_GRAPH_TOP + 4 + REVIEW_GRAPH_BOTTOM) / 2)
#define GRAPH_HALF ((REVIEW_GRAPH_BOTTOM - REVIEW_GRAPH_TOP - 4) / 2)

// A rectangle filled with a colour, clipped to the surface by SDL.
static void fill(SDL_Surface *surface, int x, int y, int w, int h, aid_colour c)
{
    SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, c.r, c.g, c.b));
}

// The graph's column for position k of a game of `count` moves.
static int column_of(int k, int count)
{
    return REVIEW_GRAPH_LEFT + (count > 0 ? k * REVIEW_GRAPH_WIDTH / count : 0);
}

// The moment a touch at (x, y) on the graph asks for: the position whose
// column is nearest; -1 for a touch outside the graph's band.
int review_graph_moment(int x, int y, int count)
{
    if (y < REVIEW_GRAPH_TOP || y > REVIEW_GRAPH_BOTTOM || x < 10 || x >= 310)
        return -1;
    if (count <= 0)
        return 0;
    int k = ((x - REVIEW_GRAPH_LEFT) * count * 2 + REVIEW_GRAPH_WIDTH) / (2 * REVIEW_GRAPH_WIDTH);
    return k < 0 ? 0 : k > count ? count : k;
}

// The band, the progress bar while positions remain, a bar for each
// position reviewed (red's lead up, blue's down), the key moments in
// yellow above the bars and the moment shown as a white line.
void draw_review_graph(SDL_Surface *surface, const review_overlay &o)
{
    int count = o.count;
    shade_box(surface, 10, REVIEW_GRAPH_TOP, 300, REVIEW_GRAPH_BOTTOM - REVIEW_GRAPH_TOP + 1,
              band_colour);
    if (o.positions <= count) {
        fill(surface, REVIEW_GRAPH_LEFT, REVIEW_GRAPH_TOP, REVIEW_GRAPH_WIDTH, 3, track_colour);
        fill(surface, REVIEW_GRAPH_LEFT, REVIEW_GRAPH_TOP,
             REVIEW_GRAPH_WIDTH * o.positions / (count + 1), 3, progress_colour);
    }
    int width = count > 0 && REVIEW_GRAPH_WIDTH / count > 1 ? REVIEW_GRAPH_WIDTH / count : 1;
    if (width > 6)
        width = 6;
    fill(surface, REVIEW_GRAPH_LEFT, GRAPH_MIDDLE, REVIEW_GRAPH_WIDTH + width, 1, track_colour);
    for (int k = 0; k < o.positions && k <= count; k++) {
        int h = o.cap > 0 ? o.red_score[k] * GRAPH_HALF / o.cap : 0;
        h = h > GRAPH_HALF ? GRAPH_HALF : h < -GRAPH_HALF ? -GRAPH_HALF : h;
        int x = column_of(k, count) - width / 2;
        if (h > 0)
            fill(surface, x, GRAPH_MIDDLE - h, width, h, red_colour);
        else if (h < 0)
            fill(surface, x, GRAPH_MIDDLE + 1, width, -h, blue_colour);
    }
    for (int i = 0; i < o.moment_count; i++)
        fill(surface, column_of(o.moments[i], count) - 2, REVIEW_GRAPH_TOP + 4, 5, 3, moment_colour);
    fill(surface, column_of(o.n, count), REVIEW_GRAPH_TOP + 4, 1,
         REVIEW_GRAPH_BOTTOM - REVIEW_GRAPH_TOP - 3, now_colour);
}

// Move n's class as a coloured mark at the left of the caption, where the
// caption's move number begins; nothing before the move is judged.
void draw_review_mark(SDL_Surface *surface, TTF_Font *font, const review_overlay &o)
{
    if (o.n < 1 || o.n > o.judged)
        return;
    int cls = o.cls[o.n - 1];
    if (cls < 0 || cls >= REVIEW_VIEW_CLASSES)
        return;
    fill(surface, 12, 228, REVIEW_MARK_WIDTH - 3, 11, class_colours[cls]);
    if (!font)
        return;
    SDL_Color black = {0, 0, 0, 0};
    SDL_Surface *text = TTF_RenderText_Blended(font, class_marks[cls], black);
    if (!text)
        return;
    SDL_Rect at = {(Sint16)(12 + (REVIEW_MARK_WIDTH - 3 - text->w) / 2), (Sint16)(233 - text->h / 2), 0, 0};
    SDL_BlitSurface(text, NULL, surface, &at);
    SDL_FreeSurface(text);
}

// For a mistake or a blunder, the search's move from the position before:
// the piece drawn where that move puts it and outlined there, with the
// beam it would have fired, faint.
void draw_better_move(SDL_Surface *surface, const review_overlay &o)
{
    if (o.n < 1 || o.n > o.judged)
        return;
    int piece = o.better_piece[o.n - 1], kind = o.better_kind[o.n - 1];
    if (o.cls[o.n - 1] < REVIEW_VIEW_MISTAKE || piece < 0)
        return;
    position before;
    record_moment(o.record, o.n - 1, &before, NULL);
    position shot = before;
    static beam_trace beam;  // kept off the stack of a small device
    position_play_turn(shot, piece, kind, &beam);
    draw_trace_path(surface, beam, faint_beam, 1);
    position ghost = before;
    position_apply(ghost, piece, kind);
    for (int i = 0; i < NUM_PIECES; i++)
        if (i != piece)
            ghost.pieces[i].x = ghost.pieces[i].y = -1;
    draw_position_pieces(surface, ghost);
    const piece_record &p = ghost.pieces[piece];
    outline_square(surface, p.x, p.y, better_colour, 0, 2);
}

// A move in letters without its side's word ("blue scarab h4 to g5" is
// "scarab h4 to g5"): the line of a key moment has to fit the board.
static const char *without_side(const char *words)
{
    const char *space = strchr(words, ' ');
    return space ? space + 1 : words;
}

// The key moments so far, on the first page: each with its move, its class
// and the better move, in a box at the top of the board.
void draw_key_moments(SDL_Surface *surface, TTF_Font *font, const review_overlay &o)
{
    int found = o.moment_count;
    bool whole = o.positions > o.count;
    shade_box(surface, 10, 0, 300, 14 + 12 * (found > 0 ? found : 1), band_colour);
    if (!font)
        return;
    char lines[REVIEW_VIEW_MOMENTS + 1][120];
    int count = 0;
    snprintf(lines[count++], sizeof lines[0], "key moments%s%s", whole ? "" : " so far",
             found == 0 ? ": none" : "");
    for (int i = 0; i < found; i++) {
        int n = o.moments[i], cls = o.cls[n - 1];
        position before;
        record_moment(o.record, n - 1, &before, NULL);
        const record_move &m = o.record->moves[n - 1];
        char played[64], better[64] = "";
        move_in_letters(before.pieces, m.piece, m.kind, played, sizeof played);
        if (o.better_piece[n - 1] >= 0)
            move_in_letters(before.pieces, o.better_piece[n - 1], o.better_kind[n - 1], better,
                            sizeof better);
        snprintf(lines[count++], sizeof lines[0], "%d %s %s%s%s", n,
                 cls >= 0 && cls < REVIEW_VIEW_CLASSES ? class_marks[cls] : "", played,
                 better[0] ? ", better " : "", without_side(better));
    }
    SDL_Color white = {255, 255, 255, 0}, yellow = {255, 230, 0, 0};
    for (int i = 0; i < count; i++) {
        SDL_Surface *text = TTF_RenderText_Blended(font, lines[i], i == 0 ? yellow : white);
        if (!text)
            continue;
        SDL_Rect at = {14, (Sint16)(2 + 12 * i), 0, 0};
        SDL_Rect part = {0, 0, (Uint16)(text->w < 292 ? text->w : 292), (Uint16)text->h};
        SDL_BlitSurface(text, &part, surface, &at);
        SDL_FreeSurface(text);
    }
}
