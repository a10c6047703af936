// The interface store's hottest read: a frame reads the theme chrome well over a hundred times
// (every painter that needs an accent or a panel colour), so one iteration here is a hundred
// reads of it from the current toolkit context, with the settings' chrome stored.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "ui/interface_style.h"
#include "ui/ui_state.h"

namespace {

using namespace moriv::app;

void BM_HundredThemeChromeReads(benchmark::State& state) {
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGui::SetCurrentContext(ctx);
    ui_state::set_theme_chrome(ctx, settings_sync::theme_colours(2).chrome);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(ui_state::theme_chrome(ImGui::GetCurrentContext()));
    }
    ImGui::DestroyContext(ctx);
}

BENCHMARK(BM_HundredThemeChromeReads);

}  // namespace
