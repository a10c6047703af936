// The settings chapter's figures in one frame of a help page: all six at once (the mistake
// scale, the two ownership boards with their sliders, the tree in four line styles run by the
// real Tree panel, the ten moving washes, the three coordinate boards and the key table), as
// a page column of the help window draws them, once the figure store holds their states. The
// Theme page, with the tree and the washes, is the heaviest page of the chapter; all six
// together bound every page. The target is 2 ms of CPU for the frame.
#include <memory>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "help/examples/figures.h"
#include "help/examples/settings.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv::app;

void BM_HelpFrameOfTheSixSettingsFigures(benchmark::State& state) {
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
            for (std::uint8_t i = 0; i < help::examples::settings_figures::FIGURE_COUNT; ++i)
                help::examples::figure_scope(
                    {static_cast<std::uint8_t>(help::examples::Family::Settings), i}, env, store);
            ImGui::End();
        });
        running = store.take_repaint().has_value();
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
    // The washes move, and ask for their next frame, as long as the page shows them.
    if (!running)
        state.SkipWithError("the washes stopped asking for frames");
}

BENCHMARK(BM_HelpFrameOfTheSixSettingsFigures)->Unit(benchmark::kMillisecond);

}  // namespace
