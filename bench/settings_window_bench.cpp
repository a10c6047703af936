// One headless frame of the Settings window's tab bodies (General, Analysis, Theme, Display)
// over a default settings record, as the window draws them every frame it is open; the
// target is at most 1 ms of CPU time a frame.
#include <functional>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "settings/settings.h"
#include "support/headless_imgui.h"
#include "windows/settings/tabs.h"
#include "windows/settings/theme_tab.h"

namespace {

namespace sw = moriv::app::windows::settings_window;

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

void BM_SettingsTabFrame(benchmark::State& state) {
    moriv::app::testing::HeadlessImgui ui(ImVec2(1280, 820));
    moriv::app::settings::Settings s;
    const int tab = static_cast<int>(state.range(0));
    const auto frame = [&] {
        ui.frame([&] {
            ImGui::SetNextWindowSize(ImVec2(520, 560));
            ImGui::Begin("Settings");
            body_of(tab, s);
            ImGui::End();
        });
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
}

BENCHMARK(BM_SettingsTabFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
