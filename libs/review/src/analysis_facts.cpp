#include "moriv/review/analysis_facts.h"

#include <algorithm>
#include <cstddef>

namespace moriv::review {

AnalysisFact fact_of(const NodeAnalysis& analysis, game::NodeKey key) {
    AnalysisFact f;
    f.version = key.version;
    f.flags = AnalysisFact::PRESENT;
    if (analysis.root) {
        f.flags |= AnalysisFact::ROOTED;
        f.score_lead = analysis.root->score_lead;
        f.winrate = analysis.root->winrate;
        f.visits = analysis.root->visits;
        if (analysis.root->score_stdev) {
            f.flags |= AnalysisFact::SPREAD;
            f.score_stdev = static_cast<float>(*analysis.root->score_stdev);
        }
    }
    if (analysis.ownership)
        f.flags |= AnalysisFact::OWNED;
    if (!analysis.candidates.empty())
        f.flags |= AnalysisFact::CANDIDATES;
    return f;
}

AnalysisFacts facts_of(const game::Game& game, const Analyses& analyses) {
    AnalysisFacts out;
    // Up to the last analysed node only: a record of many nodes and few analyses (or none, as
    // one just read without them) holds no fact for each of its nodes.
    std::size_t size = 0;
    for (const auto& [key, analysis] : analyses) {
        if (game.is_live(key))
            size = std::max<std::size_t>(size, static_cast<std::size_t>(key.index) + 1);
    }
    out.by_index.resize(size);
    for (const auto& [key, analysis] : analyses) {
        if (game.is_live(key))
            out.by_index[key.index] = fact_of(analysis, key);
    }
    return out;
}

}  // namespace moriv::review
