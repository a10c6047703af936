/*
 * Tests how candidates are ranked, how moves are ordered, and how the Analyses store behaves on
 * lookup and on writes. The ranking tests build a NodeAnalysis by hand through the small helpers
 * and compare the order that comes back. The store tests pin down which calls insert an entry and
 * which put the facts made by index out of use, the facts depending both on the store's contents
 * and on the game they were made from.
 */
#include "moriv/review/analysis.h"

#include <functional>

#include <gtest/gtest.h>

#include "moriv/game/record.h"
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

void add_candidate(NodeAnalysis& a, const Candidate& c) {
    // Keyed by move, so adding the same move again replaces the earlier candidate.
    a.candidates[c.mv] = c;
}

TEST(Ranking, OrderThenVisitsThenMove) {
    NodeAnalysis a;
    // An unranked candidate comes last in spite of having far more visits than the others.
    add_candidate(a, cand(analysis_at(5, 5), UNRANKED, 10000));
    add_candidate(a, cand(analysis_at(3, 3), 1, 10));
    add_candidate(a, cand(analysis_at(2, 2), 0, 5));
    // Five candidates share order 2. (0, 0) leads them with 9 visits, and the four with 7 fall
    // back on the move order: pass, (1, 2), (1, 8), (9, 0). They are added out of that order so
    // that insertion can't give the result by chance.
    add_candidate(a, cand(analysis_at(9, 0), 2, 7));
    add_candidate(a, cand(analysis_at(1, 8), 2, 7));
    add_candidate(a, cand(CandidateMove::pass(), 2, 7));
    add_candidate(a, cand(analysis_at(1, 2), 2, 7));
    add_candidate(a, cand(analysis_at(0, 0), 2, 9));
    const auto r = ranked_candidates(a);
    std::vector<CandidateMove> got;
    got.reserve(r.size());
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
    // With the order equal for both, the visits decide, 30 over 3.
    add_candidate(a, cand(analysis_at(1, 1), UNRANKED, 3));
    add_candidate(a, cand(analysis_at(2, 2), UNRANKED, 30));
    EXPECT_EQ(best_candidate(a)->mv, analysis_at(2, 2));
    EXPECT_EQ(candidate_for_move(a, analysis_at(1, 1))->visits, 3u);
    EXPECT_EQ(candidate_for_move(a, analysis_at(4, 4)), nullptr);
    EXPECT_EQ(candidate_triples(&a).size(), 2u);
}

TEST(MoveOrdering, PassFirstAndPrefixesFirst) {
    EXPECT_TRUE(move_less(CandidateMove::pass(), analysis_at(0, 0)));
    // The order must be strict, as sorting and ordered containers require: a move is not less than
    // itself.
    EXPECT_FALSE(move_less(CandidateMove::pass(), CandidateMove::pass()));
    // The first coordinate decides before the second, so (0, 9) precedes (1, 0).
    EXPECT_TRUE(move_less(analysis_at(0, 9), analysis_at(1, 0)));
    EXPECT_TRUE(move_less(analysis_at(1, 0), analysis_at(1, 1)));
    // A sequence that is the beginning of a longer one sorts before it.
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
    // Compares addresses: the lookup must hand out the stored entry, not a copy.
    EXPECT_EQ(analysis_of(analyses, node), &a);
    // The entry exists by now but has no root values, which also gives null.
    EXPECT_EQ(root_of(analyses, node), nullptr);
}

// The facts stand while nothing could have changed the store since they were made: reading
// keeps them, copies and moves carry them, and every call that could change an analysis, as
// well as a game of more nodes, puts them out of use.
TEST(Analyses, TheFactsStandUntilAWriteOrANewNode) {
    game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    const game::NodeKey root = g.root();
    Analyses indexed;
    // Written before index is called, since operator[] counts as a write and would drop the facts.
    indexed[root].root = RootInfo{};
    indexed.index(g);
    ASSERT_NE(indexed.facts(g), nullptr);
    {
        // The const reference picks the const overloads. On a non-const store, find, at and begin
        // hand out writable entries and count as writes, as the table below shows.
        const Analyses& reading = indexed;
        (void)reading.find(root);
        (void)reading.at(root);
        (void)reading.count(root);
        for (const auto& entry : reading)
            (void)entry;
        (void)analysis_of(reading, root);
        (void)root_of(reading, root);
        Analyses copied = indexed;
        const Analyses moved = std::move(copied);
        EXPECT_NE(moved.facts(g), nullptr);
        EXPECT_NE(indexed.facts(g), nullptr);
        EXPECT_EQ(moved, indexed);
    }

    // One case for each way to change the store. The name goes into the trace, so a failure says
    // which call it came from.
    const struct {
        const char* name;
        std::function<void(Analyses&)> write;
    } writes[] = {
        {"operator[]",
         [&](Analyses& a) {
             a[root].complete = true;
         }},
        {"analysis_entry",
         [&](Analyses& a) {
             analysis_entry(a, root).complete = true;
         }},
        {"at",
         [&](Analyses& a) {
             a.at(root).complete = true;
         }},
        {"find",
         [&](Analyses& a) {
             a.find(root)->second.complete = true;
         }},
        {"begin",
         [&](Analyses& a) {
             a.begin()->second.complete = true;
         }},
        {"erase by key",
         [&](Analyses& a) {
             a.erase(root);
         }},
        {"erase at",
         [&](Analyses& a) {
             a.erase(a.cbegin());
         }},
        {"clear",
         [&](Analyses& a) {
             a.clear();
         }},
        {"emplace",
         [&](Analyses& a) {
             // A key the store doesn't hold yet, so that an entry is really added.
             a.emplace(game::NodeKey{9, 1}, NodeAnalysis{});
         }},
        {"try_emplace",
         [&](Analyses& a) {
             a.try_emplace(game::NodeKey{9, 1});
         }},
        {"insert_or_assign",
         [&](Analyses& a) {
             a.insert_or_assign(root, NodeAnalysis{});
         }},
    };

    // Runs before the game grows below: after that, the facts of indexed would be gone already and
    // the null check would prove nothing about the write.
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        // A fresh copy for each case, so every write meets facts that still stand and a store that
        // still holds the root.
        Analyses a = indexed;
        const std::uint64_t before = a.writes();
        w.write(a);
        EXPECT_GT(a.writes(), before);
        EXPECT_EQ(a.facts(g), nullptr);
        // Losing the facts is not final; indexing again brings them back.
        a.index(g);
        EXPECT_NE(a.facts(g), nullptr);
    }
    // A node stored after the facts were made may be one the store held as a stranger.
    (void)g.insert_child(root, 0, sgf::PropertyList{sgf::Property{"B", sgf::ValueList{"dd"}}});
    // The store itself was not written to here; the added node alone is enough.
    EXPECT_EQ(indexed.facts(g), nullptr);
}

TEST(NodeAnalysis, EmptyHasNoSource) {
    const NodeAnalysis a;
    EXPECT_EQ(a.source, source::NONE);
    EXPECT_FALSE(a.root);
    EXPECT_FALSE(a.complete);
}

}  // namespace
}  // namespace moriv::review
