#pragma once
// What the game tree, the review summary and the move controls keep in the application state
// between frames: the tree's cached picture with the nodes folded away, the node of the tree's
// context menu, and the findings filter that the summary, the move controls and the findings
// commands share.
//
// Thread contract: UI thread only (a member of App).
#include <cstddef>
#include <cstdint>
#include <optional>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/review/classes.h"
#include "moriv/review/report.h"

#include "panels/summary/walk.h"
#include "panels/tree/cache.h"
#include "panels/tree/layout.h"
#include "report/cache.h"

namespace moriv::app::panels {

// What tells one shape of the open game's tree from another without walking it: the game
// itself (a new record is a new game), its stored count and shape stamp, and the undo steps
// that edited it. A change of any of them marks the tree's picture dirty.
struct TreeStamp {
    const void* game = nullptr;
    game::NodeKey root;
    std::size_t stored = 0;
    std::uint64_t shape = 0;
    std::size_t undo = 0;
    std::size_t redo = 0;
    std::uint64_t last_undo = 0;
    std::uint64_t last_redo = 0;

    bool operator==(const TreeStamp&) const = default;
};

struct RecordPanelsState {
    tree::TreeCache tree_cache;
    tree::CollapsedNodes collapsed;
    TreeStamp stamp;
    // The node of the tree's context menu; none on empty space.
    std::optional<game::NodeKey> context_node;
    // The current node the tree last drew: a change brings the new one into view.
    std::optional<game::NodeKey> last_seen;
    // A node the tree brings into view on its next frame (the find bar's match).
    std::optional<game::NodeKey> reveal;
    // Where the tree drew its grid last, and which way.
    ImVec2 tree_origin{0, 0};
    bool tree_vertical = false;
    // Where the board stood when the filter began to narrow, and where the filter's last
    // change took it: clearing the filter goes back to the first while the board still stands
    // on the second (a board walked elsewhere since stays where the user took it).
    std::optional<game::NodeKey> before_filter;
    std::optional<game::NodeKey> filter_jumped_to;
    // Not saved: every start shows all findings of both players.
    review::FindingsFilter findings_filter{review::FindingsKind::All, 0, review::PLAYER_EITHER};
    // The review report the Summary shows and the rows of the line being viewed, with what
    // they were built from (building walks every move's analysis, far too much for every frame
    // of a long game). Reset when the review's classes may have changed their meaning.
    std::optional<report::ReportCache> summary_report;
    std::optional<summary::FoundCache> found;
};

}  // namespace moriv::app::panels
