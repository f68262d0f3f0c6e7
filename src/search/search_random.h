// The C library's rand() as the search draws it: the same sequence that
// srand(seed) and rand() give on this platform, drawn inline without a call.
#pragma once

#include <stdint.h>

// The additive generator behind the C library's rand(): 31 words, read 3 apart.
struct libc_random {
    int32_t state[31];
    int front;  // the word that takes the sum and gives the value
    int rear;   // the word added to it
};

void libc_random_seed(libc_random &r, unsigned seed);
void libc_random_hand_over(const libc_random &r);
int inline_random_matches_rand();

// The next value, as rand() would give it.
static inline int libc_random_next(libc_random &r)
{
    uint32_t v = (uint32_t)r.state[r.front] + (uint32_t)r.state[r.rear];
    r.state[r.front] = (int32_t)v;
    if (++r.front == 31)
        r.front = 0;
    if (++r.rear == 31)
        r.rear = 0;
    return (int)(v >> 1);
}
