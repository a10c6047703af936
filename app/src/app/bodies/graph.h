#pragma once
// A Darodavuz area's body: keeps the area's map record across frames (carried along when the
// board moves forward down a line the map shows), builds and merges the map from the Review's
// analyses under the area's options, asks the Review for the lines still missing, draws the
// panel, and acts on it: the pointed line becomes the boards' preview, a click plays the line.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <imgui.h>

#include "area_options.h"
#include "panels/graph/graph_state.h"
#include "panels/graph/menu.h"
#include "panels/graph/view.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::graph {

// The map of the current node under these options (what the body draws).
GraphTree current_tree(App& app, const areas::ForceView& view, Visibility visibility);

// The area's map: the one kept for it while the record, the node, its analysis, the explored
// lines, the options and the visibility are those it was built from, else built again.
const GraphTree& kept_tree(App& app,
                           ImGuiID id,
                           const areas::ForceView& view,
                           Visibility visibility);

// Draws one Darodavuz area in min … max and acts on it; `id` is the area's identifier.
GraphOutput body(
    App& app, ImVec2 min, ImVec2 max, GraphLayout layout, const areas::ForceView& view, ImGuiID id);

// Asks for a Reset View of the area on its next frame (the area menu's Reset View row).
void request_reset(App& app, ImGuiID id);

// Plays the path from the current node (existing children are followed) and goes to its end.
void play_path(App& app, const MovePath& path);

}  // namespace moriv::app::panels::graph
