/*
 * These tests feed hand-built engine answers for a 9x9 game through the merge functions and check
 * what remains in the shared stores. The helpers build an answer, the fixture wraps it in a merge
 * input for the node after the single move played, and the assertions read that node, its parent
 * or the line store. The order of calls within a test matters, because later merges are judged
 * against what earlier ones left behind.
 */
#include "moriv/review/merge.h"

#include <gtest/gtest.h>

#include "review_fixture.h"

namespace moriv::review {
namespace {

CandidateMove merge_at(std::uint8_t x, std::uint8_t y) {
    return CandidateMove::at({x, y});
}

engine::MoveInfo info(const char* move,
                      std::uint32_t visits,
                      double winrate,
                      double lead,
                      std::uint32_t order,
                      std::vector<std::string> pv = {},
                      double prior = 0.1) {
    engine::MoveInfo m;
    m.move = move;
    m.visits = visits;
    m.winrate = winrate;
    m.score_lead = lead;
    m.order = order;
    m.pv = std::move(pv);
    m.prior = prior;
    return m;
}

// Ownership is filled with visits / 1000, so a plane reveals which answer it came from: 500 visits
// gives 0.5. The lengths fit a 9x9 board, with 81 points for ownership and 81 plus one for pass in
// the policy.
engine::Response answer(std::uint32_t visits,
                        double winrate,
                        double lead,
                        std::vector<engine::MoveInfo> moves,
                        bool during = false) {
    engine::Response r;
    r.id = "q1";
    engine::RootInfo root;
    root.visits = visits;
    root.winrate = winrate;
    root.score_lead = lead;
    r.root_info = root;
    r.move_infos = std::move(moves);
    r.is_during_search = during;
    r.ownership = std::vector<float>(81, static_cast<float>(visits) / 1000.0f);
    r.policy = std::vector<float>(82, 0.01f);
    return r;
}

// GoogleTest constructs a new fixture for each test, so analyses starts empty and no result
// carries over from one test to the next.
class Merge : public ::testing::Test {
protected:
    MergeInput input(const engine::Response& r,
                     std::uint32_t visits,
                     bool during,
                     MergeKind kind = merge_kind::Position{}) {
        MergeInput in;
        in.node = nodes[1];
        // Only the address is kept, so the response must outlive the merge call. An answer built
        // inline in the call qualifies, since a temporary lives until the end of the full
        // expression.
        in.response = &r;
        in.visits = visits;
        in.parent = parent_move(game, nodes[1]);
        in.width = 9;
        in.height = 9;
        in.kind = kind;
        in.during_search = during;
        return in;
    }

    game::Game game = testing::make_game(9);
    // Built from game, so it must stay declared after it. nodes[0] is the parent position and
    // nodes[1] the one after "ee", which is point (4, 4).
    std::vector<game::NodeKey> nodes = testing::main_line(game, {"ee"});
    Analyses analyses;
};

TEST_F(Merge, AnOlderPartialAnswerRefreshesOnlyDeeperCandidates) {
    const auto final_answer = answer(
        500, 0.6, 2.0, {info("C3", 300, 0.6, 2.0, 0, {"C3", "G7"}), info("G7", 100, 0.5, 1.0, 1)});
    merge_analysis(analyses, input(final_answer, 500, false));
    // The root has 300 visits against the stored 500, so root and planes stay. G7 is judged on its
    // own count: 150 beats its earlier 100, so it is refreshed.
    const auto partial = answer(300, 0.9, 9.0, {info("G7", 150, 0.4, 0.5, 0, {"G7"})}, true);
    merge_analysis(analyses, input(partial, 0, true));
    const NodeAnalysis& a = analyses.at(nodes[1]);
    EXPECT_EQ(a.root->visits, 500u);
    EXPECT_EQ(a.root->winrate, 0.6);
    EXPECT_EQ(a.ownership->at(0), 0.5f);  // planes of the older answer are ignored
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.visits_requested, 500u);
    // Column G is x = 6, and y counts from the top, so row 7 gives 9 - 7 = 2.
    const Candidate& g7 = a.candidates.at(merge_at(6, 2));
    EXPECT_EQ(g7.visits, 150u);
    EXPECT_EQ(g7.order, 0u);
    // C3 is not in the partial answer: it keeps its values and becomes unranked.
    const Candidate& c3 = a.candidates.at(merge_at(2, 6));
    EXPECT_EQ(c3.order, UNRANKED);
    EXPECT_EQ(c3.visits, 300u);
    EXPECT_EQ(c3.pv.size(), 2u);
}

TEST_F(Merge, VisitTargetsOnlyGrowAndEqualVisitsReplaceRoot) {
    merge_analysis(analyses, input(answer(500, 0.6, 2.0, {}), 500, false));
    // The smaller request of 25 must not lower the stored 500.
    merge_analysis(analyses, input(answer(500, 0.7, 3.0, {}), 25, false));
    EXPECT_EQ(analyses.at(nodes[1]).visits_requested, 500u);
    EXPECT_EQ(analyses.at(nodes[1]).root->winrate, 0.7);  // equal visits are not older
}

// Visits and score come from the deeper candidate, while the order is the smaller of 4 and 1. The
// expected prior and two-move pv are those set on the shallow one, so merging must not lose them
// when the deeper one wins.
TEST_F(Merge, CandidateRuleKeepsTheDeeperValuesInEitherOrder) {
    for (bool deeper_first : {true, false}) {
        SCOPED_TRACE(deeper_first);
        CandidateMap m;
        Candidate deep = testing::candidate(3, 3, 4, 1.0, 0.6, 100);
        Candidate shallow = testing::candidate(3, 3, 1, -1.0, 0.4, 80);
        shallow.pv = {merge_at(3, 3), merge_at(4, 4)};
        shallow.prior = 0.2;
        merge_candidate(m, deeper_first ? deep : shallow);
        merge_candidate(m, deeper_first ? shallow : deep);
        const Candidate& c = m.at(merge_at(3, 3));
        EXPECT_EQ(c.visits, 100u);
        EXPECT_EQ(c.score_lead, 1.0);
        EXPECT_EQ(c.order, 1u);
        EXPECT_EQ(c.pv.size(), 2u);
        EXPECT_EQ(c.prior, 0.2);
    }
}

TEST_F(Merge, AFinalAnswerGivesTheParentACandidate) {
    const auto r = answer(200, 0.45, -1.5, {info("C3", 150, 0.45, -1.5, 0, {"C3", "G7"})});
    const auto pc = merge_analysis(analyses, input(r, 200, false));
    // Stops the test here if no parent candidate came back, since the lines below dereference it.
    ASSERT_TRUE(pc);
    EXPECT_EQ(pc->first, nodes[0]);
    EXPECT_EQ(pc->second.mv, merge_at(4, 4));
    EXPECT_EQ(pc->second.order, UNRANKED);
    // The root's 200 visits count for the move that led here, not the 150 of its best reply. The
    // pv is likewise the played move followed by that reply's pv.
    EXPECT_EQ(pc->second.visits, 200u);
    EXPECT_EQ(pc->second.pv,
              (std::vector<CandidateMove>{merge_at(4, 4), merge_at(2, 6), merge_at(6, 2)}));

    // Besides merging the answer, this stores the candidate under the parent and reports the
    // changed nodes, the analysed one first.
    const auto changed = record_analysis(game, analyses, nodes[1], r, source::CONTRIBUTE, 200);
    EXPECT_EQ(changed, (std::vector<game::NodeKey>{nodes[1], nodes[0]}));
    EXPECT_EQ(analyses.at(nodes[0]).candidates.at(merge_at(4, 4)).score_lead, -1.5);
    EXPECT_EQ(analyses.at(nodes[1]).source, source::CONTRIBUTE);
}

TEST_F(Merge, PlanesOfTheWrongLength) {
    merge_analysis(analyses, input(answer(100, 0.5, 0.0, {}), 100, false));
    auto bad = answer(200, 0.5, 0.0, {});
    // Leaves 80 values where the board needs 81.
    bad.ownership->pop_back();
    merge_analysis(analyses, input(bad, 0, false, merge_kind::ReplaceCandidates{}));
    EXPECT_TRUE(analyses.at(nodes[1]).ownership);  // left alone
    merge_analysis(analyses, input(bad, 0, false, merge_kind::AddUnranked{}));
    EXPECT_TRUE(analyses.at(nodes[1]).ownership);
    merge_analysis(analyses, input(bad, 0, false));
    EXPECT_FALSE(analyses.at(nodes[1]).ownership);  // cleared by a newer Position answer
}

TEST_F(Merge, OtherKinds) {
    merge_analysis(analyses,
                   input(answer(100, 0.5, 0.0, {info("C3", 90, 0.5, 0.0, 0)}), 100, false));
    // "zz" names no board point and is skipped, so C3 and J9 make two candidates. J maps to x = 8
    // because Go coordinates leave out the letter I.
    merge_analysis(analyses, input(answer(50, 0.4, -1.0,
                                          {info("J9", 40, 0.3, -2.0, 0), info("zz", 1, 0, 0, 1)}),
                                   0, false, merge_kind::AddUnranked{}));
    EXPECT_EQ(analyses.at(nodes[1]).candidates.at(merge_at(8, 0)).order, UNRANKED);
    EXPECT_EQ(analyses.at(nodes[1]).candidates.size(), 2u);
    EXPECT_EQ(analyses.at(nodes[1]).root->visits, 100u);

    // The whole answer is folded into one candidate for the move (3, 3): it takes the root's 30
    // visits, not A1's 20, and its pv is that move followed by A1.
    merge_analysis(analyses, input(answer(30, 0.2, -4.0, {info("A1", 20, 0.2, -4.0, 0, {"A1"})}), 0,
                                   false, merge_kind::AfterMove{merge_at(3, 3)}));
    const Candidate& guess = analyses.at(nodes[1]).candidates.at(merge_at(3, 3));
    EXPECT_EQ(guess.visits, 30u);
    EXPECT_EQ(guess.pv, (std::vector<CandidateMove>{merge_at(3, 3), merge_at(0, 8)}));

    // C3 is missing from this answer, so it loses its rank but stays in the map, while B2 takes
    // order 0.
    merge_analysis(analyses, input(answer(10, 0.1, 0.0, {info("B2", 5, 0.1, 0.0, 0)}), 0, false,
                                   merge_kind::ReplaceCandidates{}));
    EXPECT_EQ(analyses.at(nodes[1]).candidates.at(merge_at(2, 6)).order, UNRANKED);
    EXPECT_EQ(analyses.at(nodes[1]).candidates.at(merge_at(1, 7)).order, 0u);
    EXPECT_EQ(analyses.at(nodes[1]).root->visits, 100u);
}

TEST_F(Merge, LinesStayPendingWhileSearchingAndTooLongOnesAreRefused) {
    LineStore store;
    const std::vector<CandidateMove> line = {merge_at(2, 2)};
    store.pending.insert({nodes[1], line});
    const auto r = answer(40, 0.5, 0.0, {});
    // A result from a running search can already be read, but the line stays pending until a final
    // answer arrives.
    EXPECT_TRUE(merge_line(store, nodes[1], line, r, true, 40, 9, 9));
    EXPECT_EQ(store.pending.size(), 1u);
    EXPECT_EQ(line_analysis(store, nodes[1], line)->visits_requested, 40u);
    EXPECT_TRUE(merge_line(store, nodes[1], line, r, false, 40, 9, 9));
    EXPECT_TRUE(store.pending.empty());
    EXPECT_EQ(store.done.size(), 1u);
    EXPECT_TRUE(line_analysis(store, nodes[1], line)->complete);
    // A line of 33 moves is refused, reported by the false return.
    EXPECT_FALSE(merge_line(store, nodes[1], std::vector<CandidateMove>(33, merge_at(1, 1)), r,
                            false, 1, 9, 9));
    drop_node_lines(store, nodes[1]);
    EXPECT_TRUE(store.done.empty());
    EXPECT_EQ(line_analysis(store, nodes[1], line), nullptr);
}

}  // namespace
}  // namespace moriv::review
