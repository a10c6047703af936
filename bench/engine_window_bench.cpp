// Headless frames of the Engine & Model window's heaviest tabs as it draws them every frame:
// the Advanced tab searching all 153 KataGo options (at most 1 ms of CPU time a frame), the
// Model tab over a catalogue of 1,000 models (at most 1 ms) and the Logs tab over a full log
// of 5,000 lines (at most 0.5 ms).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "moriv/engine/engine_log.h"

#include "support/headless_imgui.h"
#include "ui/ui_state.h"
#include "windows/engine_setup/window.h"

namespace {

namespace es = moriv::app::engine_setup;
namespace ew = moriv::app::windows::engine_setup;

// The window's state and an ImGui context to draw it in, shared by the three benches. The toolkit
// is declared first, so it is built before the state and destroyed after it. The view points at
// setup and engine in the same object, so changes a bench makes to them after construction are
// seen by the next frame; a copied Tab would still point into the one it was copied from.
struct Tab {
    moriv::app::testing::HeadlessImgui ui{ImVec2(1280, 820)};
    es::SetupState setup;
    moriv::app::settings::EngineSection engine;
    ew::SetupWindowView view;

    Tab() {
        view.setup = &setup;
        view.engine = &engine;
        view.executable = "/usr/bin/katago";
    }

    void frame(ew::SetupTab which) {
        ui.frame([&] {
            // Position and size apply to the next Begin, so they must come before it; fixing them
            // keeps the drawn area the same from frame to frame.
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(1000, 800));
            ImGui::Begin("engine");
            // A fresh copy each frame, so that each one starts from the tab the caller named.
            ew::SetupTab tab = which;
            benchmark::DoNotOptimize(ew::body(tab, view));
            ImGui::End();
        });
    }
};

void BM_AdvancedTabSearchingEveryOption(benchmark::State& state) {
    Tab t;
    t.engine.launch_options = {{"numAnalysisThreads", "4"}, {"cudaUseFP16", "true"}};
    // Puts the search text where the tab's state is kept, in place of typing it. It needs the
    // current context, so it must come after the Tab is built.
    moriv::app::ui_state::store(ImGui::GetCurrentContext(),
                                moriv::app::ui_state::id("katago_options_search"),
                                std::string("cuda fp16"));
    // Two untimed frames first, so that first-use work and ImGui's initial layout stay out of the
    // measurement.
    t.frame(ew::SetupTab::Advanced);
    t.frame(ew::SetupTab::Advanced);
    for (auto _ : state)
        t.frame(ew::SetupTab::Advanced);
}

void BM_ModelTabOfAThousandModels(benchmark::State& state) {
    Tab t;
    t.setup.model_catalog.status = es::CatalogStatus::Loaded;
    for (int i = 0; i < 1000; ++i) {
        moriv::engine::manifest::ModelAsset m;
        m.id = "kata1-b18c384nbt-s" + std::to_string(i) + "-d" + std::to_string(i);
        // Ratings run from 3000 to 3699 and then start again, so the list holds ties: models 0 and
        // 700 both have 3000.
        m.elo = 3000 + i % 700;
        m.upload_time = "2024-03-14";
        m.size = 90'000'000;
        // Exactly one model is recommended, in the middle of the list.
        m.recommended = i == 500;
        t.setup.model_catalog.list.push_back(std::move(m));
    }
    moriv::app::ui_state::store(ImGui::GetCurrentContext(),
                                moriv::app::ui_state::id("model_tab_show_all"), true);
    t.frame(ew::SetupTab::Model);
    t.frame(ew::SetupTab::Model);
    for (auto _ : state)
        t.frame(ew::SetupTab::Model);
}

void BM_LogsTabOfAFullLog(benchmark::State& state) {
    Tab t;
    auto log = moriv::engine::EngineLog::create();
    // Fills the log to its own limit, so the bench follows if that changes. One line in five comes
    // from stderr, which mixes the two sources.
    for (std::size_t i = 0; i < moriv::engine::EngineLog::MAX_LINES; ++i)
        log->push(i % 5 == 0 ? moriv::engine::LogSource::Stderr : moriv::engine::LogSource::Stdout,
                  "line " + std::to_string(i) + " of the engine's output, as KataGo writes it");
    t.view.log = log;
    t.frame(ew::SetupTab::Logs);
    t.frame(ew::SetupTab::Logs);
    for (auto _ : state)
        t.frame(ew::SetupTab::Logs);
}

// Reported in microseconds, so a target of 1 ms reads as 1000 and the log's 0.5 ms as 500.
BENCHMARK(BM_AdvancedTabSearchingEveryOption)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelTabOfAThousandModels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogsTabOfAFullLog)->Unit(benchmark::kMicrosecond);

}  // namespace
