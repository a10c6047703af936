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
#include <cstdint>
#include <optional>

#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/game/geometry.h"

#include "board/action_context.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::board {

// A mark or label stroke: what it lays (a label's text included), or that it takes such
// marks off (for a label: any label).
struct MarkStroke {
    game::command::MarkValue mark;
    bool remove = false;
    bool label_tool = false;
    game::NodeKey node;
    std::uint64_t document = 0;
    game::Vec2 last;  // the screen position the stroke has laid up to
    // Whether the stroke, its press included, has edited the node: later edits join that step.
    bool changed = false;
    bool operator==(const MarkStroke&) const = default;
};

// A setup stroke: the colour it lays (0 empty, 1 black, 2 white).
struct SetupStroke {
    std::uint8_t colour = 0;
    game::NodeKey node;
    std::uint64_t document = 0;
    game::Vec2 last;
    bool changed = false;
    bool operator==(const SetupStroke&) const = default;
};

}  // namespace moriv::app::board

namespace moriv::app::board_input {

// Adding: nothing when the point already holds that mark (for a label, the same text);
// removing: nothing when it holds no such mark (for a label, any label). Otherwise one
// set-mark edit, joined to the last undo step when `merge`. Answers whether the node changed.
bool set_mark_at(ActionContext& context,
                 game::Point p,
                 const game::command::MarkValue& mark,
                 bool remove,
                 bool merge);

}  // namespace moriv::app::board_input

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
