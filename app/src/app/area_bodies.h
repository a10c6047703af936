#pragma once
// The bodies of the areas and the frame they share: `show_editor` draws an area's body by its
// editor; the state every body reads and writes lives in `BodiesState` (one per App): the
// preview fields that the boards paint in the same frame, the revisions and stale flags that
// edits raise, the per-frame reset flags, and the board's pending area changes.
//
// Thread contract: UI thread only, inside the area's child drawing surface.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/game/geometry.h"
#include "moriv/game/point.h"

#include "app/area_changes.h"
#include "area_options.h"

namespace moriv::app {

struct App;

namespace areas {
class Area;
}

namespace area_bodies {

// The rectangle an area's body draws in.
struct BodyRegion {
    ImVec2 min;
    ImVec2 max;
};

// One body: draws the area in the region for one frame and writes what it asks for into the
// area's changes. `id` is the area's toolkit identifier, from which the body derives its own.
using Body = void (*)(
    App& app, const BodyRegion& region, ImGuiID id, const areas::Area& area, AreaChanges& changes);

// A node and the move the board marks for it.
struct NodeMove {
    game::NodeKey node;
    game::Move move;
    bool operator==(const NodeMove&) const = default;
};

// What the bodies ask the boards to preview in the same frame (none: no preview).
struct Previews {
    std::optional<game::NodeKey> moves_hover_move;
    std::optional<game::NodeKey> moves_hover_position;
    std::optional<NodeMove> moves_hover_best;
    std::optional<std::vector<game::Point>> moves_preview_stones;
    std::optional<std::vector<game::Point>> candidates_preview_stones;
    std::optional<NodeMove> candidates_hover;  // kept while that node stays current
    areas::CandidatesOptions candidates_hover_options;
    std::optional<game::Move> candidates_mark;
    std::optional<game::NodeKey> chart_hover_move;
    std::optional<game::NodeKey> chart_hover_position;
    // The hovered line of a graph area, with its second list.
    std::optional<std::pair<std::vector<game::Move>, std::vector<game::Move>>> graph_preview_line;
    bool operator==(const Previews&) const = default;
};

// The kinds of body whose first area drawn in a frame clears that kind's previews.
enum class ResetKind : std::uint8_t { Candidates, Moves, Graph, Chart };

// The first board area drawn in a frame, in screen pixels: the area, its board with the
// coordinates, the buttons' strip and the box of the line at its foot (where they are drawn).
// The corner notices are placed by it so as to cover neither the board nor that line.
struct BoardFoot {
    game::Rect area;
    game::Rect board;
    std::optional<game::Rect> strip;
    std::optional<game::Rect> note;
};

struct BodiesState {
    Previews previews;
    // Raised by one whenever the game or its analyses change, and by every tree or properties
    // edit made from a body; only grows.
    std::uint64_t analysis_revision = 0;
    // Raised by one whenever the game changes; only grows.
    std::uint64_t document_revision = 0;
    // Raised by one after a comment or node name edit from the Comment area; only grows.
    std::uint64_t comment_revision = 0;
    // The revision the analysis views compare: the frame raises it once for a set views_stale.
    std::uint64_t views_revision = 0;
    // One-shot: the frame turns them into a rebuild (views, chart series, tree layout).
    bool views_stale = false;
    bool chart_stale = false;
    bool tree_stale = false;
    // Per frame: the first body of each kind has cleared its previews.
    bool candidates_reset = false;
    bool moves_reset = false;
    bool graph_reset = false;
    bool chart_reset = false;
    // What the board's own menus and keys asked while a board area was drawn; the board body
    // takes it out and merges it into its area's changes.
    AreaChanges pending_area_changes;
    // The board area being drawn (none between board bodies), whose own rows end the board's
    // right-click menu. Points into the docking tree only while that body runs.
    const areas::Area* drawn_board = nullptr;
    // Per frame: set by the first board body drawn.
    std::optional<BoardFoot> board_foot;
};

// Before the areas are drawn: clears the per-frame reset flags, and turns a set views_stale
// into one step of views_revision.
void begin_frame(BodiesState& state);

// True for the first body of the kind in this frame (which then clears its previews); false
// for every later one.
bool claim_reset(BodiesState& state, ResetKind kind);

// The bookkeeping after an edit of the game from a body: the open document is marked
// changed, the views, chart and tree are marked stale, and both revisions rise by one.
void record_edit(App& app);

// Draws the area's body by its editor (the kind's registered body).
void show_editor(
    App& app, const BodyRegion& region, ImGuiID id, const areas::Area& area, AreaChanges& changes);

}  // namespace area_bodies
}  // namespace moriv::app
