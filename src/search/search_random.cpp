// The C library's rand() sequence drawn inline. The search draws millions
// of random amounts a move, and a call into the library for each costs a
// sixth of the search; drawing the same numbers here keeps every move.
#include "search/search_random.h"

#include <stdlib.h>

// Seeds `r` as srand(seed) seeds the library: the seed spread over 31 words
// by a multiplicative step, then 310 values thrown away. The seed is read
// as a signed 32-bit word and stepped in long, as the library does it.
void libc_random_seed(libc_random &r, unsigned seed)
{
    if (seed == 0)
        seed = 1;  // the library's own rule: a zero seed would give only zeros
    int32_t word = (int32_t)seed;
    r.state[0] = word;
    for (int i = 1; i < 31; i++) {
        long hi = word / 127773, lo = word % 127773;
        long next = 16807 * lo - 2836 * hi;
        if (next < 0)
            next += 2147483647;
        word = (int32_t)next;
        r.state[i] = word;
    }
    r.front = 3;
    r.rear = 0;
    for (int i = 0; i < 310; i++)
        libc_random_next(r);
}

// Hands the state of `r` to the library, so that rand() goes on from where
// `r` stands: a state in the library's own layout (its position first, then
// the 31 words) given to setstate. The library keeps drawing from the
// buffer it was given, so two buffers take turns.
void libc_random_hand_over(const libc_random &r)
{
    static int32_t buffers[2][32];
    static int next;
    int32_t *b = buffers[next];
    next ^= 1;
    b[0] = 5 * r.rear + 3;  // the rear word's index and the generator's type, 3
    for (int i = 0; i < 31; i++)
        b[1 + i] = r.state[i];
    setstate((char *)b);
}

// True when the inline draws are the library's on this platform: checked
// once against rand() itself, the hand-over included. Leaves the library
// seeded arbitrarily.
int inline_random_matches_rand()
{
    static int verdict = -1;
    if (verdict >= 0)
        return verdict;
    verdict = 1;
    static const unsigned seeds[] = {0u, 1u, 2u, 12345u, 0x7fffffffu, 0x80000000u, 0xffffffffu};
    libc_random r;
    for (unsigned seed : seeds) {
        srand(seed);
        libc_random_seed(r, seed);
        for (int i = 0; i < 100; i++)
            if (rand() != libc_random_next(r))
                verdict = 0;
    }
    libc_random_seed(r, 4321u);
    for (int i = 0; i < 77; i++)
        libc_random_next(r);
    libc_random_hand_over(r);
    for (int i = 0; i < 100; i++)
        if (rand() != libc_random_next(r))
            verdict = 0;
    return verdict;
}
