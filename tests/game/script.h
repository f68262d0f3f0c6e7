// Scripted events and counted flips for the tests of the game program: while a script is set,
// SDL_WaitEvent hands out its events one by one (the stand-in lives in
// loop_test.cpp), so screens that empty SDL's queue can still be driven.
// A wait past the end of the script ends the program with a message.
#pragma once

#include <SDL.h>
#include <stddef.h>
#include <stdint.h>

#include <vector>

void script_events(const std::vector<SDL_Event> &events);
void end_script();
size_t script_left();

// The flips (SDL_Flip, also counted by the stand-in): counting starts again
// from zero, and flip number `keep` (1-based) is copied whole as it is shown.
void count_flips(int keep);
int flips_counted();
std::vector<uint16_t> kept_flip_pixels();
