// The Move tool's region commands at the largest board there is: a 25 × 25 board half full of
// stones with the whole board drawn as one region and a few points excluded, each transform
// computed as its edit, the selection copied into the clip buffer, and the buffer placed back.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/clipboard/region_commands.h"

namespace {

using namespace moriv;
using app::clipboard::RegionCommand;

game::Board half_full() {
    game::Board b(25, 25);
    for (std::uint8_t y = 0; y < 25; ++y) {
        for (std::uint8_t x = 0; x < 25; ++x) {
            const int k = (x * 7 + y * 13) % 4;
            if (k != 0 && k != 3)
                b.put({x, y}, static_cast<std::uint8_t>(k));
        }
    }
    return b;
}

const std::vector<game::Region> WHOLE = {{0, 0, 24, 24}};
const std::vector<game::Region> EXCLUDED = {{12, 12, 12, 12}, {0, 24, 0, 24}};

void BM_RegionTransform25x25(benchmark::State& state) {
    const game::Board board = half_full();
    const auto command = static_cast<RegionCommand>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(app::clipboard::fit_region(board, WHOLE, EXCLUDED, command));
}

BENCHMARK(BM_RegionTransform25x25)
    ->ArgName("command")
    ->DenseRange(static_cast<int>(RegionCommand::Rotate),
                 static_cast<int>(RegionCommand::InvertColors));

void BM_RegionCopy25x25(benchmark::State& state) {
    const game::Board board = half_full();
    for (auto _ : state)
        benchmark::DoNotOptimize(app::clipboard::copy_region(board, WHOLE, EXCLUDED));
}

BENCHMARK(BM_RegionCopy25x25);

void BM_RegionPaste25x25(benchmark::State& state) {
    const game::Board board = half_full();
    const auto clip = app::clipboard::copy_region(board, WHOLE, EXCLUDED);
    if (!clip) {
        state.SkipWithError("nothing copied");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(app::clipboard::place_region(board, *clip, 3, 3));
}

BENCHMARK(BM_RegionPaste25x25);

}  // namespace
