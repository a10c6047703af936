#pragma once
// The analyses of a record's nodes, keyed by node, with their lookups.
//
// Thread contract: plain values; no shared state.
#include <unordered_map>

#include "moriv/game/game.h"
#include "moriv/review/analysis.h"

namespace moriv::review {

using Analyses = std::unordered_map<game::NodeKey, NodeAnalysis>;

// The node's analysis, or nullptr. Never an error.
const NodeAnalysis* analysis_of(const Analyses& analyses, game::NodeKey node);

// The node's analysis for writing; an empty one is inserted first when there is none.
NodeAnalysis& analysis_entry(Analyses& analyses, game::NodeKey node);

// The node's root values when it has an analysis that carries them, else nullptr.
const RootInfo* root_of(const Analyses& analyses, game::NodeKey node);

}  // namespace moriv::review
