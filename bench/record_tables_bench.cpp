// The Moves table on a line of 5,000 moves analysed throughout (10 candidates at every node):
// building its rows from the review (what happens once per change of the line or of the
// document), building them again when analysis arrives, and one headless frame of the table
// standing on the last move (only the lines in view are drawn, however long the line).
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "moriv/game/record.h"
#include "moriv/game/rules.h"
#include "moriv/review/classes.h"

#include "panels/moves/panel.h"
#include "panels/moves/rows.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv;
namespace moves = moriv::app::panels::moves;

// Times the rows and the drawing of a moves table on one synthetic game, a single line with an
// analysis at every node. The game is built on the first request and then shared read-only by the
// three benchmarks, each of which fetches it before its timed loop. One builds the rows with an
// empty description cache each time, one with a cache already filled, and the last builds them
// once and times only the drawing.
constexpr std::size_t MOVES = 5000;

struct LongLine {
    game::Game game = game::new_game(19, 19, game::Rules(), 6.5);
    // Runs from the root to the last move, so it holds MOVES + 1 keys; analyses gets an entry for
    // each of them.
    std::vector<game::NodeKey> nodes;
    review::Analyses analyses;

    LongLine() {
        nodes.push_back(game.root());
        for (std::size_t i = 0; i < MOVES; ++i) {
            // Steps of 7 spread the stones: i = 0 gives k = 3, the point "da", and i = 1 gives k =
            // 10, "ka". The pattern comes round after 361 moves, so points are played again, by
            // the other colour because 361 is odd.
            const auto k = static_cast<std::uint8_t>((i * 7 + 3) % 361);
            const std::string at{static_cast<char>('a' + k % 19), static_cast<char>('a' + k / 19)};
            nodes.push_back(game.insert_child(
                nodes.back(), 0,
                sgf::PropertyList{sgf::Property{i % 2 == 0 ? "B" : "W", sgf::ValueList{at}}}));
        }
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            review::NodeAnalysis a;
            review::RootInfo root;
            root.visits = 1000;
            root.score_lead = static_cast<double>(n % 11) - 5.0;
            root.winrate = 0.5;
            a.root = root;
            for (std::uint32_t c = 0; c < 10; ++c) {
                review::Candidate cand;
                // Steps of 37 put a node's ten candidates on ten different points (0, 37, 74 and
                // so on for n = 0). The map is keyed by the move, so a repeated point would
                // overwrite an entry.
                const auto k = static_cast<std::uint8_t>((n * 13 + c * 37) % 361);
                cand.mv = game::Vertex::at(
                    {static_cast<std::uint8_t>(k % 19), static_cast<std::uint8_t>(k / 19)});
                cand.order = c;
                // Falls from 100 to 19 at c = 9. The arithmetic is unsigned, so a thirteenth
                // candidate would wrap round.
                cand.visits = 100 - c * 9;
                cand.score_lead = root.score_lead - 0.3 * c;
                a.candidates[cand.mv] = cand;
            }
            analyses[nodes[n]] = a;
        }
    }
};

const LongLine& long_line() {
    static const LongLine line;
    return line;
}

void BM_BuildRowsOfALongLine(benchmark::State& state) {
    const LongLine& line = long_line();
    const auto classes = review::classes::defaults();
    for (auto _ : state) {
        // Made inside the loop so that each pass starts with no descriptions; moved out, later
        // passes would reuse them.
        moves::DescriptionCache descriptions;
        auto rows = moves::build_rows(line.game, line.analyses, classes, line.nodes.back(),
                                      descriptions, 1);
        benchmark::DoNotOptimize(rows.data());
    }
}

BENCHMARK(BM_BuildRowsOfALongLine)->Unit(benchmark::kMillisecond);

// What arriving analysis costs: the rows again, the moves' descriptions already known.
void BM_RebuildRowsOfALongLine(benchmark::State& state) {
    const LongLine& line = long_line();
    const auto classes = review::classes::defaults();
    moves::DescriptionCache descriptions;
    moves::build_rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 1);
    for (auto _ : state) {
        auto rows = moves::build_rows(line.game, line.analyses, classes, line.nodes.back(),
                                      descriptions, 1);
        benchmark::DoNotOptimize(rows.data());
    }
}

BENCHMARK(BM_RebuildRowsOfALongLine)->Unit(benchmark::kMillisecond);

void BM_FrameOfALongLine(benchmark::State& state) {
    const LongLine& line = long_line();
    moves::DescriptionCache descriptions;
    const auto rows = moves::build_rows(line.game, line.analyses, review::classes::defaults(),
                                        line.nodes.back(), descriptions, 1);
    moriv::app::testing::HeadlessImgui ui;
    moves::MovesView view;
    view.rows = rows;
    // Needs at least one row: with none, size() - 1 would wrap round and back() would be
    // undefined.
    view.current = rows.size() - 1;
    view.current_node = rows.back().node;
    view.id = 1;
    auto frame = [&] {
        return ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(420, 700));
            ImGui::Begin("moves", nullptr, ImGuiWindowFlags_NoSavedSettings);
            benchmark::DoNotOptimize(moves::show(view));
            ImGui::End();
        });
    };
    frame();
    for (auto _ : state)
        benchmark::DoNotOptimize(frame());
}

BENCHMARK(BM_FrameOfALongLine)->Unit(benchmark::kMicrosecond);

}  // namespace
