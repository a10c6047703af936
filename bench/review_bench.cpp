// Hot paths of the review: merging a stream of partial answers, the report of a reviewed
// game, and writing and reading back a game's stored analysis.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "moriv/game/point.h"
#include "moriv/game/record.h"
#include "moriv/review/line_pass.h"
#include "moriv/review/merge.h"
#include "moriv/review/report.h"
#include "moriv/review/sgf/record.h"

namespace {

namespace msgf = ::moriv::sgf;
using namespace moriv;

std::string vertex(int i) {
    const auto x = static_cast<std::uint8_t>((i * 7) % 19);
    const auto y = static_cast<std::uint8_t>((i * 11 + i / 19) % 19);
    return game::point::vertex_text(game::Point{x, y}, 19);
}

engine::Response partial_answer(std::uint32_t visits) {
    engine::Response r;
    r.id = "q1";
    r.is_during_search = true;
    engine::RootInfo root;
    root.visits = visits;
    root.winrate = 0.52;
    root.score_lead = 1.3;
    r.root_info = root;
    for (int i = 0; i < 20; ++i) {
        engine::MoveInfo m;
        m.move = vertex(i);
        m.visits = visits / static_cast<std::uint32_t>(i + 2);
        m.winrate = 0.5;
        m.score_lead = 1.0 - i * 0.1;
        m.prior = 0.05;
        m.order = static_cast<std::uint32_t>(i);
        for (int k = 0; k < 12; ++k)
            m.pv.push_back(vertex(i + k));
        r.move_infos.push_back(std::move(m));
    }
    r.ownership = std::vector<float>(361, 0.1f);
    r.policy = std::vector<float>(362, 0.002f);
    return r;
}

// A 300-move game with an analysis at every node.
struct Reviewed {
    game::Game game = game::new_game(19, 19, game::Rules{}, 6.5);
    review::Analyses analyses;

    Reviewed() {
        game::NodeKey at = game.root();
        std::vector<game::NodeKey> keys = {at};
        for (int i = 0; i < 300; ++i) {
            const std::string sgf = game::point::sgf_text(
                game::Point{static_cast<std::uint8_t>((i * 7) % 19),
                            static_cast<std::uint8_t>((i * 11 + i / 19) % 19)});
            at = game.insert_child(
                at, 0,
                msgf::PropertyList{msgf::Property{i % 2 == 0 ? "B" : "W", msgf::ValueList{sgf}}});
            keys.push_back(at);
        }
        for (std::size_t n = 0; n < keys.size(); ++n) {
            auto r = partial_answer(400);
            r.is_during_search = false;
            r.root_info->score_lead = static_cast<double>(n % 7) - 3.0;
            review::MergeInput in;
            in.node = keys[n];
            in.response = &r;
            in.visits = 400;
            in.width = 19;
            in.height = 19;
            review::merge_analysis(analyses, in);
        }
    }
};

void BM_MergePartialAnswers(benchmark::State& state) {
    std::vector<engine::Response> stream;
    for (std::uint32_t v = 1; v <= 100; ++v)
        stream.push_back(partial_answer(v * 50));
    const game::NodeKey node{1, 1};
    for (auto _ : state) {
        review::Analyses analyses;
        for (const auto& r : stream) {
            review::MergeInput in;
            in.node = node;
            in.response = &r;
            in.width = 19;
            in.height = 19;
            in.during_search = true;
            benchmark::DoNotOptimize(review::merge_analysis(analyses, in));
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

BENCHMARK(BM_MergePartialAnswers);

void BM_ReportOf300Moves(benchmark::State& state) {
    const Reviewed g;
    const auto classes = review::classes::defaults();
    for (auto _ : state) {
        benchmark::DoNotOptimize(review::report::build(g.game, g.analyses, classes, 0.0, 1e9));
    }
}

BENCHMARK(BM_ReportOf300Moves);

// The pass over a line whose every position holds twenty candidates: each move's share of the
// visits and the engine's first choice where it was played.
void BM_LinePassOf300Moves(benchmark::State& state) {
    const Reviewed g;
    const auto classes = review::classes::defaults();
    const auto line = std::make_shared<const std::vector<game::NodeKey>>(g.game.main_line());
    for (auto _ : state)
        benchmark::DoNotOptimize(review::line_pass(g.game, g.analyses, line, classes));
}

BENCHMARK(BM_LinePassOf300Moves);

// The pass over the line of a record of 100,000 moves whose every position holds its root
// values and nothing more, as a long game reviewed at few visits does: what the first frame
// after such a record arrives pays once for every move.
void line_pass_of_100000_moves(benchmark::State& state, bool from_facts) {
    game::Game g = game::new_game(19, 19, game::Rules{}, 6.5);
    review::Analyses analyses;
    game::NodeKey at = g.root();
    std::vector<game::NodeKey> keys = {at};
    for (int i = 0; i < 100000; ++i) {
        const std::string sgf = game::point::sgf_text(
            game::Point{static_cast<std::uint8_t>(i % 19), static_cast<std::uint8_t>(i / 19 % 19)});
        at = g.insert_child(
            at, 0,
            msgf::PropertyList{msgf::Property{i % 2 == 0 ? "B" : "W", msgf::ValueList{sgf}}});
        keys.push_back(at);
    }
    for (std::size_t n = 0; n < keys.size(); ++n) {
        review::NodeAnalysis& a = review::analysis_entry(analyses, keys[n]);
        a.root = review::RootInfo{};
        a.root->visits = 400;
        a.root->score_lead = n % 50 == 0 ? 9.0 : 0.5;
        a.root->winrate = 0.5;
    }
    const auto classes = review::classes::defaults();
    const auto line = std::make_shared<const std::vector<game::NodeKey>>(std::move(keys));
    // The facts are kept beside the store as analyses arrive, so they are made before the pass.
    const review::AnalysisFacts facts = review::facts_of(g, analyses);
    for (auto _ : state) {
        if (from_facts)
            benchmark::DoNotOptimize(review::line_pass(g, facts, analyses, line, classes));
        else
            benchmark::DoNotOptimize(review::line_pass(g, analyses, line, classes));
    }
}

void BM_LinePassOf100000Moves(benchmark::State& state) {
    line_pass_of_100000_moves(state, false);
}

void BM_LinePassOf100000Moves_FromFacts(benchmark::State& state) {
    line_pass_of_100000_moves(state, true);
}

BENCHMARK(BM_LinePassOf100000Moves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinePassOf100000Moves_FromFacts)->Unit(benchmark::kMillisecond);

void BM_WriteAndReadBack300Moves(benchmark::State& state) {
    const Reviewed g;
    for (auto _ : state) {
        const auto tree =
            review::sgf::mva::write_tree(g.game, g.analyses, review::LineStore{}, {"model"}, true);
        auto back = game::from_sgf_first(tree[0]);
        const auto loaded = review::sgf::load_analyses(*back);
        if (loaded.analyses.size() != g.analyses.size())
            state.SkipWithError("lost analyses");
        benchmark::DoNotOptimize(loaded);
    }
}

BENCHMARK(BM_WriteAndReadBack300Moves);

}  // namespace
