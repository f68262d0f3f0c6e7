// The modal message box with "Okay" and "Cancel", used at the end of a game.
#include "screen/globals.h"
#include "screen/popup.h"

#include <SDL_ttf.h>

#include "screen/assets.h"
#include "screen/input.h"
#include "screen/menu_keys.h"
#include "screen/run_screen.h"

// The size of the plain box drawn when the box picture is missing.
enum { PLAIN_BOX_W = 300, PLAIN_BOX_H = 200 };
// What "Okay" and "Cancel" measure in the box's font: a button word that
// cannot be rendered keeps a region of its usual size, so the box still closes.
enum { OKAY_W = 62, CANCEL_W = 83, WORD_H = 26 };

// One piece of the box: what is drawn, where, and the size it covers.
// `image` is null when the text rendered to nothing.
struct box_part {
    SDL_Surface *image;
    SDL_Rect at;
    int w, h;
};

// Everything one call of the box owns, from opening to closing.
struct box_parts {
    SDL_Surface *box;
    int cx, cy, w, h;
    box_part first, second, okay, cancel;
};

// True when (x, y) lies on a button's word, its right and bottom edges included.
static bool on_button(const box_part &b, int x, int y)
{
    return b.at.x <= x && x <= b.at.x + b.w && b.at.y <= y && y <= b.at.y + b.h;
}

// Blits one part at its place; a part that rendered to nothing is skipped.
static void draw_part(SDL_Surface *surface, const box_part &part)
{
    if (!part.image)
        return;
    SDL_Rect at = part.at;
    SDL_BlitSurface(part.image, NULL, surface, &at);
}

// The words menu keys step through in a button mode, left to right: the
// words that are drawn, or Okay alone when none is.
static int focus_words(const box_parts &p, int button_mode, const box_part **words)
{
    if (button_mode == 3) {
        words[0] = &p.cancel;
        words[1] = &p.okay;
        return 2;
    }
    words[0] = button_mode == 2 ? &p.cancel : &p.okay;
    return 1;
}

// Draws the box, its two lines and the words of the button mode, with the
// focus ring of menu keys around word `focus`, then shows it.
static void draw_box(SDL_Surface *surface, const box_parts &p, int button_mode, int focus)
{
    SDL_Rect at = {(Sint16)p.cx, (Sint16)p.cy, (Uint16)p.w, (Uint16)p.h};
    if (p.box)
        SDL_BlitSurface(p.box, NULL, surface, &at);
    else
        SDL_FillRect(surface, &at, SDL_MapRGB(surface->format, 40, 40, 40));
    draw_part(surface, p.first);
    draw_part(surface, p.second);
    if (button_mode == 1 || button_mode == 3)
        draw_part(surface, p.okay);
    if (button_mode == 2 || button_mode == 3)
        draw_part(surface, p.cancel);
    if (menu_setup.menu_keys_on) {
        const box_part *words[2];
        int count = focus_words(p, button_mode, words);
        const box_part &w = *words[focus < count ? focus : 0];
        draw_focus_ring(surface, w.at.x, w.at.y, w.at.x + w.w, w.at.y + w.h);
    }
    SDL_Flip(surface);
}

// Renders one text in white at (x, y), or centred on the box when x is
// negative. A text that renders to nothing covers w_missing x h_missing.
static box_part text_part(TTF_Font *with, const char *text, const box_parts &p, int x, int y,
                          int w_missing, int h_missing)
{
    SDL_Color white = {255, 255, 255, 0};
    box_part part;
    part.image = with ? TTF_RenderText_Blended(with, text, white) : NULL;
    part.w = part.image ? part.image->w : w_missing;
    part.h = part.image ? part.image->h : h_missing;
    if (x < 0)
        x = p.cx + p.w / 2 - part.w / 2;
    part.at.x = (Sint16)x;
    part.at.y = (Sint16)y;
    part.at.w = part.at.h = 0;
    return part;
}

// One showing of the box: its parts, its mode and the word menu keys are on.
struct popup_run {
    box_parts p;
    const popup_question *question;  // the box's own words and keys, or null
    int button_mode;
    const box_part *words[2];
    int word_count;
    int focus;
};

// Draws the box as it stands.
static void draw_popup(SDL_Surface *surface, void *state)
{
    popup_run &r = *(popup_run *)state;
    draw_box(surface, r.p, r.button_mode, r.focus);
}

// A touch at (x, y) with `button`: Okay closes with 1, Cancel (or, in mode 4,
// anywhere else) with 0. Taps that came in meanwhile are dropped.
static int popup_touch_at(const popup_run &r, int button, int x, int y)
{
    drop_waiting_events();
    if (button != SDL_BUTTON_LEFT)
        return SCREEN_GOES_ON;
    if (on_button(r.p.okay, x, y))
        return 1;
    if (on_button(r.p.cancel, x, y) || r.button_mode == 4)
        return 0;
    return SCREEN_GOES_ON;
}

// A touch on the box.
static int popup_touch(void *state, const input &in)
{
    return popup_touch_at(*(popup_run *)state, in.event.button.button, in.event.button.x,
                          in.event.button.y);
}

// The answer a key gives to a question of the box's own: y the first word,
// n and Escape the second; -1 for a key that gives none.
static int question_key(const SDL_Event &event)
{
    if (event.type != SDL_KEYDOWN)
        return -1;
    switch (event.key.keysym.sym) {
    case SDLK_y:
        return 1;
    case SDLK_n:
    case SDLK_ESCAPE:
        return 0;
    default:
        return -1;
    }
}

// Menu keys: a press is a touch on the word with the focus; back is what
// closing the window does here. Every other event (the quit button among
// them, as every joystick event) leaves the box up.
static int popup_key(void *state, const input &in)
{
    popup_run &r = *(popup_run *)state;
    int answer = r.question ? question_key(in.event) : -1;
    if (answer >= 0)
        return answer;
    int action = menu_setup.menu_keys_on ? menu_action(&in.event) : MENU_NONE;
    if (action == MENU_PRESS) {
        const box_part &w = *r.words[r.focus];
        SDL_Event t = touch_at(w.at.x, w.at.y, w.at.x + w.w, w.at.y + w.h);
        return popup_touch_at(r, t.button.button, t.button.x, t.button.y);
    }
    if (action == MENU_BACK)
        quit_from_popup();
    if (action != MENU_NONE)
        r.focus = menu_focus_step(r.focus, r.word_count, action);
    return SCREEN_GOES_ON;
}

static int run_box(SDL_Surface *surface, const char *first_line, const char *second_line,
                   int button_mode, const popup_question *question);

// Shows a message box and waits for a touch on Okay (1) or Cancel (0); in
// mode 4 a touch anywhere off Okay closes it with 0. Closing the window or
// Ctrl+C ends the program. A missing box picture is replaced by a plain
// box of the picture's size; a line that renders to nothing is left out,
// and a button word that does not render keeps a region of a word's size.
int popup(SDL_Surface *surface, const char *first_line, const char *second_line,
          int button_mode)
{
    return run_box(surface, first_line, second_line, button_mode, NULL);
}

// Asks a question with two answers of its own words over the screen: 1 for
// the first, 0 for the second. Menu keys start on the second, the answer
// that changes nothing.
int ask_popup(SDL_Surface *surface, const char *first_line, const popup_question &question)
{
    return run_box(surface, first_line, " ", 3, &question);
}

// The box of popup and ask_popup: with a question, its words stand in for
// Okay and Cancel and its keys answer too.
static int run_box(SDL_Surface *surface, const char *first_line, const char *second_line,
                   int button_mode, const popup_question *question)
{
    popup_run r;
    r.question = question;
    box_parts &p = r.p;
    p.box = load_image("data/popup_box.png");
    p.w = p.box ? p.box->w : PLAIN_BOX_W;
    p.h = p.box ? p.box->h : PLAIN_BOX_H;
    p.cx = surface->w / 2 - p.w / 2;
    p.cy = surface->h / 2 - p.h / 2;
    // The box can come up before the game's font has been opened (a board
    // that cannot be loaded is named on the layout choice), so the font
    // library is started here when nothing has started it yet.
    if (!TTF_WasInit())
        TTF_Init();
    TTF_Font *box_font = open_font_file(GAME_FONT_FILE, 25);
    p.first = text_part(box_font, first_line, p, -1, p.cy + 40, 0, 0);
    p.second = text_part(box_font, second_line, p, -1, p.cy + 65, 0, 0);
    p.okay = text_part(box_font, question ? question->yes_word : "Okay", p, p.cx + 227,
                       p.cy + 160, OKAY_W, WORD_H);
    p.cancel = text_part(box_font, question ? question->no_word : "Cancel", p, p.cx + 130,
                         p.cy + 160, CANCEL_W, WORD_H);

    // Menu keys start on Okay, the answer that goes on playing; on a
    // question's second word, the answer that changes nothing.
    r.button_mode = button_mode;
    r.word_count = focus_words(p, button_mode, r.words);
    r.focus = question ? 0 : r.word_count - 1;
    screen_handlers box = {};
    box.state = &r;
    box.draw = draw_popup;
    box.touch = popup_touch;
    box.key = popup_key;
    int result = run_screen(surface, box);
    if (screen_quit(result))
        quit_from_popup();
    draw_popup(surface, &r);  // the box is shown once more as it closes

    SDL_FreeSurface(p.box);
    SDL_FreeSurface(p.first.image);
    SDL_FreeSurface(p.second.image);
    SDL_FreeSurface(p.okay.image);
    SDL_FreeSurface(p.cancel.image);
    if (box_font)
        TTF_CloseFont(box_font);
    return result;
}

// Leaves the game from the box: frees the board image and exits with 0, so
// the exit handlers still shut SDL down.
void quit_from_popup()
{
    SDL_FreeSurface(board);
    board = NULL;
    end_program(0);
}
