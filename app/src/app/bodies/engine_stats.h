#pragma once
// The Engine Stats area's body (UI thread).
#include <imgui.h>

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::engine_stats {

// The Engine Stats area's body: samples when due, then the grid.
void body(App& app, ImVec2 min, ImVec2 max);

}  // namespace moriv::app::panels::engine_stats
