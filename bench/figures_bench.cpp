// The help book's figures in one frame of a help page, as a page column of the help window
// draws them, once the figure store holds their caches and states; each bench holds more
// figures than any page of its chapter (or a chapter's heaviest page), so it bounds every page
// of it. The navigate chapter's seven (each painting the sample game's board and running the
// real Tree panel, chart, Move Controls row or find bar); the editing chapter's ten (boards, the
// Tree panel, the Count window's body and the game-information form); the engine chapter's
// seven (the build list, the install box, the Model and Logs tabs' copies, the KataGo option
// rows, the failed engine's popover and the update strip); the Files chapter's six (the ways
// of opening a game over the sample board, the file browser's own rows, Open from Server
// playing, the saved text laid out from its cached pieces, the Tree panel of the copy
// commands, the formats table); the settings chapter's six (the mistake scale,
// the ownership boards and sliders, the tree in four line styles, the ten moving washes, the
// coordinate boards and the key table); the support chapter's five; the Split and move page's
// four miniature windows (each laying out the docking library's tree, splitting, docking,
// joining or swapping on a copy); the Tree panel's page of the Panels chapter, and its Comment,
// SGF Properties and Game Info figures. The target is 2 ms of CPU for the frame.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "moriv/review/classes.h"

#include "editor.h"
#include "help/examples/editing.h"
#include "help/examples/engine_chapter.h"
#include "help/examples/figures.h"
#include "help/examples/files.h"
#include "help/examples/layout.h"
#include "help/examples/navigate.h"
#include "help/examples/panels_analysis.h"
#include "help/examples/panels_place.h"
#include "help/examples/panels_record.h"
#include "help/examples/settings.h"
#include "help/examples/store.h"
#include "help/examples/support.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace {

using namespace moriv::app;

// One frame of a help page holding the figures, timed once the store holds their caches; the
// figures must still be asking for frames (an animated one among them runs), unless every one
// of them is `still` (a live panel that draws only when the reader acts).
void page_frames(benchmark::State& state,
                 const std::vector<help::HelpFigure>& figures,
                 bool still = false) {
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
            for (const help::HelpFigure f : figures)
                help::examples::figure_scope(f, env, store);
            ImGui::End();
        });
        running = store.take_repaint().has_value();
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
    if (!running && !still)
        state.SkipWithError("the figures stopped asking for frames");
}

// Every figure of the family, one after another in one page column.
void chapter_frames(benchmark::State& state, help::examples::Family family, std::uint8_t count) {
    std::vector<help::HelpFigure> figures;
    for (std::uint8_t i = 0; i < count; ++i)
        figures.push_back({static_cast<std::uint8_t>(family), i});
    page_frames(state, figures);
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

// The Tree panel's page: the live tree on its copy, the tree's story and the panel's place.
void BM_HelpFrameOfTheTreePanelPage(benchmark::State& state) {
    const auto record = [](std::uint8_t index) {
        return help::HelpFigure{static_cast<std::uint8_t>(help::examples::Family::RecordPanels),
                                index};
    };
    page_frames(
        state,
        {record(static_cast<std::uint8_t>(help::examples::panels::record::RecordPanelFigure::Tree)),
         record(static_cast<std::uint8_t>(
             help::examples::panels::record::RecordPanelFigure::TreeStory)),
         record(help::examples::panels::place_byte(areas::Editor::Tree))});
}

// The live Comment panel with its place, the SGF Properties panel and the Game Info form, each
// on its own record: more than any one of their pages holds.
void BM_HelpFrameOfTheCommentPropertiesAndGameInfoFigures(benchmark::State& state) {
    using help::examples::panels::record::RecordPanelFigure;
    std::vector<help::HelpFigure> figures;
    for (const std::uint8_t index : {static_cast<std::uint8_t>(RecordPanelFigure::Comment),
                                     help::examples::panels::place_byte(areas::Editor::Comment),
                                     static_cast<std::uint8_t>(RecordPanelFigure::Properties),
                                     static_cast<std::uint8_t>(RecordPanelFigure::GameInfo)})
        figures.push_back({static_cast<std::uint8_t>(help::examples::Family::RecordPanels), index});
    page_frames(state, figures, true);
}

// The Board panel's page: the live board with its own view, the board's story and its place.
void BM_HelpFrameOfTheBoardPanelPage(benchmark::State& state) {
    using help::examples::panels::analysis::AnalysisPanelFigure;
    const auto panel = [](std::uint8_t index) {
        return help::HelpFigure{static_cast<std::uint8_t>(help::examples::Family::AnalysisPanels),
                                index};
    };
    page_frames(state, {panel(static_cast<std::uint8_t>(AnalysisPanelFigure::Board)),
                        panel(static_cast<std::uint8_t>(AnalysisPanelFigure::BoardStory)),
                        panel(help::examples::panels::place_byte(areas::Editor::Board))});
}

void BM_HelpFrameOfTheFilesFigures(benchmark::State& state) {
    chapter_frames(state, help::examples::Family::Files, help::examples::files::FIGURE_COUNT);
}

void BM_HelpFrameOfTheSixSettingsFigures(benchmark::State& state) {
    chapter_frames(state, help::examples::Family::Settings,
                   help::examples::settings_figures::FIGURE_COUNT);
}

void BM_HelpFrameOfTheFiveSupportFigures(benchmark::State& state) {
    chapter_frames(state, help::examples::Family::Support, help::examples::support::FIGURE_COUNT);
}

void BM_HelpFrameOfTheSplitAndMovePagesFourFigures(benchmark::State& state) {
    using help::examples::layout::LayoutFigure;
    std::vector<help::HelpFigure> figures;
    for (const LayoutFigure f : {LayoutFigure::SplitCommand, LayoutFigure::CornerDrag,
                                 LayoutFigure::Join, LayoutFigure::DragModifiers})
        figures.push_back({static_cast<std::uint8_t>(help::examples::Family::Layout),
                           static_cast<std::uint8_t>(f)});
    page_frames(state, figures);
}

BENCHMARK(BM_HelpFrameOfTheSevenNavigateFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheEditingFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheSevenEngineFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheTreePanelPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheCommentPropertiesAndGameInfoFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheBoardPanelPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheFilesFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheSixSettingsFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheFiveSupportFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFrameOfTheSplitAndMovePagesFourFigures)->Unit(benchmark::kMillisecond);

}  // namespace
