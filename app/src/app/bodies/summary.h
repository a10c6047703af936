#pragma once
// The Summary area's body: the review report of the open game with both players' names and the
// findings walk, drawn in the area's region; applies the walk steps and the filter changes.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <imgui.h>

#include "panels/summary/panel.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::summary {

// Draws the summary in [min, max) (inside a 6-point margin) and applies the answer; the
// answer is returned as well, already applied.
SummaryResult body(App& app, ImVec2 min, ImVec2 max, ImGuiID id);

}  // namespace moriv::app::panels::summary
