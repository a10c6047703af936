#pragma once
// The move tool's drag across frames, on the open document (UI thread).
#include <optional>

#include "moriv/game/point.h"

#include "board/move_tool.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::move_tool {

// What the board reported this frame while the Move tool is in hand: the point a drag
// started on (when it started this frame), the point under the pointer, and whether the drag
// ended.
struct DragFrame {
    std::optional<game::Point> started_at;
    std::optional<game::Point> pointer;
    bool stopped = false;
    // The Region tool carries the regions alone and leaves the stones where they are.
    bool regions_only = false;
};

// One frame of the drag against the application: starts it on the shown node, follows the
// pointer, and on release commits it and goes to the resulting node. A drag whose node is no
// longer shown, or whose document was replaced, is dropped without an edit.
void drag_step(App& app, const DragFrame& frame);

}  // namespace moriv::app::move_tool
