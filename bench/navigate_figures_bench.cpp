// A chapter's figures in one frame of a help page, as a page column of the help window draws
// them, once the figure store holds their caches: the navigate chapter's seven at once (each
// painting the sample game's board and running the real Tree panel, chart, Move Controls row
// or find bar), and the Files chapter's (Open from Server playing, the saved text laid out from
// its cached pieces, the formats table). The target is 2 ms of CPU for the frame.
#include <memory>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "moriv/review/classes.h"

#include "help/examples/figures.h"
#include "help/examples/files.h"
#include "help/examples/navigate.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv::app;

// Every figure of the family, indices 0 to count − 1, in one frame.
void frames_of_figures(benchmark::State& state, help::examples::Family family, std::uint8_t count) {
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
            for (std::uint8_t i = 0; i < count; ++i)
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
    frames_of_figures(state, help::examples::Family::Navigate,
                      help::examples::navigate::FIGURE_COUNT);
}

void BM_HelpFrameOfTheFilesFigures(benchmark::State& state) {
    frames_of_figures(state, help::examples::Family::Files, help::examples::files::FIGURE_COUNT);
}

BENCHMARK(BM_HelpFrameOfTheSevenNavigateFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheFilesFigures)->Unit(benchmark::kMillisecond);

}  // namespace
