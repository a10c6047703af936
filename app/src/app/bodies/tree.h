#pragma once
// The Tree area's body: builds the tree panel's input from the application state, draws it in
// the area's region, and applies what the user did: a node to go to, a node to fold or unfold,
// a tree edit (one undo step each), a branch to or from the clipboard, and the area's own
// options, which go into the area's requests of the frame.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <functional>

#include <imgui.h>

#include "app/area_changes.h"
#include "area_options.h"
#include "panels/tree/panel.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::tree {

// Brings the application's tree picture up to date (rebuilt when the tree's shape changed).
void refresh_layout(App& app);

// Previous Branch (forward false) and Next Branch (forward true): goes to the neighbouring shown
// variation at the same depth; false when there is none that way (nothing happens then).
bool branch_step(App& app, bool forward);

// Draws the tree in [min, max) and applies the answer; the answer is returned as well, already
// applied. A new orientation or new ring options chosen in the menu are written into
// `requests`, the area's requests of this frame, which the host applies after the frame.
// `area_menu`, when given, draws the area's own rows at the end of the tree's right-click menu.
TreeResponse body(App& app,
                  ImVec2 min,
                  ImVec2 max,
                  areas::TreeOrientation orientation,
                  const areas::TreeOptions& options,
                  ImGuiID id,
                  areas::AreaRequests& requests,
                  const std::function<void()>& area_menu = {});

}  // namespace moriv::app::panels::tree
