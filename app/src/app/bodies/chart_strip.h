#pragma once
// The Chart area's body: the strip under the plot, the plot in the rest, and the chart's
// rows in the area's right-click menu.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <imgui.h>

#include "area_options.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::chart_strip {

// Draws the area; answers the view as the strip's buttons and the menu left it.
areas::ChartView body(App& app, ImVec2 min, ImVec2 max, const areas::ChartView& view, ImGuiID id);

}  // namespace moriv::app::panels::chart_strip
