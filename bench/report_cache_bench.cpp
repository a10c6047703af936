// The review report cache's check, made every frame the Summary is drawn: one pass over the
// thresholds and the names. It must allocate nothing; the counter
// "allocations" (per check) says so, from this program's own operator new.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "report/cache.h"

namespace {

// Counts heap allocations by replacing the program's global operator new, then times repeated
// calls of a cached report build whose arguments stay the same. The first build fills the cache
// before the count is read, so its own allocations are left out. The count covers the whole
// program, not just the cache.
std::atomic<std::uint64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken here for a failure, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

namespace report = moriv::app::report;

moriv::game::Game long_game() {
    std::string sgf = "(;GM[1]SZ[19]";
    for (int i = 0; i < 300; ++i) {
        // Fills the board row by row: i = 0 is "aa", i = 18 is "sa" and i = 19 is "ab". The 300
        // moves fit in 361 points, so none repeats.
        const char x = static_cast<char>('a' + i % 19);
        const char y = static_cast<char>('a' + (i / 19) % 19);
        sgf += (i % 2 == 0 ? ";B[" : ";W[") + std::string{x, y} + "]";
    }
    sgf += ")";
    auto parsed = moriv::sgf::parser::parse(sgf);
    return std::move(*moriv::game::from_sgf(parsed->collection.front(), true));
}

void BM_ReportCacheCheck(benchmark::State& state) {
    const moriv::game::Game g = long_game();
    const moriv::review::Analyses analyses;
    const moriv::review::MistakeClasses classes{{0.5, 1.5, 3.0, 6.0},
                                                {"inaccuracy", "mistake", "blunder", "disaster"}};
    report::ReportCache cache;
    report::build(cache, g, analyses, classes, 7);
    const std::uint64_t before = allocations.load();
    std::uint64_t checks = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&report::build(cache, g, analyses, classes, 7));
        ++checks;
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(checks));
    // The build before the loop accounts for the one computation; more would mean that rebuilds
    // were timed as checks.
    if (cache.computed != 1)
        state.SkipWithError("the cache computed again");
}

BENCHMARK(BM_ReportCacheCheck)->Unit(benchmark::kNanosecond);

}  // namespace
