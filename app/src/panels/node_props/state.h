#pragma once
// What the SGF Properties areas keep between frames: the node being edited, the values being
// typed in, and each area's add form, pending key and focus request.
//
// Thread contract: UI thread only (owned by App).
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "moriv/game/game.h"

namespace moriv::app::panels::node_props {

// One value being typed in: the text the editor shows, and the stored value it started from.
struct CellEdit {
    std::string text;
    std::string base;
    bool operator==(const CellEdit&) const = default;
};

struct AreaPropsState {
    std::string ident_text;                  // the add form's key box
    std::optional<std::string> pending_key;  // added, not yet held by the node
    std::optional<std::pair<std::string, std::size_t>> focus_request;
    bool add_form_open = false;
    bool add_form_focus = false;  // the key box takes the keyboard focus when the form opens
};

struct NodePropsState {
    std::optional<game::NodeKey> node;
    std::map<std::pair<std::string, std::size_t>, CellEdit> cells;
    std::map<std::uint64_t, AreaPropsState> areas;
    std::optional<std::uint32_t> focused_editor;
};

}  // namespace moriv::app::panels::node_props
