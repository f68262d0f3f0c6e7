// Saying goodbye: play ends in the loop, or while the computer thinks.
#include "game/goodbye.h"

#include <stdio.h>

#include "screen/globals.h"

// Frees the board image and says goodbye: the common end of a normal game.
void say_goodbye()
{
    SDL_FreeSurface(board);
    board = NULL;
    puts("Exited cleanly");
}
