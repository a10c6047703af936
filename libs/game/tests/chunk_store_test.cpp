#include "moriv/game/chunk_store.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::game {
namespace {

using Store = ChunkStore<std::string>;

// The chunks tile the slots without a gap or an overlap, doubling up to 1024 slots.
TEST(ChunkStore, ChunksTileTheSlots) {
    EXPECT_EQ(Store::first_slot(0), 0u);
    for (std::size_t c = 0; c < 40; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Store::first_slot(c + 1), Store::first_slot(c) + Store::chunk_slots(c));
        EXPECT_LE(Store::chunk_slots(c), 1024u);
    }
    EXPECT_EQ(Store::first_slot(8), 1024u);
    EXPECT_EQ(Store::chunk_slots(7), 512u);
    EXPECT_EQ(Store::chunk_slots(8), 1024u);
}

// Every slot, on either side of each chunk's edge, reads back what was stored there, from a
// slot of its own that no later store moves.
TEST(ChunkStore, SlotsReadBackAndNeverMove) {
    Store store;
    std::vector<const std::string*> addresses;
    constexpr std::uint32_t COUNT = 5000;
    for (std::uint32_t i = 0; i < COUNT; ++i) {
        std::string& s = store.emplace_back();
        EXPECT_TRUE(s.empty());
        s = "slot " + std::to_string(i);
        addresses.push_back(&s);
    }
    ASSERT_EQ(store.size(), COUNT);
    const Store& seen = store;
    for (std::uint32_t i : {0u, 7u, 8u, 15u, 16u, 31u, 32u, 511u, 512u, 1023u, 1024u, 1025u, 2047u,
                            2048u, 3071u, 3072u, 4999u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i], "slot " + std::to_string(i));
    }
    for (std::uint32_t i = 0; i < COUNT; ++i)
        ASSERT_EQ(&seen[i], addresses[i]) << i;
    EXPECT_EQ(&store.back(), addresses.back());
}

// A short store holds at most twice its slots; a long one wastes less than one chunk.
TEST(ChunkStore, CapacityFollowsTheSize) {
    struct Case {
        std::uint32_t size;
        std::size_t capacity;
    };

    for (const Case c :
         {Case{0, 0}, Case{1, 8}, Case{8, 8}, Case{9, 16}, Case{17, 32}, Case{1000, 1024},
          Case{1024, 1024}, Case{1025, 2048}, Case{100000, 100352}}) {
        SCOPED_TRACE(c.size);
        Store store;
        for (std::uint32_t i = 0; i < c.size; ++i)
            store.emplace_back();
        EXPECT_EQ(store.size(), c.size);
        EXPECT_EQ(store.capacity(), c.capacity);
    }
}

TEST(ChunkStore, CopiesAreTheirOwnAndMovesLeaveNothingBehind) {
    for (const std::uint32_t size : {0u, 5u, 1024u, 1500u}) {
        SCOPED_TRACE(size);
        Store store;
        for (std::uint32_t i = 0; i < size; ++i)
            store.emplace_back() = std::to_string(i);
        Store copy(store);
        ASSERT_EQ(copy.size(), size);
        for (std::uint32_t i = 0; i < size; ++i) {
            ASSERT_EQ(copy[i], store[i]);
            ASSERT_NE(&copy[i], &store[i]);
        }
        copy.emplace_back() = "more";
        EXPECT_EQ(store.size(), size);
        EXPECT_EQ(copy[size], "more");

        Store assigned;
        assigned.emplace_back() = "gone";
        assigned = copy;
        EXPECT_EQ(assigned.size(), size + 1);
        EXPECT_EQ(assigned[size], "more");

        Store moved(std::move(copy));
        EXPECT_EQ(moved.size(), size + 1);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): what a move leaves
        EXPECT_EQ(copy.capacity(), 0u);
        copy = std::move(moved);
        EXPECT_EQ(copy.size(), size + 1);
        EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move)
    }
}

}  // namespace
}  // namespace moriv::game
