// One headless frame of the Settings window's tab bodies (General, Analysis, Theme, Display)
// over a default settings record, as the window draws them every frame it is open; the Theme
// tab also with each of its picture lists open (every board, stone and last-move picture
// drawn). The target is at most 1 ms of CPU time a frame.
//
// The accessibility record's two end-of-frame steps are measured over the record of a Theme
// frame, with the allocations each makes counted by this program's own operator new; the
// target is at most one allocation a step and frame.
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "settings/settings.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/access_plugins.h"
#include "windows/settings/tabs.h"
#include "windows/settings/theme_tab.h"

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

// Every allocation of the program goes through these, so a step's allocations are the
// counter's rise across it.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

namespace sw = moriv::app::windows::settings_window;
namespace access = moriv::app::access;

void body_of(int tab, moriv::app::settings::Settings& s) {
    switch (tab) {
        case 0:
            sw::general_grid(s);
            return;
        case 1:
            sw::analysis_body(s);
            (void)sw::restore_defaults(s, sw::RestoreTab::Analysis);
            return;
        case 2:
            (void)sw::theme_body(s);
            (void)sw::restore_defaults(s, sw::RestoreTab::Theme);
            return;
        default:
            sw::display_grid(s);
            (void)sw::restore_defaults(s, sw::RestoreTab::Display);
            return;
    }
}

// A Settings window of the default size around the tab's body, with the record (when it
// listens) around the frame.
struct SettingsFrames {
    moriv::app::testing::HeadlessImgui ui{ImVec2(1280, 820)};
    moriv::app::settings::Settings s;
    int tab = 0;

    void frame() {
        ui.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(520, 560));
            ImGui::Begin("Settings", nullptr, ImGuiWindowFlags_NoSavedSettings);
            body_of(tab, s);
            ImGui::End();
            access::end_frame();
        });
    }

    // Opens the Theme tab's list recorded under `name` with a click on its box.
    void open_list(const char* name) {
        access::set_listening(true);
        frame();
        frame();
        for (const access::Node& n : access::last_frame()) {
            if (n.role != access::Role::Button || n.name != name || !n.bounds)
                continue;
            const ImVec2 at(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
            ui.pointer(at, true);
            frame();
            ui.pointer(at, false);
            frame();
            break;
        }
        // The pointer rests on nothing, so no entry asks for a preview.
        ui.pointer(ImVec2(1270, 810), false);
        frame();
        access::set_listening(false);
    }
};

void BM_SettingsTabFrame(benchmark::State& state) {
    SettingsFrames f;
    f.tab = static_cast<int>(state.range(0));
    f.frame();
    f.frame();
    for (auto _ : state)
        f.frame();
}

BENCHMARK(BM_SettingsTabFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The Theme tab with one of its picture lists open: 0 Board (six pictures of the wood), 1
// Stones (four pairs of stones), 2 Last move (four marks).
void BM_ThemeTabWithPictures(benchmark::State& state) {
    static const char* const LISTS[] = {"Board", "Stones", "Last move"};
    SettingsFrames f;
    f.tab = 2;
    f.open_list(LISTS[state.range(0)]);
    for (auto _ : state)
        f.frame();
}

BENCHMARK(BM_ThemeTabWithPictures)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The two steps over the record of a Theme frame whose Board list is open (the drop-downs'
// step has every box of the tab to look at), timed and with their allocations counted.
void BM_AccessibilityPasses(benchmark::State& state) {
    SettingsFrames f;
    f.tab = 2;
    f.open_list("Board");
    access::set_listening(true);
    f.frame();
    const std::vector<access::Node> theme_record = access::last_frame();
    const bool names = state.range(0) == 1;
    std::size_t counted = 0;
    std::size_t passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(520, 560));
        ImGui::Begin("Settings", nullptr, ImGuiWindowFlags_NoSavedSettings);
        ImGui::End();
        access::begin_frame();
        // The drop-downs' step looks at every node of the Theme frame's record; the names step
        // adds its own to the new frame's.
        std::vector<access::Node> nodes(theme_record);
        state.ResumeTiming();
        const std::size_t before = allocations.load(std::memory_order_relaxed);
        if (names)
            moriv::app::accessibility::widget_names_pass(nodes);
        else
            moriv::app::accessibility::combo_states_pass(nodes);
        counted += allocations.load(std::memory_order_relaxed) - before;
        state.PauseTiming();
        // The frame's record ends as every frame's does, so the next frame's nodes can take
        // over the storage of the nodes before them.
        access::end_frame();
        ImGui::EndFrame();
        state.ResumeTiming();
        ++passes;
    }
    state.counters["allocations_a_pass"] =
        static_cast<double>(counted) / static_cast<double>(passes == 0 ? 1 : passes);
    access::set_listening(false);
}

BENCHMARK(BM_AccessibilityPasses)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
