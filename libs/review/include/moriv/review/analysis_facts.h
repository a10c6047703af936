#pragma once
// The few values of each node's analysis that a walk along a long line reads, kept in a plain
// array by node index: a line of a hundred thousand analysed moves then reads about one cache
// line for every two moves, where each analysis itself lies on several lines of its own.
//
// Thread contract: plain values; no shared state.
#include <cstdint>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"

namespace moriv::review {

struct AnalysisFact {
    double score_lead = 0.0;   // ROOTED
    double winrate = 0.0;      // ROOTED
    float score_stdev = 0;     // SPREAD
    std::uint32_t visits = 0;  // ROOTED
    // The version of the key whose analysis this is: a node of another version at the same
    // index has none here.
    std::uint32_t version = 0;
    std::uint8_t flags = 0;

    static constexpr std::uint8_t PRESENT = 1;      // the node has an analysis
    static constexpr std::uint8_t ROOTED = 2;       // that carries root values
    static constexpr std::uint8_t SPREAD = 4;       // and a spread of the lead
    static constexpr std::uint8_t OWNED = 8;        // it holds an ownership list
    static constexpr std::uint8_t CANDIDATES = 16;  // it holds candidates

    bool has(std::uint8_t flag) const { return (flags & flag) != 0; }
};

// Two a cache line.
static_assert(sizeof(AnalysisFact) <= 32);

// The fact of one analysis, stamped with its key's version.
AnalysisFact fact_of(const NodeAnalysis& analysis, game::NodeKey key);

// Each live node's fact by node index; the nodes without an analysis have none (flags 0).
struct AnalysisFacts {
    std::vector<AnalysisFact> by_index;

    // The node's fact, or nullptr when the node has no analysis here.
    const AnalysisFact* of(game::NodeKey key) const {
        if (key.index >= by_index.size())
            return nullptr;
        const AnalysisFact& f = by_index[key.index];
        return f.has(AnalysisFact::PRESENT) && f.version == key.version ? &f : nullptr;
    }
};

// The facts of the analyses whose keys the game knows.
AnalysisFacts facts_of(const game::Game& game, const Analyses& analyses);

}  // namespace moriv::review
