// Benchmarks of the game model: playing moves on boards, positions deep in a game, and building
// Games from large parsed records with the memory they take per node.
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/parser.h"

#include "smoke.h"

// ---- counting the heap: every allocation of the program, by usable size ----

namespace {
std::atomic<long long> g_live_bytes{0};
}  // namespace

void* operator new(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr)
        throw std::bad_alloc();
    g_live_bytes.fetch_add(static_cast<long long>(malloc_usable_size(p)),
                           std::memory_order_relaxed);
    return p;
}

void* operator new[](std::size_t n) {
    return operator new(n);
}

void operator delete(void* p) noexcept {
    if (p == nullptr)
        return;
    g_live_bytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)),
                           std::memory_order_relaxed);
    std::free(p);
}

void operator delete[](void* p) noexcept {
    operator delete(p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

using namespace moriv;
using moriv::game::Board;
using moriv::game::Color;
using moriv::game::Point;

// A playout of legal moves on 19 x 19 with a fixed seed: random points, many captures.
std::vector<std::pair<Color, Point>> playout(std::size_t moves) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> coord(0, 18);
    Board b(19, 19);
    std::vector<std::pair<Color, Point>> out;
    Color c = Color::Black;
    const game::PositionHashes none;
    int misses = 0;
    while (out.size() < moves && misses < 10000) {
        Point p{static_cast<std::uint8_t>(coord(rng)), static_cast<std::uint8_t>(coord(rng))};
        auto r = game::board::play(b, c, p, game::RulesKind::Japanese, none);
        if (!r) {
            ++misses;
            continue;
        }
        misses = 0;
        b = *r;
        out.emplace_back(c, p);
        c = game::opponent(c);
    }
    return out;
}

void BM_BoardPlayFullGame(benchmark::State& state) {
    const auto moves = playout(600);
    const game::PositionHashes none;
    std::uint32_t captured = 0;
    for (auto _ : state) {
        Board b(19, 19);
        for (auto [c, p] : moves)
            b = *game::board::play(b, c, p, game::RulesKind::Japanese, none);
        captured = b.captures_of(Color::Black) + b.captures_of(Color::White);
        benchmark::DoNotOptimize(b);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * moves.size()));
    state.counters["moves"] = static_cast<double>(moves.size());
    state.counters["captured"] = captured;
}

BENCHMARK(BM_BoardPlayFullGame);

std::string main_line_text(std::size_t moves) {
    // Replays the legal playout again and again (the board fills and captures keep coming).
    const auto legal = playout(300);
    std::string s = "(;GM[1]FF[4]SZ[19]KM[6.5]";
    s.reserve(moves * 6 + 32);
    for (std::size_t i = 0; i < moves; ++i) {
        auto [c, p] = legal[i % legal.size()];
        s += c == Color::Black ? ";B[" : ";W[";
        s += static_cast<char>('a' + p.x);
        s += static_cast<char>('a' + p.y);
        s += ']';
    }
    s += ")";
    return s;
}

sgf::SgfNode parse_tree(const std::string& text) {
    auto parsed = sgf::parser::parse(text);
    if (!parsed || parsed->collection.empty())
        std::abort();
    return std::move(parsed->collection.front());
}

void BM_PositionDeepCold(benchmark::State& state) {
    const std::size_t depth = static_cast<std::size_t>(state.range(0));
    auto game = game::from_sgf_first(parse_tree(main_line_text(depth)));
    game::NodeKey end = game->line_end(game->root());
    for (auto _ : state) {
        state.PauseTiming();
        game->forget_positions(game->root());
        state.ResumeTiming();
        benchmark::DoNotOptimize(game->position(end));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * depth));
}

BENCHMARK(BM_PositionDeepCold)->Arg(300)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PositionDeepCached(benchmark::State& state) {
    const std::size_t depth = static_cast<std::size_t>(state.range(0));
    auto game = game::from_sgf_first(parse_tree(main_line_text(depth)));
    game::NodeKey end = game->line_end(game->root());
    (void)game->position(end);
    for (auto _ : state)
        benchmark::DoNotOptimize(game->position(end));
}

BENCHMARK(BM_PositionDeepCached)->Arg(300)->Arg(10000);

// One step forward from a cached parent: what following a line move by move costs.
void BM_PositionStepForward(benchmark::State& state) {
    auto game = game::from_sgf_first(parse_tree(main_line_text(2000)));
    std::vector<game::NodeKey> line = game->main_line();
    std::size_t i = 1;
    for (auto _ : state) {
        if (i == line.size()) {
            state.PauseTiming();
            game->forget_positions(game->root());
            (void)game->position(line[0]);
            i = 1;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(game->position(line[i++]));
    }
}

BENCHMARK(BM_PositionStepForward);

// Building a Game from a parsed record of N nodes, with the heap taken by the parsed tree and
// by the Game, per node.
void BM_GameFromParsedRecord(benchmark::State& state) {
    const std::size_t nodes = static_cast<std::size_t>(state.range(0));
    const std::string text = main_line_text(nodes - 1);
    // The reader's pool maps its slabs outside the heap: they count with it.
    const auto pooled = []() {
        return static_cast<long long>(sgf::detail::pool_bytes_held());
    };
    long long before_tree = g_live_bytes.load() + pooled();
    sgf::SgfNode tree = parse_tree(text);
    long long tree_bytes = g_live_bytes.load() + pooled() - before_tree;
    long long game_bytes = 0;
    for (auto _ : state) {
        long long before = g_live_bytes.load();
        auto game = game::from_sgf_first(tree);
        game_bytes = g_live_bytes.load() - before;
        benchmark::DoNotOptimize(game);
        state.PauseTiming();
        { auto drop = std::move(game); }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * nodes));
    state.counters["sgf_tree_bytes_per_node"] =
        static_cast<double>(tree_bytes) / static_cast<double>(nodes);
    state.counters["game_bytes_per_node"] =
        static_cast<double>(game_bytes) / static_cast<double>(nodes);

    // What positions add once every node of the main line has been visited.
    auto game = game::from_sgf_first(tree);
    long long before = g_live_bytes.load();
    (void)game->position(game->line_end(game->root()));
    state.counters["cached_position_bytes_per_node"] =
        static_cast<double>(g_live_bytes.load() - before) / static_cast<double>(nodes);
}

BENCHMARK(BM_GameFromParsedRecord)
    ->Arg(moriv::bench::full_or_smoke(100000, 20000))
    ->Arg(moriv::bench::full_or_smoke(1000000, 100000))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(moriv::bench::full_or_smoke(3, 1));

// The whole road for a big record: build, walk, save and free.
void BM_GameWalkSaveFree(benchmark::State& state) {
    const std::size_t nodes = static_cast<std::size_t>(state.range(0));
    sgf::SgfNode tree = parse_tree(main_line_text(nodes - 1));
    for (auto _ : state) {
        auto game = game::from_sgf_first(tree);
        std::size_t count = game->all_nodes().size();
        sgf::SgfNode saved = game::to_sgf(*game);
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(saved);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * nodes));
}

BENCHMARK(BM_GameWalkSaveFree)
    ->Arg(moriv::bench::full_or_smoke(100000, 20000))
    ->Arg(moriv::bench::full_or_smoke(1000000, 100000))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(moriv::bench::full_or_smoke(2, 1));

}  // namespace
