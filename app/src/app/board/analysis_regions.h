#pragma once
// The analysis-region gestures on the open document's shown node (UI thread).
#include "moriv/game/geometry.h"

#include "board/analysis_regions.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::regions {

// What one board reported this frame about the primary button while a region gesture is
// under way.
struct GestureFrame {
    game::Vec2 pointer;
    game::Vec2 press;      // where the button went down
    bool clicked = false;  // let go where it was pressed, no drag
    bool double_clicked = false;
    bool drag_started = false;
    bool drag_stopped = false;
    bool exclude = false;      // the Exclude Region tool is in hand
    bool region_tool = false;  // the Region tool is in hand
    bool add = false;          // the add modifier is held
};

// Whether the gesture starts carrying an analysis region (the Region tool, no add modifier,
// a press inside one of the include regions); the Move tool's drag does the carrying.
bool carries_region(const App& app, const game::BoardGeometry& geometry, const GestureFrame& f);

// Carries out this frame's region gesture on the shown node.
void gesture_step(App& app, const game::BoardGeometry& geometry, const GestureFrame& frame);

}  // namespace moriv::app::regions
