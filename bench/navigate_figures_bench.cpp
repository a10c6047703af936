// Figures in one frame of a help page, as a page column of the help window draws them, once the
// figure store holds their caches: the navigate chapter's seven at once (each painting the
// sample game's board and running the real Tree panel, chart, Move Controls row or find bar),
// and the Tree panel's page of the Panels chapter. The target is 2 ms of CPU for the frame.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "moriv/review/classes.h"

#include "editor.h"
#include "help/examples/figures.h"
#include "help/examples/navigate.h"
#include "help/examples/panels_place.h"
#include "help/examples/panels_record.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv::app;

// One frame of a help page holding the figures, timed once the store holds their caches; the
// figures must still be asking for frames (an animated one among them runs).
void page_frames(benchmark::State& state, const std::vector<help::HelpFigure>& figures) {
    i18n::set_locales({"en"});
    testing::HeadlessImgui toolkit(ImVec2(900, 3200));
    help::examples::DemoStore store;
    const settings::Settings settings;
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    help::examples::FigureEnv env;
    env.keymap = &keys;
    env.settings = &settings;
    bool running = true;
    const auto frame = [&] {
        toolkit.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({900, 3200});
            ImGui::Begin("Moriv.AI Help");
            for (const help::HelpFigure f : figures)
                help::examples::figure_scope(f, env, store);
            ImGui::End();
        });
        running = store.take_repaint().has_value();
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
    if (!running)
        state.SkipWithError("the figures stopped asking for frames");
}

void BM_HelpFrameOfTheSevenNavigateFigures(benchmark::State& state) {
    std::vector<help::HelpFigure> figures;
    for (std::uint8_t i = 0; i < help::examples::navigate::FIGURE_COUNT; ++i)
        figures.push_back({static_cast<std::uint8_t>(help::examples::Family::Navigate), i});
    page_frames(state, figures);
}

BENCHMARK(BM_HelpFrameOfTheSevenNavigateFigures)->Unit(benchmark::kMillisecond);

// The Tree panel's page: the live tree on its copy, the tree's story and the panel's place.
void BM_HelpFrameOfTheTreePanelPage(benchmark::State& state) {
    const auto record = [](std::uint8_t index) {
        return help::HelpFigure{static_cast<std::uint8_t>(help::examples::Family::RecordPanels),
                                index};
    };
    page_frames(
        state,
        {record(static_cast<std::uint8_t>(help::examples::panels::record::RecordPanelFigure::Tree)),
         record(static_cast<std::uint8_t>(
             help::examples::panels::record::RecordPanelFigure::TreeStory)),
         record(help::examples::panels::place_byte(areas::Editor::Tree))});
}

BENCHMARK(BM_HelpFrameOfTheTreePanelPage)->Unit(benchmark::kMillisecond);

}  // namespace
