#pragma once
// The analyses of explored lines (moves played out from a node) and the bookkeeping of their
// requests.
//
// A line holds 1 to 32 moves and a node at most 1024 lines: the store refuses others, so that
// everything it holds can be saved and read back.
//
// Thread contract: plain values; no shared state.
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analysis.h"

namespace moriv::review {

using LineKey = std::pair<game::NodeKey, std::vector<CandidateMove>>;

struct LineKeyOrder {
    bool operator()(const LineKey& a, const LineKey& b) const {
        if (a.first != b.first)
            return a.first < b.first;
        return moves_less(a.second, b.second);
    }
};

using LineSet = std::set<LineKey, LineKeyOrder>;
using NodeLineMap = std::map<std::vector<CandidateMove>, NodeAnalysis, MovesOrder>;

struct LineStore {
    std::map<game::NodeKey, NodeLineMap> analyses;
    LineSet pending;
    LineSet done;
    LineSet failed;
};

// Whether a line of these moves may be stored.
bool line_storable(const std::vector<CandidateMove>& moves);

// The line's analysis, or nullptr.
const NodeAnalysis* line_analysis(const LineStore& store,
                                  game::NodeKey node,
                                  const std::vector<CandidateMove>& moves);

// The node's explored lines in move order; empty when it has none.
std::vector<ExploredLine> node_lines(const LineStore& store, game::NodeKey node);

void mark_line_failed(LineStore& store,
                      game::NodeKey node,
                      const std::vector<CandidateMove>& moves);
void unpend_line(LineStore& store, game::NodeKey node, const std::vector<CandidateMove>& moves);
void drop_node_lines(LineStore& store, game::NodeKey node);

// Puts a line read from a record into the store, replacing what was there. False (and
// nothing stored) for a line the store refuses.
bool store_loaded(LineStore& store,
                  game::NodeKey node,
                  std::vector<CandidateMove> moves,
                  NodeAnalysis analysis);

// The line's analysis for writing, created when missing; nullptr when the store refuses the
// line (too long, empty, or a node already holding the most lines).
NodeAnalysis* line_entry(LineStore& store,
                         game::NodeKey node,
                         const std::vector<CandidateMove>& moves);

}  // namespace moriv::review
