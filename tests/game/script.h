// Scripted events for the tests of the game program: while a script is set,
// SDL_WaitEvent hands out its events one by one (the stand-in lives in
// loop_test.cpp), so screens that empty SDL's queue can still be driven.
// A wait past the end of the script ends the program with a message.
#pragma once

#include <SDL.h>
#include <stddef.h>

#include <vector>

void script_events(const std::vector<SDL_Event> &events);
void end_script();
size_t script_left();
