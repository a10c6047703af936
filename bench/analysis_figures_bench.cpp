// One frame of the help window on the Analysis regions page, which holds the most figures of
// the analysis, review, settings, engine and support chapters (two, as several of their pages
// do) and the heaviest pair: the regions figure (the sample game's board with its analysis and
// the three region tools) and the region transforms (a board, its gliding stones and the Tools
// panel's five buttons), both playing, with the page's text built afresh as the window builds
// it every frame. The target is 2 ms of CPU for the frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "help/book.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "help/render.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv::app;

void BM_HelpFrameOfTheAnalysisRegionsPage(benchmark::State& state) {
    i18n::set_locales({"en"});
    // Tall enough that both figures are on the screen and run.
    const ImVec2 size{1000, 2600};
    testing::HeadlessImgui toolkit(size);
    help::examples::DemoStore store;
    const settings::Settings settings;
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    help::examples::FigureEnv env;
    env.keymap = &keys;
    env.settings = &settings;
    const help::PageContext page_ctx{&keys, false};
    help::render::RenderContext ctx;
    ctx.keymap = &keys;
    ctx.figures = &env;
    ctx.store = &store;
    bool running = true;
    const auto frame = [&] {
        toolkit.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize(size);
            ImGui::Begin("Moriv.AI Help");
            const help::HelpDoc doc = help::build_page(help::HelpPage::Regions, page_ctx);
            help::render::PageOutput out;
            help::render::page_column(help::HelpPage::Regions, doc, ctx, out);
            ImGui::End();
        });
        running = store.take_repaint().has_value();
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
    state.counters["target_ms"] = 2;
    if (!running)
        state.SkipWithError("the figures stopped asking for frames");
}

BENCHMARK(BM_HelpFrameOfTheAnalysisRegionsPage)->Unit(benchmark::kMillisecond);

}  // namespace
