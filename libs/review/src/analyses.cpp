#include "moriv/review/analyses.h"

namespace moriv::review {

const NodeAnalysis* analysis_of(const Analyses& analyses, game::NodeKey node) {
    const auto it = analyses.find(node);
    return it == analyses.end() ? nullptr : &it->second;
}

NodeAnalysis& analysis_entry(Analyses& analyses, game::NodeKey node) {
    return analyses[node];
}

const RootInfo* root_of(const Analyses& analyses, game::NodeKey node) {
    const NodeAnalysis* a = analysis_of(analyses, node);
    if (a == nullptr || !a->root)
        return nullptr;
    return &*a->root;
}

}  // namespace moriv::review
