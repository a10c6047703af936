/*
 * Keeps analyses of explored move lines in two levels, first by node and then by move sequence,
 * next to sets that track a line's progress by node and moves together. Writes go through
 * line_entry, which applies the size limits, and store_loaded builds on it; lookups never create
 * entries. Dropping a node clears it from the analyses and from the three sets.
 */
#include "moriv/review/line_store.h"

namespace moriv::review {

namespace {

// Set keys include the moves, so one node can own several entries and the whole set is scanned.
// Taking the iterator erase returns keeps the loop valid after a removal.
void erase_node(LineSet& set, game::NodeKey node) {
    for (auto it = set.begin(); it != set.end();) {
        it = it->first == node ? set.erase(it) : std::next(it);
    }
}

}  // namespace

bool line_storable(const std::vector<CandidateMove>& moves) {
    return !moves.empty() && moves.size() <= MAX_LINE_MOVES;
}

const NodeAnalysis* line_analysis(const LineStore& store,
                                  game::NodeKey node,
                                  const std::vector<CandidateMove>& moves) {
    const auto n = store.analyses.find(node);
    if (n == store.analyses.end())
        return nullptr;
    const auto l = n->second.find(moves);
    return l == n->second.end() ? nullptr : &l->second;
}

std::vector<ExploredLine> node_lines(const LineStore& store, game::NodeKey node) {
    std::vector<ExploredLine> out;
    const auto n = store.analyses.find(node);
    if (n == store.analyses.end())
        return out;
    out.reserve(n->second.size());
    for (const auto& [moves, analysis] : n->second)
        out.emplace_back(moves, analysis);
    return out;
}

void mark_line_failed(LineStore& store,
                      game::NodeKey node,
                      const std::vector<CandidateMove>& moves) {
    LineKey key{node, moves};
    // Erase comes first because the insert moves the key away; afterwards the line is failed and
    // no longer pending.
    store.pending.erase(key);
    store.failed.insert(std::move(key));
}

void unpend_line(LineStore& store, game::NodeKey node, const std::vector<CandidateMove>& moves) {
    store.pending.erase(LineKey{node, moves});
}

void drop_node_lines(LineStore& store, game::NodeKey node) {
    store.analyses.erase(node);
    erase_node(store.pending, node);
    erase_node(store.done, node);
    erase_node(store.failed, node);
}

NodeAnalysis* line_entry(LineStore& store,
                         game::NodeKey node,
                         const std::vector<CandidateMove>& moves) {
    if (!line_storable(moves))
        return nullptr;
    // Indexing creates the node's map if absent, hence the cleanup below when nothing can be added
    // to it.
    NodeLineMap& lines = store.analyses[node];
    const auto it = lines.find(moves);
    // Looked up before the cap is tested, so a full node still hands out its existing lines.
    if (it != lines.end())
        return &it->second;
    if (lines.size() >= MAX_NODE_LINES) {
        if (lines.empty())
            store.analyses.erase(node);
        return nullptr;
    }
    return &lines[moves];
}

bool store_loaded(LineStore& store,
                  game::NodeKey node,
                  std::vector<CandidateMove> moves,
                  NodeAnalysis analysis) {
    // A line already present is overwritten; a refused one leaves the analysis unused and returns
    // false.
    NodeAnalysis* slot = line_entry(store, node, moves);
    if (slot == nullptr)
        return false;
    *slot = std::move(analysis);
    return true;
}

}  // namespace moriv::review
