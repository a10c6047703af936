// One headless frame of the screensaver with 16 live games, as it draws every frame: the
// snapshot copied from its slot, the layout chosen and every board painted with its stones,
// bar and label; the target is at most 1 ms of CPU time a frame.
#include <string>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "screensaver_view/draw.h"
#include "screensaver_view/poller.h"
#include "support/headless_imgui.h"

namespace {

void BM_ScreensaverSixteenBoards(benchmark::State& state) {
    namespace saver = moriv::app::screensaver;
    moriv::app::testing::HeadlessImgui ui(ImVec2(1280, 800));
    moriv::app::feed::Snapshot snapshot{"Contributing to KataGo", std::nullopt, {}};
    for (int i = 0; i < 16; ++i) {
        moriv::app::feed::FeedGame g;
        g.id = "game" + std::to_string(i);
        g.width = 19;
        g.height = 19;
        g.stones.assign(361, '.');
        for (int p = 0; p < 361; p += 3)
            g.stones[static_cast<std::size_t>(p)] = (p / 3) % 2 == 0 ? 'X' : 'O';
        g.last = std::array<std::uint8_t, 2>{3, 3};
        g.label = "Move " + std::to_string(100 + i);
        g.winrate = 0.5;
        g.ended = i % 5 == 0;
        snapshot.games.push_back(std::move(g));
    }
    saver::SnapshotSlot slot;
    slot.put(snapshot);
    saver::ScreensaverApp app;
    app.source = [&slot]() {
        return slot.latest();
    };
    const auto frame = [&] {
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(1280, 800));
            ImGui::Begin("saver", nullptr, ImGuiWindowFlags_NoDecoration);
            saver::draw(app, ImVec2(0, 0), ImVec2(1280, 800), saver::FrameInput{});
            ImGui::End();
        });
    };
    frame();
    for (auto _ : state)
        frame();
}

BENCHMARK(BM_ScreensaverSixteenBoards)->Unit(benchmark::kMicrosecond);

}  // namespace
