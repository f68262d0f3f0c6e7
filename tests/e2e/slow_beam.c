/* Slows the beam animation down so that a screenshot can catch it on its
 * way: while the file named by LASERBOARD_SLOW_BEAM exists, each beam step's
 * SDL_Delay(0) sleeps a few milliseconds instead. Nothing else changes.
 * Preloaded into the game by the end-to-end scripts. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdlib.h>
#include <unistd.h>

void SDL_Delay(uint32_t ms)
{
    static void (*real)(uint32_t);
    if (!real)
        real = (void (*)(uint32_t))dlsym(RTLD_NEXT, "SDL_Delay");
    const char *flag = getenv("LASERBOARD_SLOW_BEAM");
    if (ms == 0 && flag && access(flag, F_OK) == 0)
        ms = 8;
    real(ms);
}
