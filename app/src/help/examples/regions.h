#pragma once
// The regions a figure runs a real panel of the program in: a rectangle of the figure (which
// has taken its room already) in which the Tree panel or the chart draws exactly as in an
// area, clipped to the rectangle and fed with the figure's data, and whatever the panel
// answers handed back for the figure to act on or drop.
//
// Thread contract: UI thread only, inside the frame that draws the figure.
#include <cstddef>
#include <functional>
#include <unordered_set>

#include <imgui.h>

#include "help/examples/figures.h"
#include "panels/candidates/panel.h"
#include "panels/chart/render.h"
#include "panels/chart/series.h"
#include "panels/tree/panel.h"

namespace moriv::app::help::examples {

// Runs `panel` with the cursor at `min` and the drawing clipped to the rectangle, then puts
// the page's layout back as it was: the page goes on under the figure as if the panel took no
// room of its own.
void in_region(ImVec2 min, ImVec2 max, const std::function<void()>& panel);

// The Tree panel of `input` in the rectangle; its right-click menu holds the panel's own items
// only and lasts the frame, so a command chosen there reaches nobody. Answers what the reader
// did in it and where the panel put its cells.
app::panels::tree::TreeResponse tree_region(ImVec2 min,
                                            ImVec2 max,
                                            ImGuiID id,
                                            const app::panels::tree::TreeInput& input);

// The Candidates panel of the sample game's node in the rectangle, its rows as a Candidates
// area lists them in the reader's classes and colours, `pinned` lit as if pointed at; shape
// names are shown, and shape help opens nothing with `shape_help` off. Answers the rows the
// reader pointed at, clicked and double-clicked.
app::panels::move_info::CandidatesResponse candidates_region(
    ImVec2 min,
    ImVec2 max,
    const char* id,
    const game::Game& game,
    const moriv::review::Analyses& analyses,
    game::NodeKey node,
    const FigureEnv& env,
    bool shape_help,
    std::optional<game::Vertex> pinned);

// The chart of the series in the rectangle with every part an area shows, the move `current`
// marked and the moves of `searching` washed as under analysis; the wheel over it scrolls the
// page around the figure, never the chart. A chart that is only shown (`pointer` false) never
// sees the pointer: no card comes up beside it and a click goes nowhere.
app::panels::chart::render::ChartResponse chart_scene(
    ImVec2 min,
    ImVec2 max,
    ImGuiID id,
    const app::panels::chart::ChartSeries& series,
    const FigureEnv& env,
    std::size_t current,
    const std::unordered_set<game::NodeKey>& searching = {},
    bool pointer = true);

}  // namespace moriv::app::help::examples
