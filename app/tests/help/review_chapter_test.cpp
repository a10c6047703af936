// The review chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), and the review's own rules they replay on the sample game: the findings
// bar coming down a class at a time, the class scale and its marker, the Summary panel's count
// filter and the accuracy curve.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/review/classes.h"
#include "moriv/review/findings.h"
#include "moriv/review/report.h"

#include "board_style.h"
#include "help/chapter_figures.h"
#include "help/examples/demo.h"
#include "help/examples/review.h"
#include "i18n/i18n.h"
#include "panels/candidates/panel.h"
#include "support/draw_probe.h"

namespace moriv::app::help::examples::review_chapter_tests {
namespace {

namespace rv = moriv::review;
using chapter_figures::Case;
using review::ReviewFigure;

HelpFigure review_figure(ReviewFigure figure) {
    return {static_cast<std::uint8_t>(Family::Review), static_cast<std::uint8_t>(figure)};
}

// With the default classes and findings settings the walk over the sample game has this many
// passes.
constexpr std::size_t WALK_STEPS = 4;

const Case CASES[] = {
    {review_figure(ReviewFigure::Numbers), review::NUMBERS_HEIGHT, 0, 4},
    {review_figure(ReviewFigure::Scale), review::SCALE_HEIGHT, 0, 2},
    {review_figure(ReviewFigure::Walk), review::WALK_HEIGHT, WALK_STEPS},
    {review_figure(ReviewFigure::Only), review::ONLY_HEIGHT, 0, 2},
    {review_figure(ReviewFigure::Summary), review::SUMMARY_HEIGHT, 0, 2},
    {review_figure(ReviewFigure::Curve), review::CURVE_HEIGHT, 0, 2},
};

class ReviewChapter : public chapter_figures::ChapterFigures {
protected:
    std::vector<std::string> shown(HelpFigure figure) {
        if (figure.index != static_cast<std::uint8_t>(ReviewFigure::Walk))
            return review::captions(figure.index);
        const auto losses = review::move_losses(store_.demo_only());
        const auto& a = env_.settings->analysis;
        const auto passes = review::walk_passes(losses, env_.mistake_classes.thresholds,
                                                a.findings_target, a.findings_floor_class);
        return review::walk_texts(passes, env_.mistake_classes, a.findings_target);
    }
};

TEST_F(ReviewChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndTheWalkKeepsItsClock) {
    each_figure_draws_in_its_height_and_keeps_its_clock(CASES,
                                                        [&](HelpFigure f) { return shown(f); });
}

// Bars below the walk's bar keep their class's colour at 22 % of its opacity: only the alpha of
// the straight colour is scaled, never its colour channels as well.
TEST_F(ReviewChapter, TheWalksFadedBarsKeepTheirColourAtAFifthOfItsOpacity) {
    ui_.pointer(chapter_figures::AWAY, false);
    std::set<ImU32> right;
    std::set<ImU32> twice;
    for (ImU32 c : env_.board_style.class_colours) {
        right.insert(::moriv::app::board::colour::at_opacity(c, 0.22F));
        ImU32 all = 0;
        for (int shift = 0; shift < 32; shift += 8)
            all |= static_cast<ImU32>(std::lround(((c >> shift) & 0xFF) * 0.22)) << shift;
        twice.insert(all);
    }
    bool faded_seen = false;
    for (int i = 0; i < 12 && !faded_seen; ++i) {
        frames(review_figure(ReviewFigure::Walk), 10);
        for (const auto& [x, y, u, v, col] : testing::drawn_triangles(*ImGui::GetDrawData())) {
            faded_seen = faded_seen || right.contains(col);
            EXPECT_FALSE(twice.contains(col)) << std::hex << col;
        }
    }
    EXPECT_TRUE(faded_seen);
}

TEST_F(ReviewChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(CASES);
}

TEST_F(ReviewChapter, AnUnknownFigureDrawsNothingAndHasNoCaptions) {
    const HelpFigure unknown{static_cast<std::uint8_t>(Family::Review), review::FIGURE_COUNT};
    frames(unknown, 2);
    EXPECT_EQ(max_.y - min_.y, 0.0F);
    EXPECT_TRUE(review::captions(review::FIGURE_COUNT).empty());
    EXPECT_EQ(review::captions(static_cast<std::uint8_t>(ReviewFigure::Curve)).size(), 3u);
}

TEST_F(ReviewChapter, AStoredClassFilterPastTheClassesIsDroppedNotReadPastTheCounts) {
    // The reader filtered on the sixth class, then cut the classes down to three.
    const HelpFigure summary = review_figure(ReviewFigure::Summary);
    frames(summary, 2);
    env_.mistake_classes = rv::classes::from_thresholds({6.0, 2.0, 0.0});
    review::KeptReport kept;
    const auto& report = review::refresh_report(kept, store_.demo_only(), env_.mistake_classes);
    ASSERT_EQ(report.class_counts.size(), 3u);
    const rv::FindingsFilter stale{rv::FindingsKind::Class, 5, rv::PLAYER_EITHER};
    EXPECT_FALSE(review::kept_count(report, stale));
    // Drawn with such a filter kept, the figure shows every count and asks nothing more.
    frames(summary, 3);
    EXPECT_GT(max_.y - min_.y, review::SUMMARY_HEIGHT - 1);
}

TEST(ReviewFigures, TheFindingsBarComesDownAClassAtATimeUntilEnoughMovesReachIt) {
    i18n::set_locales({"en"});
    const std::vector<double> t{12, 6, 3, 1.5, 0.5, 0};
    const auto m = [](std::uint64_t n, double loss) {
        return review::MoveLoss{n, game::Move{}, loss};
    };
    const std::vector<review::MoveLoss> losses{m(1, 13), m(2, 7),  m(3, 6),
                                               m(4, 2),  m(5, -1), m(6, std::nan(""))};
    using P = review::WalkPass;

    const struct {
        const char* name;
        std::vector<double> thresholds;
        std::vector<review::MoveLoss> losses;
        std::uint64_t wanted;
        std::uint64_t floor;
        std::vector<P> passes;
    } cases[] = {
        {"down to the floor", t, losses, 10, 3, {{0, 12, 1}, {1, 6, 3}, {2, 3, 3}, {3, 1.5, 4}}},
        {"enough at the second class", t, losses, 3, 3, {{0, 12, 1}, {1, 6, 3}}},
        {"none wanted", t, losses, 0, 3, {{0, 12, 1}}},
        {"the worst class is the floor", t, losses, 10, 0, {{0, 12, 1}}},
        {"no classes", {}, losses, 10, 3, {{0, 0, 4}}},
        {"no losses", t, {}, 1, 3, {{0, 12, 0}, {1, 6, 0}, {2, 3, 0}, {3, 1.5, 0}}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto passes = review::walk_passes(c.losses, c.thresholds, c.wanted, c.floor);
        EXPECT_EQ(passes, c.passes);
        const auto texts =
            review::walk_texts(passes, rv::classes::from_thresholds(c.thresholds), c.wanted);
        ASSERT_EQ(texts.size(), passes.size());
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            EXPECT_NE(texts[i].find("comes down a class"), std::string::npos) << texts[i];
        const bool enough = passes.back().count >= c.wanted;
        EXPECT_NE(texts.back().find(enough ? "enough" : "lowest class"), std::string::npos)
            << texts.back();
    }
    // The bar glides from the scale's top to the first level in the first 30 % of the step,
    // then from each level to the next.
    const std::vector<P> two{{0, 12, 1}, {1, 6, 3}};
    EXPECT_DOUBLE_EQ(review::bar_level(two, 20, 0, 0), 20);
    EXPECT_NEAR(review::bar_level(two, 20, 0, 0.15F), 16, 1e-5);
    EXPECT_DOUBLE_EQ(review::bar_level(two, 20, 0, 0.5F), 12);
    EXPECT_DOUBLE_EQ(review::bar_level(two, 20, 1, 0.9F), 6);
}

TEST(ReviewFigures, TheClassScaleAndItsMarkerPlaceALossAsTheReviewClassifiesIt) {
    i18n::set_locales({"en"});
    const rv::MistakeClasses classes = rv::classes::defaults();
    const auto segments = review::class_segments(classes.thresholds);
    using S = review::ClassSegment;
    EXPECT_EQ(segments,
              (std::vector<S>{
                  {5, 0, 0.5}, {4, 0.5, 1.5}, {3, 1.5, 3}, {2, 3, 6}, {1, 6, 12}, {0, 12, 18}}));
    const float x0 = 10;
    const float x1 = 610;  // 100 a segment
    // The marker's start: a third of the way through the Inaccuracy segment.
    EXPECT_FLOAT_EQ(review::loss_position(segments, review::SCALE_START, x0, x1),
                    10 + 300 + 100.0F / 3);
    EXPECT_FLOAT_EQ(review::loss_position(segments, 40, x0, x1), x1);  // past the worst class
    EXPECT_FLOAT_EQ(review::loss_position(segments, 0, x0, x1), x0);
    // Dragged, the marker's loss falls in the class the review gives that loss.
    for (float x = x0 - 50; x <= x1 + 50; x += 7) {
        const auto loss = review::position_loss(segments, x, x0, x1);
        ASSERT_TRUE(loss);
        EXPECT_GE(*loss, 0);
        EXPECT_LT(*loss, 18);
        const float back = review::loss_position(segments, *loss, x0, x1);
        EXPECT_NEAR(back, std::clamp(x, x0, x0 + 0.9999F * (x1 - x0)), 0.01F) << x;
        const std::size_t j = std::min<std::size_t>(
            static_cast<std::size_t>((std::clamp(x, x0, x1 - 0.01F) - x0) / 100), 5);
        EXPECT_EQ(rv::classes::classify(classes.thresholds, *loss), segments[j].class_index)
            << *loss;
    }
    EXPECT_DOUBLE_EQ(*review::position_loss(segments, x0 - 5, x0, x1), 0);
    EXPECT_FALSE(review::position_loss({}, 50, x0, x1));
    // A threshold pair with no room between them still gets a segment a hundredth wide.
    EXPECT_EQ(review::class_segments(std::vector<double>{2, 2, 0})[1], (S{1, 2, 2.01}));
}

TEST(ReviewFigures, TheSummarysCountsAndTheCurveReadTheSampleGamesReport) {
    i18n::set_locales({"en"});
    const demo::Demo demo = demo::Demo::create();
    const rv::MistakeClasses classes = rv::classes::defaults();
    review::KeptReport kept;
    const rv::ReviewReport& report = review::refresh_report(kept, demo, classes);
    ASSERT_EQ(report.class_counts.size(), 6u);
    // The report counts the mildest class first; a filter names the class from the worst.
    const auto& [black_best, white_best] = report.class_counts.front();
    EXPECT_EQ(review::kept_count(report, {rv::FindingsKind::Class, 5, 0}), black_best);
    EXPECT_EQ(review::kept_count(report, {rv::FindingsKind::Class, 5, 1}), white_best);
    EXPECT_EQ(review::kept_count(report, {rv::FindingsKind::Class, 5, 2}), black_best + white_best);
    EXPECT_FALSE(review::kept_count(report, review::initial_filter()));
    EXPECT_FALSE(review::kept_count(report, {rv::FindingsKind::Class, 6, 2}));
    EXPECT_FALSE(review::kept_count(
        report, {rv::FindingsKind::Class, std::numeric_limits<std::uint64_t>::max(), 2}));
    // The same thresholds keep the report; others build it again.
    const rv::ReviewReport* first = &report;
    EXPECT_EQ(&review::refresh_report(kept, demo, classes), first);
    const auto fewer = rv::classes::from_thresholds({6.0, 2.0, 0.0});
    EXPECT_EQ(review::refresh_report(kept, demo, fewer).class_counts.size(), 3u);

    const auto [black, white] = review::demo_players(demo);
    const auto rows = review::curve_players(report, black, white);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, demo::BLACK_NAME);
    EXPECT_EQ(rows[1].colour, 1);
    EXPECT_EQ(rows[0].weighted_loss, report.black->weighted_loss);
    // A dot sits on the curve at its loss, kept inside the plot past 6 points.
    const auto at = [](double loss) {
        return review::curve_dot(loss, 0, 0, 600, 100);
    };
    EXPECT_FLOAT_EQ(at(0).x, 0);
    EXPECT_FLOAT_EQ(at(0).y, 0);
    EXPECT_FLOAT_EQ(at(1).y, 25);
    EXPECT_FLOAT_EQ(at(8).x, 600);
    EXPECT_NEAR(at(8).y, 100 - 100 * std::pow(0.75, 8), 1e-4);
}

TEST(ReviewFigures, WhitesOnlyMoveOfTheSampleGameIsWhatItsCaptionSays) {
    i18n::set_locales({"en"});
    const demo::Demo demo = demo::Demo::create();
    const game::NodeKey node = demo.node_at(review::ONLY_NODE);
    EXPECT_TRUE(app::panels::move_info::turn_at(demo.game, node).white_to_play);
    auto candidates =
        rv::node_candidates(demo.analyses, node, game::Color::White, rv::classes::defaults());
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.order < b.order; });
    ASSERT_GE(candidates.size(), 2u);
    // The engine's first choice holds; its second already gives away more than three points.
    EXPECT_LT(candidates[0].behind_best, 0.5);
    EXPECT_GT(candidates[1].behind_best, 3.0);
}

}  // namespace
}  // namespace moriv::app::help::examples::review_chapter_tests
