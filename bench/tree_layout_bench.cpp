// The game tree's layout on a record of 100,000 nodes: a main line of 300 moves with side lines
// branching from every move, some of them with their own sub-variations (target: 50 ms for a
// full layout). Then the cached picture: a refresh with nothing changed, and a refresh after a
// step to another node, which recomputes only the current line. Last, one headless frame of the
// tree panel over that record, which draws only what lies in view.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "moriv/game/record.h"
#include "moriv/game/rules.h"

#include "board_style.h"
#include "panels/tree/cache.h"
#include "panels/tree/layout.h"
#include "panels/tree/panel.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv;
namespace tree = moriv::app::panels::tree;

game::NodeKey add(game::Game& g, game::NodeKey parent) {
    return g.insert_child(parent, 1000, {});
}

// Side lines of 20 to 60 nodes off each main-line move; every fifth side line forks again
// half-way down, until the record holds `total` nodes.
game::Game big_record(std::size_t total) {
    game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    std::vector<game::NodeKey> main{g.root()};
    for (int i = 0; i < 300; ++i)
        main.push_back(add(g, main.back()));
    std::size_t count = main.size();
    std::uint32_t seed = 12345;
    for (std::size_t k = 0; count < total; ++k) {
        seed = seed * 1103515245U + 12345U;
        const std::size_t length = 20 + (seed >> 16) % 41;
        game::NodeKey at = main[1 + k % 299];
        game::NodeKey middle = at;
        for (std::size_t i = 0; i < length && count < total; ++i, ++count) {
            at = add(g, at);
            if (i == length / 2)
                middle = at;
        }
        if (k % 5 == 0) {
            for (std::size_t i = 0; i < length / 2 && count < total; ++i, ++count)
                middle = add(g, middle);
        }
    }
    return g;
}

const game::Game& record() {
    static const game::Game g = big_record(100000);
    return g;
}

void BM_TreeLayout100k(benchmark::State& state) {
    const game::Game& g = record();
    for (auto _ : state) {
        tree::Layout l = tree::build_layout(g, {});
        benchmark::DoNotOptimize(l.cells.data());
    }
    state.counters["nodes"] = static_cast<double>(g.node_count());
}

BENCHMARK(BM_TreeLayout100k)->Unit(benchmark::kMillisecond);

void BM_TreeCacheUnchanged(benchmark::State& state) {
    const game::Game& g = record();
    tree::TreeCache cache;
    tree::refresh(cache, g, {}, g.root(), std::nullopt);
    for (auto _ : state) {
        tree::refresh(cache, g, {}, g.root(), std::nullopt);
        benchmark::DoNotOptimize(cache.rebuilds);
    }
}

BENCHMARK(BM_TreeCacheUnchanged);

void BM_TreeCacheStep(benchmark::State& state) {
    const game::Game& g = record();
    const std::vector<game::NodeKey> main = g.main_line();
    tree::TreeCache cache;
    tree::refresh(cache, g, {}, g.root(), std::nullopt);
    std::size_t i = 0;
    for (auto _ : state) {
        i = (i + 1) % main.size();
        tree::refresh(cache, g, {}, main[i], std::nullopt);
        benchmark::DoNotOptimize(cache.layout->line.size());
    }
}

BENCHMARK(BM_TreeCacheStep)->Unit(benchmark::kMicrosecond);

void BM_TreePanelFrame100k(benchmark::State& state) {
    const game::Game& g = record();
    const std::vector<game::NodeKey> main = g.main_line();
    tree::TreeCache cache;
    tree::refresh(cache, g, {}, main[150], std::nullopt);
    const review::Analyses analyses;
    const app::board::BoardStyle style;
    const std::vector<double> thresholds{12, 6, 3, 1.5, 0.5, 0};
    moriv::app::testing::HeadlessImgui ui;
    std::optional<game::NodeKey> context;
    const tree::TreeInput input{.game = g,
                                .analyses = analyses,
                                .layout = *cache.layout,
                                .current = main[150],
                                .matches = {},
                                .active_match = std::nullopt,
                                .reveal = std::nullopt,
                                .hidden_move = std::nullopt,
                                .thresholds = thresholds,
                                .style = style,
                                .line_style = app::settings::TreeLineStyle::Curved,
                                .orientation = app::areas::TreeOrientation::Horizontal,
                                .options = {},
                                .recentre = false,
                                .accent = app::ui::ACCENT_FALLBACK};
    const auto frame = [&] {
        return ui.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({1280, 820});
            ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
            tree::show(input, {1260, 400}, ImGui::GetID("tree"), context, {});
            ImGui::End();
        });
    };
    frame();
    for (auto _ : state)
        benchmark::DoNotOptimize(frame());
}

BENCHMARK(BM_TreePanelFrame100k)->Unit(benchmark::kMillisecond);

}  // namespace
