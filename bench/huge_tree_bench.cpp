// A record of a million nested variations, opened and closed by the whole program without a
// window: read from its file, built into the game tree, handed to the review, and drawn by the
// frame's own update in the Advanced layout (board, moves, tree, chart, comment), as the
// window does after a record arrives; then the program's quit (the exit hook and the App's
// end). Two shapes: a chain of a million nodes each in parentheses of its own ("(;B[aa](;W[bb]
// (;B[..." ), and a chain of half a million forks each with a one-move side line (a million
// nodes as well).
//
// A third shape is wide rather than deep: a root with a hundred thousand variations of one
// move each (or the node count asked for, when that is smaller), set against what the SGF
// reader itself holds after reading the same file.
//
// Counters: the nodes, the heap the open game keeps per node (counted by this program's own
// allocator: what is still allocated after the open, less what was before it, with the bytes
// the SGF reader's pool maps for its slabs outside the heap), and the
// process's peak resident memory (VmHWM) from the App's start through the open to the quit.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "moriv/game/record.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/parser.h"

#include "app/app.h"
#include "app/app_table.h"
#include "app/files.h"
#include "app/frame.h"
#include "app/layouts/experience.h"
#include "app/startup.h"
#include "layouts/experience.h"
#include "support/headless_imgui.h"

// ---- a counting allocator: the bytes the heap holds for this program at any moment ----

namespace {
std::atomic<long long> g_heap_bytes{0};

void* counted(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    g_heap_bytes.fetch_add(static_cast<long long>(malloc_usable_size(p)),
                           std::memory_order_relaxed);
    return p;
}

void* counted_aligned(std::size_t size, std::size_t align) {
    void* p = nullptr;
    if (posix_memalign(&p, align < sizeof(void*) ? sizeof(void*) : align, size == 0 ? 1 : size) !=
        0)
        throw std::bad_alloc();
    g_heap_bytes.fetch_add(static_cast<long long>(malloc_usable_size(p)),
                           std::memory_order_relaxed);
    return p;
}

long long pool_bytes() {
    return static_cast<long long>(moriv::sgf::detail::pool_bytes_held());
}

void uncounted(void* p) noexcept {
    if (p == nullptr)
        return;
    g_heap_bytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)),
                           std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    return counted(size);
}

void* operator new[](std::size_t size) {
    return counted(size);
}

void* operator new(std::size_t size, std::align_val_t align) {
    return counted_aligned(size, static_cast<std::size_t>(align));
}

void* operator new[](std::size_t size, std::align_val_t align) {
    return counted_aligned(size, static_cast<std::size_t>(align));
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept {
    uncounted(p);
}

void operator delete[](void* p) noexcept {
    uncounted(p);
}

void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}

void operator delete(void* p, std::align_val_t) noexcept {
    uncounted(p);
}

void operator delete[](void* p, std::align_val_t) noexcept {
    uncounted(p);
}

void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    uncounted(p);
}

void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    uncounted(p);
}

namespace {

namespace fs = std::filesystem;
using namespace moriv;
namespace app = moriv::app;

// A million; MORIV_BENCH_TREE_NODES asks for another number (the smoke run's smaller tree).
std::size_t node_target() {
    if (const char* v = std::getenv("MORIV_BENCH_TREE_NODES")) {
        const long long n = std::atoll(v);
        if (n >= 2)
            return static_cast<std::size_t>(n);
    }
    return 1'000'000;
}

const std::size_t NODES = node_target();

enum class Shape { Nested, Forks, Wide };

// The i-th move's point: every point of the board in turn, in an order that spreads them.
std::string point_of(std::size_t i) {
    const std::size_t p = (i * 7) % 361;
    return std::string{static_cast<char>('a' + p % 19), static_cast<char>('a' + p / 19)};
}

std::string move_of(std::size_t i) {
    return std::string(i % 2 == 0 ? ";B[" : ";W[") + point_of(i) + "]";
}

// The record's text: about 8 MB for the nested chain, 11 MB for the forks.
std::string record_text(Shape shape) {
    std::string text = "(;GM[1]FF[4]SZ[19]";
    std::size_t opened = 0;
    if (shape == Shape::Nested) {
        for (std::size_t i = 0; i < NODES; ++i) {
            text += "(";
            text += move_of(i);
            ++opened;
        }
    } else if (shape == Shape::Wide) {
        for (std::size_t i = 0; i < std::min<std::size_t>(NODES, 100'000); ++i)
            text += "(" + move_of(i) + ")";
    } else {
        for (std::size_t i = 0; i < NODES / 2; ++i) {
            // The side line first, closed at once; the main line goes on in the next one.
            text += "(" + move_of(2 * i + 1) + ")(";
            text += move_of(2 * i);
            ++opened;
        }
    }
    text.append(opened, ')');
    text += ")";
    return text;
}

// The resident size now, in bytes.
double resident_bytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) * 1024.0;
    }
    return 0.0;
}

// The peak resident size since the last reset, in bytes.
double peak_rss() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024.0;
    }
    return 0.0;
}

// From here on the peak resident size counts from the current size.
void reset_peak_rss() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Built {
    fs::path dir;
    fs::path record;
    std::unique_ptr<app::testing::HeadlessImgui> toolkit;
    std::unique_ptr<app::App> app;
};

// The App as the window builds it, with no record yet, and the record's file written.
bool build(benchmark::State& state, Shape shape, Built& b) {
    b.dir = fs::temp_directory_path() / ("moriv-bench-huge-tree-" + std::to_string(getpid()));
    fs::remove_all(b.dir);
    fs::create_directories(b.dir);
    b.record = b.dir / "huge.sgf";
    std::ofstream(b.record, std::ios::binary) << record_text(shape);
    b.toolkit = std::make_unique<app::testing::HeadlessImgui>(ImVec2(1500, 950));
    app::startup::StartupOptions opts;
    opts.data_dir = b.dir / "data";
    opts.settings_path = b.dir / "data" / "settings.json";
    opts.settings.ui.experience = app::experience::Experience::Advanced;
    auto built = app::startup::build_app(std::move(opts), []() {});
    if (!built) {
        state.SkipWithError("the App could not be built");
        return false;
    }
    b.app = std::move(*built);
    app::experience::apply_standard_layout(*b.app, app::experience::Experience::Advanced);
    app::FrameIo io;
    for (int i = 0; i < 2; ++i)
        b.toolkit->frame([&]() { app::frame::update(*b.app, io); });
    return true;
}

// Reads and opens the record as a load's result arriving does, then draws the frames that
// follow it (the first ones fill the panels' caches).
void open(Built& b) {
    app::files::open_at_startup(*b.app, b.record);
    app::FrameIo io;
    for (int i = 0; i < 3; ++i)
        b.toolkit->frame([&]() { app::frame::update(*b.app, io); });
}

// The end of an open's run: the exit hook, then the App's end with the record freed (the
// program's quit leaves the record to the process's end, which would keep it here for the
// runs after this one).
void quit(Built& b) {
    app::app_table::table().exit_hook(*b.app);
    b.app.reset();
}

void BM_OpenHugeTree(benchmark::State& state, Shape shape) {
    double per_node = 0;
    double peak = 0;
    std::size_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The peak is the whole program's, as the window's process would have it: from the
        // App's start through the open and its frames to the quit.
        reset_peak_rss();
        Built b;
        if (!build(state, shape, b))
            return;
        const long long heap_before = g_heap_bytes.load() + pool_bytes();
        state.ResumeTiming();
        open(b);
        state.PauseTiming();
        nodes = b.app->doc.game().node_count();
        per_node = static_cast<double>(g_heap_bytes.load() + pool_bytes() - heap_before) /
                   static_cast<double>(nodes);
        quit(b);
        peak = peak_rss();
        b.toolkit.reset();
        fs::remove_all(b.dir);
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["heap_bytes_per_node"] = per_node;
    state.counters["peak_rss_MB"] = peak / 1e6;
}

// The program's quit after its last frame: the exit hook (settings, recovery, the engine), the
// record left to the process's end, then the App's end; the counters split the first from the
// rest.
void BM_QuitAfterHugeTree(benchmark::State& state, Shape shape) {
    double hook_ms = 0;
    double end_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Built b;
        if (!build(state, shape, b))
            return;
        open(b);
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        app::app_table::table().exit_hook(*b.app);
        const auto hooked = std::chrono::steady_clock::now();
        app::startup::leave_record_to_exit(*b.app);
        b.app.reset();
        const auto ended = std::chrono::steady_clock::now();
        state.PauseTiming();
        hook_ms = std::chrono::duration<double, std::milli>(hooked - started).count();
        end_ms = std::chrono::duration<double, std::milli>(ended - hooked).count();
        b.toolkit.reset();
        fs::remove_all(b.dir);
        state.ResumeTiming();
    }
    state.counters["exit_hook_ms"] = hook_ms;
    state.counters["app_end_ms"] = end_ms;
}

// The wide record against what the SGF reader holds after reading it (the parsed tree, the
// reader's pool included): counters read_MB, game_MB (the game built from that tree alone),
// open_MB (what the open program keeps of the
// record: the game, the review and every panel's cache, after the frames), open_vs_read (their
// ratio; the goal is 2 at most) and peak_growth_MB (the peak resident memory through the read,
// the open and the frames, over the resident memory before them), peak_vs_read.
void BM_OpenWideRoot(benchmark::State& state) {
    double read = 0;
    double game_bytes = 0;
    double kept = 0;
    double peak_growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Built b;
        if (!build(state, Shape::Wide, b))
            return;
        {
            std::ifstream in(b.record, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
            const long long before = g_heap_bytes.load() + pool_bytes();
            auto parsed = sgf::parser::parse(text);
            read = static_cast<double>(g_heap_bytes.load() + pool_bytes() - before);
            benchmark::DoNotOptimize(parsed);
            if (parsed && !parsed->collection.empty()) {
                const long long unbuilt = g_heap_bytes.load() + pool_bytes();
                auto built = game::from_sgf(parsed->collection.front(), false);
                game_bytes = static_cast<double>(g_heap_bytes.load() + pool_bytes() - unbuilt);
                benchmark::DoNotOptimize(built);
            }
        }
        sgf::detail::pool_release_kept();
        const double resident = resident_bytes();
        reset_peak_rss();
        const long long heap_before = g_heap_bytes.load() + pool_bytes();
        state.ResumeTiming();
        open(b);
        state.PauseTiming();
        kept = static_cast<double>(g_heap_bytes.load() + pool_bytes() - heap_before);
        peak_growth = peak_rss() - resident;
        quit(b);
        b.toolkit.reset();
        fs::remove_all(b.dir);
        state.ResumeTiming();
    }
    state.counters["read_MB"] = read / 1e6;
    state.counters["game_MB"] = game_bytes / 1e6;
    state.counters["open_MB"] = kept / 1e6;
    state.counters["open_vs_read"] = kept / read;
    state.counters["peak_growth_MB"] = peak_growth / 1e6;
    state.counters["peak_vs_read"] = peak_growth / read;
}

BENCHMARK_CAPTURE(BM_OpenHugeTree, nested, Shape::Nested)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_OpenHugeTree, forks, Shape::Forks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_OpenWideRoot)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_QuitAfterHugeTree, nested, Shape::Nested)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_QuitAfterHugeTree, forks, Shape::Forks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
