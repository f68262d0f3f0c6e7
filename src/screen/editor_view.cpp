// Drawing the board editor, its page, the letter grid and the list of
// boards, and finding what a touch on them lands on. All of it is drawn
// in code from the pieces' own images and the game's font, so it follows
// the board's art wherever that changes.
#include "screen/editor_view.h"
#include "screen/globals.h"

#include <string.h>

#include "screen/assets.h"
#include "screen/frame.h"
#include "screen/menu_keys.h"
#include "screen/rotate.h"

const editor_button editor_buttons[EDIT_BUTTONS] = {
    {10, 114, 124, 142, "BLUE MOVES"},  {240, 310, 124, 142, "TAKE OFF"},
    {10, 80, 150, 168, "EMPTY"},        {86, 156, 150, 168, "CLASSIC"},
    {162, 232, 150, 168, "DEEP"},       {238, 310, 150, 168, "HYPER"},
    {10, 96, 176, 194, "SAVE"},         {102, 206, 176, 194, "1 PLAYER"},
    {212, 310, 176, 194, "2 PLAYERS"},  {10, 156, 202, 220, "BOARD"},
    {162, 310, 202, 220, "LEAVE"},      {120, 170, 124, 142, "KIND"},
    {176, 234, 124, 142, "COLOUR"},
};

const char name_grid_letters[] = "abcdefghijklmnopqrstuvwxyz0123456789-";

const editor_button name_buttons[NAME_BUTTONS] = {
    {20, 90, 162, 182, "DELETE"},
    {96, 190, 162, 182, "AUTO NAME"},
    {196, 246, 162, 182, "SAVE"},
    {252, 300, 162, 182, "BACK"},
};

const editor_button list_buttons[LIST_BUTTONS] = {
    {8, 90, 218, 236, "< PAGE"},
    {120, 200, 218, 236, "BACK"},
    {230, 312, 218, 236, "PAGE >"},
};

// The editor's fonts: small for the lines, a little larger for the
// buttons; opened on first use and kept for the run.
static TTF_Font *line_font = NULL, *button_font = NULL;

// Opens the two fonts once.
static void open_editor_fonts()
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        return;
    if (!line_font)
        line_font = open_font_file(GAME_FONT_FILE, 10);
    if (!button_font)
        button_font = open_font_file(GAME_FONT_FILE, 12);
}

// Fills a rectangle given by its bounds, both included.
static void fill(SDL_Surface *surface, int l, int t, int r, int b, Uint8 red, Uint8 green,
                 Uint8 blue)
{
    SDL_Rect rect = {(Sint16)l, (Sint16)t, (Uint16)(r - l + 1), (Uint16)(b - t + 1)};
    SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, red, green, blue));
}

// Draws a one-pixel frame on the bounds.
static void frame(SDL_Surface *surface, int l, int t, int r, int b, Uint8 red, Uint8 green,
                  Uint8 blue)
{
    fill(surface, l, t, r, t, red, green, blue);
    fill(surface, l, b, r, b, red, green, blue);
    fill(surface, l, t, l, b, red, green, blue);
    fill(surface, r, t, r, b, red, green, blue);
}

// Writes words with their left edge at x (centred on x when centre is set)
// and their middle on row y; cut to what fits in `room` pixels.
static void words(SDL_Surface *surface, TTF_Font *f, const char *text, int x, int y, bool centre,
                  SDL_Color colour, int room = 320)
{
    if (!f || !text || !text[0])
        return;
    SDL_Surface *s = TTF_RenderText_Blended(f, text, colour);
    if (!s)
        return;
    SDL_Rect part = {0, 0, (Uint16)(s->w < room ? s->w : room), (Uint16)s->h};
    SDL_Rect at = {(Sint16)(centre ? x - part.w / 2 : x), (Sint16)(y - s->h / 2), 0, 0};
    SDL_BlitSurface(s, &part, surface, &at);
    SDL_FreeSurface(s);
}

// Writes words in at most two lines of `room` pixels from column x, the
// first with its middle on row y: broken at the last blank that fits.
static void two_lines(SDL_Surface *surface, TTF_Font *f, const char *text, int x, int y,
                      SDL_Color colour, int room)
{
    char first[160];
    snprintf(first, sizeof first, "%s", text);
    int w = 0, h = 0;
    size_t cut = strlen(first);
    while (f && TTF_SizeText(f, first, &w, &h) == 0 && w > room) {
        char *blank = strrchr(first, ' ');
        if (!blank)
            break;
        *blank = '\0';
        cut = (size_t)(blank - first);
    }
    words(surface, f, first, x, y, false, colour, room);
    if (cut < strlen(text))
        words(surface, f, text + cut + 1, x, y + 11, false, colour, room);
}

// Draws a framed button with its label, gold when it has the focus.
static void draw_button(SDL_Surface *surface, const editor_button &b, bool focused)
{
    SDL_Color white = {255, 255, 255, 0}, dark = {16, 16, 16, 0};
    fill(surface, b.left, b.top, b.right, b.bottom, 200, 204, 216);
    if (focused)
        fill(surface, b.left + 1, b.top + 1, b.right - 1, b.bottom - 1, 255, 224, 0);
    else
        fill(surface, b.left + 1, b.top + 1, b.right - 1, b.bottom - 1, 40, 44, 72);
    words(surface, button_font, b.label, (b.left + b.right) / 2, (b.top + b.bottom) / 2 + 1, true,
          focused ? dark : white);
}

// The image of a piece facing up; null for a kind or side the game lacks.
static SDL_Surface *piece_image(int kind, int side)
{
    static SDL_Surface **const images[2][5] = {
        {&red_sphynx, &red_pharaoh, &red_pyramid, &red_scarab, &red_anubis},
        {&blue_sphynx, &blue_pharaoh, &blue_pyramid, &blue_scarab, &blue_anubis}};
    if (kind < SPHYNX || kind > ANUBIS || (side != RED && side != BLUE))
        return NULL;
    return *images[side == RED ? 0 : 1][kind - 1];
}

// Draws one piece turned to its facing with its top-left at (x, y).
static void draw_piece_at(SDL_Surface *surface, const piece_record &p, int x, int y)
{
    SDL_Surface *image = piece_image(p.kind, p.side);
    SDL_Surface *turned = image ? rotate_surface(image, p.facing) : NULL;
    if (!turned)
        return;
    SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(turned, NULL, surface, &at);
    SDL_FreeSurface(turned);
}

// The bottom line: the first problem in red, a note in yellow.
static void draw_line(SDL_Surface *surface, int top, const char *line, int serious)
{
    if (!line || !line[0])
        return;
    fill(surface, 0, top, 319, top + 12, 0, 0, 0);
    SDL_Color red = {255, 110, 100, 0}, yellow = {255, 224, 96, 0};
    words(surface, line_font, line, 4, top + 6, false, serious ? red : yellow, 312);
}

// The key that opens the page: a square with a plus, in the strip right
// of the board.
static void draw_page_key(SDL_Surface *surface)
{
    fill(surface, EDITOR_PAGE_KEY_LEFT, EDITOR_PAGE_KEY_TOP, EDITOR_PAGE_KEY_RIGHT,
         EDITOR_PAGE_KEY_BOTTOM, 0, 0, 0);
    int mid = (EDITOR_PAGE_KEY_TOP + EDITOR_PAGE_KEY_BOTTOM) / 2;
    fill(surface, EDITOR_PAGE_KEY_LEFT + 2, mid - 1, EDITOR_PAGE_KEY_RIGHT - 2, mid, 255, 224, 0);
    fill(surface, EDITOR_PAGE_KEY_LEFT + 4, mid - 4, EDITOR_PAGE_KEY_LEFT + 5, mid + 3, 255, 224,
         0);
}

// Draws the board view: the position, the piece in hand lit, the square
// of the problem framed in red, the cursor, the page key and the line.
void draw_editor_board(SDL_Surface *surface, const editor_picture &pic)
{
    open_editor_fonts();
    draw_position(surface, pic.board);
    if (pic.held >= 0) {
        const piece_record &p = pic.board.pieces[pic.held];
        frame(surface, 30 * p.x + 10, 30 * p.y, 30 * p.x + 39, 30 * p.y + 29, 255, 224, 0);
        frame(surface, 30 * p.x + 11, 30 * p.y + 1, 30 * p.x + 38, 30 * p.y + 28, 255, 224, 0);
    }
    if (pic.mark_x >= 0 && pic.mark_y >= 0)
        for (int k = 0; k < 3; k++)
            frame(surface, 30 * pic.mark_x + 10 + k, 30 * pic.mark_y + k,
                  30 * pic.mark_x + 39 - k, 30 * pic.mark_y + 29 - k, 255, 40, 40);
    if (pic.cursor_shown && cursor_image) {
        SDL_Rect at = {(Sint16)(30 * pic.cursor_x + 10), (Sint16)(30 * pic.cursor_y), 0, 0};
        SDL_BlitSurface(cursor_image, NULL, surface, &at);
    }
    draw_page_key(surface);
    draw_line(surface, EDITOR_LINE_TOP, pic.problem, pic.serious);
}

// The pieces off the board that the palette offers, in table order: every
// entry but the sphynxes, which never leave their corners. Returns how many.
int palette_pieces(const position &pos, int *out)
{
    int n = 0;
    for (int i = 0; i < NUM_PIECES && n < PALETTE_CELLS; i++) {
        const piece_record &p = pos.pieces[i];
        if (p.kind != SPHYNX && p.x == -1 && p.y == -1)
            out[n++] = i;
    }
    return n;
}

// The palette cell a touch lands on, or -1.
int palette_cell_at(int x, int y)
{
    if (x < PALETTE_LEFT || y < PALETTE_TOP)
        return -1;
    int column = (x - PALETTE_LEFT) / 30, row = (y - PALETTE_TOP) / 30;
    if (column >= PALETTE_COLUMNS || row * PALETTE_COLUMNS + column >= PALETTE_CELLS)
        return -1;
    return row * PALETTE_COLUMNS + column;
}

// The shown button of a table a touch lands on, or -1.
int editor_button_at(const editor_button *buttons, int count, unsigned shown, int x, int y)
{
    for (int i = 0; i < count; i++)
        if ((shown >> i & 1) && buttons[i].left <= x && x <= buttons[i].right &&
            buttons[i].top <= y && y <= buttons[i].bottom)
            return i;
    return -1;
}

// Draws the page: the palette of pieces off the board (the focus, when it
// is on a cell, framed gold), the shown buttons and the bottom line. The
// focus counts the palette's cells first, then the buttons.
void draw_editor_page(SDL_Surface *surface, const position &pos, int held, unsigned shown,
                      int focus, const char *line, int serious)
{
    open_editor_fonts();
    fill(surface, 0, 0, 319, 239, 22, 24, 38);
    SDL_Color gold = {255, 224, 96, 0};
    words(surface, button_font, "PIECES OFF THE BOARD: TOUCH ONE TO PLACE IT", 160, 9, true, gold);
    int off[PALETTE_CELLS];
    int count = palette_pieces(pos, off);
    for (int c = 0; c < PALETTE_CELLS; c++) {
        int x = PALETTE_LEFT + 30 * (c % PALETTE_COLUMNS), y = PALETTE_TOP + 30 * (c / PALETTE_COLUMNS);
        fill(surface, x, y, x + 29, y + 29, 48, 52, 84);
        frame(surface, x, y, x + 29, y + 29, 22, 24, 38);
        if (c < count)
            draw_piece_at(surface, pos.pieces[off[c]], x + 1, y + 1);
        if (c < count && off[c] == held)
            frame(surface, x, y, x + 29, y + 29, 255, 224, 0);
        if (c == focus)
            draw_focus_ring(surface, x + 3, y + 3, x + 26, y + 26);
    }
    for (int i = 0; i < EDIT_BUTTONS; i++) {
        if (!(shown >> i & 1))
            continue;
        editor_button b = editor_buttons[i];
        if (i == EDIT_SIDE)
            b.label = pos.turn == RED ? "RED MOVES" : "BLUE MOVES";
        draw_button(surface, b, focus == PALETTE_CELLS + i);
    }
    draw_line(surface, EDITOR_LINE_TOP, line, serious);
}

// The letter cell a touch lands on, or -1.
int name_cell_at(int x, int y)
{
    if (x < NAME_GRID_LEFT || y < NAME_GRID_TOP)
        return -1;
    int column = (x - NAME_GRID_LEFT) / NAME_CELL_W, row = (y - NAME_GRID_TOP) / NAME_CELL_H;
    int cell = row * NAME_GRID_COLUMNS + column;
    if (column >= NAME_GRID_COLUMNS || cell >= (int)strlen(name_grid_letters))
        return -1;
    return cell;
}

// Draws the letter grid with the name so far; the focus counts the
// letters first, then the buttons.
void draw_name_grid(SDL_Surface *surface, const char *typed, int focus, const char *line)
{
    open_editor_fonts();
    fill(surface, 0, 0, 319, 239, 22, 24, 38);
    SDL_Color gold = {255, 224, 96, 0}, white = {255, 255, 255, 0};
    words(surface, button_font, "NAME THE BOARD", 160, 9, true, gold);
    fill(surface, 20, 18, 299, 34, 0, 0, 0);
    char shown[40];
    snprintf(shown, sizeof shown, "%s_", typed);
    words(surface, button_font, shown, 26, 26, false, white);
    int letters = (int)strlen(name_grid_letters);
    for (int c = 0; c < letters; c++) {
        int x = NAME_GRID_LEFT + NAME_CELL_W * (c % NAME_GRID_COLUMNS);
        int y = NAME_GRID_TOP + NAME_CELL_H * (c / NAME_GRID_COLUMNS);
        char letter[2] = {name_grid_letters[c], '\0'};
        editor_button cell = {x + 1, x + NAME_CELL_W - 2, y + 1, y + NAME_CELL_H - 2, letter};
        draw_button(surface, cell, c == focus);
    }
    for (int i = 0; i < NAME_BUTTONS; i++)
        draw_button(surface, name_buttons[i], focus == letters + i);
    draw_line(surface, 196, line, 1);
}

// Draws a small picture of a board: a square of THUMB_SQUARE pixels for
// each of the board's, a piece as a dot of its side's colour with a notch
// toward its facing.
void draw_board_thumbnail(SDL_Surface *surface, int left, int top, const position &pos)
{
    int w = THUMB_SQUARE * BOARD_COLS, h = THUMB_SQUARE * BOARD_ROWS;
    fill(surface, left - 1, top - 1, left + w, top + h, 120, 124, 140);
    fill(surface, left, top, left + w - 1, top + h - 1, 58, 60, 70);
    for (const piece_record &p : pos.pieces) {
        if (p.x < 0 || p.x >= BOARD_COLS || p.y < 0 || p.y >= BOARD_ROWS)
            continue;
        int x = left + THUMB_SQUARE * p.x + 1, y = top + THUMB_SQUARE * p.y + 1;
        int s = THUMB_SQUARE - 2;
        bool red = p.side == RED;
        if (p.kind == PHARAOH)
            fill(surface, x, y, x + s - 1, y + s - 1, 255, 224, 0);
        else
            fill(surface, x, y, x + s - 1, y + s - 1, red ? 230 : 80, red ? 60 : 120,
                 red ? 60 : 255);
        static const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
        if (p.facing >= UP && p.facing <= LEFT) {
            int nx = x + (s / 2) + dx[p.facing] * (s / 2), ny = y + (s / 2) + dy[p.facing] * (s / 2);
            fill(surface, nx, ny, nx, ny, 255, 255, 255);
        }
    }
}

// The board of the list a touch lands on, counted on its page, or -1.
int board_list_cell_at(int x, int y)
{
    if (x < BOARD_LIST_LEFT || y < BOARD_LIST_TOP)
        return -1;
    int column = (x - BOARD_LIST_LEFT) / BOARD_LIST_CELL_W;
    int row = (y - BOARD_LIST_TOP) / BOARD_LIST_CELL_H;
    if (column >= BOARD_LIST_COLUMNS || row >= BOARD_LIST_PER_PAGE / BOARD_LIST_COLUMNS)
        return -1;
    return row * BOARD_LIST_COLUMNS + column;
}

// Draws one page of the list: each board's picture, its name, and its
// problem in red for one that cannot be started; the focus counts the
// page's boards first, then the buttons.
void draw_board_list(SDL_Surface *surface, const board_list_entry *entries, int count, int page,
                     int focus)
{
    open_editor_fonts();
    fill(surface, 0, 0, 319, 239, 22, 24, 38);
    SDL_Color gold = {255, 224, 96, 0}, white = {255, 255, 255, 0}, red = {255, 110, 100, 0};
    int pages = (count + BOARD_LIST_PER_PAGE - 1) / BOARD_LIST_PER_PAGE;
    char heading[64];
    snprintf(heading, sizeof heading, "MORE BOARDS  %d/%d", page + 1, pages > 0 ? pages : 1);
    words(surface, button_font, heading, 160, 10, true, gold);
    for (int c = 0; c < BOARD_LIST_PER_PAGE; c++) {
        int i = page * BOARD_LIST_PER_PAGE + c;
        if (i >= count)
            break;
        int x = BOARD_LIST_LEFT + BOARD_LIST_CELL_W * (c % BOARD_LIST_COLUMNS);
        int y = BOARD_LIST_TOP + BOARD_LIST_CELL_H * (c / BOARD_LIST_COLUMNS);
        int tx = x + (BOARD_LIST_CELL_W - THUMB_SQUARE * BOARD_COLS) / 2, ty = y + 4;
        if (entries[i].pos)
            draw_board_thumbnail(surface, tx, ty, *entries[i].pos);
        else
            fill(surface, tx, ty, tx + THUMB_SQUARE * BOARD_COLS - 1,
                 ty + THUMB_SQUARE * BOARD_ROWS - 1, 58, 60, 70);
        int below = ty + THUMB_SQUARE * BOARD_ROWS + 8;
        words(surface, button_font, entries[i].name, x + BOARD_LIST_CELL_W / 2, below, true,
              white, BOARD_LIST_CELL_W - 4);
        if (entries[i].problem)
            two_lines(surface, line_font, entries[i].problem, x + 2, below + 12, red,
                      BOARD_LIST_CELL_W - 4);
        if (c == focus)
            draw_focus_ring(surface, tx, ty, tx + THUMB_SQUARE * BOARD_COLS - 1,
                            ty + THUMB_SQUARE * BOARD_ROWS - 1);
    }
    for (int i = 0; i < LIST_BUTTONS; i++)
        draw_button(surface, list_buttons[i], focus == BOARD_LIST_PER_PAGE + i);
}

// A button of a few lines of words for a title picture, drawn as the
// editor's buttons are; null when there is no memory for it.
SDL_Surface *make_word_button(const char *const *lines, int count, int width, int height)
{
    open_editor_fonts();
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xff, 0xff00,
                                          0xff0000, 0);
    if (!s)
        return NULL;
    editor_button frame_only = {0, width - 1, 0, height - 1, ""};
    draw_button(s, frame_only, false);
    SDL_Color white = {255, 255, 255, 0};
    int step = height / (count + 1);
    for (int i = 0; i < count; i++)
        words(s, button_font, lines[i], width / 2, step * (i + 1) + 1, true, white);
    return s;
}
