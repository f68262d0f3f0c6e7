/* Slows the game down so that a screenshot can catch what it shows only
 * briefly. While the file named by LASERBOARD_SLOW_BEAM exists, each beam
 * step's SDL_Delay(0) sleeps a few milliseconds instead. When
 * LASERBOARD_SLOW_TIME is a factor N above 1, the game's clock runs N times
 * slower: SDL_GetTicks counts N times slower and every real delay lasts N
 * times longer, so a pause the game times lasts N times longer on the
 * screen. While the file named by LASERBOARD_STALL_BEAM exists, the beam
 * stops after LASERBOARD_STALL_AFTER more steps and goes on once the file
 * is removed, so that a script can act while the beam is surely still on
 * its way however busy the machine is. While the file named by
 * LASERBOARD_HOLD_END exists, the first real delay after a beam (the pause
 * that follows it, if any) lasts until the file is removed, so the frame
 * the beam ended on stays up until the script has seen it. Nothing else
 * changes. Preloaded into
 * the game by the end-to-end scripts. */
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

/* Holds a beam step while the stall file exists and the beam has taken
 * its allowance of steps since the file was first seen. */
static void stall_step(void (*real)(uint32_t))
{
    static long steps;  /* beam steps since the stall file appeared */
    const char *stall = getenv("LASERBOARD_STALL_BEAM");
    if (!stall || access(stall, F_OK) != 0) {
        steps = 0;
        return;
    }
    const char *after = getenv("LASERBOARD_STALL_AFTER");
    if (++steps <= (after ? strtol(after, NULL, 10) : 0))
        return;
    while (access(stall, F_OK) == 0)
        real(5);
}

/* Keeps the first real delay after a beam going while the hold file exists. */
static void hold_end(void (*real)(uint32_t), uint32_t ms)
{
    static int beam_ran;  /* a beam step came since the last real delay */
    const char *hold = getenv("LASERBOARD_HOLD_END");
    if (!hold || access(hold, F_OK) != 0) {
        beam_ran = 0;
        return;
    }
    if (ms == 0) {
        beam_ran = 1;
        return;
    }
    if (!beam_ran)
        return;
    beam_ran = 0;
    while (access(hold, F_OK) == 0)
        real(5);
}

void SDL_Delay(uint32_t ms)
{
    static void (*real)(uint32_t);
    if (!real)
        real = (void (*)(uint32_t))dlsym(RTLD_NEXT, "SDL_Delay");
    if (ms == 0)
        stall_step(real);
    hold_end(real, ms);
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
