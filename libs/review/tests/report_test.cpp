#include "moriv/review/report.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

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

// The report tallied move by move from the main line's own analyses, each position looked up
// on its own: what the report must give, however it finds its moves.
ReviewReport tallied(const game::Game& game,
                     const Analyses& analyses,
                     const MistakeClasses& classes,
                     double from,
                     double to) {
    const double points = static_cast<double>(game.width()) * game.height();
    const auto bound = [&](double f) {
        const double v = std::ceil(points * f);
        return v <= 0.0 ? 0.0 : v;
    };
    const std::size_t entries = std::max<std::size_t>(classes.thresholds.size(), 1);
    ReviewReport out;
    out.class_counts.assign(entries, {0, 0});

    struct Sums {
        std::uint64_t moves = 0, best = 0, top = 0;
        double loss = 0, weighted = 0, weight = 0, complexity = 0;
    } sums[2];

    const std::vector<game::NodeKey> line = game.main_line();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const RootInfo* before = root_of(analyses, line[i - 1]);
        const RootInfo* after = root_of(analyses, line[i]);
        const auto mv = game.node_move(line[i]);
        const double number = game.entry(line[i]).move_number();
        if (before == nullptr || after == nullptr || !mv || number < bound(from) ||
            number >= bound(to))
            continue;
        const double sign = player_sign(mv->color);
        const double raw = (before->score_lead - after->score_lead) * sign;
        const double loss = std::isnan(raw) ? 0.0 : std::max(raw, 0.0);
        const auto side = static_cast<std::size_t>(mv->color);
        auto& count = out.class_counts[entries - 1 - classes::classify(classes.thresholds, loss)];
        (side == 0 ? count.first : count.second) += 1;
        out.losses[static_cast<std::uint8_t>(side)].push_back(loss);
        const NodeAnalysis* a = analysis_of(analyses, line[i - 1]);
        double prior = 0, spread = 0;
        bool top = false;
        for (const auto& [key, c] : a->candidates) {
            if (c.order >= UNRANKED || !c.prior)
                continue;
            const double d = (a->root->score_lead - c.score_lead) * sign;
            prior += *c.prior;
            spread += *c.prior * std::max(d, 0.0);
            top = top || (c.mv == mv->vertex && (c.order == 0 || (c.order < 5 && d < 0.5)));
        }
        const double complexity = std::min(1.0, spread / (prior == 0.0 ? 1e-6 : prior));
        const double weight = std::min(1.0, std::max(0.05, std::max(complexity, loss * 0.25)));
        Sums& s = sums[side];
        ++s.moves;
        s.loss += loss;
        s.weighted += loss * weight;
        s.weight += weight;
        s.complexity += complexity;
        const Candidate* first = best_candidate(*a);
        s.best += a->complete && first != nullptr && first->mv == mv->vertex ? 1 : 0;
        s.top += a->complete && top ? 1 : 0;
    }
    for (std::size_t side = 0; side < 2; ++side) {
        const Sums& s = sums[side];
        if (s.moves == 0)
            continue;
        const auto m = static_cast<double>(s.moves);
        PlayerSummary p;
        p.moves = s.moves;
        p.weighted_loss = s.weighted / (s.weight == 0.0 ? 1e-6 : s.weight);
        p.accuracy = 100.0 * std::pow(0.75, p.weighted_loss);
        p.complexity = s.complexity / m;
        p.mean_loss = s.loss / m;
        p.best_rate = static_cast<double>(s.best) / m;
        p.top_rate = static_cast<double>(s.top) / m;
        (side == 0 ? out.black : out.white) = p;
    }
    return out;
}

// A longer record: values on every position but one, candidates on some (complete or not,
// unranked, without a prior), gains, a lead that is not a number, a variation and a stale key
// with candidates of their own; under several classes and ranges of moves.
TEST(ReportTally, TheReportIsEachMainLineMoveTalliedFromItsOwnAnalyses) {
    game::Game game = testing::make_game();
    std::vector<const char*> moves;
    static const std::vector<std::string> points = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 70; ++i) {
            const int p = (i * 7) % 81;
            out.push_back(i % 23 == 22 ? std::string{}
                                       : std::string{static_cast<char>('a' + p % 9),
                                                     static_cast<char>('a' + p / 9)});
        }
        return out;
    }();
    moves.reserve(points.size());
    for (const std::string& p : points)
        moves.push_back(p.c_str());
    const std::vector<game::NodeKey> line = testing::main_line(game, moves);
    // The candidates of position i: the move played from it ranked first, second or fifth.
    const auto ranked = [](NodeAnalysis a, int i) {
        const int p = (i * 7) % 81;
        const auto x = static_cast<std::uint8_t>(p % 9);
        const auto y = static_cast<std::uint8_t>(p / 9);
        const auto order = static_cast<std::uint32_t>(i % 2 == 0 ? 0 : 1 + i % 5);
        add(a, with_prior(candidate(x, y, order, a.root->score_lead - 0.2 * (i % 4)), 0.5));
        add(a, with_prior(candidate(8, 8, order == 0 ? 1 : 0, -1.5), 0.3));
        add(a, candidate(4, 4, 2, -3.0));  // no prior
        add(a, with_prior(candidate(5, 5, UNRANKED, -9.0), 0.2));
        a.complete = i % 4 != 1;
        return a;
    };
    Analyses values_only;
    Analyses mixed;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i == 31)
            continue;  // a gap: the moves on both its sides are not measured
        const int k = static_cast<int>(i);
        const double lead = i == 17 ? std::nan("") : ((k * 37) % 23 - 11) * 0.75;
        values_only[line[i]] = with_root(0.5, lead);
        mixed[line[i]] =
            i % 3 == 0 && i != 17 ? ranked(with_root(0.5, lead), k) : with_root(0.5, lead);
    }
    const game::NodeKey off = testing::play(game, line[40], "W", "ii");
    mixed[off] = ranked(with_root(0.4, 50.0), 1);
    mixed[game::NodeKey{line[41].index, 7}] = ranked(with_root(0.4, -50.0), 2);

    const MistakeClasses classes[] = {classes::defaults(), classes::from_thresholds({}),
                                      classes::from_thresholds({6.0, 0.0, -1.0})};
    const std::pair<double, double> ranges[] = {{0.0, 1e9}, {10.0 / 81.0, 50.0 / 81.0}};
    for (const Analyses* a : {&values_only, &mixed}) {
        for (const MistakeClasses& c : classes) {
            for (const auto& [from, to] : ranges) {
                SCOPED_TRACE(::testing::Message()
                             << (a == &mixed) << " " << c.thresholds.size() << " " << from);
                const ReviewReport r = report::build(game, *a, c, from, to);
                EXPECT_EQ(r, tallied(game, *a, c, from, to));
                EXPECT_TRUE(r.black && r.white);
                if (a == &mixed) {
                    EXPECT_GT(r.black->best_rate + r.white->top_rate, 0.0);
                }
            }
        }
    }
}

game::Game record_of(const char* sgf) {
    auto parsed = ::moriv::sgf::parser::parse(sgf);
    EXPECT_TRUE(parsed);
    auto g = game::from_sgf_first(parsed->collection.at(0));
    EXPECT_TRUE(g);
    return std::move(*g);
}

// Records of every shape a main line takes (handicap stones and White first, passes, a player
// moving twice, stones set mid-line, move numbers set again, variations), each analysed with
// gaps, gains, mistakes of both players and candidates on some positions: the report, from a
// pass of its own or from the shared one, is the one tallied move by move.
TEST(ReportTally, EveryShapeOfMainLineGivesTheTalliedReport) {
    const char* const records[] = {
        "(;SZ[9];B[ee];W[cc];B[gg];W[cg];B[gc];W[];B[];W[dd];B[ff];W[dg])",
        "(;SZ[9]HA[2]AB[cc][gg];W[ee];B[ce];W[ec];B[eg];W[ge];B[dd];W[ff])",
        "(;SZ[9];B[ee];B[cc];W[gg];W[cg];AB[aa]AW[ii];B[gc];W[dd];B[ff]MN[40];W[dg];B[bb])",
        "(;SZ[9];B[ee];W[cc](;B[gg];W[cg](;B[gc];W[dd])(;B[hh]))(;B[aa];W[ab];B[ac]))",
        "(;SZ[9];B[ee])",
        "(;SZ[9])",
    };
    for (const char* sgf : records) {
        SCOPED_TRACE(sgf);
        const game::Game game = record_of(sgf);
        Analyses analyses;
        int k = 0;
        for (const game::NodeKey n : game.all_nodes()) {
            ++k;
            if (k % 7 == 4)
                continue;  // never analysed: the moves on both its sides are not measured
            NodeAnalysis a = with_root(0.5, ((k * 37) % 23 - 11) * 0.75);
            if (k % 3 == 0) {
                add(a, with_prior(
                           candidate(static_cast<std::uint8_t>(k % 9),
                                     static_cast<std::uint8_t>((k / 9) % 9), 0, a.root->score_lead),
                           0.6));
                add(a, with_prior(candidate(4, 4, 1, a.root->score_lead - 2.0), 0.4));
                a.complete = k % 2 == 0;
            }
            analyses[n] = a;
        }
        // Every move, the moves up to the fifth, and from the fourth, of a 9x9 board's 81 points.
        const std::pair<double, double> ranges[] = {{0.0, 1e9}, {0.0, 5.0 / 81}, {4.0 / 81, 1e9}};
        for (const MistakeClasses& c : {classes::defaults(), classes::from_thresholds({})}) {
            for (const auto& [from, to] : ranges) {
                SCOPED_TRACE(from + to);
                const ReviewReport expected = tallied(game, analyses, c, from, to);
                EXPECT_EQ(report::build(game, analyses, c, from, to), expected);
                LineCache lines;
                const auto pass = lines.pass(game, analyses, game.line_end(game.root()), 1, c);
                EXPECT_EQ(report::build(*pass, game, analyses, from, to), expected);
            }
        }
    }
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
