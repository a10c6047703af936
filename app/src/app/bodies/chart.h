#pragma once
// The Chart area's body: builds the panel's inputs from App (the cached series of the line on
// the board, the positions under analysis, the settings' colours and washes), draws it, and
// carries out the answer: a click goes to its node, the pointer's node becomes the boards'
// hover preview.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <imgui.h>

#include "area_options.h"
#include "panels/chart/chart.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::chart {

// The line the board is on: root to the end of the current branch, through the walked line.
std::vector<game::NodeKey> board_line(const App& app);

// Rebuilds the App's chart series when what it depends on changed; returns it.
const ChartSeries& refresh_series(App& app);

// Draws one Chart area in min … max and acts on it; `id` is the area's identifier.
ChartOutcome body(App& app, ImVec2 min, ImVec2 max, const areas::ChartView& view, ImGuiID id);

}  // namespace moriv::app::panels::chart
