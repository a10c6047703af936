// The chart's hot paths: the series of a 300-move reviewed line (rebuilt whenever analysis
// arrives, within one frame: target at most 1 ms), the series a 100,000-move record's first
// frame takes from the pass over its line, and the smoothing of its score curve.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "moriv/game/point.h"
#include "moriv/game/record.h"
#include "moriv/review/line_pass.h"

#include "panels/chart/geometry.h"
#include "panels/chart/series.h"

namespace {

using namespace moriv;
namespace chart = moriv::app::panels::chart;

// A 300-move line, every node analysed with ownership and a spread, and swings of the lead
// that give the findings something to mark.
struct ReviewedLine {
    game::Game game = game::new_game(19, 19, game::Rules{}, 6.5);
    review::Analyses analyses;
    std::vector<game::NodeKey> line;

    ReviewedLine() {
        line.push_back(game.root());
        for (int i = 0; i < 300; ++i) {
            const auto x = static_cast<std::uint8_t>((i * 7) % 19);
            const auto y = static_cast<std::uint8_t>((i * 11 + i / 19) % 19);
            const std::string at = game::point::sgf_text(game::Point{x, y});
            line.push_back(game.insert_child(
                line.back(), 0,
                sgf::PropertyList{sgf::Property{i % 2 == 0 ? "B" : "W", sgf::ValueList{at}}}));
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            review::NodeAnalysis& a = analyses[line[i]];
            review::RootInfo r;
            r.visits = 500;
            r.score_lead = (i % 17 == 0 ? -6.0 : 1.5) + static_cast<double>(i) * 0.02;
            r.winrate = i > 250 ? 0.97 : 0.55;
            r.score_stdev = 4.0;
            a.root = r;
            a.ownership = std::vector<float>(361, i % 2 == 0 ? 0.4F : -0.4F);
            a.complete = true;
            a.source = review::source::ENGINE;
        }
    }
};

void BM_ChartSeriesOf300Moves(benchmark::State& state) {
    const ReviewedLine g;
    chart::ChartOptions options;
    options.filter.kind = review::FindingsKind::All;
    options.visit_target = 400;
    for (auto _ : state) {
        chart::ChartSeries s = chart::series::collect(g.game, g.analyses, g.line, options);
        benchmark::DoNotOptimize(s);
    }
}

BENCHMARK(BM_ChartSeriesOf300Moves)->Unit(benchmark::kMicrosecond);

// A line of 100,000 moves, every position with root values and a spread, the game held by one
// side and then the other in long stretches, an ownership list at every thousandth position
// and a big loss at every fiftieth move: the series is read from the pass over it, as the
// chart reads it when the record arrives.
void BM_ChartSeriesFromThePassOf100000Moves(benchmark::State& state) {
    game::Game g = game::new_game(19, 19, game::Rules{}, 6.5);
    review::Analyses analyses;
    auto line = std::make_shared<std::vector<game::NodeKey>>(1, g.root());
    for (int i = 0; i < 100000; ++i) {
        const std::string at = game::point::sgf_text(game::Point{
            static_cast<std::uint8_t>((i * 7) % 19), static_cast<std::uint8_t>((i * 7) / 19 % 19)});
        line->push_back(g.insert_child(
            line->back(), 0,
            sgf::PropertyList{sgf::Property{i % 2 == 0 ? "B" : "W", sgf::ValueList{at}}}));
    }
    for (std::size_t i = 0; i < line->size(); ++i) {
        review::NodeAnalysis& a = analyses[(*line)[i]];
        review::RootInfo r;
        r.visits = 400;
        r.score_lead = i % 50 == 0 ? 9.0 : 0.5;
        r.winrate = i % 3000 < 1000 ? 0.5 : (i % 3000 < 2000 ? 0.97 : 0.02);
        r.score_stdev = 3.0;
        a.root = r;
        if (i % 1000 == 0)
            a.ownership = std::vector<float>(361, i % 2000 == 0 ? 0.4F : -0.4F);
        a.complete = true;
        a.source = review::source::ENGINE;
    }
    chart::ChartOptions options;
    options.visit_target = 400;
    const review::LinePass pass = review::line_pass(g, analyses, line, options.classes);
    const std::vector<review::Finding> found =
        review::findings(pass, g, analyses, options.findings_settings, options.filter);
    for (auto _ : state) {
        chart::ChartSeries s = chart::series::collect(g, analyses, pass, found, options);
        benchmark::DoNotOptimize(s);
    }
}

BENCHMARK(BM_ChartSeriesFromThePassOf100000Moves)->Unit(benchmark::kMillisecond);

void BM_ChartSmoothing300Moves(benchmark::State& state) {
    const ReviewedLine g;
    const chart::ChartSeries s =
        chart::series::collect(g.game, g.analyses, g.line, chart::ChartOptions{});
    for (auto _ : state) {
        auto runs = chart::smooth_runs(s.score, 2);
        benchmark::DoNotOptimize(runs);
    }
}

BENCHMARK(BM_ChartSmoothing300Moves)->Unit(benchmark::kMicrosecond);

}  // namespace
