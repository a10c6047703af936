/*
 * Exercises the two ways into a Guarded value: with, which runs a callable on it, and lock, which
 * returns a handle. Threads change the same object, and the scopes are arranged so that they
 * finish before the final reads.
 */
#include "moriv/base/guarded.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace moriv {
namespace {

TEST(GuardedTest, ChangesFromManyThreadsAreNeverLost) {
    Guarded<std::vector<int>> values;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&values, t] {
                for (int i = 0; i < 1000; ++i)
                    values.with([&](std::vector<int>& v) { v.push_back(t); });
            });
        }
    }
    // The closing brace above joined the jthreads, so the size is final: 4 threads times 1000
    // pushes.
    EXPECT_EQ(values.with([](const std::vector<int>& v) { return v.size(); }), 4000u);
}

TEST(GuardedTest, ALockHandleHoldsTheLockUntilItGoes) {
    Guarded<std::string> text(std::string("a"));
    // Declared outside the block so that the handle goes first; joining while it is still held
    // would deadlock.
    std::jthread other;
    {
        auto locked = text.lock();
        locked->append("b");
        other = std::jthread([&text] { text.with([](std::string& s) { s.append("c"); }); });
        // Whenever the other thread tries, it waits for the handle to go.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(*locked, "ab");
    }
    other.join();
    const Guarded<std::string>& reader = text;
    EXPECT_EQ(*reader.lock(), "abc");
    EXPECT_EQ(reader.lock()->size(), 3u);
}

}  // namespace
}  // namespace moriv
