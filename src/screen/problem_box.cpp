// A board that loads with a problem (a hand-edited file, line ends from
// another system) would otherwise be played in silence, its warning on a
// standard error that a handheld never shows. This box names the problem
// on the screen and lets the player choose.
#include "screen/globals.h"
#include "screen/problem_box.h"

#include <SDL_ttf.h>
#include <string.h>

#include "screen/assets.h"
#include "screen/input.h"
#include "screen/menu_keys.h"
#include "screen/popup.h"
#include "screen/run_screen.h"

enum { BOX_W = 300, BOX_H = 200, TEXT_SIZE = 13, WORD_SIZE = 18, MAX_LINES = 6, LINE_CHARS = 120 };

// One word button of the box: what it says, where it stands, its size.
struct box_word {
    SDL_Surface *image;
    int x, y, w, h;
};

// Renders a text in white; null when it renders to nothing.
static SDL_Surface *white_text(TTF_Font *font, const char *text)
{
    SDL_Color white = {255, 255, 255, 0};
    return font && text[0] ? TTF_RenderText_Blended(font, text, white) : NULL;
}

// Breaks text into lines that fit `width` pixels in font, at blanks; a
// word wider than that gets a line of its own. Returns the number of lines
// written into lines.
static int wrap(TTF_Font *font, const char *text, int width, char lines[][LINE_CHARS])
{
    int count = 0;
    char line[LINE_CHARS] = "";
    const char *p = text;
    while (*p && count < MAX_LINES) {
        int word = (int)strcspn(p, " ");
        char candidate[2 * LINE_CHARS];
        snprintf(candidate, sizeof candidate, "%s%s%.*s", line, line[0] ? " " : "", word, p);
        int w = width + 1;
        if (font)
            TTF_SizeText(font, candidate, &w, NULL);
        if (line[0] && (w > width || strlen(candidate) >= LINE_CHARS)) {
            memcpy(lines[count++], line, sizeof line);
            line[0] = '\0';
            continue;  // the word starts the next line
        }
        size_t n = strlen(candidate) < LINE_CHARS ? strlen(candidate) : LINE_CHARS - 1;
        memcpy(line, candidate, n);
        line[n] = '\0';
        p += word;
        while (*p == ' ')
            p++;
    }
    if (line[0] && count < MAX_LINES)
        memcpy(lines[count++], line, sizeof line);
    return count;
}

// Draws the box with its heading, text lines and the two words, the ring of
// menu keys on word `focus`, and shows it.
static void draw(SDL_Surface *surface, SDL_Surface *box, SDL_Surface **lines, int line_count,
                 const box_word *words, int focus)
{
    int cx = surface->w / 2 - BOX_W / 2, cy = surface->h / 2 - BOX_H / 2;
    SDL_Rect at = {(Sint16)cx, (Sint16)cy, BOX_W, BOX_H};
    if (box)
        SDL_BlitSurface(box, NULL, surface, &at);
    else
        SDL_FillRect(surface, &at, SDL_MapRGB(surface->format, 40, 40, 40));
    for (int i = 0; i < line_count; i++)
        if (lines[i]) {
            SDL_Rect l = {(Sint16)(cx + BOX_W / 2 - lines[i]->w / 2), (Sint16)(cy + 28 + 19 * i), 0, 0};
            SDL_BlitSurface(lines[i], NULL, surface, &l);
        }
    for (int i = 0; i < 2; i++)
        if (words[i].image) {
            SDL_Rect w = {(Sint16)words[i].x, (Sint16)words[i].y, 0, 0};
            SDL_BlitSurface(words[i].image, NULL, surface, &w);
        }
    if (menu_setup.menu_keys_on) {
        const box_word &w = words[focus];
        draw_focus_ring(surface, w.x, w.y, w.x + w.w, w.y + w.h);
    }
    SDL_Flip(surface);
}

// One showing of the box: its lines, its two words and the word menu keys
// are on.
struct problem_run {
    SDL_Surface *box;
    SDL_Surface **lines;
    int line_count;
    box_word *words;
    int focus;
    bool plain_keys;  // Escape and Return pick the words without menu keys too
};

// Draws the box as it stands.
static void draw_problem(SDL_Surface *surface, void *state)
{
    problem_run &r = *(problem_run *)state;
    draw(surface, r.box, r.lines, r.line_count, r.words, r.focus);
}

// A touch at (x, y) with `button`: on "Go back" 0, on "Play anyway" 1.
static int problem_touch_at(const problem_run &r, int button, int x, int y)
{
    if (button != SDL_BUTTON_LEFT)
        return SCREEN_GOES_ON;
    int answer = SCREEN_GOES_ON;
    for (int i = 0; i < 2; i++)
        if (r.words[i].x <= x && x <= r.words[i].x + r.words[i].w && r.words[i].y <= y &&
            y <= r.words[i].y + r.words[i].h)
            answer = i;
    return answer;
}

// A touch on the box.
static int problem_touch(void *state, const input &in)
{
    return problem_touch_at(*(problem_run *)state, in.event.button.button, in.event.button.x,
                            in.event.button.y);
}

// Menu keys: a press is a touch on the word with the focus, back is "Go back".
static int problem_key(void *state, const input &in)
{
    problem_run &r = *(problem_run *)state;
    int action = menu_setup.menu_keys_on ? menu_action(&in.event) : MENU_NONE;
    if (action == MENU_PRESS) {
        const box_word &w = r.words[r.focus];
        SDL_Event t = touch_at(w.x, w.y, w.x + w.w, w.y + w.h);
        return problem_touch_at(r, t.button.button, t.button.x, t.button.y);
    }
    if (action == MENU_BACK)
        return 0;
    if (action != MENU_NONE)
        r.focus = menu_focus_step(r.focus, 2, action);
    return SCREEN_GOES_ON;
}

// Without menu keys, in a box that takes them: Escape picks word 0.
static int plain_back(void *state, const input &in)
{
    problem_run &r = *(problem_run *)state;
    return r.plain_keys && !menu_setup.menu_keys_on ? 0 : problem_key(state, in);
}

// Without menu keys, in a box that takes them: Return picks word 1.
static int plain_confirm(void *state, const input &in)
{
    problem_run &r = *(problem_run *)state;
    return r.plain_keys && !menu_setup.menu_keys_on ? 1 : problem_key(state, in);
}

// Shows the heading and the text, and waits for a touch on word 0 or word
// 1 (its number is the result); with menu keys the ring starts on word 0,
// and Escape picks it. With `plain_keys`, Escape picks word 0 and Return
// word 1 without menu keys too. Closing the window or Ctrl+C ends the
// program, as in the pop-up.
static int word_box(SDL_Surface *surface, const char *heading, const char *text,
                    const char *word0, const char *word1, bool plain_keys)
{
    if (!TTF_WasInit())
        TTF_Init();
    SDL_Surface *box = load_image("data/popup_box.png");
    TTF_Font *small = open_font_file(GAME_FONT_FILE, TEXT_SIZE);
    TTF_Font *large = open_font_file(GAME_FONT_FILE, WORD_SIZE);
    char wrapped[MAX_LINES][LINE_CHARS];
    SDL_Surface *lines[MAX_LINES + 1] = {};
    lines[0] = white_text(large, heading);
    int line_count = 1 + wrap(small, text, BOX_W - 30, wrapped);
    for (int i = 1; i < line_count; i++)
        lines[i] = white_text(small, wrapped[i - 1]);
    int cx = surface->w / 2 - BOX_W / 2, cy = surface->h / 2 - BOX_H / 2;
    box_word words[2] = {{white_text(large, word0), cx + 25, cy + 160, 80, 22},
                         {white_text(large, word1), cx + 165, cy + 160, 110, 22}};
    for (box_word &w : words)
        if (w.image)
            w.w = w.image->w, w.h = w.image->h;

    // A longer second word keeps to the box's right edge.
    if (words[1].x + words[1].w > cx + BOX_W - 12)
        words[1].x = cx + BOX_W - 12 - words[1].w;
    problem_run r = {box, lines, line_count, words, 0, plain_keys};
    screen_handlers shown = {};
    shown.state = &r;
    shown.draw = draw_problem;
    shown.touch = problem_touch;
    shown.key = problem_key;
    shown.back = plain_back;
    shown.confirm = plain_confirm;
    int result = run_screen(surface, shown);
    if (screen_quit(result))
        quit_from_popup();
    draw_problem(surface, &r);  // shown once more as it closes

    for (SDL_Surface *l : lines)
        SDL_FreeSurface(l);
    for (box_word &w : words)
        SDL_FreeSurface(w.image);
    SDL_FreeSurface(box);
    if (small)
        TTF_CloseFont(small);
    if (large)
        TTF_CloseFont(large);
    return result;
}

// Shows the heading and the problem, and waits for "Go back" (0) or "Play
// anyway" (1); with menu keys the ring starts on "Go back", and Escape goes
// back.
int problem_box(SDL_Surface *surface, const char *heading, const char *text)
{
    return word_box(surface, heading, text, "Go back", "Play anyway", false);
}

// A box with two words of the caller's: Escape picks the first, Return the
// second (or the one the ring is on, with menu keys).
int choice_box(SDL_Surface *surface, const char *heading, const char *text, const char *word0,
               const char *word1)
{
    return word_box(surface, heading, text, word0, word1, true);
}
