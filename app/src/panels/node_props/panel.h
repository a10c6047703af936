#pragma once
// The SGF Properties panel: every property of a node as a grid of key, name and values, with
// editors by value type, and the buttons and form that add and remove values and properties.
// It keeps what is being typed in its state and answers the edits committed this frame; the
// body (app/bodies/node_props.h) applies them.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/sgf/import.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/record_format.h"

#include "panels/node_props/rows.h"
#include "panels/node_props/state.h"

namespace moriv::app::panels::node_props {

// What the panel shows: the node's properties and board size (for point values), and, for the
// root of a record read from another format, that record's own header fields.
struct PropsView {
    const sgf::PropertyList* props = nullptr;
    std::uint8_t width = 19;
    std::uint8_t height = 19;
    std::optional<sgf::RecordFormat> format;
    const std::vector<sgf::SourceField>* source_fields = nullptr;
};

// The view of a node of the game: its properties and its board's size (a record's own header
// fields are the caller's to add).
PropsView node_view(const game::Game& game, game::NodeKey node);

// How one value editor's interaction went this frame.
struct FieldResult {
    bool finished = false;  // clicked, drag stopped, or focus lost
    bool focused = false;
};

// A value cell's content: one row holding the value editor for the value's type (a warning
// sign first when the value does not fit it; a plain text field without a type), the editor's
// text field reaching the end of the row.
FieldResult value_row(const std::optional<sgf::ValueType>& type,
                      const std::optional<sgf::ValueType>& problem,
                      std::string& text,
                      std::uint8_t width,
                      std::uint8_t height);

// Draws the panel for one frame and answers the edits committed in it, in order.
std::vector<PropertyEdit> show(
    ImVec2 min, ImVec2 max, ImGuiID id, NodePropsState& state, const PropsView& view);

}  // namespace moriv::app::panels::node_props
