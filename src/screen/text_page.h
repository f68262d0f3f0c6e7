// A page of text over the whole screen: a heading and a few lines, for
// pages such as the statistics that are words alone.
#pragma once

#include <SDL.h>

#define TEXT_PAGE_LINES 10
#define TEXT_PAGE_SMALL_SIZE 12  // the lines' face, in points

#include <SDL_ttf.h>

void draw_text_page(SDL_Surface *surface, const char *heading, const char *const *lines,
                    int count);
void put_text(SDL_Surface *surface, TTF_Font *font, const char *text, int x, int y,
              SDL_Color colour);
