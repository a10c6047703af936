// Applying 10,000 edit commands to a game and undoing them all with their inverses.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "moriv/game/command.h"
#include "moriv/game/history.h"
#include "moriv/game/record.h"

#include "smoke.h"

namespace {

using namespace moriv::game;

// A thousand in the smoke run: each command under the sanitizers takes a millisecond or two.
const int COMMANDS = moriv::bench::full_or_smoke(10000, 1000);

// A mix of what editing does: moves (mostly passes, so the line stays legal at any length),
// comments, setup stones, and deleting and restoring a variation.
Command make_command(NodeKey current, int i) {
    const auto p = static_cast<std::uint8_t>(i % 19);
    const auto q = static_cast<std::uint8_t>((i / 19) % 19);
    switch (i % 5) {
        case 0:
            return command::Play{current, i % 2 ? Color::White : Color::Black,
                                 Vertex::at(Point{p, q})};
        case 1:
            return command::Play{current, Color::White, Vertex::pass()};
        case 2:
            return command::SetComment{current, "note " + std::to_string(i)};
        case 3:
            return command::SetSetupPoint{current, Point{q, p},
                                          static_cast<std::uint8_t>(1 + i % 2)};
        default:
            return command::PromoteToMain{current};
    }
}

void BM_ApplyAndUndo10000(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Game game = new_game(19, 19, RulesKind::Japanese, 6.5);
        std::vector<Command> inverses;
        inverses.reserve(COMMANDS);
        NodeKey current = game.root();
        state.ResumeTiming();
        for (int i = 0; i < COMMANDS; ++i) {
            auto r = execute(game, make_command(current, i));
            if (!r) {
                r = execute(game, command::Play{current, Color::Black, Vertex::pass()});
            }
            if (!r)
                continue;
            current = r->select;
            inverses.push_back(std::move(r->inverse));
        }
        for (auto it = inverses.rbegin(); it != inverses.rend(); ++it) {
            auto r = execute(game, std::move(*it));
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * COMMANDS);
}

BENCHMARK(BM_ApplyAndUndo10000)->Unit(benchmark::kMillisecond);

void BM_HistoryApplyAndUndo10000(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Game game = new_game(19, 19, RulesKind::Japanese, 6.5);
        History history = history::make();
        history.limit = COMMANDS;
        NodeKey current = game.root();
        state.ResumeTiming();
        for (int i = 0; i < COMMANDS; ++i) {
            auto r = history::apply(history, game, current, make_command(current, i));
            if (r)
                current = *r;
        }
        while (history::undo(history, game)) {
        }
    }
    state.SetItemsProcessed(state.iterations() * COMMANDS);
}

BENCHMARK(BM_HistoryApplyAndUndo10000)->Unit(benchmark::kMillisecond);

}  // namespace
