// laserboard-frames: draws frames of play with the game's own art, headless,
// so that a profiler can count what one frame costs.
//   laserboard-frames [ROUNDS]   draws ROUNDS x 80 frames (1 round by default)
// Run it from the repository root (it reads data/). Each round visits every
// square with the cursor, selecting the piece under it when there is one and
// handing the turn over after every frame, on the classic opening. Count the
// instructions of draw_frame alone with
//   valgrind --tool=callgrind --toggle-collect='draw_frame*' build/bin/laserboard-frames
// and divide by the number of frames it prints.
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>

#include "core/layout.h"
#include "core/state.h"
#include "rules/panel.h"
#include "screen/assets.h"
#include "screen/frame.h"
#include "screen/panel_layout.h"

// Draws one round of 80 frames; returns the number drawn.
static int draw_round(SDL_Surface *surface)
{
    int frames = 0;
    for (int y = 0; y < BOARD_ROWS; y++)
        for (int x = 0; x < BOARD_COLS; x++) {
            cursor[0] = x;
            cursor[1] = y;
            selected_piece = piece_at(x, y);
            draw_frame(surface);
            player_turn = player_turn == RED ? BLUE : RED;
            frames++;
        }
    selected_piece = -1;
    return frames;
}

// Draws the rounds of frames asked for and prints how many were drawn.
int main(int argc, char **argv)
{
    int rounds = argc > 1 ? atoi(argv[1]) : 1;
    if (rounds < 1 || rounds > 1000) {
        fprintf(stderr, "usage: laserboard-frames [ROUNDS 1-1000]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        printf("Unable to init SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface *surface = SDL_SetVideoMode(320, 240, 16, 0);
    if (!surface) {
        printf("Unable to set 320x240 video mode: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    if (load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                    &game_phase) != 0) {
        SDL_Quit();
        return 1;
    }
    load_assets();
    layout_panel(325, 60);
    int frames = 0;
    for (int r = 0; r < rounds; r++)
        frames += draw_round(surface);
    printf("frames %d\n", frames);
    SDL_Quit();
    return 0;
}
