#pragma once
// The SGF Properties area's body: the current node's properties shown by the panel, whose
// edits become one undo step each; values typed but not committed are applied when the node
// under the area changes.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <cstdint>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"

#include "panels/node_props/rows.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::node_props {

// Applies the edits to the node as one undo step; a refusal becomes a warning notice.
// Answers whether the game changed.
bool apply_edits(App& app, game::NodeKey node, const std::vector<PropertyEdit>& edits);

// Applies the values typed but not committed, then points the state at `node` with no edits.
void settle(App& app, game::NodeKey node);

// The area's body for one frame.
void body(App& app, ImVec2 min, ImVec2 max, ImGuiID id);

}  // namespace moriv::app::panels::node_props
