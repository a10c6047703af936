/*
 * Checks that take hands out consecutive numbers from 1 and that peek shows the next one without
 * using it up. In the threaded test each thread writes to its own vector, so the counter is the
 * only object they share.
 */
#include "moriv/base/sequence_counter.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace moriv {
namespace {

TEST(SequenceCounterTest, StartsAtOneAndNeverRepeats) {
    SequenceCounter c;
    EXPECT_EQ(c.take(), 1u);
    EXPECT_EQ(c.take(), 2u);
    EXPECT_EQ(c.peek(), 3u);
}

TEST(SequenceCounterTest, ConcurrentTakesNeverRepeat) {
    SequenceCounter counter;
    std::vector<std::uint64_t> seen[4];
    {
        std::vector<std::jthread> threads;
        for (auto& out : seen) {
            threads.emplace_back([&counter, &out] {
                for (int i = 0; i < 1000; ++i)
                    out.push_back(counter.take());
            });
        }
    }
    std::vector<std::uint64_t> all;
    for (auto& s : seen)
        all.insert(all.end(), s.begin(), s.end());
    std::sort(all.begin(), all.end());
    // No duplicates among 4000 sorted values, with 1 first and 4000 last, also means that no
    // number was skipped.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.front(), 1u);
    EXPECT_EQ(all.back(), 4000u);
}

}  // namespace
}  // namespace moriv
