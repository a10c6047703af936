#pragma once
// What the application keeps for its Darodavuz areas between frames: each area's map record
// (bodies, view, drag) by area id, the Reset View requests waiting for their area's next
// frame, and this frame's line that the pointer rests on, which every board previews.
//
// Thread contract: UI thread only.
#include <optional>
#include <set>
#include <unordered_map>

#include <imgui.h>

#include "moriv/game/game.h"

#include "panels/graph/view.h"

namespace moriv::app::panels::graph {

// The line a map's pointer rests on, from the node it was built for.
struct BoardLinePreview {
    game::NodeKey base;
    LinePreview line;
    bool operator==(const BoardLinePreview&) const = default;
};

struct GraphAreas {
    std::unordered_map<ImGuiID, ForceState> states;
    std::set<ImGuiID> reset_requests;
    std::optional<BoardLinePreview> preview;
    // The toolkit frame whose first map body cleared the preview.
    int preview_frame = -1;
    // A map still moves: the frame should draw again soon.
    bool repaint = false;

    // An area closed or its kind changed: its record goes.
    void forget(ImGuiID id) {
        states.erase(id);
        reset_requests.erase(id);
    }

    void forget_all() {
        states.clear();
        reset_requests.clear();
        preview.reset();
    }
};

}  // namespace moriv::app::panels::graph
