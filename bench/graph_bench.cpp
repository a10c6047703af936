// The map of the engine's lines, per frame and per area: one force step on 500 nodes (target
// at most 1 ms), and building and merging the widest map the menu allows (10, 5 and 5
// candidates, line length 5; target at most 1 ms).
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include "moriv/review/analysis.h"

#include "panels/graph/physics.h"
#include "panels/graph/tree.h"

namespace {

using namespace moriv;
namespace graph = moriv::app::panels::graph;

game::Vertex at(int i) {
    return game::Vertex::at(
        game::Point{static_cast<std::uint8_t>(i % 19), static_cast<std::uint8_t>((i / 19) % 19)});
}

review::NodeAnalysis analysis(int count, int seed) {
    review::NodeAnalysis a;
    a.root = review::RootInfo{};
    a.complete = true;
    for (int k = 0; k < count; ++k) {
        review::Candidate c;
        c.mv = at(seed * 7 + k * 13);
        c.visits = static_cast<std::uint32_t>(100 - k);
        c.order = static_cast<std::uint32_t>(k);
        c.score_lead = -0.1 * k;
        c.pv = {c.mv, at(seed * 5 + k * 3 + 1), at(seed * 3 + k * 11 + 2)};
        a.candidates.emplace(c.mv, c);
    }
    return a;
}

struct WideMap {
    review::NodeAnalysis root = analysis(10, 1);
    std::map<graph::MovePath,
             review::NodeAnalysis,
             bool (*)(const graph::MovePath&, const graph::MovePath&)>
        lines{[](const graph::MovePath& a, const graph::MovePath& b) {
            return std::lexicographical_compare(
                a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
                    return std::tie(x.play, x.x, x.y) < std::tie(y.play, y.x, y.y);
                });
        }};
    graph::GraphParams params;

    WideMap() {
        app::areas::ForceView view;
        view.first = 255;  // read as 10
        view.second = 5;
        view.third = 5;
        view.loss = -10.0F;
        view.line = 5;
        graph::apply_view(params, view);
        params.root_analysis = &root;
        int seed = 2;
        for (const auto& [mv, c] : root.candidates) {
            const graph::MovePath one{graph::path_move(mv)};
            review::NodeAnalysis& a = lines[one] = analysis(5, seed++);
            for (const auto& [mv2, c2] : a.candidates) {
                graph::MovePath two = one;
                two.push_back(graph::path_move(mv2));
                lines[two] = analysis(5, seed++);
            }
        }
    }
};

void BM_BuildAndMergeWidestMap(benchmark::State& state) {
    const WideMap m;
    const graph::Resolver resolve = [&m](const graph::MovePath& p) -> const review::NodeAnalysis* {
        const auto it = m.lines.find(p);
        return it == m.lines.end() ? nullptr : &it->second;
    };
    std::size_t nodes = 0;
    for (auto _ : state) {
        graph::GraphTree t = graph::tree::merge(graph::tree::build(m.params, resolve));
        nodes = t.nodes.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}

BENCHMARK(BM_BuildAndMergeWidestMap)->Unit(benchmark::kMicrosecond);

void BM_ForceStep500(benchmark::State& state) {
    graph::GraphTree t;
    t.depth = 6;
    for (std::size_t i = 0; i < 500; ++i) {
        graph::GraphNode n;
        if (i > 0) {
            n.parent = (i - 1) / 4;
            n.path = t.nodes[*n.parent].path;
            n.path.push_back(graph::PathMove{1, static_cast<std::uint8_t>(i % 19),
                                             static_cast<std::uint8_t>(i / 19)});
            n.kind = graph::GraphNodeKind::Candidate;
            n.mover = static_cast<std::uint8_t>(n.path.size() % 2);
        }
        t.nodes.push_back(n);
    }
    const std::vector<float> radii(500, 12.0F);
    graph::Bodies bodies;
    graph::physics::sync(bodies, t.nodes);
    for (auto _ : state) {
        bodies.alpha = 0.5F;
        graph::physics::step(bodies, t, radii, {});
        benchmark::DoNotOptimize(bodies.bodies.data());
    }
}

BENCHMARK(BM_ForceStep500)->Unit(benchmark::kMicrosecond);

}  // namespace
