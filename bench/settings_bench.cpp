// The settings sync compares the live settings with the applied copy in every frame: the
// comparison of a well-filled record, equal and differing late, and how many heap
// allocations one comparison makes (the target is none).
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "settings/settings.h"

// ---- counting the heap: every allocation of the program ----

namespace {
std::atomic<long long> g_allocations{0};

// Kept out of line: inlined into the replaced operator delete, the compiler would take the
// free of what the replaced operator new returned for a mismatch.
[[gnu::noinline]] void release(void* p) noexcept {
    std::free(p);
}
}  // namespace

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void* operator new[](std::size_t n) {
    return operator new(n);
}

void operator delete(void* p) noexcept {
    release(p);
}

void operator delete[](void* p) noexcept {
    release(p);
}

void operator delete(void* p, std::size_t) noexcept {
    release(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

namespace {

using namespace moriv::app;

// A record as a long-used installation holds it: full recent lists, saved layouts, pop-out
// windows, custom keys and class names.
settings::Settings filled() {
    settings::Settings s;
    for (int i = 0; i < 10; ++i)
        s.ui.recent_files.push_back("/home/player/games/season-" + std::to_string(i) + "/g.sgf");
    for (int i = 0; i < 8; ++i) {
        s.ui.recent_folders.record.push_back("/home/player/games/season-" + std::to_string(i));
        s.ui.recent_folders.model.push_back("/home/player/models/m" + std::to_string(i));
    }
    for (int i = 0; i < 6; ++i)
        s.ui.saved_layouts.push_back({"layout " + std::to_string(i), s.ui.layout});
    for (int i = 0; i < 3; ++i) {
        settings::PopoutJson popout;
        popout.key = static_cast<std::uint64_t>(i + 1);
        popout.layout = s.ui.layout;
        popout.x = 40.0F * static_cast<float>(i);
        s.ui.windows.list.push_back(popout);
    }
    s.ui.last_directory = "/home/player/games";
    for (const char* name : {"next-move", "previous-move", "save", "open", "analyze"})
        s.keys.custom[name] = {"Ctrl+Shift+F9", "Alt+F10"};
    s.analysis.class_names = {std::string("Blunder"), std::nullopt, std::string("Slip"),
                              std::nullopt,           std::nullopt, std::string("Best")};
    s.display.language = "zh-Hant";
    s.display.accent_color = "#ff8800";
    return s;
}

void BM_SettingsEqual(benchmark::State& state) {
    const settings::Settings a = filled();
    const settings::Settings b = a;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(settings::settings_eq(a, b));
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_compare"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0)
        state.SkipWithError("settings_eq allocated");
}

BENCHMARK(BM_SettingsEqual);

// The last section differs: every earlier section is compared in full first.
void BM_SettingsDifferLate(benchmark::State& state) {
    const settings::Settings a = filled();
    settings::Settings b = a;
    b.privacy.statistics = true;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(settings::settings_eq(a, b));
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_compare"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0)
        state.SkipWithError("settings_eq allocated");
}

BENCHMARK(BM_SettingsDifferLate);

}  // namespace
