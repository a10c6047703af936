// All 256 icon codes painted into 20-point squares in one headless frame's draw list: the
// menus paint a column of them every frame they are open. Target: 256 icons in 0.3 ms.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "support/headless_imgui.h"
#include "ui/icons.h"

namespace {

using moriv::app::ui::Icon;

void BM_PaintAll256Icons(benchmark::State& state) {
    moriv::app::testing::HeadlessImgui ui(ImVec2(800, 800));
    ui.frame([] {});
    ImGui::NewFrame();
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    const moriv::app::ui::Rgba ink{220, 220, 220, 255};
    for (auto _ : state) {
        dl._ResetForNewFrame();
        dl.PushClipRectFullScreen();
        dl.PushTextureID(ImGui::GetIO().Fonts->TexID);
        for (int code = 0; code < 256; ++code) {
            const float x = 10.0F + 24.0F * static_cast<float>(code % 16);
            const float y = 10.0F + 24.0F * static_cast<float>(code / 16);
            moriv::app::ui::paint(dl, {x, y}, {x + 20, y + 20}, static_cast<Icon>(code), ink);
        }
        benchmark::DoNotOptimize(dl.VtxBuffer.Size);
    }
    ImGui::EndFrame();
}

BENCHMARK(BM_PaintAll256Icons)->Unit(benchmark::kMicrosecond);

}  // namespace
