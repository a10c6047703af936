// The layout chapter's page with the most figures in one frame of a help page: the four
// figures of the page on splitting and moving areas, each laying out the docking library's
// tree of its miniature window, making its split, dock, join or swap on a copy and painting the
// areas with the sample game's board, as a page column of the help window draws them. The
// target is 2 ms of CPU for the frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "help/examples/figures.h"
#include "help/examples/layout.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv::app;
using help::examples::layout::LayoutFigure;

void BM_HelpFrameOfTheSplitAndMovePagesFourFigures(benchmark::State& state) {
    i18n::set_locales({"en"});
    testing::HeadlessImgui toolkit(ImVec2(900, 1600));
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
            ImGui::SetNextWindowSize({900, 1600});
            ImGui::Begin("Moriv.AI Help");
            for (const LayoutFigure f : {LayoutFigure::SplitCommand, LayoutFigure::CornerDrag,
                                         LayoutFigure::Join, LayoutFigure::DragModifiers})
                help::examples::figure_scope(
                    {static_cast<std::uint8_t>(help::examples::Family::Layout),
                     static_cast<std::uint8_t>(f)},
                    env, store);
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

BENCHMARK(BM_HelpFrameOfTheSplitAndMovePagesFourFigures)->Unit(benchmark::kMillisecond);

}  // namespace
