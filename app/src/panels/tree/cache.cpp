#include "panels/tree/cache.h"

#include <optional>
#include <vector>

namespace moriv::app::panels::tree {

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
