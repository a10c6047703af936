#pragma once
// The Moves area's body: builds (or reuses) the rows of the line through the board's node,
// draws the table in the area's rectangle, and carries out what the user did: going to a
// clicked move, playing the engine's choice clicked in the best-move column, the previews of
// the row under the pointer, and asking the engine to explore that choice.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <imgui.h>

#include "area_options.h"
#include "panels/moves/panel.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::moves {

MovesResponse body(
    App& app, ImVec2 min, ImVec2 max, const areas::MovesOptions& options, ImGuiID id);

}  // namespace moriv::app::panels::moves
