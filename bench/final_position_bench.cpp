// The final position of large record files: a 10 MB collection of games, one 10 MB game tree
// full of variations, and a very long main line. The preview reads the bytes once (decode and
// parse), copies only the first game's main line into a game and walks it once.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "moriv/game/final_position.h"
#include "moriv/sgf/parser.h"

#include "smoke.h"

namespace {

// The size of the "ten megabyte" records: a tenth of it in the smoke run, which only shows
// that each benchmark runs to its end (the tree keeps its 900 levels of nesting).
const std::size_t TEN_MB = moriv::bench::full_or_smoke<std::size_t>(10U, 1U) * 1024U * 1024U;

// A move text that wanders over the board in a fixed pseudo-random order.
std::string move_at(std::uint32_t i) {
    const std::uint32_t h = (i * 2654435761U) >> 7;
    std::string s = i % 2 == 0 ? ";B[" : ";W[";
    s += static_cast<char>('a' + h % 19);
    s += static_cast<char>('a' + (h / 19) % 19);
    s += ']';
    return s;
}

std::string game_of(std::uint32_t moves, std::uint32_t seed) {
    std::string g = "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Black player]PW[White player]RE[B+R]";
    for (std::uint32_t i = 0; i < moves; ++i)
        g += move_at(seed + i);
    g += ")";
    return g;
}

// Games of 250 moves until the collection holds 10 MB.
const std::string& collection() {
    static const std::string text = [] {
        std::string t;
        for (std::uint32_t seed = 0; t.size() < TEN_MB; seed += 7)
            t += game_of(250, seed);
        return t;
    }();
    return text;
}

// One game whose main line branches 900 times (the nesting a record can hold), each branch a
// variation of 2,000 moves (200 in the smoke run): 10 MB in one tree, of which the main line
// is a small part.
const std::string& one_big_tree() {
    static const std::string text = [] {
        constexpr std::uint32_t BRANCHES = 900;
        const std::uint32_t variation_moves = moriv::bench::full_or_smoke(2000U, 200U);
        std::string t = "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Alpha]PW[Beta]";
        for (std::uint32_t k = 0; k < BRANCHES; ++k) {
            t += move_at(k);
            t += "(";
        }
        t += move_at(BRANCHES);
        for (std::uint32_t k = BRANCHES; k-- > 0;) {
            t += ")(";
            for (std::uint32_t v = 0; v < variation_moves; ++v)
                t += move_at(k * 7919 + v + 1);
            t += ")";
        }
        t += ")";
        return t;
    }();
    return text;
}

void BM_PreviewOfTenMegabyteCollection(benchmark::State& state) {
    const std::string& bytes = collection();
    for (auto _ : state) {
        auto preview = moriv::game::final_position::of_bytes("sgf", bytes);
        if (!preview || !preview->position)
            state.SkipWithError("no preview");
        benchmark::DoNotOptimize(preview);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_PreviewOfTenMegabyteCollection)->Unit(benchmark::kMillisecond);

void BM_PreviewOfTenMegabyteTree(benchmark::State& state) {
    const std::string& bytes = one_big_tree();
    for (auto _ : state) {
        auto preview = moriv::game::final_position::of_bytes("sgf", bytes);
        if (!preview || !preview->position)
            state.SkipWithError("no preview");
        benchmark::DoNotOptimize(preview);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_PreviewOfTenMegabyteTree)->Unit(benchmark::kMillisecond);

// The parts of a preview of the collection: format detection (which decodes), and the parse.
void BM_DetectFormatOfTenMegabyteCollection(benchmark::State& state) {
    const std::string& bytes = collection();
    for (auto _ : state) {
        benchmark::DoNotOptimize(moriv::sgf::import::detect_format(bytes, std::nullopt));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_DetectFormatOfTenMegabyteCollection)->Unit(benchmark::kMillisecond);

void BM_ParseTenMegabyteCollection(benchmark::State& state) {
    const std::string& bytes = collection();
    for (auto _ : state) {
        auto parsed = moriv::sgf::parser::parse(bytes);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_ParseTenMegabyteCollection)->Unit(benchmark::kMillisecond);

// The walk alone, on an already parsed main line of 200,000 moves.
void BM_FinalPositionOfLongLine(benchmark::State& state) {
    auto parsed = moriv::sgf::parser::parse(game_of(static_cast<std::uint32_t>(state.range(0)), 1));
    if (!parsed) {
        state.SkipWithError("parse failed");
        return;
    }
    const moriv::sgf::SgfNode& root = parsed->collection.front();
    for (auto _ : state) {
        auto pos = moriv::game::final_position::of_tree(root);
        benchmark::DoNotOptimize(pos);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A tenth of the line in the smoke run.
BENCHMARK(BM_FinalPositionOfLongLine)
    ->Arg(moriv::bench::full_or_smoke(200000, 20000))
    ->Unit(benchmark::kMillisecond);

}  // namespace
