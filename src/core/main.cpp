// The game's entry point. Until the screens arrive it brings SDL up, reads
// the classic layout and prints the state line.
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>

#include "core/layout.h"
#include "core/state.h"

int main(int, char **)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        printf("Unable to init SDL: %s\n", SDL_GetError());
        return 1;
    }
    atexit(SDL_Quit);
    load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn, &game_phase);
    printf("%d %d %d\n", layout_type, player_turn, game_phase);
    return 0;
}
