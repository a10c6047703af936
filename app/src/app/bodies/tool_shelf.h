#pragma once
// The Tools area: the tool shelf drawn from the application's state, with its colour lists
// read from the display settings and written back when they changed, its commands run as
// the area's own and its stone transforms committed as one undo step each.
//
// Thread contract: UI thread only, inside the area's child drawing surface.
#include <imgui.h>

#include "app/area_bodies.h"
#include "panels/tool_shelf/shelf.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::tool_shelf {

// The shelf's frame against the application: lends it the state, writes back the colour
// lists that changed and commits a transform. Answers the shelf's result (its command is
// not run here).
ShelfResult shelf_frame(App& app, int columns);

// Commits the stone transform at the current node: one undo step, or nothing when no stone
// moves.
void transform_stones(App& app, StoneTransform transform);

// The area body registered for the Tools editor.
void tools_body(App& app,
                const area_bodies::BodyRegion& region,
                ImGuiID id,
                const areas::Area& area,
                area_bodies::AreaChanges& changes);

}  // namespace moriv::app::tool_shelf
