#pragma once
// What a stroke of the mark, label and setup tools keeps between frames, and the one mark
// edit a stroke lays at each point (app/board/strokes.h runs the strokes).
//
// Thread contract: UI thread only.
#include <cstdint>
#include <optional>

#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/game/geometry.h"

#include "board/action_context.h"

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
