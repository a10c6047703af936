#pragma once
// The Move Controls area's body: the row's state from the open game, its findings walk and the
// commands' shortcuts; applies the moves, findings and commands the row asked for and the
// filter it changed.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <imgui.h>

#include "panels/move_controls/panel.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::move_controls {

// Draws the row in [min, max), vertically centred, and applies its requests; they are
// returned as well, already applied.
MoveControlsRequests body(App& app, ImVec2 min, ImVec2 max, ImGuiID id);

}  // namespace moriv::app::panels::move_controls
