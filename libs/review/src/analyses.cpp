#include "moriv/review/analyses.h"

#include "moriv/review/analysis_facts.h"

namespace moriv::review {

void Analyses::index(const game::Game& game) {
    facts_ = std::make_shared<const AnalysisFacts>(facts_of(game, *this));
    facts_writes_ = writes_;
    facts_nodes_ = game.stored_count();
}

const AnalysisFacts* Analyses::facts(const game::Game& game) const {
    if (facts_ == nullptr || facts_writes_ != writes_ || facts_nodes_ != game.stored_count())
        return nullptr;
    return facts_.get();
}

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
