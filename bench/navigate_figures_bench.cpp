// A chapter's figures in one frame of a help page, as a page column of the help window draws
// them, once the figure store holds their caches: the navigate chapter's seven (each painting
// the sample game's board and running the real Tree panel, chart, Move Controls row or find
// bar), the editing chapter's ten (boards, the Tree panel, the Count window's body and the
// game-information form) and the engine chapter's seven (the build list, the install box, the
// Model and Logs tabs' copies, the KataGo option rows, the failed engine's popover and the
// update strip), more than any page of those chapters holds. The target is 2 ms of CPU for
// the frame.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "moriv/review/classes.h"

#include "help/examples/editing.h"
#include "help/examples/engine_chapter.h"
#include "help/examples/figures.h"
#include "help/examples/navigate.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv::app;

// One frame after another of every figure of the family, in one page column.
void chapter_frames(benchmark::State& state, help::examples::Family family, std::uint8_t figures) {
    i18n::set_locales({"en"});
    testing::HeadlessImgui toolkit(ImVec2(900, 3600));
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
            ImGui::SetNextWindowSize({900, 3600});
            ImGui::Begin("Moriv.AI Help");
            for (std::uint8_t i = 0; i < figures; ++i)
                help::examples::figure_scope({static_cast<std::uint8_t>(family), i}, env, store);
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
    chapter_frames(state, help::examples::Family::Navigate, help::examples::navigate::FIGURE_COUNT);
}

void BM_HelpFrameOfTheEditingFigures(benchmark::State& state) {
    chapter_frames(state, help::examples::Family::Editing, help::examples::editing::FIGURE_COUNT);
}

void BM_HelpFrameOfTheSevenEngineFigures(benchmark::State& state) {
    chapter_frames(state, help::examples::Family::Engine, help::examples::engine::FIGURE_COUNT);
}

BENCHMARK(BM_HelpFrameOfTheSevenNavigateFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheEditingFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheSevenEngineFigures)->Unit(benchmark::kMillisecond);

}  // namespace
