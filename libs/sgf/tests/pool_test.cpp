// Trees the reader builds from pooled slabs: their parts outlive one another in any order,
// on any thread, and mix with nodes from the heap; the slabs go back once their last part is
// released (the leak check does not see slabs mapped from the system, so these tests count).
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>

#include "moriv/sgf/node.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

namespace moriv::sgf {
namespace {

// A game of `moves` moves with a comment on every 7th and a two-way fork every 100th, so
// that its blocks fill many slabs: children arrays, property arrays and value blocks.
std::string long_game(int moves) {
    std::string text = "(;GM[1]SZ[19]PB[Black]PW[White]";
    std::vector<int> open;
    for (int m = 1; m <= moves; ++m) {
        if (m % 100 == 0) {
            text += "(;B[aa];W[bb])(";
            open.push_back(m);
        }
        text += m % 2 == 1 ? ";B[" : ";W[";
        text += static_cast<char>('a' + m % 19);
        text += static_cast<char>('a' + (m / 19) % 19);
        text += ']';
        if (m % 7 == 0) {
            text += "C[comment number " + std::to_string(m) + " with a \\] bracket]";
        }
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
        text += ')';
    }
    return text + ")";
}

SgfNode* node_at_depth(SgfNode& root, int depth) {
    SgfNode* at = &root;
    for (int d = 0; d < depth && !at->children.empty(); ++d) {
        at = &at->children.back();
    }
    return at;
}

TEST(PooledTrees, PartsOutliveTheTreeAndEachOtherInAnyOrder) {
    const std::size_t held_before = detail::pool_bytes_held();
    const std::string text = long_game(30000);
    auto parsed = parser::parse(text);
    ASSERT_TRUE(parsed);
    // Several slabs, and together not much more than the tree needs.
    const std::size_t held = detail::pool_bytes_held() - held_before;
    EXPECT_GT(held, std::size_t{1} << 20);
    EXPECT_LT(held, count_nodes(parsed->collection[0]) * 80);
    const SgfNode whole = copy_tree(parsed->collection[0]);

    // Cut the tree in three, release the root first, then the deepest part, then the middle.
    SgfNode& root = parsed->collection[0];
    SgfNode middle = std::move(*node_at_depth(root, 500));
    SgfNode deep = std::move(*node_at_depth(middle, 500));
    const SgfNode middle_copy = copy_tree(middle);
    const SgfNode deep_copy = copy_tree(deep);
    parsed->collection.clear();
    EXPECT_EQ(to_text(deep), to_text(deep_copy));
    deep = SgfNode();
    EXPECT_EQ(to_text(middle), to_text(middle_copy));

    // Heap nodes join the pooled tree, and pooled values grow on the heap.
    SgfNode fresh;
    node_set(fresh, "C", {"added after the read"});
    middle.children.push_back(std::move(fresh));
    middle.children.front().properties.front().values.push_back("a second value");
    node_add_value(middle, "AB", "cc");
    EXPECT_EQ(count_nodes(middle), count_nodes(middle_copy) + 1);
    EXPECT_GT(count_nodes(whole), count_nodes(middle));
    EXPECT_GT(detail::pool_bytes_held(), held_before);
    middle = SgfNode();
    EXPECT_EQ(detail::pool_bytes_held(), held_before);

    // The next read takes the released slabs again, and their old blocks leave no trace.
    auto again = parser::parse(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(to_text(again->collection[0]), to_text(whole));
    EXPECT_EQ(detail::pool_bytes_held() - held_before, held);
    again->collection.clear();
    detail::pool_release_kept();
    EXPECT_EQ(detail::pool_bytes_held(), held_before);
}

// Eight games of 100,000 bare moves: a text large enough to be read into regions of huge
// slabs, whose tree outgrows the first region (bare moves take more tree a byte of text than
// the estimate).
std::string eight_long_games() {
    std::string game = "(;GM[1]SZ[19]";
    for (int m = 0; m < 100000; ++m) {
        game += m % 2 == 0 ? ";B[" : ";W[";
        game += static_cast<char>('a' + m % 19);
        game += static_cast<char>('a' + (m / 19) % 19);
        game += ']';
    }
    game += ")\n";
    std::string text;
    for (int g = 0; g < 8; ++g) {
        text += game;
    }
    return text;
}

// Its games, released on their own threads while a second read runs, give every slab back,
// and the second read into the kept slabs and fresh regions builds the same trees.
TEST(PooledTrees, LargeReadsOutgrowingTheirRegionGiveEverySlabBack) {
    const std::size_t held_before = detail::pool_bytes_held();
    const std::string text = eight_long_games();
    auto first = parser::parse_bytes(text);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->collection.size(), 8u);
    const std::string expected = collection_to_text(first->collection);
    std::vector<std::thread> threads;
    for (SgfNode& g : first->collection) {
        threads.emplace_back([g = std::move(g)]() mutable { drop_node(g); });
    }
    auto second = parser::parse_bytes(text);
    for (std::thread& t : threads) {
        t.join();
    }
    ASSERT_TRUE(second);
    EXPECT_EQ(collection_to_text(second->collection), expected);
    second->collection.clear();
    first->collection.clear();
    EXPECT_EQ(detail::pool_bytes_held(), held_before);
    detail::pool_release_kept();
}

// A large read starts a helper to fault its slabs in ahead only when its thread may run on
// more than one core: on one, the helper would only take turns with the reader. Either way
// the tree is the same. Each read maps fresh regions, as a first read does.
TEST(PooledTrees, LargeReadsStartAHelperOnlyBesideAnotherCore) {
    if (!detail::pool_has_helpers()) {
        GTEST_SKIP() << "this build's pool has no helper threads";
    }
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &mine)) {
            cpus.push_back(c);
        }
    }
    const std::string text = eight_long_games();
    std::string expected;

    struct Case {
        std::size_t cores;
        std::size_t helpers;
    };

    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.cores);
        if (cpus.size() < c.cores) {
            continue;  // a machine of one core
        }
        cpu_set_t set;
        CPU_ZERO(&set);
        for (std::size_t i = 0; i < c.cores; ++i) {
            CPU_SET(cpus[i], &set);
        }
        // Fresh regions, not the slabs the read before left.
        detail::pool_release_kept();
        ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
        const std::size_t before = detail::pool_helpers_started();
        auto parsed = parser::parse_bytes(text);
        const std::size_t started = detail::pool_helpers_started() - before;
        ASSERT_EQ(sched_setaffinity(0, sizeof mine, &mine), 0);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(started, c.helpers);
        const std::string written = collection_to_text(parsed->collection);
        if (expected.empty()) {
            expected = written;
        }
        EXPECT_EQ(written, expected);
    }
    detail::pool_release_kept();
}

TEST(PooledTrees, GamesOfOneReadAreReleasedOnDifferentThreads) {
    const std::size_t held_before = detail::pool_bytes_held();
    std::string text;
    for (int g = 0; g < 8; ++g) {
        text += long_game(3000);
    }
    auto parsed = parser::parse(text);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->collection.size(), 8u);
    const std::string expected = collection_to_text(parsed->collection);
    std::vector<SgfNode> copies;
    for (const SgfNode& r : parsed->collection) {
        copies.push_back(copy_tree(r));
    }
    // Each thread releases one game; the games share slabs.
    std::vector<std::thread> threads;
    for (SgfNode& game : parsed->collection) {
        threads.emplace_back([g = std::move(game)]() mutable { drop_node(g); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(collection_to_text(copies), expected);
    parsed->collection.clear();
    EXPECT_EQ(detail::pool_bytes_held(), held_before);
}

}  // namespace
}  // namespace moriv::sgf
