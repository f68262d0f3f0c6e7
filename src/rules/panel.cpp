// The command panel: which steps and turns the selected piece may make.
#include "rules/panel.h"

#include "core/state.h"

panel_button command_buttons[NUM_BUTTONS];  // one button per move kind
SDL_Rect fire_loc;                          // off screen, like the panel
SDL_Rect save_loc;                          // fixed near the top edge

// Where each button sits in the panel and the move it stands for: the eight
// steps on a 3x3 grid in the place of their direction, the turns below.
static const struct { int dx, dy, kind; } button_places[NUM_BUTTONS] = {
    {0, 0, UP_LEFT},       {30, 0, UP},        {60, 0, UP_RIGHT},
    {0, 30, LEFT},                             {60, 30, RIGHT},
    {0, 60, DOWN_LEFT},    {30, 60, DOWN},     {60, 60, DOWN_RIGHT},
    {15, 90, COUNTERCLOCK},                    {45, 90, CLOCKWISE},
};

// The square offset of each step button (0-7), in button order.
static const int step_offsets[8][2] = {
    {-1, -1}, {0, -1}, {1, -1},
    {-1, 0},           {1, 0},
    {-1, 1},  {0, 1},  {1, 1},
};

enum { BUTTON_CCW = 8, BUTTON_CW = 9 };

// Steps barred by where they lead: red may not step into column 9, nor onto
// (1, 0) or (1, 7) except from column 0; blue the same turned half round.
// Each entry names the mover's square (x -1 matches any column, y -1 any
// row) and the step buttons switched off there, whatever else allows them.
struct forbidden_entry {
    int side, x, y;
    int buttons[3];  // -1 pads the list
};
static const forbidden_entry forbidden_steps[] = {
    {RED, 8, -1, {2, 4, 7}},    // into column 9, blue's home column
    {RED, 2, 0, {3, -1, -1}},   // into (1, 0)
    {RED, 2, 7, {3, -1, -1}},   // into (1, 7)
    {RED, 2, 1, {0, -1, -1}},   // into (1, 0)
    {RED, 2, 6, {5, -1, -1}},   // into (1, 7)
    {RED, 1, 1, {1, -1, -1}},   // into (1, 0)
    {RED, 1, 6, {6, -1, -1}},   // into (1, 7)
    {BLUE, 1, -1, {0, 3, 5}},   // into column 0, red's home column
    {BLUE, 7, 0, {4, -1, -1}},  // into (8, 0)
    {BLUE, 7, 7, {4, -1, -1}},  // into (8, 7)
    {BLUE, 7, 1, {2, -1, -1}},  // into (8, 0)
    {BLUE, 7, 6, {7, -1, -1}},  // into (8, 7)
    {BLUE, 8, 1, {1, -1, -1}},  // into (8, 0)
    {BLUE, 8, 6, {6, -1, -1}},  // into (8, 7)
};

// Places the ten buttons and the fire and save rectangles from the origin.
int layout_panel(int x0, int y0)
{
    for (int b = 0; b < NUM_BUTTONS; b++) {
        command_buttons[b].x = x0 + button_places[b].dx;
        command_buttons[b].y = y0 + button_places[b].dy;
        command_buttons[b].kind = button_places[b].kind;
    }
    reset_panel();
    save_loc.x = 351;
    save_loc.y = 1;
    fire_loc.x = (Sint16)(x0 + 5);
    fire_loc.y = (Sint16)(y0 + 120);
    for (int b = 0; b < NUM_BUTTONS; b++)
        command_buttons[b].pressed = 0;
    return 0;
}

// Switches every button off, as it is with nothing selected.
int reset_panel()
{
    for (int b = 0; b < NUM_BUTTONS; b++)
        command_buttons[b].state = BUTTON_OFF;
    return 0;
}

// True when a mover of kind k and side s may exchange squares with the
// piece standing on (tx, ty).
static bool may_swap(int k, int s, int tx, int ty)
{
    int target = kind_at(tx, ty);
    if (target == SCARAB && k != SCARAB && k != PHARAOH)
        return game_pieces[piece_at(tx, ty)].side == s;
    return k == SCARAB && (target == PYRAMID || target == ANUBIS);
}

// Switches off the steps that the forbidden-square table denies a piece of
// side s on (x, y).
static void apply_forbidden(int s, int x, int y)
{
    for (const forbidden_entry &f : forbidden_steps) {
        if (f.side != s || (f.x != -1 && f.x != x) || (f.y != -1 && f.y != y))
            continue;
        for (int b : f.buttons)
            if (b >= 0)
                command_buttons[b].state = BUTTON_OFF;
    }
}

// Rebuilds the panel for the piece at `index`: every move it may make now is
// switched on. Changes only the buttons' states.
int update_panel(int index)
{
    reset_panel();
    if (game_phase == FIRE)
        return 0;
    const piece_record &p = game_pieces[index];
    if (p.kind == SPHYNX) {
        // The sphynx only swings between the two facings that look into the
        // board from its corner, so its beam never leaves at once.
        int b = (p.facing == UP || p.facing == DOWN) ? BUTTON_CCW : BUTTON_CW;
        command_buttons[b].state = BUTTON_ON;
        return 0;
    }
    command_buttons[BUTTON_CCW].state = BUTTON_ON;
    command_buttons[BUTTON_CW].state = BUTTON_ON;
    for (int b = 0; b < 8; b++) {
        int tx = p.x + step_offsets[b][0], ty = p.y + step_offsets[b][1];
        if (tx < 0 || tx >= BOARD_COLS || ty < 0 || ty >= BOARD_ROWS)
            continue;
        if (kind_at(tx, ty) == 0 || may_swap(p.kind, p.side, tx, ty))
            command_buttons[b].state = BUTTON_ON;
    }
    apply_forbidden(p.side, p.x, p.y);
    return 0;
}

// The first button whose 31-pixel box holds the screen point; -1 for none.
int panel_button_at(int px, int py)
{
    for (int b = 0; b < NUM_BUTTONS; b++) {
        const panel_button &pb = command_buttons[b];
        if (pb.x <= px && px <= pb.x + 30 && pb.y <= py && py <= pb.y + 30)
            return b;
    }
    return -1;
}
