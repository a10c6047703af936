#pragma once
// The application's picture of the game tree, kept between frames: the layout with its edge
// segments, and the nodes of the current line. Laying a large tree out is costly, so the whole
// layout is made again only after the tree was marked dirty (an edit, a collapse or an
// expand, a new record); moving through the record recomputes only the line set.
//
// Every reader calls `refresh` first and then reads `layout`.
//
// Thread contract: UI thread only; the cache lives in the application state.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "moriv/game/game.h"

#include "panels/tree/layout.h"

namespace moriv::app::panels::tree {

struct GridPos {
    std::uint32_t column = 0;
    std::uint32_t row = 0;

    bool operator==(const GridPos&) const = default;
};

// One line of the drawing: the cell of the node it leads to (an index into the grid's cells,
// whose node and position it reads) and the grid position of that node's parent. 12 bytes an
// edge, where both ends' nodes and positions took 32 (a line of a million moves has a
// million edges).
struct Segment {
    std::uint32_t child_cell = 0;
    GridPos parent;

    bool operator==(const Segment&) const = default;
};

// Cells `first` to `last` (both included).
struct CellRun {
    std::uint32_t first = 0;
    std::uint32_t last = 0;

    bool operator==(const CellRun&) const = default;
};

// The cells of the current line: the nodes from the root to the line's end that have a cell.
// In each placed line it passes through they are consecutive cells, so the line is kept as
// one run of cells a placed line: a line of a hundred thousand moves is a single run, made
// and asked without a pass over its nodes.
class LineCells {
public:
    LineCells() = default;

    explicit LineCells(std::vector<CellRun> runs);

    bool holds(std::uint32_t cell) const;

    // The number of cells.
    std::size_t size() const;

    // Each run starts at the first cell of a placed line.
    std::span<const CellRun> runs() const { return runs_; }

    bool operator==(const LineCells&) const = default;

private:
    std::vector<CellRun> runs_;  // sorted, none overlapping
};

struct TreeLayout {
    Layout grid;  // without its edges, which the segments replace
    // One per edge of the layout, in edge order; an edge with an end that has no cell is left
    // out.
    // Ordered by the column of the node each leads to: column c's segments are those from
    // segment_starts[c] up to segment_starts[c + 1] (columns + 1 entries, or none in a layout
    // made by hand, whose readers then take every segment). Within a column, by the parent's
    // row and then the child's: each parent's lines in a run, down the rows.
    WrittenArray<Segment> segments;
    WrittenArray<std::uint32_t> segment_starts;
    // For each segment, the lowest child row of its column's segments up to it: where the lines
    // of the parents above a view stop reaching into it, a frame stops looking for them.
    WrittenArray<std::uint32_t> segment_reach;
    // The cells by column, and each node's cell + 1 by its slot in the game (0: none), so that
    // a frame reaches the cells in view and the current node's without a pass over all of them.
    ColumnIndex columns;
    WrittenArray<std::uint32_t> cell_of_slot;
    // The placed lines, in placement order: where each line's cells start and the cell it
    // branches from, which lead from any cell up to the root.
    std::vector<PlacedLine> lines;
    LineCells line;
    // The line's last node, and what the line set was computed for.
    game::NodeKey line_end;
    game::NodeKey current;
    std::optional<game::NodeKey> anchor;
};

struct TreeCache {
    std::optional<TreeLayout> layout;
    // Set by every change that can alter the tree's shape or what the panel shows; cleared
    // only by a rebuild.
    bool dirty = false;
    // Counts rebuilds: a reader that keeps results derived from the layout compares it.
    std::uint64_t rebuilds = 0;
};

// The index of the node's cell in the layout's grid; none when it has no cell.
std::optional<std::uint32_t> cell_index(const TreeLayout& layout, game::NodeKey node);

// Whether the node has a cell on the current line.
bool on_line(const TreeLayout& layout, game::NodeKey node);

// branch_neighbour over the layout's cells, each looked up by its slot.
std::optional<game::NodeKey> branch_neighbour(const game::Game& game,
                                              const TreeLayout& layout,
                                              game::NodeKey node,
                                              bool forward);

// The segments leading to the cells of columns `first` to `last` (both included).
std::span<const Segment> segments_in_columns(const TreeLayout& layout, double first, double last);

// Orders each column's segments as the layout keeps them and writes their reach; the segments
// are sorted by column first when `starts` is empty (a layout made by hand).
void order_segments(const WrittenArray<TreeCell>& cells,
                    std::uint32_t columns,
                    WrittenArray<Segment>& segments,
                    WrittenArray<std::uint32_t>& starts,
                    WrittenArray<std::uint32_t>& reach);

// The columns and rows of the grid a view shows (both ends included; a view may start before
// the grid).
struct GridWindow {
    double first_column = 0;
    double last_column = 0;
    double first_row = 0;
    double last_row = 0;

    bool holds(std::uint32_t column, std::uint32_t row) const {
        return column >= first_column && column <= last_column && row >= first_row &&
               row <= last_row;
    }
};

// The segments whose lines can cross `view`, found without a pass over a column's segments (a
// node's hundred thousand variations stand in one column): every line with an end in view and
// every one of the current line, and of the lines to children beyond the view's last row only
// those that leave the view half a pixel or more apart. Those lines cross the view beside their
// parent's column, each farther child's nearer to it, until they run down as one: a parent's
// line to such a child is kept only where it leaves the view half a pixel or more from the last
// one kept of that parent (measured as a straight line would leave, the style that fans out
// most), `side` being a cell's side in pixels; the others cover the same pixels. The current
// line's segments come last.
void segments_in_view(const TreeLayout& layout,
                      const GridWindow& view,
                      double side,
                      std::vector<Segment>& out,
                      std::size_t& line_from);

// Brings the cache up to date; afterwards `cache.layout` always holds a layout.
void refresh(TreeCache& cache,
             const game::Game& game,
             const CollapsedNodes& collapsed,
             game::NodeKey current,
             std::optional<game::NodeKey> anchor);

}  // namespace moriv::app::panels::tree
