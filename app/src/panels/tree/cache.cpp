#include "panels/tree/cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace moriv::app::panels::tree {

std::optional<std::uint32_t> cell_index(const TreeLayout& layout, game::NodeKey node) {
    const std::vector<TreeCell>& cells = layout.grid.cells;
    if (layout.cell_of_slot.empty()) {
        const auto it = std::find_if(cells.begin(), cells.end(),
                                     [&](const TreeCell& c) { return c.node == node; });
        if (it == cells.end())
            return std::nullopt;
        return static_cast<std::uint32_t>(it - cells.begin());
    }
    if (node.index >= layout.cell_of_slot.size() || layout.cell_of_slot[node.index] == 0)
        return std::nullopt;
    const std::uint32_t at = layout.cell_of_slot[node.index] - 1;
    if (at >= cells.size() || cells[at].node != node)
        return std::nullopt;
    return at;
}

std::optional<game::NodeKey> branch_neighbour(const game::Game& game,
                                              const TreeLayout& layout,
                                              game::NodeKey node,
                                              bool forward) {
    return branch_neighbour(
        game, [&](game::NodeKey key) { return cell_index(layout, key).has_value(); }, node,
        forward);
}

std::span<const Segment> segments_in_columns(const TreeLayout& layout, double first, double last) {
    const std::vector<std::uint32_t>& starts = layout.segment_starts;
    if (starts.size() < 2)
        return layout.segments;
    const double lo = std::max(first, 0.0);
    const double hi = std::min(last, static_cast<double>(starts.size() - 2));
    if (!(lo <= hi))
        return {};
    const auto a = static_cast<std::size_t>(std::ceil(lo));
    const auto b = static_cast<std::size_t>(std::floor(hi)) + 1;
    if (a >= b)
        return {};
    return std::span(layout.segments).subspan(starts[a], starts[b] - starts[a]);
}

namespace {

// The cache's indexes made from the placed lines in one pass over the cells: the column
// index, the segments in the same order, and each node's cell by its slot. A line's cells lie
// in consecutive columns of one row, so a cell's column and its segment come from its line.
void index_lines(const PlacedLines& placed, std::size_t slots, TreeLayout& out) {
    const std::vector<TreeCell>& cells = placed.cells;
    const auto count = static_cast<std::uint32_t>(cells.size());
    const std::vector<PlacedLine>& lines = placed.lines;
    const auto line_end = [&](std::size_t l) {
        return l + 1 < lines.size() ? lines[l + 1].first_cell : count;
    };
    // How many cells each column holds, from the columns where each line starts and ends.
    std::vector<std::uint32_t> starts(static_cast<std::size_t>(placed.columns) + 1, 0);
    {
        std::vector<std::int64_t> change(starts.size(), 0);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const std::uint32_t end = line_end(l);
            if (lines[l].first_cell == end)
                continue;
            ++change[cells[lines[l].first_cell].column];
            --change[cells[end - 1].column + 1];
        }
        std::int64_t held = 0;
        for (std::size_t c = 0; c + 1 < starts.size(); ++c) {
            held += change[c];
            starts[c + 1] = starts[c] + static_cast<std::uint32_t>(held);
        }
    }
    // Every cell but the root's has one segment, and the root alone holds column 0: column c's
    // segments start one place before its cells.
    std::vector<std::uint32_t> segment_starts(starts.size(), 0);
    for (std::size_t c = 1; c < starts.size(); ++c)
        segment_starts[c] = starts[c] - 1;
    out.columns.cells.assign(count, 0);
    out.segments.assign(count == 0 ? 0 : count - 1, Segment{});
    out.cell_of_slot.assign(slots, 0);
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::uint32_t first = lines[l].first_cell;
        const std::uint32_t end = line_end(l);
        if (first == end)
            continue;
        const std::uint32_t row = cells[first].row;
        std::uint32_t column = cells[first].column;
        for (std::uint32_t i = first; i < end; ++i, ++column) {
            const std::uint32_t at = next[column]++;
            out.columns.cells[at] = i;
            if (const std::uint32_t slot = cells[i].node.index; slot < slots)
                out.cell_of_slot[slot] = i + 1;
            if (i == first) {
                if (lines[l].parent_cell == NO_CELL)
                    continue;
                const TreeCell& parent = cells[lines[l].parent_cell];
                out.segments[at - 1] = Segment{i, GridPos{parent.column, parent.row}};
            } else {
                out.segments[at - 1] = Segment{i, GridPos{column - 1, row}};
            }
        }
    }
    out.columns.starts = std::move(starts);
    out.segment_starts = std::move(segment_starts);
}

}  // namespace

void refresh(TreeCache& cache,
             const game::Game& game,
             const CollapsedNodes& collapsed,
             game::NodeKey current,
             std::optional<game::NodeKey> anchor) {
    if (cache.dirty || !cache.layout) {
        TreeLayout fresh;
        PlacedLines placed;
        // Every stored node at most: the count of attached ones would cost a walk of its own.
        placed.cells.reserve(game.stored_count());
        place_lines(game, collapsed, placed);
        index_lines(placed, game.stored_count(), fresh);
        fresh.grid.cells = std::move(placed.cells);
        fresh.grid.columns = placed.columns;
        fresh.grid.rows = placed.rows;
        fresh.line = line_nodes(game, current, anchor);
        fresh.current = current;
        fresh.anchor = anchor;
        cache.layout = std::move(fresh);
        cache.dirty = false;
        ++cache.rebuilds;
        return;
    }
    TreeLayout& kept = *cache.layout;
    if (kept.current == current && kept.anchor == anchor)
        return;
    kept.line = line_nodes(game, current, anchor);
    kept.current = current;
    kept.anchor = anchor;
}

}  // namespace moriv::app::panels::tree
