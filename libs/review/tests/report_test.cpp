#include "moriv/review/report.h"

#include <cmath>

#include <gtest/gtest.h>

#include "review_fixture.h"

namespace moriv::review {
namespace {

using testing::add;
using testing::candidate;
using testing::with_root;

Candidate with_prior(Candidate c, double prior) {
    c.prior = prior;
    return c;
}

// B cc (the engine's first choice, loss 0), W gg (loss 4), B cg (loss 12) on 9x9.
class Report : public ::testing::Test {
protected:
    void SetUp() override {
        nodes = testing::main_line(game, {"cc", "gg", "cg"});
        NodeAnalysis root = with_root(0.5, 0.5);
        add(root, with_prior(candidate(2, 2, 0, 0.5), 0.6));
        add(root, with_prior(candidate(3, 3, 1, -1.5), 0.3));
        add(root, with_prior(candidate(4, 4, UNRANKED, -9.0), 0.1));
        analyses[nodes[0]] = root;
        NodeAnalysis one = with_root(0.5, 0.5);
        one.complete = false;
        add(one, with_prior(candidate(6, 6, 0, 0.0), 0.5));
        analyses[nodes[1]] = one;
        analyses[nodes[2]] = with_root(0.8, 4.5);
        analyses[nodes[3]] = with_root(0.02, -7.5);
    }

    game::Game game = testing::make_game();
    std::vector<game::NodeKey> nodes;
    Analyses analyses;
    MistakeClasses classes = classes::defaults();
};

TEST_F(Report, PerPlayerFiguresOnARecordedReview) {
    const ReviewReport r = report::build(game, analyses, classes, 0.0, 1e9);
    ASSERT_TRUE(r.black);
    ASSERT_TRUE(r.white);
    const double c1 = 0.6 / 0.9;
    EXPECT_EQ(r.black->moves, 2u);
    EXPECT_NEAR(r.black->complexity, c1 / 2, 1e-12);
    EXPECT_NEAR(r.black->weighted_loss, 12.0 / (c1 + 1.0), 1e-12);
    EXPECT_NEAR(r.black->accuracy, 100.0 * std::pow(0.75, 12.0 / (c1 + 1.0)), 1e-9);
    EXPECT_EQ(r.black->mean_loss, 6.0);
    EXPECT_EQ(r.black->best_rate, 0.5);
    EXPECT_EQ(r.black->top_rate, 0.5);

    EXPECT_EQ(r.white->moves, 1u);
    EXPECT_EQ(r.white->weighted_loss, 4.0);
    EXPECT_NEAR(r.white->accuracy, 31.640625, 1e-9);
    EXPECT_EQ(r.white->complexity, 0.0);
    EXPECT_EQ(r.white->best_rate, 0.0);  // the parent's analysis is not complete

    using Counts = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
    EXPECT_EQ(r.class_counts, (Counts{{1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(r.losses.at(0), (std::vector<double>{0.0, 12.0}));
    EXPECT_EQ(r.losses.at(1), (std::vector<double>{4.0}));
}

TEST_F(Report, GainsCountAsZeroAndTheRangeBoundsMoves) {
    analyses[nodes[2]] = with_root(0.3, -3.5);  // White gained 4
    const ReviewReport r = report::build(game, analyses, classes, 0.0, 1e9);
    EXPECT_EQ(r.losses.at(1), (std::vector<double>{0.0}));
    EXPECT_EQ(r.white->accuracy, 100.0);
    EXPECT_EQ(r.class_counts[0].second, 1u);

    // Only move number 1: [0, ceil(81 * 2 / 81)) = [0, 2).
    const ReviewReport first = report::build(game, analyses, classes, 0.0, 2.0 / 81.0);
    EXPECT_EQ(first.black->moves, 1u);
    EXPECT_FALSE(first.white);
}

TEST_F(Report, TopMatchByOrderAndCandidateLoss) {
    struct Case {
        std::uint32_t order;
        double lead;
        bool top;
    };

    // The played move cc with the engine's order and lead before it (root lead 0.5).
    const Case cases[] = {{0, -20.0, true}, {4, 0.2, true}, {4, -0.5, false}, {5, 0.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        NodeAnalysis root = with_root(0.5, 0.5);
        add(root, with_prior(candidate(3, 3, c.order == 0 ? 1 : 0, 0.5), 0.5));
        add(root, with_prior(candidate(2, 2, c.order, c.lead), 0.5));
        Analyses a = analyses;
        a[nodes[0]] = root;
        const ReviewReport r = report::build(game, a, classes, 0.0, 1e9);
        EXPECT_EQ(r.black->top_rate, c.top ? 0.5 : 0.0);
    }
}

TEST_F(Report, NothingAnalysedGivesNoSummaries) {
    const ReviewReport r = report::build(game, Analyses{}, classes, 0.0, 1e9);
    EXPECT_FALSE(r.black);
    EXPECT_FALSE(r.white);
    EXPECT_TRUE(r.losses.empty());
    EXPECT_EQ(r.class_counts.size(), 6u);
    EXPECT_EQ(
        report::build(game, analyses, classes::from_thresholds({}), 0, 1e9).class_counts.size(),
        1u);
}

// The report over the document's shared pass of the main line is the report of the main line,
// whichever line is viewed; a position without values leaves out the moves on both its sides.
TEST_F(Report, TheSharedPassOfTheMainLineGivesTheMainLineReport) {
    const auto variation = testing::play(game, nodes[1], "W", "hh");
    analyses[variation] = with_root(0.1, -30.0);
    analyses.erase(nodes[1]);
    LineCache lines;
    lines.pass(game, analyses, variation, 1, classes);  // the viewed line, kept beside
    const auto pass = lines.pass(game, analyses, game.line_end(game.root()), 1, classes);
    const ReviewReport r = report::build(*pass, game, analyses, 0.0, 1e9);
    EXPECT_EQ(r, report::build(game, analyses, classes, 0.0, 1e9));
    ASSERT_TRUE(r.black);
    EXPECT_FALSE(r.white);
    EXPECT_EQ(r.black->moves, 1u);
    EXPECT_EQ(r.losses.at(0), (std::vector<double>{12.0}));
    EXPECT_EQ(r.class_counts[5], (std::pair<std::uint64_t, std::uint64_t>{1, 0}));
    // Moves 1 and 2 only: nothing of them measured.
    const ReviewReport early = report::build(*pass, game, analyses, 0.0, 3.0 / 81.0);
    EXPECT_EQ(early, report::build(game, analyses, classes, 0.0, 3.0 / 81.0));
    EXPECT_FALSE(early.black);
}

TEST_F(Report, RowsPerNodeWithMove) {
    Analyses a = analyses;
    a.erase(nodes[1]);
    const auto rows = report::move_rows(game, a, game.main_line(), classes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].node, nodes[1]);
    EXPECT_EQ(rows[0].visits, 0u);
    EXPECT_FALSE(rows[0].loss);
    EXPECT_FALSE(rows[0].class_index);
    EXPECT_EQ(rows[0].best, CandidateMove::at({2, 2}));
    EXPECT_EQ(rows[2].loss, 12.0);
    EXPECT_EQ(rows[2].class_index, 0u);
    EXPECT_EQ(rows[2].winrate, 0.02);
    EXPECT_EQ(rows[2].visits, 100u);
    EXPECT_EQ(rows[2].move_number, 3u);
    EXPECT_FALSE(rows[2].best);  // the parent has no candidates
}

}  // namespace
}  // namespace moriv::review
