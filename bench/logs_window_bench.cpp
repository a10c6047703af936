// One headless frame of the Logs window over a full ring of 2,000 lines, as the window draws
// it every frame it is open (the whole ring copied, every row laid out); the target is at
// most 1 ms of CPU time a frame.
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "logs.h"
#include "support/headless_imgui.h"
#include "windows/logs/window.h"

namespace {

void BM_LogsWindowFullRing(benchmark::State& state) {
    moriv::app::testing::HeadlessImgui ui(ImVec2(1280, 820));
    auto ring = std::make_shared<moriv::app::logs::LogRing>();
    for (std::size_t i = 0; i < moriv::app::logs::RING_CAPACITY; ++i) {
        ring->push({i % 7 == 0 ? moriv::log::Level::Warn : moriv::log::Level::Info,
                    "moriv_app::app::frame",
                    "frame " + std::to_string(i) + " drew the board and the candidates",
                    std::chrono::system_clock::time_point(std::chrono::seconds(i))});
    }
    bool open = true;
    const auto frame = [&] {
        ui.frame([&] { moriv::app::windows::logs::open(open, ring); });
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
}

BENCHMARK(BM_LogsWindowFullRing)->Unit(benchmark::kMicrosecond);

}  // namespace
