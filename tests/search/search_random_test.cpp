// The search's inline random amounts: exactly rand()'s sequence after
// srand, for any seed, and the library left where rand() would have been.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "search/search_random.h"

TEST(SearchRandom, SameSequenceAsRandForManySeeds)
{
    ASSERT_TRUE(inline_random_matches_rand());
    libc_random r;
    unsigned seed = 1;
    for (int k = 0; k < 2000; k++) {
        // Small, large and wrapped seeds: the library reads the seed as a
        // signed word, so the upper half is where a copy would slip.
        seed = k < 10 ? (unsigned)k : k < 20 ? 0xffffffffu - (unsigned)(k - 10) : seed * 2654435761u + 97u;
        srand(seed);
        libc_random_seed(r, seed);
        for (int i = 0; i < 40; i++)
            ASSERT_EQ(libc_random_next(r), rand()) << "seed " << seed << ", draw " << i;
    }
}

TEST(SearchRandom, HandOverLeavesRandWhereTheInlineDrawsStopped)
{
    libc_random r;
    for (unsigned seed : {0u, 5u, 1767225600u, 0x80000001u}) {
        for (int draws : {0, 1, 30, 31, 1000}) {
            libc_random_seed(r, seed);
            for (int i = 0; i < draws; i++)
                libc_random_next(r);
            libc_random_hand_over(r);
            srand(seed);
            for (int i = 0; i < draws; i++)
                rand();
            int expected[50];
            for (int &e : expected)
                e = rand();
            libc_random_seed(r, seed);
            for (int i = 0; i < draws; i++)
                libc_random_next(r);
            libc_random_hand_over(r);
            for (int i = 0; i < 50; i++)
                ASSERT_EQ(rand(), expected[i]) << "seed " << seed << " after " << draws;
            // srand still reseeds the library after a hand-over.
            srand(seed);
            libc_random_seed(r, seed);
            ASSERT_EQ(rand(), libc_random_next(r));
        }
    }
}
