#include "moriv/review/analysis.h"

#include <algorithm>

namespace moriv::review {

bool move_less(const CandidateMove& a, const CandidateMove& b) {
    if (a.is_pass() || b.is_pass())
        return a.is_pass() && !b.is_pass();
    const game::Point pa = *a.point();
    const game::Point pb = *b.point();
    if (pa.x != pb.x)
        return pa.x < pb.x;
    return pa.y < pb.y;
}

bool moves_less(const std::vector<CandidateMove>& a, const std::vector<CandidateMove>& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), MoveOrder{});
}

bool ranks_before(const Candidate& a, const Candidate& b) {
    if (a.order != b.order)
        return a.order < b.order;
    if (a.visits != b.visits)
        return a.visits > b.visits;
    return move_less(a.mv, b.mv);
}

std::vector<const Candidate*> ranked_candidates(const NodeAnalysis& analysis) {
    std::vector<const Candidate*> out;
    out.reserve(analysis.candidates.size());
    for (const auto& [mv, c] : analysis.candidates)
        out.push_back(&c);
    std::sort(out.begin(), out.end(),
              [](const Candidate* a, const Candidate* b) { return ranks_before(*a, *b); });
    return out;
}

const Candidate* best_candidate(const NodeAnalysis& analysis) {
    // The first of the ranking without ranking the rest: asked for once per move of a line.
    const Candidate* best = nullptr;
    for (const auto& [mv, c] : analysis.candidates) {
        if (best == nullptr || ranks_before(c, *best))
            best = &c;
    }
    return best;
}

const Candidate* candidate_for_move(const NodeAnalysis& analysis, const CandidateMove& mv) {
    const auto it = analysis.candidates.find(mv);
    return it == analysis.candidates.end() ? nullptr : &it->second;
}

std::vector<CandidateTriple> candidate_triples(const NodeAnalysis* analysis) {
    std::vector<CandidateTriple> out;
    if (analysis == nullptr)
        return out;
    for (const Candidate* c : ranked_candidates(*analysis)) {
        out.emplace_back(c->mv, c->winrate, c->score_lead);
    }
    return out;
}

}  // namespace moriv::review
