#include "moriv/review/analysis.h"

#include <gtest/gtest.h>

#include "moriv/review/analyses.h"

namespace moriv::review {
namespace {

CandidateMove analysis_at(std::uint8_t x, std::uint8_t y) {
    return CandidateMove::at({x, y});
}

Candidate cand(CandidateMove mv, std::uint32_t order, std::uint32_t visits) {
    Candidate c;
    c.mv = mv;
    c.order = order;
    c.visits = visits;
    return c;
}

void add_candidate(NodeAnalysis& a, Candidate c) {
    a.candidates[c.mv] = c;
}

TEST(Ranking, OrderThenVisitsThenMove) {
    NodeAnalysis a;
    add_candidate(a, cand(analysis_at(5, 5), UNRANKED, 10000));
    add_candidate(a, cand(analysis_at(3, 3), 1, 10));
    add_candidate(a, cand(analysis_at(2, 2), 0, 5));
    add_candidate(a, cand(analysis_at(9, 0), 2, 7));
    add_candidate(a, cand(analysis_at(1, 8), 2, 7));
    add_candidate(a, cand(CandidateMove::pass(), 2, 7));
    add_candidate(a, cand(analysis_at(1, 2), 2, 7));
    add_candidate(a, cand(analysis_at(0, 0), 2, 9));
    const auto r = ranked_candidates(a);
    std::vector<CandidateMove> got;
    for (auto* c : r)
        got.push_back(c->mv);
    EXPECT_EQ(
        got, (std::vector<CandidateMove>{analysis_at(2, 2), analysis_at(3, 3), analysis_at(0, 0),
                                         CandidateMove::pass(), analysis_at(1, 2),
                                         analysis_at(1, 8), analysis_at(9, 0), analysis_at(5, 5)}));
    EXPECT_EQ(best_candidate(a)->mv, analysis_at(2, 2));
}

TEST(Ranking, AllUnrankedBestIsMostVisited) {
    NodeAnalysis a;
    EXPECT_EQ(best_candidate(a), nullptr);
    EXPECT_TRUE(candidate_triples(nullptr).empty());
    add_candidate(a, cand(analysis_at(1, 1), UNRANKED, 3));
    add_candidate(a, cand(analysis_at(2, 2), UNRANKED, 30));
    EXPECT_EQ(best_candidate(a)->mv, analysis_at(2, 2));
    EXPECT_EQ(candidate_for_move(a, analysis_at(1, 1))->visits, 3u);
    EXPECT_EQ(candidate_for_move(a, analysis_at(4, 4)), nullptr);
    EXPECT_EQ(candidate_triples(&a).size(), 2u);
}

TEST(MoveOrdering, PassFirstAndPrefixesFirst) {
    EXPECT_TRUE(move_less(CandidateMove::pass(), analysis_at(0, 0)));
    EXPECT_FALSE(move_less(CandidateMove::pass(), CandidateMove::pass()));
    EXPECT_TRUE(move_less(analysis_at(0, 9), analysis_at(1, 0)));
    EXPECT_TRUE(move_less(analysis_at(1, 0), analysis_at(1, 1)));
    EXPECT_TRUE(moves_less({analysis_at(3, 3)}, {analysis_at(3, 3), analysis_at(15, 15)}));
    EXPECT_TRUE(moves_less({CandidateMove::pass()}, {analysis_at(3, 3)}));
}

TEST(Analyses, LookupNeverInsertsAndEntryInsertsEmpty) {
    Analyses analyses;
    const game::NodeKey node{7, 1};
    EXPECT_EQ(analysis_of(analyses, node), nullptr);
    EXPECT_TRUE(analyses.empty());
    NodeAnalysis& a = analysis_entry(analyses, node);
    EXPECT_EQ(a, NodeAnalysis{});
    EXPECT_EQ(a.source, source::NONE);
    EXPECT_EQ(analysis_of(analyses, node), &a);
    EXPECT_EQ(root_of(analyses, node), nullptr);
}

TEST(NodeAnalysis, EmptyHasNoSource) {
    const NodeAnalysis a;
    EXPECT_EQ(a.source, source::NONE);
    EXPECT_FALSE(a.root);
    EXPECT_FALSE(a.complete);
}

}  // namespace
}  // namespace moriv::review
