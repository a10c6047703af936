#pragma once
// What the application keeps for its Darodavuz areas between frames: each area's map record
// (bodies, view, drag) by area id, each area's tree of lines while what it was built from
// holds, the Reset View requests waiting for their area's next frame, and this frame's line
// that the pointer rests on, which every board previews.
//
// Thread contract: UI thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/review/classes.h"

#include "area_options.h"
#include "panels/graph/menu.h"
#include "panels/graph/tree.h"
#include "panels/graph/view.h"

namespace moriv::app::panels::graph {

// The line a map's pointer rests on, from the node it was built for.
struct BoardLinePreview {
    game::NodeKey base;
    LinePreview line;
    bool operator==(const BoardLinePreview&) const = default;
};

// What an area's tree was built from: the record and its review, the node on the board, the
// analyses (the change counter, and the count of the explored lines' updates), what the area
// shows and the mistake classes. The same inputs build the same tree, so a map is not built
// again every frame while the engine answers for other positions of the game.
struct TreeInputs {
    std::uint64_t record = 0;
    std::uint64_t review = 0;
    game::NodeKey node;
    std::uint64_t analyses = 0;
    std::uint64_t lines = 0;
    Visibility visibility = Visibility::Shown;
    areas::ForceView view;
    review::MistakeClasses classes;
    bool operator==(const TreeInputs&) const = default;
};

struct KeptTree {
    TreeInputs inputs;
    std::shared_ptr<const GraphTree> tree;
};

struct GraphAreas {
    std::unordered_map<ImGuiID, ForceState> states;
    std::unordered_map<ImGuiID, KeptTree> trees;
    // Advanced by every update of the explored lines (and a reset of the analyses), which the
    // change counter does not follow.
    std::uint64_t line_updates = 0;
    std::set<ImGuiID> reset_requests;
    std::optional<BoardLinePreview> preview;
    // The toolkit frame whose first map body cleared the preview.
    int preview_frame = -1;
    // A map still moves: the frame should draw again soon.
    bool repaint = false;

    // An area closed or its kind changed: its record goes.
    void forget(ImGuiID id) {
        states.erase(id);
        trees.erase(id);
        reset_requests.erase(id);
    }

    void forget_all() {
        states.clear();
        trees.clear();
        reset_requests.clear();
        preview.reset();
    }

    // Only the analyses of the nodes `changed` moved the change counter from `before` to
    // `after`: a tree built at `before` for a node not among them is still the node's tree.
    // A tree built at another count is left to be built again.
    void analysed(std::span<const game::NodeKey> changed,
                  std::uint64_t before,
                  std::uint64_t after) {
        for (auto& [id, kept] : trees) {
            if (kept.inputs.analyses == before &&
                std::find(changed.begin(), changed.end(), kept.inputs.node) == changed.end())
                kept.inputs.analyses = after;
        }
    }
};

}  // namespace moriv::app::panels::graph
