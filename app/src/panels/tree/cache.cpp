#include "panels/tree/cache.h"

#include <unordered_map>

namespace moriv::app::panels::tree {

void refresh(TreeCache& cache,
             const game::Game& game,
             const CollapsedNodes& collapsed,
             game::NodeKey current,
             std::optional<game::NodeKey> anchor) {
    if (cache.dirty || !cache.layout) {
        TreeLayout fresh;
        fresh.grid = build_layout(game, collapsed);
        std::unordered_map<game::NodeKey, GridPos> where;
        where.reserve(fresh.grid.cells.size());
        for (const TreeCell& c : fresh.grid.cells)
            where.emplace(c.node, GridPos{c.column, c.row});
        fresh.edges.reserve(fresh.grid.edges.size());
        fresh.segments.reserve(fresh.grid.edges.size());
        for (const TreeEdge& e : fresh.grid.edges) {
            const auto p = where.find(e.parent);
            const auto c = where.find(e.child);
            if (p == where.end() || c == where.end())
                continue;
            fresh.edges.push_back(e);
            fresh.segments.push_back(Segment{p->second, c->second});
        }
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
