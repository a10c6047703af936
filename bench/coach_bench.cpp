// The coach's request on a 19×19 position read to the full: the node and its parent analysed
// with ownership and policy, and the 20 lines the coach reads (5 candidates, 3 replies each),
// each analysed with ownership. Targets: build_request ≤ 1 ms, write_request ≤ 2 ms.
#include <benchmark/benchmark.h>

#include "moriv/game/record.h"
#include "moriv/review/review.h"

#include "coach/request.h"

namespace {

using namespace moriv;

game::Vertex at(int x, int y) {
    return game::Vertex::at(
        game::Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
}

// Builds a synthetic analysis that depends only on its arguments, so runs measure the same data.
// Moves sit side by side from column index 3: seed 0 with five candidates gives points (3,7) to
// (7,7), so no two share a key in the map. Keep the candidate count at nine or fewer, because 400
// - i * 50 goes negative at i = 9 and would wrap in the unsigned visits.
review::NodeAnalysis analysed(int seed, int candidates) {
    review::NodeAnalysis a;
    a.root = review::RootInfo{};
    a.root->visits = 1000;
    a.root->winrate = 0.4321 + seed * 1e-3;
    a.root->score_lead = -1.37 + seed * 0.1;
    a.root->score_stdev = 14.2;
    for (int i = 0; i < candidates; ++i) {
        review::Candidate c;
        c.mv = at(i + 3, (seed + 7) % 19);
        c.visits = static_cast<std::uint32_t>(400 - i * 50);
        c.winrate = 0.45 - i * 0.013;
        c.score_lead = -1.1 - i * 0.27;
        c.prior = 0.21 / (i + 1);
        c.order = static_cast<std::uint32_t>(i);
        for (int k = 0; k < 12; ++k)
            c.pv.push_back(at((i + k) % 19, (seed + k) % 19));
        // The key is read before the assignment empties c, as std::move is only a cast.
        a.candidates[c.mv] = std::move(c);
    }
    a.ownership.emplace();
    // One value per board point, kept strictly inside -1 to 1: the remainder less 100 runs from
    // -100 to 99, so i = 0 with seed 0 gives -100 / 101, about -0.99.
    for (int i = 0; i < 361; ++i)
        a.ownership->push_back(static_cast<float>((i * 37 + seed) % 200 - 100) / 101.0F);
    a.complete = true;
    return a;
}

struct Position {
    review::Review rv;
    game::NodeKey node;
};

Position position() {
    game::Game g = game::new_game(19, 19, game::Rules(), 7.5);
    // Taken before the game is moved into the review below; from here the key steps down the line
    // with each inserted move.
    game::NodeKey at_node = g.root();
    const char* moves[] = {"pd", "dp", "qp", "dd", "fq", "cn", "pj", "jq", "qf", "nc",
                           "kd", "cf", "fc", "ic", "qn", "np", "ck", "po", "oo", "op"};
    for (int i = 0; i < 20; ++i) {
        const char* colour = i % 2 == 0 ? "B" : "W";
        at_node = g.insert_child(
            at_node, 0, sgf::PropertyList{sgf::Property{colour, sgf::ValueList{moves[i]}}});
    }
    Position p{review::make(std::move(g), nullptr, {}), at_node};
    review::Review& rv = p.rv;
    review::NodeAnalysis own = analysed(0, 5);
    // 361 points and the pass.
    own.policy = std::vector<float>(362, 0.0027F);
    review::analysis_entry(rv.analyses, p.node) = own;
    review::analysis_entry(rv.analyses, *rv.game.parent(p.node)) = analysed(1, 5);
    // The first level's lines carry three replies, the second's two (their own lines).
    for (std::size_t round = 0; round < 2; ++round) {
        const auto lines = app::coach::reading_progress(rv.game, p.node, rv).lines;
        // Seeds start at 2, as 0 and 1 went to the node and its parent.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            review::NodeAnalysis* entry = review::line_entry(rv.lines, p.node, lines[i]);
            if (entry->root)
                continue;  // read in the first round: its replies stay as the tree has them
            *entry = analysed(static_cast<int>(i + 2), lines[i].size() == 1 ? 3 : 2);
        }
    }
    return p;
}

void BM_BuildRequest(benchmark::State& state) {
    const Position p = position();
    // Counted once outside the timed loop, to show beside the time how many lines the position
    // holds.
    const auto lines = app::coach::reading_progress(p.rv.game, p.node, p.rv).lines.size();
    for (auto _ : state) {
        auto r = app::coach::build_request(p.node, p.rv, "en-US");
        benchmark::DoNotOptimize(r);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK(BM_BuildRequest)->Unit(benchmark::kMicrosecond);

void BM_WriteRequest(benchmark::State& state) {
    const Position p = position();
    // Built once, so that the loop times the writing alone.
    const app::coach::CoachRequest r = app::coach::build_request(p.node, p.rv, "en-US");
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto body = app::coach::write_request(r);
        // A body that could not be written counts as 0 bytes, so a zero counter marks a failed
        // write rather than a fast one.
        bytes = body ? body->size() : 0;
        benchmark::DoNotOptimize(body);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["explorations"] = static_cast<double>(r.explorations.size());
}

BENCHMARK(BM_WriteRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
