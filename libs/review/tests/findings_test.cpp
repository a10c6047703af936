/*
 * Tests the findings drawn from an analysed game: losses by move, mistakes by class, highlights,
 * the stepping list and its filters, and decided runs. The fixture plays a short line and gives
 * every node root values, so each expected number can be worked out from its tables. Leads and
 * winrates are stored from Black's side, and the functions under test turn them to the side of the
 * player who moved. Tests add candidates and nodes to their own copy of the fixture, which is
 * built anew for each one.
 */
#include "moriv/review/findings.h"

#include <gtest/gtest.h>

#include "review_fixture.h"

namespace moriv::review {
namespace {

using testing::add;
using testing::candidate;
using testing::with_root;

// Root, then B cc, W gg, B cg, W gc, B ee on 9x9, with Black-side leads
// 0.5 -> 0.3 -> 4.0 -> 1.0 -> -2.0 -> -14.0.
class Findings : public ::testing::Test {
protected:
    // nodes[0] is the root and nodes[i] the position after move i, so odd indices are Black's
    // moves and even ones White's. Visits run from 100 to 150 in steps of 10.
    void SetUp() override {
        nodes = testing::main_line(game, {"cc", "gg", "cg", "gc", "ee"});
        const double leads[] = {0.5, 0.3, 4.0, 1.0, -2.0, -14.0};
        const double winrates[] = {0.5, 0.48, 0.7, 0.55, 0.4, 0.05};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            analyses[nodes[i]] =
                with_root(winrates[i], leads[i], 100 + 10 * static_cast<std::uint32_t>(i));
        }
        // Before B cg (at 2,6), the engine's first choice is cg, 3.5 points above the second.
        add(analyses[nodes[2]], candidate(2, 6, 0, 4.5));
        add(analyses[nodes[2]], candidate(4, 4, 1, 1.0));
    }

    game::Game game = testing::make_game();
    std::vector<game::NodeKey> nodes;
    Analyses analyses;
    // The member has the same name as the namespace. A name in front of :: is looked up among
    // namespaces and types only, so classes::defaults() still finds the namespace.
    MistakeClasses classes = classes::defaults();
    FindingSettings settings{10, 3, 2.0, 5};
};

TEST_F(Findings, LossesTurnToTheMoversSide) {
    // Black loses what the lead drops by, 0.5 - 0.3 = 0.2, and White what it rises by, 4.0 - 0.3 =
    // 3.7. White's second move takes the lead from 1.0 to -2.0, a gain, hence the negative loss.
    const double want[] = {0.2, 3.7, 3.0, -3.0, 12.0};
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(*move_loss(game, analyses, nodes[i]), want[i - 1], 1e-12);
    }
    EXPECT_NEAR(*winrate_loss(game, analyses, nodes[2]), -(0.48 - 0.7), 1e-12);
    EXPECT_FALSE(move_loss(game, analyses, nodes[0]));
    // Compares the position with the one two moves earlier, after nodes[1], from Black's side.
    EXPECT_NEAR(*two_ply_gain(game, analyses, nodes[3]), 1.0 - 0.3, 1e-12);

    Analyses no_root = analyses;
    no_root.erase(nodes[0]);
    EXPECT_FALSE(move_loss(game, no_root, nodes[1]));  // the first move's parent is unanalysed
    EXPECT_FALSE(winrate_loss(game, no_root, nodes[1]));

    // A setup node has no move and never yields a loss.
    const auto setup = game.insert_child(
        nodes[5], 0, sgf::PropertyList{sgf::Property{"AB", sgf::ValueList{"aa"}}});
    analyses[setup] = with_root(0.5, 0.0);
    EXPECT_FALSE(move_loss(game, analyses, setup));
    // The path has seven nodes, but the root and the setup node yield no loss.
    EXPECT_EQ(move_losses(game, analyses, game.path_to(setup), classes.thresholds, 2).size(), 5u);
}

TEST_F(Findings, ClassFindingsLowerTheBarUntilTheTarget) {
    const auto path = game.path_to(nodes[5]);
    // The bar goes down class by class while the target is not met. It ends at class 3 with the
    // losses 3.7, 3.0 and 12.0, fewer than ten, so it doesn't go on to the last class.
    auto ten = class_findings(game, analyses, path, classes, settings, PLAYER_EITHER);
    EXPECT_EQ(ten.class_index, 3u);
    EXPECT_EQ(ten.threshold, 1.5);
    ASSERT_EQ(ten.findings.size(), 3u);
    // Findings come in the order of play, not by size: the 12.0 loss is last.
    EXPECT_EQ(ten.findings[0].node, nodes[2]);
    EXPECT_EQ(ten.findings[0].class_index, 2u);
    EXPECT_EQ(ten.findings[0].visits, 110u);  // the smaller of node and parent
    EXPECT_EQ(ten.findings[2].class_index, 0u);

    FindingSettings one = settings;
    // The 12.0 loss alone meets a target of 1, so the bar stays at class 0.
    one.findings_target = 1;
    auto first = class_findings(game, analyses, path, classes, one, PLAYER_EITHER);
    EXPECT_EQ(first.class_index, 0u);
    ASSERT_EQ(first.findings.size(), 1u);
    EXPECT_EQ(first.findings[0].node, nodes[5]);

    FindingSettings zero = settings;
    zero.findings_target = 0;
    EXPECT_EQ(class_findings(game, analyses, path, classes, zero, PLAYER_EITHER).class_index, 0u);

    // A scale without thresholds has no bar to lower and falls back on 0.
    const MistakeClasses none = classes::from_thresholds({});
    auto all = class_findings(game, analyses, path, none, settings, PLAYER_EITHER);
    EXPECT_EQ(all.threshold, 0.0);
    EXPECT_EQ(all.findings.size(), 4u);  // every loss of at least 0, the White gain left out

    // Player 1 is White. Of White's two moves the second gained, which leaves nodes[2].
    auto white = class_findings(game, analyses, path, classes, settings, 1);
    ASSERT_EQ(white.findings.size(), 1u);
    EXPECT_EQ(white.findings[0].node, nodes[2]);
}

TEST_F(Findings, HighlightsByMarginOrByPolicyRank) {
    const auto path = game.path_to(nodes[5]);
    auto h = highlights(game, analyses, path, classes, settings, PLAYER_EITHER);
    ASSERT_EQ(h.size(), 1u);
    // Black played the first choice at (2, 6), and its lead over the second is 4.5 - 1.0 = 3.5.
    EXPECT_EQ(h[0].node, nodes[3]);
    EXPECT_TRUE(h[0].highlight);
    EXPECT_EQ(h[0].margin, 3.5);

    // A single ranked candidate needs the policy test: the played move with 6 policy entries
    // above it is hard to find; without a policy it is no highlight.
    add(analyses[nodes[0]], candidate(2, 2, 0, 0.5));
    EXPECT_EQ(highlights(game, analyses, path, classes, settings, PLAYER_EITHER).size(), 1u);
    // One entry for each of the 81 points and one for the pass.
    std::vector<float> policy(82, 0.0f);
    for (int i = 0; i < 6; ++i)
        policy[static_cast<std::size_t>(40 + i)] = 0.2f;
    // Index y * 9 + x of the played move (2, 2). The six entries of 0.2 beat its 0.1, which makes
    // its rank 6, counted from 0.
    policy[2 * 9 + 2] = 0.1f;
    analyses[nodes[0]].policy = policy;
    EXPECT_EQ(*policy_rank(game, analyses, nodes[1]), 6u);
    auto two = highlights(game, analyses, path, classes, settings, PLAYER_EITHER);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].node, nodes[1]);
    // With a single candidate there is no second one to measure a margin from.
    EXPECT_FALSE(two[0].margin);

    // A played pass matches a first candidate that is a pass.
    const auto pass =
        game.insert_child(nodes[5], 0, sgf::PropertyList{sgf::Property{"W", sgf::ValueList{""}}});
    analyses[pass] = with_root(0.05, -14.0);
    // The coordinates are placeholders, replaced by the pass on the next line.
    Candidate p = candidate(0, 0, 0, -20.0);
    p.mv = CandidateMove::pass();
    add(analyses[nodes[5]], p);
    add(analyses[nodes[5]], candidate(1, 1, 1, -14.0));
    auto ph = highlights(game, analyses, game.path_to(pass), classes, settings, 1);
    ASSERT_EQ(ph.size(), 1u);
    EXPECT_EQ(ph[0].node, pass);
    // The leads are Black's, so for White -20.0 is better than -14.0 by 6.0.
    EXPECT_EQ(ph[0].margin, 6.0);
}

TEST_F(Findings, TheListStepsAndFilters) {
    FindingsFilter all{FindingsKind::All, 0, PLAYER_EITHER};
    // The node given is in the middle of the line, yet the list runs on to the end: nodes[2],
    // nodes[3] twice, then nodes[5].
    auto list = findings(game, analyses, nodes[1], classes, settings, all);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].node, nodes[3]);
    EXPECT_FALSE(list[1].highlight);
    EXPECT_EQ(list[2].node, nodes[3]);  // the same move again as a highlight, after the mistake
    EXPECT_TRUE(list[2].highlight);

    // Class 2 covers losses from 3.0 to below 6.0, here 3.7 and 3.0.
    FindingsFilter cls{FindingsKind::Class, 2, PLAYER_EITHER};
    EXPECT_EQ(findings(game, analyses, nodes[0], classes, settings, cls).size(), 2u);

    FindingsFilter mistakes{FindingsKind::Mistakes, 0, PLAYER_EITHER};
    EXPECT_EQ(step_finding(game, analyses, nodes[0], classes, settings, nodes[0], mistakes, true),
              nodes[2]);
    // Stepping doesn't wrap around at the last finding.
    EXPECT_EQ(step_finding(game, analyses, nodes[0], classes, settings, nodes[5], mistakes, true),
              std::nullopt);
    EXPECT_EQ(step_finding(game, analyses, nodes[0], classes, settings, nodes[5], mistakes, false),
              nodes[3]);
    // A node in a side variation has no place in the list for the main line, so there is nothing
    // to step to from it.
    const auto aside = testing::play(game, nodes[1], "W", "aa");
    EXPECT_EQ(step_finding(game, analyses, nodes[0], classes, settings, aside, mistakes, true),
              std::nullopt);

    // A filter that narrows nothing gives nullopt rather than the set of all nodes, so callers
    // must tell the two apart.
    EXPECT_FALSE(filter_nodes(game, analyses, nodes[0], classes, settings, all));
    EXPECT_FALSE(filter_narrows(all));
    FindingsFilter black{FindingsKind::All, 0, 0};
    const auto b = filter_nodes(game, analyses, nodes[0], classes, settings, black);
    ASSERT_TRUE(b);
    // Holds every move by Black, including nodes[1], whose loss of 0.2 made no finding.
    EXPECT_EQ(*b, (std::set<game::NodeKey>{nodes[1], nodes[3], nodes[5]}));
}

TEST_F(Findings, CandidatesFromTheMoversSide) {
    NodeAnalysis a = with_root(0.6, 3.0);
    add(a, candidate(2, 2, 0, 2.0, 0.58));
    add(a, candidate(3, 3, 1, -1.0, 0.45));
    // For White the signs turn: a Black lead falling from 3.0 to 2.0 is a loss of -1.0, and to
    // -1.0 a loss of -4.0. The second candidate is even better than the first, so behind_best is
    // negative, and its winrate is 1 - 0.45.
    const auto white = classified_candidates(a, game::Color::White, classes);
    ASSERT_EQ(white.size(), 2u);
    EXPECT_EQ(white[0].loss, -1.0);
    EXPECT_EQ(white[1].loss, -4.0);
    EXPECT_EQ(white[1].behind_best, -3.0);
    EXPECT_NEAR(white[1].winrate, 0.55, 1e-12);
    EXPECT_EQ(white[1].score, 1.0);
    const auto black = classified_candidates(a, game::Color::Black, classes);
    // For Black the same candidate loses 3.0 - (-1.0) = 4.0, which is class 2.
    EXPECT_EQ(black[1].loss, 4.0);
    EXPECT_EQ(black[1].class_index, 2u);
    EXPECT_EQ(black[1].behind_best, 3.0);
    // Without root values there is nothing to measure a loss against, so the candidates are left
    // out.
    NodeAnalysis bare;
    add(bare, candidate(2, 2, 0, 2.0));
    EXPECT_TRUE(classified_candidates(bare, game::Color::Black, classes).empty());
}

TEST(LossRuns, RunsOnEitherSide) {
    using V = std::vector<std::optional<double>>;
    // Five values above 0.95 make a run for side 0, given by its first and last index. The four at
    // 0.02 are decided for side 1 but one short of the minimum of 5.
    V a(5, 0.96);
    a.push_back(0.5);
    for (int i = 0; i < 4; ++i)
        a.push_back(0.02);
    EXPECT_EQ(loss_runs(a, 0.95, 5), (std::vector<DecidedRun>{{0, 4, 0}}));
    // No undecided value lies between the two halves, so the change of side alone must end the
    // first run.
    V b(5, 0.96);
    for (int i = 0; i < 5; ++i)
        b.push_back(0.02);
    EXPECT_EQ(loss_runs(b, 0.95, 5), (std::vector<DecidedRun>{{0, 4, 0}, {5, 9, 1}}));
    V c(3, 0.96);
    // A missing value breaks the run: six decided values become two runs of three, not one.
    c.push_back(std::nullopt);
    c.insert(c.end(), 3, 0.96);
    EXPECT_EQ(loss_runs(c, 0.95, 3), (std::vector<DecidedRun>{{0, 2, 0}, {4, 6, 0}}));
    EXPECT_TRUE(loss_runs(V{}, 0.95, 1).empty());
}

TEST_F(Findings, DeeperVisitsAreWantedForFindingsAndTheirParents) {
    FindingsFilter mistakes{FindingsKind::Mistakes, 0, PLAYER_EITHER};
    const auto found = findings(game, analyses, nodes[0], classes, settings, mistakes);
    // The findings are nodes 2, 3 and 5. Of these and their parents, nodes 1, 2 and 3 have 110,
    // 120 and 130 visits, below 135, while 4 and 5 have enough. A finding comes before its parent,
    // and nodes[2], which is both, is listed once.
    const auto want = findings_wanting_visits(analyses, game, found, 135);
    EXPECT_EQ(want, (std::vector<game::NodeKey>{nodes[2], nodes[1], nodes[3]}));
    EXPECT_TRUE(findings_wanting_visits(analyses, game, found, 0).empty());
}

}  // namespace
}  // namespace moriv::review
