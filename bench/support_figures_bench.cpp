// The support chapter's five figures in one frame of a help page, as a page column of the help
// window draws them once the figure store holds their states: the presets side by side, the
// typing figure playing, and the working copies of the feedback window, the translation window
// and the Logs window. The target is 2 ms of CPU for the frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "help/examples/support.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv::app;

void BM_HelpFrameOfTheFiveSupportFigures(benchmark::State& state) {
    i18n::set_locales({"en"});
    testing::HeadlessImgui toolkit(ImVec2(900, 2400));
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
            ImGui::SetNextWindowSize({900, 2400});
            ImGui::Begin("Moriv.AI Help");
            for (std::uint8_t i = 0; i < help::examples::support::FIGURE_COUNT; ++i)
                help::examples::figure_scope(
                    {static_cast<std::uint8_t>(help::examples::Family::Support), i}, env, store);
            ImGui::End();
        });
        running = store.take_repaint().has_value();
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
    if (!running)
        state.SkipWithError("the typing figure stopped asking for frames");
}

BENCHMARK(BM_HelpFrameOfTheFiveSupportFigures)->Unit(benchmark::kMillisecond);

}  // namespace
