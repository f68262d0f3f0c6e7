// Shared helpers of the screen tests: the headless video surface, a hook on
// SDL_Flip that counts flips, records what was shown and feeds scripted
// events one at a time, scratch data folders, and image fixtures.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "files/scratch_folder.h"

// The 320x240x16 video surface, set up once for the whole program.
SDL_Surface *video();

// What the SDL_Flip hook does. Events in `script` are pushed one per flip,
// so each arrives only after the code under test has shown its last state
// (pushing them all at once would let a menu screen drop those that wait
// behind a touch).
struct flip_log {
    int count = 0;                  // flips since the last reset
    int probe_x = 0, probe_y = 0;   // pixel recorded at every flip
    std::vector<Uint16> shown;      // the probe pixel at each flip
    std::deque<SDL_Event> script;   // events still to be fed
};
extern flip_log flips;

// Clears the flip log and SDL's event queue, and disarms the hang alarm.
void reset_flips();
// Scripts the events for the next run of a screen that waits for events.
// A screen that waits for more events than the test gave it would block
// for ever, so an alarm ends the test program with a message instead.
void feed(const std::vector<SDL_Event> &events);
// The number of events still waiting in SDL's queue.
int queued_events();

// Events for the script.
SDL_Event touch(int x, int y, int button = SDL_BUTTON_LEFT);
SDL_Event key(SDLKey sym, SDLMod mod = KMOD_NONE);
SDL_Event joy_button(int button);
SDL_Event quit_event();

// True on classic SDL 1.2 (1.2.15 and before), false on sdl12-compat, which
// provides the same interface on top of SDL 2 (it numbers itself 1.2.50 and
// up). The two blend translucent pixels and widen 5- and 6-bit channels with
// arithmetic of their own, so a test that pins what SDL itself computes asks
// which one it runs on.
bool classic_sdl();

// A 16-bit pixel of a 16-bit surface (read through the pitch).
Uint16 pixel16(SDL_Surface *s, int x, int y);
// A colour mapped to the video surface's 16-bit format.
Uint16 rgb16(int r, int g, int b);

// A 32-bit RGBA surface filled with one opaque colour; freed by the caller.
SDL_Surface *solid32(int w, int h, Uint8 r, Uint8 g, Uint8 b);
// Sets one pixel of a 32-bit RGBA surface.
void set32(SDL_Surface *s, int x, int y, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255);

// A temporary working folder with data/, data/boards/ and data/fonts/,
// entered on construction and left (and removed) on destruction; `home` is
// the folder the test ran in, with the game's own data/.
struct scratch_data : scratch_folder {
    scratch_data(bool with_font = true);
    // Writes an image file of one colour (BMP content; IMG_Load reads it
    // whatever its name says).
    void image(const std::string &path, int w, int h, Uint8 r, Uint8 g, Uint8 b);
    // Copies one of the game's layout files into the scratch folder.
    void layout(const std::string &name);
};

// Captures everything written to standard error during
// the call, with stdio flushed before and after.
std::string stderr_of(const std::function<void()> &run);
