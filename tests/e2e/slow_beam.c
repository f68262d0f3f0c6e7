/* Slows the game down so that a screenshot can catch what it shows only
 * briefly. While the file named by LASERBOARD_SLOW_BEAM exists, each beam
 * step's SDL_Delay(0) sleeps a few milliseconds instead. When
 * LASERBOARD_SLOW_TIME is a factor N above 1, the game's clock runs N times
 * slower: SDL_GetTicks counts N times slower and every real delay lasts N
 * times longer, so a pause the game times lasts N times longer on the
 * screen. Nothing else changes. Preloaded into the game by the end-to-end
 * scripts. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdlib.h>
#include <unistd.h>

/* The factor the clock is slowed by; 1 when it is not. */
static uint32_t slow_factor(void)
{
    const char *text = getenv("LASERBOARD_SLOW_TIME");
    long n = text ? strtol(text, NULL, 10) : 1;
    return n > 1 && n < 100 ? (uint32_t)n : 1;
}

void SDL_Delay(uint32_t ms)
{
    static void (*real)(uint32_t);
    if (!real)
        real = (void (*)(uint32_t))dlsym(RTLD_NEXT, "SDL_Delay");
    const char *flag = getenv("LASERBOARD_SLOW_BEAM");
    if (ms == 0 && flag && access(flag, F_OK) == 0)
        ms = 8;
    real(ms * slow_factor());
}

uint32_t SDL_GetTicks(void)
{
    static uint32_t (*real)(void);
    if (!real)
        real = (uint32_t (*)(void))dlsym(RTLD_NEXT, "SDL_GetTicks");
    return real() / slow_factor();
}
