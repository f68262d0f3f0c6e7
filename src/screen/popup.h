// The modal message box with "Okay" and "Cancel".
#pragma once

#include <SDL.h>

int popup(SDL_Surface *surface, const char *first_line, const char *second_line,
          int button_mode);

// The words of a box that asks a question of its own ("Sure?"): the word
// in Okay's place and in Cancel's, and keys besides the menu keys: y for
// the first word, n and Escape for the second, where the ring starts.
struct popup_question {
    const char *yes_word, *no_word;
};
int ask_popup(SDL_Surface *surface, const char *first_line, const popup_question &question);
void quit_from_popup();
