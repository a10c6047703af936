#pragma once
// The game tree panel: every shown node a small disc on the layout's grid, lines to the
// parents, the current node framed, the line through it drawn heavier in the accent colour,
// the mistake classes as coloured rings, find matches haloed and a plus on folded nodes.
// A click on a disc goes there, a press dragged along the tree scrubs through the positions, a
// press on empty space dragged pans the view, a double click folds or unfolds, and a secondary
// click opens the context menu on the node under the pointer (menu.h).
//
// The panel changes nothing itself: each frame it answers one `TreeAction` that its caller
// applies. Between frames it keeps only the orientation it drew last and whether the press in
// progress began on empty space, in the toolkit's per-id memory.
//
// Thread contract: UI thread only, inside the frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"

#include "area_options.h"
#include "panels/tree/cache.h"
#include "settings/values.h"
#include "ui/premul_colour.h"

// Only named here: the painters include board_style.h, the readers of this header need not.
namespace moriv::app::board {
struct BoardStyle;
}

namespace moriv::app::panels::tree {

inline constexpr float CELL = 16.0F;
inline constexpr float MARGIN = 4.0F;
// The fill of a position's note dot and the frame around the position on the board.
inline constexpr ui::Rgba NOTE_FILL{120, 200, 255, 255};
inline constexpr ui::Rgba CURRENT_FRAME{240, 200, 60, 255};

struct TreeInput {
    const game::Game& game;
    const review::Analyses& analyses;
    const TreeLayout& layout;
    game::NodeKey current;
    // Nodes the find bar matches, and the one it stands on.
    std::span<const game::NodeKey> matches;
    std::optional<game::NodeKey> active_match;
    // A node to bring into view this frame.
    std::optional<game::NodeKey> reveal;
    // While the next move is hidden (a guess, a game against the engine): the current node;
    // its children are named without their move and get no class ring.
    std::optional<game::NodeKey> hidden_move;
    // The mistake classes' loss thresholds, descending.
    std::span<const double> thresholds;
    const board::BoardStyle& style;
    settings::TreeLineStyle line_style = settings::TreeLineStyle::Curved;
    areas::TreeOrientation orientation = areas::TreeOrientation::Auto;
    areas::TreeOptions options;
    // Bring the current node into view (it changed since the last frame, or the caller asks).
    bool recentre = false;
    ui::Rgba accent = ui::ACCENT_FALLBACK;
    // A number the caller changes with every change of the record and of its folds (0: none is
    // given). While it stays, what the tree keeps to name its nodes out of view for a screen
    // reader is kept; without one, it is made again each frame a screen reader listens.
    std::uint64_t record_stamp = 0;
};

struct NoAction {
    bool operator==(const NoAction&) const = default;
};

struct GoTo {
    game::NodeKey node;
    bool operator==(const GoTo&) const = default;
};

struct ToggleCollapse {
    game::NodeKey node;
    bool operator==(const ToggleCollapse&) const = default;
};

// The tree edits of the context menu, each one undo step.
enum class EditKind : std::uint8_t {
    DeleteBranch = 0,           // the node with everything after it
    DeleteOtherVariations = 1,  // every other variation at the node's fork
    Promote = 2,                // the node's line becomes the main line back to the root
};

struct Edit {
    EditKind kind = EditKind::DeleteBranch;
    game::NodeKey node;
    bool operator==(const Edit&) const = default;
};

enum class ClipboardKind : std::uint8_t { Cut = 0, Copy = 1, Paste = 2 };

// A branch to or from the clipboard, at the node (which becomes the current node first).
struct Clipboard {
    ClipboardKind kind = ClipboardKind::Copy;
    game::NodeKey node;
    bool operator==(const Clipboard&) const = default;
};

struct SetOrientation {
    areas::TreeOrientation orientation = areas::TreeOrientation::Auto;
    bool operator==(const SetOrientation&) const = default;
};

// Both ring flags, the one left alone included.
struct SetColors {
    areas::TreeOptions options;
    bool operator==(const SetColors&) const = default;
};

using TreeAction =
    std::variant<NoAction, GoTo, ToggleCollapse, Edit, Clipboard, SetOrientation, SetColors>;

struct TreeResponse {
    TreeAction action;
    ImVec2 origin{0, 0};  // screen position of the grid's (0, 0) corner: rectangle + (4, 4)
    bool vertical = false;
};

// Whether Auto draws vertically: the area is taller than it is wide.
bool resolve_vertical(areas::TreeOrientation orientation, ImVec2 available);

// The cell under a screen position, or none. Positions left of or above the grid are off it:
// the offsets are floored, so -0.5 of a cell is column -1, not column 0.
const TreeCell* cell_at(const Layout& grid, ImVec2 origin, ImVec2 pointer, bool vertical);
// The same through the grid's column index, which spares the pass over every cell.
const TreeCell* cell_at(
    const Layout& grid, const ColumnIndex& index, ImVec2 origin, ImVec2 pointer, bool vertical);

// The centre of a grid position on the screen.
ImVec2 cell_centre(ImVec2 origin, std::uint32_t column, std::uint32_t row, bool vertical);

// The line from a parent's centre to a child's, both given as they lie when horizontal.
std::vector<ImVec2> edge_path(ImVec2 parent, ImVec2 child, settings::TreeLineStyle style);

// Appends the cubic Bézier curve's points at t = i/16 for i from first to last, inclusive.
void curve_points(
    ImVec2 p0, ImVec2 p1, ImVec2 p2, ImVec2 p3, int first, int last, std::vector<ImVec2>& out);

// The class ring's colour of the move that reached the node; none for a plain ring.
std::optional<ui::Rgba> ring_color(const TreeInput& input, game::NodeKey node);

// The node's name: the start, a setup node, a hidden move or a move with its point.
std::string node_tooltip(const TreeInput& input, game::NodeKey node);

// Draws the panel into a scroll area of `size` at the current cursor; `context_node` is the
// area's context menu's node, `area_menu` the area's own items at the end of that menu (none:
// the menu ends with the panel's options).
TreeResponse show(const TreeInput& input,
                  ImVec2 size,
                  ImGuiID id,
                  std::optional<game::NodeKey>& context_node,
                  const std::function<void()>& area_menu);

}  // namespace moriv::app::panels::tree
