#pragma once
// The Darodavuz panel: places the merged map (a fixed arrangement, or the force layout), keeps
// the view fitted to its rectangle, answers the pointer (hover, drag, wheel, click, double-
// click), paints the map and hands back the line to preview on the boards and the line a click
// plays. The four panels differ only in their arrangement.
//
// Thread contract: UI thread only, inside a toolkit frame. `ForceState` is a plain value the
// caller keeps per area between frames.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"

#include "board_style.h"
#include "editor.h"
#include "panels/graph/arrange.h"
#include "panels/graph/physics.h"
#include "panels/graph/tree.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::graph {

// The four arrangements, in the order of their editors.
using GraphLayout = areas::GraphLayout;

// A stone of the position on the board: x, y and colour (0 black, 1 white).
struct BoardStone {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t colour = 0;
};

struct GraphInput {
    std::optional<std::string> note;
    std::vector<BoardStone> stones;  // Board layout with the position's stones on; else empty
    const GraphTree* tree = nullptr;
    board::BoardStyle style;
    std::uint8_t board_width = 19;
    std::uint8_t board_height = 19;
    GraphLayout layout = GraphLayout::Force;
    bool board_pull = false;
    bool zoom_to_fit = true;
    bool root_pending = false;
};

// What a drag holds: nothing, the background, or the path of a node.
struct DragBackground {};

using DragHold = std::variant<std::monostate, DragBackground, MovePath>;

// The disc a press went down on: its path, and the node the map stood on then.
struct PressedDisc {
    MovePath path;
    game::NodeKey node;
};

// One area's record kept between frames.
struct ForceState {
    Bodies sim;
    std::uint64_t target_hash = 0;
    std::vector<Vec2> targets;
    DragHold drag;
    // While the engine still reads lines the map moves under a resting pointer: a click plays
    // the disc the press went down on, not whatever lies under the pointer at the release.
    std::optional<PressedDisc> pressed;
    Vec2 pan;
    game::NodeKey node;
    float zoom = 1.0F;
    bool auto_fit = true;
    bool pull_seen = false;
    bool whole_board = false;
    std::uint8_t layout_seen = 255;
};

// A line for the boards: the moves to the pointed node and the moves of the whole lit line.
struct LinePreview {
    MovePath to_point;
    MovePath line;
    bool operator==(const LinePreview&) const = default;
};

struct GraphOutput {
    std::optional<LinePreview> preview;
    std::optional<MovePath> clicked;
    bool repaint = false;  // the view or the bodies still move
};

// The disc radius of a node in world units.
float node_radius(const GraphNode& node);
std::vector<float> node_radii(const GraphTree& tree);

// Lets every pinned body go; raises alpha to 0.3 when one was pinned.
void release_all(ForceState& state);

// Turns the fit back on and lets every body go: Reset View, a double-click on the background.
void reset_view(ForceState& state);

// The level of each node: the fewest edges from the root (its path length when unreached).
std::vector<std::uint32_t> levels(const GraphTree& tree);

// The level colour 1..5 (none for other levels).
std::optional<ui::Rgba> level_colour(std::uint32_t level);

// Draws the map into min..max and answers the pointer.
GraphOutput show(ImVec2 min, ImVec2 max, ImGuiID id, const GraphInput& input, ForceState& state);

}  // namespace moriv::app::panels::graph
