// One headless frame of the board painter on a 19×19 game of 300 moves analysed throughout
// (30 candidates, ownership and policy at every node), with every layer switched on: the view
// built from the analyses and painted into a toolkit frame. Once on a record of just that
// line, once with the record grown to 100,000 nodes by side lines; each either standing on one
// node (the overlay cached) or stepping to another node every frame. The stones are shaded: the
// toolkit context has lit-stone textures (stand-in handles, made before the timing starts).
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "analysed_game.h"
#include "app/bodies/board.h"
#include "board/layers.h"
#include "board/lit_stones.h"
#include "board/paint.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv;
namespace board = moriv::app::board;
namespace stones = moriv::app::stones;

void board_frame(benchmark::State& state, std::size_t tree_nodes, bool stepping) {
    const moriv::bench::AnalysedGame f(tree_nodes);
    const moriv::app::testing::HeadlessImgui toolkit(ImVec2(1280, 1024));
    stones::TextureSource handles;
    handles.upload = [](const stones::StonePicture&) {
        return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(1));
    };
    stones::StoneTextures textures(handles);
    board::ViewOptions options;
    options.ownership = options.policy = options.death_marks = options.eval_dots = true;
    options.numbers = board::MoveNumbers::Last;
    board::AnalysisDisplay display;
    display.candidate_threshold.reset();
    display.candidate_min_visits = 0;
    const board::BoardStyle style;
    textures.texture(style.stone_look, false, style.black_stone);
    textures.texture(style.stone_look, true, style.white_stone);
    board::OverlayCache cache;
    const moriv::app::board_area::Region region{ImVec2(0, 0), ImVec2(1000, 1000)};
    std::size_t step = f.line.size() - 1;
    std::uint64_t generation = 1;
    std::int64_t vertices = 0;
    for (auto _ : state) {
        if (stepping)
            step = step == 1 ? f.line.size() - 1 : step - 1;
        const board::AnalysisInput input{f.analyses, f.classes, generation, true};
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1000, 1000));
        ImGui::Begin("board", nullptr, ImGuiWindowFlags_NoDecoration);
        const board::BoardView view = board::build_view(
            f.game, f.line[step], options, &input, display, style, board::OverlaySlot{cache, 1});
        moriv::app::board_area::show(view, region);
        ImGui::End();
        ImGui::Render();
        vertices = ImGui::GetDrawData()->TotalVtxCount;
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["tree_nodes"] = static_cast<double>(f.game.node_count());
}

void BM_BoardFrame_Analysed300(benchmark::State& state) {
    board_frame(state, 301, false);
}

void BM_BoardFrame_Analysed300_Stepping(benchmark::State& state) {
    board_frame(state, 301, true);
}

void BM_BoardFrame_Tree100k(benchmark::State& state) {
    board_frame(state, 100'000, false);
}

void BM_BoardFrame_Tree100k_Stepping(benchmark::State& state) {
    board_frame(state, 100'000, true);
}

BENCHMARK(BM_BoardFrame_Analysed300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrame_Analysed300_Stepping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrame_Tree100k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrame_Tree100k_Stepping)->Unit(benchmark::kMicrosecond);

}  // namespace
