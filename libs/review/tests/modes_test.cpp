#include "moriv/review/modes.h"

#include <optional>

#include <gtest/gtest.h>

#include "review_fixture.h"

namespace moriv::review {
namespace {

using testing::add;
using testing::candidate;
using testing::with_root;

TEST(Guess, VerdictOnceRankedAndAmongTheCandidates) {
    game::Game g = testing::make_game(9);
    const auto nodes = testing::main_line(g, {"ee", "cc"});
    const auto classes = classes::defaults();
    Analyses analyses;
    const auto white_move = CandidateMove::at({2, 2});
    EXPECT_FALSE(guess_verdict(g, analyses, nodes[1], classes, white_move));
    // White to play at nodes[1]; Black-side leads: best -2.0, the game's move 1.0, a guess 5.0.
    NodeAnalysis a = with_root(0.4, -2.0);
    add(a, candidate(6, 6, 0, -2.0, 0.4, 300));
    add(a, candidate(2, 2, 1, 1.0, 0.5, 100));
    add(a, candidate(4, 6, UNRANKED, 5.0, 0.6, 20));
    analyses[nodes[1]] = a;
    const auto v = guess_verdict(g, analyses, nodes[1], classes, CandidateMove::at({4, 6}));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->best, CandidateMove::at({6, 6}));
    EXPECT_EQ(v->guess_behind, 7.0);
    EXPECT_EQ(v->guess_class, 1u);
    EXPECT_EQ(v->visits, 20u);
    EXPECT_EQ(v->played, white_move);
    EXPECT_EQ(v->played_behind, 3.0);
    EXPECT_FALSE(guess_verdict(g, analyses, nodes[1], classes, CandidateMove::pass()));

    for (auto& [mv, c] : analyses[nodes[1]].candidates)
        c.order = UNRANKED;
    EXPECT_FALSE(guess_verdict(g, analyses, nodes[1], classes, white_move));
}

TEST(WholeGame, StepsKeepTheLineLevel) {
    const std::vector<game::NodeKey> line = {{1, 1}, {2, 1}, {3, 1}};
    Analyses a;
    a[line[0]] = with_root(0.5, 0, 100);
    a[line[1]] = with_root(0.5, 0, 180);
    const auto missing = whole_game_step(a, line, 25, 500);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->target, 25u);
    EXPECT_EQ(missing->nodes, (std::vector<game::NodeKey>{line[2]}));
    a[line[2]] = with_root(0.5, 0, 100);
    const auto uneven = whole_game_step(a, line, 25, 500);
    EXPECT_EQ(uneven->target, 125u);
    EXPECT_EQ(uneven->nodes, (std::vector<game::NodeKey>{line[0], line[2]}));
    a[line[1]] = with_root(0.5, 0, 100);
    EXPECT_EQ(whole_game_step(a, line, 25, 500)->target, 125u);
    for (const auto k : line)
        a[k] = with_root(0.5, 0, 500);
    EXPECT_FALSE(whole_game_step(a, line, 25, 500));
}

// The pass's progress moves with every round of every position: twenty rounds of 25 visits up
// to 500, each answered round one search done, the real overshoot and a stop short of the cap
// counted at the target.
TEST(WholeGame, ProgressCountsEveryRoundOfEveryPosition) {
    const std::vector<game::NodeKey> line = {{1, 1}, {2, 1}, {3, 1}};
    const auto answered = [](std::uint32_t requested, std::uint32_t visits) {
        NodeAnalysis a = with_root(0.5, 0, visits);
        a.visits_requested = requested;
        a.complete = true;
        return a;
    };
    Analyses a;
    EXPECT_EQ(whole_game_progress(a, line, 25, 500), (WholeGameProgress{0, 60}));
    std::uint64_t last = 0;
    // Round by round, position by position, as the pass asks and the engine answers.
    for (std::uint32_t target = 25; target <= 500; target += 25) {
        for (const auto node : line) {
            a[node] = answered(target, target + target / 20 + 1);
            const WholeGameProgress now = whole_game_progress(a, line, 25, 500);
            EXPECT_EQ(now.done, last + 1) << target;
            last = now.done;
        }
    }
    EXPECT_EQ(last, 60u);
    a[line[1]] = answered(500, 300);  // stopped short of the cap: done all the same
    EXPECT_EQ(whole_game_progress(a, line, 25, 500).done, 60u);
    a[line[1]] = with_root(0.5, 0, 60);  // a search under way counts its visits
    EXPECT_EQ(whole_game_progress(a, line, 25, 500).done, 42u);
}

TEST(WholeGame, ANodeThatAnsweredItsTargetCountsAtItWhateverTheEngineOvershot) {
    const std::vector<game::NodeKey> line = {{1, 1}, {2, 1}, {3, 1}};
    // Visits as a real engine gives them for targets of 25: a little past, or short where the
    // search was stopped by its time limit.
    const auto answered = [](std::uint32_t requested, std::uint32_t visits) {
        NodeAnalysis a = with_root(0.5, 0, visits);
        a.visits_requested = requested;
        a.complete = true;
        return a;
    };

    const struct {
        const char* name;
        std::uint32_t visits[3];
        std::uint32_t requested[3];
        std::optional<std::uint32_t> target;  // none: the line is done
        std::size_t asked;
    } cases[] = {
        {"overshoot is level", {26, 27, 25}, {25, 25, 25}, 50, 3},
        {"short of the target is level", {25, 19, 26}, {25, 25, 25}, 50, 3},
        {"a deeper search keeps its visits", {26, 90, 27}, {25, 25, 25}, 50, 2},
        {"one node a round behind", {52, 26, 53}, {50, 25, 50}, 50, 1},
        {"the cap reached past it", {512, 530, 501}, {500, 500, 500}, std::nullopt, 0},
        {"stopped short of the cap", {512, 300, 501}, {500, 500, 500}, std::nullopt, 0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Analyses a;
        for (std::size_t i = 0; i < line.size(); ++i)
            a[line[i]] = answered(c.requested[i], c.visits[i]);
        const auto step = whole_game_step(a, line, 25, 500);
        ASSERT_EQ(step.has_value(), c.target.has_value());
        if (step) {
            EXPECT_EQ(step->target, *c.target);
            EXPECT_EQ(step->nodes.size(), c.asked);
        }
    }
    // An analysis still without its final answer counts by its visits.
    Analyses partial;
    for (const auto k : line)
        partial[k] = answered(25, 27);
    partial[line[1]].complete = false;
    partial[line[1]].root->visits = 12;
    EXPECT_EQ(whole_game_step(partial, line, 25, 500)->target, 25u);
}

TEST(Alternatives, WellSearchedMovesAreAvoided) {
    game::Game g = testing::make_game(9);
    const auto nodes = testing::main_line(g, {"ee"});
    Analyses a;
    a[nodes[1]] = with_root(0.5, 0);
    add(a[nodes[1]], candidate(2, 2, 0, 0, 0.5, 90));
    add(a[nodes[1]], candidate(3, 3, 1, 0, 0.5, 9));
    EXPECT_TRUE(alternatives(g, a, nodes[1]).avoid.empty());  // 99 visits: unrestricted
    add(a[nodes[1]], candidate(4, 3, 2, 0, 0.5, 1));
    const auto alt = alternatives(g, a, nodes[1]);
    EXPECT_EQ(alt.avoid,
              (std::vector<CandidateMove>{CandidateMove::at({2, 2}), CandidateMove::at({3, 3}),
                                          CandidateMove::at({4, 3})}));
    for (std::uint8_t x = 0; x < 9; ++x) {
        for (std::uint8_t y = 0; y < 9; ++y)
            add(a[nodes[1]], candidate(x, y, 0, 0, 0.5, 50));
    }
    EXPECT_TRUE(alternatives(g, a, nodes[1]).nothing_to_do);
}

}  // namespace
}  // namespace moriv::review
