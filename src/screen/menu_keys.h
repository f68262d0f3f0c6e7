// Menu keys: a focus ring on the buttons of the title, layout-choice, help
// and options screens and of the pop-up, moved by the arrows or the stick and
// pressed by Return or joystick buttons 0-3; Escape or button 6 goes back.
#pragma once

#include <SDL.h>
#include <stdint.h>

// What one event asks of a menu.
enum { MENU_NONE = 0, MENU_PREVIOUS, MENU_NEXT, MENU_PRESS, MENU_BACK };

int menu_action(const SDL_Event *event);
int menu_direction(const SDL_Event *event);
int menu_focus_step(int focus, int count, int action);
void draw_focus_ring(SDL_Surface *surface, int left, int top, int right, int bottom);
SDL_Event touch_at(int left, int top, int right, int bottom);
