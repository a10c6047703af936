#include "panels/tree/cache.h"

#include <algorithm>
#include <cmath>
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

void refresh(TreeCache& cache,
             const game::Game& game,
             const CollapsedNodes& collapsed,
             game::NodeKey current,
             std::optional<game::NodeKey> anchor) {
    if (cache.dirty || !cache.layout) {
        TreeLayout fresh;
        fresh.grid = build_layout(game, collapsed);
        // Each node's cell by its slot (one number a slot, where a hash map of a million
        // cells would cost tens of megabytes while the layout is made).
        const std::vector<TreeCell>& cells = fresh.grid.cells;
        std::vector<std::uint32_t> cell_of(game.stored_count(), 0);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::uint32_t slot = cells[i].node.index;
            if (slot < cell_of.size() && cell_of[slot] == 0)  // a repeated node keeps its first
                cell_of[slot] = static_cast<std::uint32_t>(i + 1);
        }
        const auto where = [&](game::NodeKey key) -> std::optional<std::uint32_t> {
            if (key.index >= cell_of.size() || cell_of[key.index] == 0)
                return std::nullopt;
            const std::uint32_t at = cell_of[key.index] - 1;
            if (cells[at].node != key)
                return std::nullopt;
            return at;
        };
        // The grid's edges become segments, those with an end without a cell dropped, and go.
        fresh.segments.reserve(fresh.grid.edges.size());
        for (const TreeEdge& e : fresh.grid.edges) {
            const auto p = where(e.parent);
            const auto c = where(e.child);
            if (!p || !c)
                continue;
            fresh.segments.push_back(Segment{*c, GridPos{cells[*p].column, cells[*p].row}});
        }
        fresh.grid.edges = {};
        // The segments by their child's column, in one counting pass.
        {
            std::vector<std::uint32_t> starts(static_cast<std::size_t>(fresh.grid.columns) + 1, 0);
            for (const Segment& seg : fresh.segments)
                ++starts[cells[seg.child_cell].column + 1];
            for (std::size_t c = 1; c < starts.size(); ++c)
                starts[c] += starts[c - 1];
            std::vector<Segment> ordered(fresh.segments.size());
            std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
            for (const Segment& seg : fresh.segments)
                ordered[next[cells[seg.child_cell].column]++] = seg;
            fresh.segments = std::move(ordered);
            fresh.segment_starts = std::move(starts);
        }
        fresh.columns = index_columns(fresh.grid);
        fresh.cell_of_slot = std::move(cell_of);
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
