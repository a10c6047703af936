#pragma once
// The strokes of the mark, label and setup tools: a drag lays a mark, a label or a setup
// stone on every point it crosses (or clears them along it), and the whole stroke undoes as
// one step together with the click its press made.
//
// The press has already clicked its point when the drag starts (these tools act on the
// press), so a stroke reads what that point held before the click from what it holds now and
// whether the click edited the node.
//
// Thread contract: UI thread only.
#include <optional>

#include "moriv/game/geometry.h"

#include "board/strokes.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::strokes {

// What the board reported this frame about the press a stroke follows.
struct StrokeFrame {
    bool drag_started = false;
    bool drag_stopped = false;
    bool primary_down = false;
    std::optional<game::Vec2> pointer;
    game::Vec2 press;  // where the button went down
    bool shift = false;
    // Whether the click the press made edited the node.
    bool press_edited = false;
};

// Whether the tool in hand draws strokes: a Mark tool, the Label tool or a setup tool.
bool draws_strokes(const App& app);

// One frame of a stroke: begins one when a drag starts with a stroke tool in hand, lays along
// the pointer's way while the stroke's node is the one shown, and ends it when the button is
// let go or the node changes.
void stroke_step(App& app, const game::BoardGeometry& geometry, const StrokeFrame& frame);

// Drops any stroke in progress; what it laid stays.
void end_strokes(App& app);

// Drops a stroke whose node or document is no longer the one shown (another record opened,
// Undo, a step elsewhere); what it laid stays.
void follow_node(App& app);

}  // namespace moriv::app::strokes
