// The column of the moves so far beside the board, read from the turns the
// game remembers, as the page of the moves so far is.
#include "game/move_panel.h"

#include <stdint.h>
#include <string.h>

#include "core/globals.h"
#include "game/globals.h"
#include "game/move_list.h"
#include "screen/globals.h"
#include "screen/move_panel.h"
#include "screen/scale.h"

// What the column shows, and what it was last drawn for: it is drawn again
// only when that changes, since it is brought up to date after every flip
// and the beam alone flips many times a turn.
struct move_panel_state {
    int back;            // rows scrolled back from the newest, 0: the newest at the bottom
    int most_back;       // how far back the rows of the last drawing go
    uint32_t moves_key;  // the turns it was last read from
    uint32_t drawn_key;  // those, the scroll and the column it was last drawn into
};
static move_panel_state panel;

static char panel_lines[HISTORY_TURNS][MOVE_LINE];
static const char *panel_line_list[HISTORY_TURNS];

#define PANEL_WHEEL_ROWS 3  // a turn of the mouse wheel

// FNV-1a over some bytes, going on from `h`.
static uint32_t fnv(uint32_t h, const void *bytes, size_t n)
{
    const unsigned char *b = (const unsigned char *)bytes;
    for (size_t i = 0; i < n; i++)
        h = (h ^ b[i]) * 16777619u;
    return h;
}

// A key of what the list is read from: how many turns are remembered and
// from where, the newest two of them, and the board now (the newest line is
// read against it), so that a move, the laser's capture, an undo and a redo
// each change it.
static uint32_t moves_key()
{
    uint32_t h = fnv(2166136261u, &turn_log.history_count, sizeof turn_log.history_count);
    h = fnv(h, &turn_log.history_oldest, sizeof turn_log.history_oldest);
    for (int back = 0; back < 2 && back < turn_log.history_count; back++) {
        int at = (turn_log.history_oldest + turn_log.history_count - 1 - back) % HISTORY_TURNS;
        h = fnv(h, turn_log.turn_history[at].pieces, sizeof turn_log.turn_history[at].pieces);
    }
    h = fnv(h, game_pieces, sizeof game_pieces);
    return fnv(h, &play_options.value[OPTION_MOVE_LIST], sizeof play_options.value[0]);
}

// Whether the window should have the column, at a scale of 2 or more: the
// option is on and the game plays in a window (a full screen is filled by
// the board alone).
int move_panel_wanted()
{
    return play_options.value[OPTION_MOVE_LIST] && !play_options.value[OPTION_FULLSCREEN];
}

// Whether the column is there to show and scroll: the window has it and the
// option is still on.
int move_panel_shown()
{
    return devices.beside_width > 0 && beside_picture == show_move_panel &&
           play_options.value[OPTION_MOVE_LIST];
}

// Brings the column in `area` of the window up to date after a flip: the
// moves so far, scrolled back to the newest whenever they change; with the
// option turned off in play, bare stone. Changes panel.
void show_move_panel(SDL_Surface *window, const SDL_Rect &area)
{
    uint32_t moves = moves_key();
    if (moves != panel.moves_key) {
        panel.moves_key = moves;
        panel.back = 0;
    }
    uint32_t drawn = fnv(fnv(fnv(moves, &panel.back, sizeof panel.back), &area, sizeof area),
                         &window, sizeof window);
    if (drawn == panel.drawn_key)
        return;
    if (!play_options.value[OPTION_MOVE_LIST]) {
        SDL_Rect all = area;
        SDL_FillRect(window, &all, SDL_MapRGB(window->format, 16, 18, 34));
        panel.back = 0;
    } else {
        int count = moves_so_far(panel_lines, HISTORY_TURNS);
        for (int i = 0; i < count; i++)
            panel_line_list[i] = panel_lines[i];
        panel.back = draw_move_panel(window, area, devices.window_scale, panel_line_list, count,
                                     panel.back);
        int rows = move_panel_row_count();
        panel.most_back = rows > MOVE_PANEL_ROWS ? rows - MOVE_PANEL_ROWS : 0;
    }
    panel.drawn_key = fnv(fnv(fnv(moves, &panel.back, sizeof panel.back), &area, sizeof area),
                          &window, sizeof window);
}

// Scrolls the column `rows` rows back (older) or, negative, on (newer),
// within the rows it has; it is drawn at the next flip. Changes panel.back.
void scroll_move_panel(int rows)
{
    int back = panel.back + rows;
    panel.back = back < 0 ? 0 : back > panel.most_back ? panel.most_back : back;
}

// A press on the column: a touch on its upper half shows older moves, on
// its lower half newer ones, a page at a time; the wheel scrolls a few rows.
void move_panel_touch(const SDL_MouseButtonEvent &press)
{
    if (press.button == SDL_BUTTON_WHEELUP)
        scroll_move_panel(PANEL_WHEEL_ROWS);
    else if (press.button == SDL_BUTTON_WHEELDOWN)
        scroll_move_panel(-PANEL_WHEEL_ROWS);
    else if (press.button == SDL_BUTTON_LEFT)
        scroll_move_panel(press.y < SCREEN_HEIGHT / 2 ? MOVE_PANEL_ROWS - 1 : -(MOVE_PANEL_ROWS - 1));
}

// How many rows the column is scrolled back from the newest.
int move_panel_scrolled()
{
    return panel.back;
}
