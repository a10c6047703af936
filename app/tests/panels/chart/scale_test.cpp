/*
 * Checks the arithmetic that places a chart on screen: picking a score scale from a line of leads,
 * spacing the axis ticks, clamping and moving the visible range, and mapping between moves and
 * pixels. Expected values are mostly worked by hand, while the scale is also compared with a slow
 * reference that sorts the whole line. The tests share no state, so they can run in any order.
 * Much of the input is missing, NaN, infinite or huge, because the functions must return usable
 * numbers for those too.
 */
#include "panels/chart/scale.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace moriv::app::panels::chart::render {
namespace {

using Scores = std::vector<std::optional<float>>;

// The reach is the 95th percentile of the magnitudes, raised to at least 10, and the scale adds a
// tenth: 3 becomes 10 and gives 11, while 20 gives 22. Missing and infinite leads are left out
// before the rank is taken.
TEST(ChartScoreScale, FitsNinetyFivePercentAndAtLeastElevenPoints) {
    EXPECT_FLOAT_EQ(score_scale(Scores{}), 11.0F);
    EXPECT_FLOAT_EQ(score_scale(Scores{std::nullopt, std::nullopt}), 11.0F);
    EXPECT_FLOAT_EQ(score_scale(Scores{1.0F, -3.0F}), 11.0F);
    EXPECT_FLOAT_EQ(score_scale(Scores{20.0F}), 22.0F);
    // One late blowout among twenty values does not flatten the rest.
    Scores s(19, 15.0F);
    // With twenty values the rank is 0.95 * 20 = 19, so the nineteenth magnitude, 15, sets the
    // scale at 16.5 and the 90 is passed over.
    s.push_back(-90.0F);
    EXPECT_FLOAT_EQ(score_scale(s), 16.5F);
    EXPECT_FLOAT_EQ(score_scale(Scores{std::numeric_limits<float>::infinity(), 12.0F}), 13.2F);
}

TEST(ChartScoreScale, IsTheNinetyFifthPercentileOfTheSortedMagnitudes) {
    // The scale as a full sort of the magnitudes gives it.
    const auto sorted_scale = [](const Scores& scores) {
        std::vector<float> mags;
        for (const auto& v : scores) {
            if (v && std::isfinite(*v))
                mags.push_back(std::fabs(*v));
        }
        std::sort(mags.begin(), mags.end());
        // A rank counted from one, hence the k - 1 below. The line "twenty" has magnitudes 0, 3,
        // ... 57, so k = 19 picks 54 and the scale is 59.4.
        const auto k = static_cast<std::size_t>(std::ceil(0.95F * static_cast<float>(mags.size())));
        // With nothing finite k is 0, and k - 1 would wrap round to a huge index.
        if (mags.empty() || k < 1)
            return 11.0F;
        const float s = 1.1F * std::max(mags[k - 1], MIN_SCORE_REACH);
        // A magnitude of 3.4e38 times 1.1 overflows to infinity, and that case must end at the cap
        // as well.
        return std::isfinite(s) ? std::min(s, MAX_SCORE_SCALE) : MAX_SCORE_SCALE;
    };
    // The seed is fixed so that a failure can be repeated. The generators below draw from this one
    // rng in the order they are listed, so adding or resizing a random line changes the values of
    // the random lines after it.
    std::mt19937 rng(95);
    const auto line = [&](std::size_t n, auto value) {
        Scores s(n);
        for (std::size_t i = 0; i < n; ++i)
            s[i] = value(i);
        return s;
    };
    std::uniform_real_distribution<float> lead(-60.0F, 60.0F);
    // Magnitudes crowded into half a point, so a percentile that is only roughly right shows up as
    // a wrong scale.
    std::uniform_real_distribution<float> near_twenty(20.0F, 20.5F);
    std::lognormal_distribution<float> wide(2.0F, 4.0F);
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<const char*, Scores>> lines{
        {"leads", line(100'000, [&](std::size_t) -> std::optional<float> { return lead(rng); })},
        {"one bucket", line(30'001,
                            [&](std::size_t i) -> std::optional<float> {
                                return i % 2 == 0 ? near_twenty(rng) : -near_twenty(rng);
                            })},
        {"ties", line(5'000,
                      [](std::size_t i) -> std::optional<float> {
                          // Seven leads from -18 to 18 in steps of 6. Two in seven have magnitude
                          // 18, so the percentile falls inside a tie and the scale is 19.8.
                          return static_cast<float>(i % 7) * 6.0F - 18.0F;
                      })},
        {"gaps and hostile values", line(20'000,
                                         [&](std::size_t i) -> std::optional<float> {
                                             // Cases 0 to 2 are left out of the percentile. Of the
                                             // finite values one in six is 3.4e38, more than the
                                             // top twentieth, so the scale ends at the cap, while
                                             // the largest magnitude is infinite.
                                             switch (i % 9) {
                                                 case 0:
                                                     return std::nullopt;
                                                 case 1:
                                                     return nan;
                                                 case 2:
                                                     return i % 2 == 0 ? inf : -inf;
                                                 case 3:
                                                     return 3.4e38F;
                                                 case 4:
                                                     return 1e-40F;
                                                 case 5:
                                                     return -0.0F;
                                                 default:
                                                     return wide(rng) * (i % 2 == 0 ? 1.0F : -1.0F);
                                             }
                                         })},
        {"absurd",
         line(1'000,
              [&](std::size_t i) -> std::optional<float> { return i % 10 == 0 ? 12.0F : -3e38F; })},
        {"twenty",
         line(20,
              [](std::size_t i) -> std::optional<float> { return static_cast<float>(i) * 3.0F; })},
        {"one", Scores{-37.5F}},
        // Long lines whose every eighth value, which a sample of the line reads, misleads it.
        {"a misleading sample", line(16'384,
                                     [](std::size_t i) -> std::optional<float> {
                                         // Reading only the places divisible by 8 would find
                                         // nothing but 1.0 and give 11, though seven values in
                                         // eight are over 100.
                                         return i % 8 == 0 ? 1.0F
                                                           : 100.0F + static_cast<float>(i % 1'000);
                                     })},
        {"ties at the percentile", line(50'000,
                                        [&](std::size_t i) -> std::optional<float> {
                                            // At most 3 values in 100 lie on either side of the
                                            // tie, so the 95th percentile is 25 whatever the rng
                                            // draws, and the scale is 27.5.
                                            return i % 100 < 97 ? std::optional<float>(-25.0F)
                                                                : lead(rng);
                                        })},
        {"a slow drift", line(70'001,
                              [](std::size_t i) -> std::optional<float> {
                                  if (i % 5'000 < 40)
                                      return std::nullopt;
                                  // Neighbours differ by less than a hundredth of a point, but the
                                  // line runs through more than a full wave, so no short stretch
                                  // stands for the whole.
                                  return 80.0F * std::sin(static_cast<float>(i) / 9'000.0F);
                              })},
    };
    // And the largest magnitude, an infinite lead's infinite.
    const auto largest = [](const Scores& scores) {
        // Starting at zero gives 0 for a line without a number. Unlike the percentile, this keeps
        // infinities.
        float out = 0.0F;
        for (const auto& v : scores) {
            if (v && !std::isnan(*v))
                out = std::max(out, std::fabs(*v));
        }
        return out;
    };
    for (const auto& [name, scores] : lines) {
        // Compared exactly, not within a tolerance: score_scale has to choose the same element as
        // the sort and round its product the same way.
        EXPECT_EQ(score_scale(scores), sorted_scale(scores)) << name;
        EXPECT_EQ(score_range(scores), (ScoreRange{sorted_scale(scores), largest(scores)})) << name;
    }
    EXPECT_EQ(score_range(Scores{nan, std::nullopt}), (ScoreRange{11.0F, 0.0F}));
    // The infinite lead counts towards the largest magnitude but not the scale, which rests on the
    // 4 alone and so stays at its least.
    EXPECT_EQ(score_range(Scores{-inf, 4.0F}), (ScoreRange{11.0F, inf}));
}

TEST(ChartScoreScale, PlainValuesAreTheValuesWithNaNForNone) {
    // Lengths about the sixteen values converted at a time, with zeros of both signs, the
    // smallest and largest floats, infinities and NaNs.
    const std::array<float, 7> kinds{-0.0F,
                                     0.0F,
                                     std::numeric_limits<float>::denorm_min(),
                                     -std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::infinity(),
                                     std::nanf(""),
                                     3.25F};
    for (const std::size_t n : {0UL, 1UL, 15UL, 16UL, 17UL, 100UL}) {
        Scores values(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Every third place stays empty. As 3 and 7 share no factor, the gaps fall on each of
            // the kinds in turn over the longer lengths.
            if (i % 3 != 1)
                values[i] = kinds[i % kinds.size()];
        }
        // One element more than needed, holding a marker that must survive the call, since
        // plain_values gets a bare pointer and no room to check.
        std::vector<float> plain(n + 1, 42.0F);
        plain_values(values, plain.data());
        for (std::size_t i = 0; i < n; ++i) {
            // Bits are compared because == would take -0.0 for 0.0 and would fail on a NaN that
            // was copied correctly. A missing value may become any NaN.
            if (values[i])
                EXPECT_EQ(std::bit_cast<std::uint32_t>(plain[i]),
                          std::bit_cast<std::uint32_t>(*values[i]))
                    << n << " " << i;
            else
                EXPECT_TRUE(std::isnan(plain[i])) << n << " " << i;
        }
        EXPECT_EQ(plain[n], 42.0F) << n;  // nothing written past the values
    }
}

// Imported analysis can carry absurd leads: the scale stays finite and the tick list short.
TEST(ChartScoreScale, AHugeFiniteLeadIsCapped) {
    for (const float huge : {3e38F, 3.4e38F, -3.4e38F, 1e30F}) {
        SCOPED_TRACE(huge);
        // Of three values the rank is ceil(2.85) = 3, so the huge lead itself is chosen. For 3e38
        // the product is still finite, for 3.4e38 it overflows, and both must give the cap.
        const float s = score_scale(Scores{huge, huge, 2.0F});
        EXPECT_TRUE(std::isfinite(s));
        EXPECT_FLOAT_EQ(s, MAX_SCORE_SCALE);
        const auto ticks = score_axis_values(s);
        EXPECT_LE(ticks.size(), MAX_SCORE_TICKS);
        EXPECT_EQ(ticks, (std::vector<float>{0, 5000, -5000, 10000, -10000}));
    }
    // Here the ticks get a scale that never went through score_scale, so score_axis_values has to
    // bound its own list and still begin with zero.
    for (const float bad : {std::numeric_limits<float>::infinity(), std::nanf(""), 3e38F}) {
        const auto ticks = score_axis_values(bad);
        EXPECT_LE(ticks.size(), MAX_SCORE_TICKS);
        EXPECT_EQ(ticks.front(), 0.0F);
    }
}

TEST(ChartScoreScale, TicksStepByOneTwoOrFive) {
    struct Case {
        float scale;
        std::vector<float> ticks;
    };

    // In these cases the step is the smallest of the 1-2-5 steps that is not under half the scale:
    // 5.5 gives 10, 15 gives 20, and 10 stays 10. Zero comes first, then each positive tick before
    // its negative, and a tick exactly on the scale is kept.
    const Case cases[] = {
        {11.0F, {0, 10, -10}},
        {30.0F, {0, 20, -20}},
        {20.0F, {0, 10, -10, 20, -20}},
        {0.0F, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(score_axis_values(c.scale), c.ticks);
    }
}

TEST(ChartMoveTicks, StepsKeepLabelsApart) {
    // 200 moves over a width of 300 leave 1.5 for each move. A step of 20 would put labels 30
    // apart, under the 44 asked for, so the step is 50, which puts them 75 apart.
    EXPECT_EQ(move_ticks(0, 200, 300, 44), (std::vector<std::uint32_t>{0, 50, 100, 150, 200}));
    // A step of 5 moves spans only about 31, and a step of 10 already passes the end, so the first
    // tick stands alone.
    EXPECT_EQ(move_ticks(0, 7, 44, 44), (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(move_ticks(12.4F, 12.4F, 300, 44), (std::vector<std::uint32_t>{12}));
    EXPECT_EQ(move_ticks(3, 9, 600, 44), (std::vector<std::uint32_t>{3, 4, 5, 6, 7, 8, 9}));
    // No width leaves no room for a second label, but the start keeps its own.
    EXPECT_EQ(move_ticks(5, 40, 0, 44), (std::vector<std::uint32_t>{5}));
    // The gap asked for is so small that spacing alone would allow a vast number of ticks; only
    // the cap keeps the list short.
    EXPECT_LE(move_ticks(0, 3e9F, 1e9F, 0.001F).size(), MAX_MOVE_TICKS);
}

TEST(ChartView, ClampKeepsTenMovesAndTheEnds) {
    struct Case {
        const char* name;
        float start;
        float end;
        std::uint32_t count;
        ViewRange want;
    };

    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    // The last position is count - 1, and an empty line must give 0 rather than wrap below it. A
    // range over either end is shifted with its width kept, 195 to 215 becoming 180 to 200, and
    // one that is too narrow grows from its start. A bound that is not finite shows the whole
    // line.
    const Case cases[] = {
        {"a short line is always whole", 2, 3, 5, {0, 4}},
        {"one node", 0, 10, 1, {0, 0}},
        {"empty", 0, 10, 0, {0, 0}},
        {"zoomed in past ten", 50, 52, 201, {50, 60}},
        {"past the end", 195, 215, 201, {180, 200}},
        {"before the start", -5, 15, 201, {0, 20}},
        {"start not a number", nan, 20, 201, {0, 200}},
        {"width not finite", 10, inf, 201, {0, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clamp_view(c.start, c.end, c.count), c.want);
    }
}

TEST(ChartView, ZoomKeepsTheAnchorAndFollowBringsTheMoveBack) {
    // Factor 2 halves the width about the anchor, 50. A factor of zero or NaN leaves the range as
    // it was.
    EXPECT_EQ(zoom_view(0, 100, 201, 2, 50), (ViewRange{25, 75}));
    EXPECT_EQ(zoom_view(0, 100, 201, 0, 50), (ViewRange{0, 100}));
    EXPECT_EQ(zoom_view(0, 100, 201, std::nanf(""), 50), (ViewRange{0, 100}));
    // Zooming in never leaves fewer than ten moves.
    const ViewRange tight = zoom_view(0, 20, 201, 100, 10);
    // A hundredfold zoom about 10 would show 9.9 to 10.1. The start is kept and the width raised
    // to ten, giving 9.9 to 19.9.
    EXPECT_NEAR(tight.start, 9.9F, 1e-4F);
    EXPECT_FLOAT_EQ(tight.end - tight.start, 10.0F);

    // The range keeps its width of 20 and moves just far enough to leave two moves of room beyond
    // the followed one: 45 + 2 = 47 on the right, 10 - 2 = 8 on the left. A move already well
    // inside shifts nothing.
    EXPECT_EQ(follow_view(20, 40, 100, 45), (ViewRange{27, 47}));
    EXPECT_EQ(follow_view(20, 40, 100, 10), (ViewRange{8, 28}));
    EXPECT_EQ(follow_view(20, 40, 100, 30), (ViewRange{20, 40}));
}

TEST(ChartIndexAt, RoundsThePointerToAVisibleMove) {
    // The frame lists left, top, right, bottom, the node count and the first and last visible
    // positions. A pointer outside the plot gives the nearest visible move, so 300 yields 10
    // although the line has 20 nodes.
    const PlotFrame f{0, 0, 100, 50, 20, 0, 10};
    EXPECT_EQ(index_at(f, 55), 6U);  // 5.5 rounds away from zero
    EXPECT_EQ(index_at(f, -20), 0U);
    EXPECT_EQ(index_at(f, 300), 10U);
    // A single node makes the visible range zero wide, and the answer must still be 0.
    EXPECT_EQ(index_at(PlotFrame{0, 0, 100, 50, 1, 0, 0}, 55), 0U);
    EXPECT_EQ(index_at(PlotFrame{0, 0, 100, 50, 20, 2.5F, 12.5F}, 0), 3U);
    // A NaN start gives the same answer as a start of 0.
    EXPECT_EQ(index_at(PlotFrame{0, 0, 100, 50, 20, std::nanf(""), 10}, 55), 6U);
}

TEST(ChartMapping, PositionsAndValuesToTheScreen) {
    const PlotFrame f{10, 0, 110, 100, 11, 0, 10};
    EXPECT_FLOAT_EQ(x_at(f, 5), 60);
    EXPECT_FLOAT_EQ(x_at(f, 20), 110);  // clamped to the line
    // With one node there is no span to divide by, so it sits in the middle: (10 + 110) / 2 = 60.
    EXPECT_FLOAT_EQ(x_at(PlotFrame{10, 0, 110, 100, 1, 0, 0}, 0), 60);
    // Zero points lie halfway down and the scale, 11, at the top edge. Values beyond the range
    // stop at the edges, as -3e38 does at 100 and a territory of 400 on 361 points does at 0.
    EXPECT_FLOAT_EQ(y_at(f, Measure::Points, 0, 11, 361), 50);
    EXPECT_FLOAT_EQ(y_at(f, Measure::Points, 11, 11, 361), 0);
    EXPECT_FLOAT_EQ(y_at(f, Measure::Points, -3e38F, 11, 361), 100);
    EXPECT_FLOAT_EQ(y_at(f, Measure::Winrate, 0.75F, 11, 361), 25);
    EXPECT_FLOAT_EQ(y_at(f, Measure::Territory, 400, 11, 361), 0);
}

}  // namespace
}  // namespace moriv::app::panels::chart::render
