#pragma once
// The game tree laid out on a grid: every shown node in a column (its depth) and a row (its
// lane), the lines that join each node to its parent, and the small questions other parts ask
// of the same grid: the nodes of the line through the current node, the node a previous- or
// next-branch step reaches, and whether collapsing a node would hide another.
//
// The main line (first children from the root) runs along row 0; every other line runs one or
// more rows below the node it branches from. Lines whose columns do not overlap share a row.
// Collapsing is a view setting: it hides a node's hideable children (all but the first on the
// main line, all of them elsewhere) and never edits the game.
//
// Every walk here uses explicit work lists: a line of any length and any nesting lays out
// without growing the call stack.
//
// Thread contract: pure functions over a Game taken by shared reference; UI thread in
// practice, any thread in principle.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "moriv/game/game.h"

namespace moriv::app::panels::tree {

// The nodes whose branches the user folded away, for the open record.
using CollapsedNodes = std::set<game::NodeKey>;

// The allocator of the layout's arrays, which are sized once and then written whole: an
// element made without a value is left unwritten, where the standard allocator fills it with
// zeros first, a second pass over every node of a long game. Only for aggregates of numbers,
// which the allocation itself brings to life; every element is written before it is read.
template <class T>
struct Unfilled : std::allocator<T> {
    using value_type = T;

    template <class U>
    struct rebind {
        using other = Unfilled<U>;
    };

    Unfilled() noexcept = default;

    template <class U>
    Unfilled(const Unfilled<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)

    template <class U>
    void construct(U* /*at*/) noexcept {
        static_assert(std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>);
    }

    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        std::construct_at(at, std::forward<Args>(args)...);
    }
};

template <class T>
using WrittenArray = std::vector<T, Unfilled<T>>;

// One shown node.
struct TreeCell {
    game::NodeKey node;
    std::uint32_t column = 0;
    std::uint32_t row = 0;
    // In the collapsed set and with at least one hideable child: drawn with a plus.
    bool collapsed = false;

    bool operator==(const TreeCell&) const = default;
};

// One line of the drawing: every shown node but the root has exactly one, from its parent.
struct TreeEdge {
    game::NodeKey parent;
    game::NodeKey child;

    bool operator==(const TreeEdge&) const = default;
};

struct Layout {
    WrittenArray<TreeCell> cells;  // placement order, the root's line first
    std::vector<TreeEdge> edges;   // placement order
    std::uint32_t columns = 0;     // largest cell column + 1
    std::uint32_t rows = 0;        // largest cell row + 1

    bool operator==(const Layout&) const = default;
};

// The children Collapse hides and Expand brings back: all but the first on the main line,
// every child elsewhere.
std::span<const game::NodeKey> hideable_children(const game::Game& game, game::NodeKey node);

Layout build_layout(const game::Game& game, const CollapsedNodes& collapsed);

inline constexpr std::uint32_t NO_CELL = 0xffffffffU;

// One straight line of the layout: its cells are those from `first_cell` up to the next
// line's first cell, in consecutive columns of one row; the first is joined to `parent_cell`
// (NO_CELL for the main line), each other to the cell before it.
struct PlacedLine {
    std::uint32_t first_cell = 0;
    std::uint32_t parent_cell = NO_CELL;

    bool operator==(const PlacedLine&) const = default;
};

// The layout's cells with its lines in place of its edges: what the edges say, told once a
// line instead of once a node.
struct PlacedLines {
    WrittenArray<TreeCell> cells;  // placement order, the root's line first
    std::vector<PlacedLine> lines;
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
};

// The cells `build_layout` places, in its order. The work per node is a read of its children
// and one cell written; everything else is done once a line. `line_end`, the end of a line
// the caller is about to show, lets a record that is that one line alone (most game records)
// take its main line from the path the Game keeps for the frame's other readers, where a walk
// down first children would read every node again.
void place_lines(const game::Game& game,
                 const CollapsedNodes& collapsed,
                 PlacedLines& out,
                 std::optional<game::NodeKey> line_end = std::nullopt);

// The cells of a layout by column: a frame of the panel visits the columns in view only, where
// a line of a hundred thousand moves has a few dozen of them, and within a column the rows in
// view only, where a node's hundred thousand variations have a few dozen. 4 bytes a cell and a
// column.
struct ColumnIndex {
    // Indices into the layout's cells, column by column; by row within a column.
    WrittenArray<std::uint32_t> cells;
    // Column c's cells are cells[starts[c]] up to cells[starts[c + 1]]; columns + 1 entries.
    WrittenArray<std::uint32_t> starts;

    bool operator==(const ColumnIndex&) const = default;
};

// Sorted in two counting passes (by row, then by column), so a rebuild of a large tree costs a
// pass more, not a sort.
ColumnIndex index_columns(const Layout& grid);

// The indices of the cells from column `first` to column `last` (both included, clamped to the
// grid; none when the index is not of this grid).
std::span<const std::uint32_t> cells_in_columns(const ColumnIndex& index,
                                                double first,
                                                double last);

// Those of one column's cells (as cells_in_columns gives them) that lie in rows `first` to
// `last` (both included): a search, not a pass.
std::span<const std::uint32_t> rows_of_column(const Layout& grid,
                                              std::span<const std::uint32_t> column,
                                              double first,
                                              double last);

// A set of nodes kept as a sorted list: a line of a million nodes costs 8 bytes a node, where
// a hash set costs several times that.
class NodeSet {
public:
    NodeSet() = default;

    NodeSet(std::initializer_list<game::NodeKey> keys) : NodeSet(std::vector(keys)) {}

    explicit NodeSet(std::vector<game::NodeKey> keys);

    bool contains(game::NodeKey key) const;

    std::size_t count(game::NodeKey key) const { return contains(key) ? 1 : 0; }

    std::size_t size() const { return keys_.size(); }

    bool empty() const { return keys_.empty(); }

    bool operator==(const NodeSet&) const = default;

private:
    std::vector<game::NodeKey> keys_;  // sorted, each once
};

// Every node from the root to the end of the current line: the end is reached by first
// children from the anchor when the anchor lies at or below the current node, else from the
// current node.
NodeSet line_nodes(const game::Game& game,
                   game::NodeKey current,
                   std::optional<game::NodeKey> anchor);
// The end of that line: the set is every node from the root to it.
game::NodeKey line_end_of(const game::Game& game,
                          game::NodeKey current,
                          std::optional<game::NodeKey> anchor);

// The node a previous (forward false) or next (forward true) branch step reaches from `node`:
// the nearest shown sibling of a node on the path up, then down its first children (shown ones
// only) to the depth of `node`. None when no fork on the path has one that way.
std::optional<game::NodeKey> branch_neighbour(const game::Game& game,
                                              std::span<const TreeCell> cells,
                                              game::NodeKey node,
                                              bool forward);
// The same, with whether a node has a cell asked of `shown`.
std::optional<game::NodeKey> branch_neighbour(const game::Game& game,
                                              const std::function<bool(game::NodeKey)>& shown,
                                              game::NodeKey node,
                                              bool forward);

// Whether collapsing `node` would hide `target`: node lies strictly above target and the path
// leaves it through a hideable child.
bool collapse_hides(const game::Game& game, game::NodeKey node, game::NodeKey target);

}  // namespace moriv::app::panels::tree
