// The record search behind the find bar on a record of 100,000 nodes with moves and comments:
// a refresh after one edit (a new change stamp: every node is searched again; target 20 ms),
// and a refresh on a frame where nothing changed (nothing is searched).
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "moriv/game/record.h"
#include "moriv/game/rules.h"
#include "moriv/sgf/node.h"

#include "panels/find_bar/search.h"
#include "panels/tree/layout.h"

namespace {

using namespace moriv;
namespace search = moriv::app::search;

// A main line of 300 moves with side lines of 20 to 60 moves off each of them until the record
// holds `total` nodes; every node plays a move, every seventh has a comment and every
// hundredth a name.
game::Game big_record(std::size_t total) {
    game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    std::size_t count = 1;
    const auto add = [&](game::NodeKey parent) {
        sgf::PropertyList props;
        const char x = static_cast<char>('a' + count % 19);
        const char y = static_cast<char>('a' + (count / 19) % 19);
        sgf::node_set(props, count % 2 == 0 ? "B" : "W", {std::string{x, y}});
        if (count % 7 == 0)
            sgf::node_set(props, "C",
                          {"Black should tenuki here; the corner is settled. (" +
                           std::to_string(count) + ")"});
        if (count % 100 == 0)
            sgf::node_set(props, "N", {"Variation " + std::to_string(count)});
        ++count;
        return g.insert_child(parent, 1000, std::move(props));
    };
    std::vector<game::NodeKey> main{g.root()};
    for (int i = 0; i < 300; ++i)
        main.push_back(add(main.back()));
    std::uint32_t seed = 12345;
    // `add` counts the nodes, so the loop runs until it has made enough.
    std::size_t k = 0;
    while (count < total) {
        seed = seed * 1103515245U + 12345U;
        const std::size_t length = 20 + (seed >> 16) % 41;
        game::NodeKey at = main[1 + k % 299];
        for (std::size_t i = 0; i < length && count < total; ++i)
            at = add(at);
        ++k;
    }
    return g;
}

struct Fixture {
    game::Game game = big_record(100000);
    std::vector<game::NodeKey> nodes;

    Fixture() {
        const auto layout = app::panels::tree::build_layout(game, {});
        for (const auto& c : layout.cells)
            nodes.push_back(c.node);
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void BM_FindRefreshAfterEdit(benchmark::State& state) {
    const Fixture& f = fixture();
    search::SearchState s;
    s.query = "Settled";
    std::uint64_t stamp = 0;
    search::refresh_matches(s, f.game, f.nodes, stamp);
    for (auto _ : state) {
        search::refresh_matches(s, f.game, f.nodes, ++stamp);
        benchmark::DoNotOptimize(s.matches.data());
    }
    state.counters["nodes"] = static_cast<double>(f.nodes.size());
    state.counters["matches"] = static_cast<double>(s.matches.size());
}

BENCHMARK(BM_FindRefreshAfterEdit)->Unit(benchmark::kMillisecond);

void BM_FindRefreshUnchanged(benchmark::State& state) {
    const Fixture& f = fixture();
    search::SearchState s;
    s.query = "Settled";
    search::refresh_matches(s, f.game, f.nodes, 1);
    for (auto _ : state) {
        search::refresh_matches(s, f.game, f.nodes, 1);
        benchmark::DoNotOptimize(s.index);
    }
}

BENCHMARK(BM_FindRefreshUnchanged);

}  // namespace
