#pragma once
// The chart figure's pieces: the live chart drawn by the Chart area's own renderer from the
// figure's inputs, and its right-click menu — like a Chart area, the figure answers a
// right-click with the chart's own part of the area menu (the findings filter when the click
// fell on the findings strip under the plot, the chart's options anywhere else) on the
// figure's copies.
//
// Thread contract: UI thread only, inside the figure's open popup.
#include <unordered_set>

#include "moriv/game/game.h"
#include "moriv/review/classes.h"

#include "area_options.h"
#include "help/examples/figures.h"
#include "panels/chart/render.h"
#include "panels/chart/series.h"

namespace moriv::app::help::examples::panels::analysis {

// The popup's content for this frame: rows under the pointer filled with the accent and drawn
// in white (in this popup only), at least 200 wide; the Findings submenu on the filter when
// the menu was opened on the strip, else the chart's menu on its options.
void strip_menu(bool on_strip,
                moriv::review::FindingsFilter& filter,
                const moriv::review::MistakeClasses& classes,
                areas::ChartView& options);

// The chart over the figure's series in the rectangle, in the reader's class colours, settings
// and progress-bar look; the wash that marks moves being analysed lies over the moves of
// `searching` only (a figure that tells of no search gives none).
app::panels::chart::render::ChartResponse chart_panel(
    ImVec2 min,
    ImVec2 max,
    ImGuiID id,
    const app::panels::chart::ChartSeries& series,
    const FigureEnv& env,
    const areas::ChartView& view,
    std::size_t current,
    areas::ChartMeasure measure,
    const std::unordered_set<game::NodeKey>& searching = {});

}  // namespace moriv::app::help::examples::panels::analysis
