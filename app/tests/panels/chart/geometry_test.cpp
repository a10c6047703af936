/*
 * Checks the chart's geometry as plain numbers, without drawing anything. Optional values become
 * polylines in smooth_runs, in the form split_at_level takes to cut them into pieces above and
 * below a level. The strip tests build their series with marked and place it through a PlotFrame,
 * which maps line indices in a window to x. Placing a mark and finding the one under a pointer
 * must agree on that mapping, so the last test compares mark_at with a plain search built on
 * mark_position.
 */
#include "panels/chart/geometry.h"

#include <gtest/gtest.h>

namespace moriv::app::panels::chart {
namespace {

using Values = std::vector<std::optional<float>>;

TEST(ChartSmoothing, RunsBreakAtGapsAndPassThroughEveryValue) {
    // The gap leaves two runs: a lone value, kept as a single point, and a pair, whose one
    // interval at 4 samples gives 5 points.
    const auto lines = smooth_runs(Values{1.0F, std::nullopt, 2.0F, 3.0F}, 4);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], (Polyline{{0, 1}}));
    ASSERT_EQ(lines[1].size(), 5U);
    // x is the index in the whole list, not within the run, so the second run starts at 2.
    EXPECT_EQ(lines[1].front(), (Vec2{2, 2}));
    EXPECT_EQ(lines[1].back(), (Vec2{3, 3}));
    EXPECT_FLOAT_EQ(lines[1][2].x, 2.5F);

    EXPECT_TRUE(smooth_runs(Values{}, 4).empty());
    EXPECT_TRUE(smooth_runs(Values{std::nullopt}, 4).empty());
    // One sample per move is the values themselves.
    EXPECT_EQ(smooth_runs(Values{1.0F, 5.0F}, 1), (std::vector<Polyline>{{{0, 1}, {1, 5}}}));
}

TEST(ChartSmoothing, TheCurveNeverOvershoots) {
    // A peak: opposite secants make a flat tangent, so the curve tops out at the value.
    const auto peak = smooth_runs(Values{0.0F, 1.0F, 0.0F}, 16);
    ASSERT_EQ(peak.size(), 1U);
    // Starts below every value, so the first point replaces it.
    float top = -1;
    for (const Vec2& p : peak[0])
        top = std::max(top, p.y);
    EXPECT_FLOAT_EQ(top, 1.0F);
    // Each end takes its only secant, here 1 and -1; the middle one lies between opposite signs
    // and becomes 0.
    EXPECT_EQ(run_tangents(std::vector<float>{0, 1, 0}, run_secants(std::vector<float>{0, 1, 0})),
              (std::vector<float>{1, 0, -1}));
    // An even slope stays a straight line.
    EXPECT_EQ(run_tangents(std::vector<float>{0, 1, 2}, run_secants(std::vector<float>{0, 1, 2})),
              (std::vector<float>{1, 1, 1}));
    const auto straight_line = smooth_runs(Values{0.0F, 1.0F, 2.0F}, 2);
    // Two intervals of 2 samples share their joint: 2 × 2 + 1 points.
    ASSERT_EQ(straight_line[0].size(), 5U);
    for (const Vec2& p : straight_line[0])
        EXPECT_FLOAT_EQ(p.y, p.x);
    // A steep step next to a flat one: the tangent is limited by the smaller secant.
    EXPECT_EQ(
        run_tangents(std::vector<float>{0, 0.5F, 10}, run_secants(std::vector<float>{0, 0.5F, 10})),
        (std::vector<float>{0.5F, 1.0F, 9.5F}));
}

TEST(ChartLevelSplit, CrossingsAreCutAndTouchesTakeTheOtherSide) {
    // In order: a crossing, a start on the level, a line lying along the level, and a single
    // point. The last two yield no segment.
    const std::vector<Polyline> lines{
        {{0, -1}, {1, 3}}, {{0, 0}, {1, 2}}, {{0, 0}, {1, 0}}, {{5, 1}}};
    const auto segs = split_at_level(lines, 0);
    ASSERT_EQ(segs.size(), 3U);
    // From -1 to 3 the level 0 is a quarter of the way, so the cut is at x 0.25. Both pieces hold
    // that point and leave no gap between them.
    EXPECT_EQ(segs[0], (LevelSegment{{0, -1}, {0.25F, 0}, false}));
    EXPECT_EQ(segs[1], (LevelSegment{{0.25F, 0}, {1, 3}, true}));
    EXPECT_EQ(segs[2], (LevelSegment{{0, 0}, {1, 2}, true}));
    // The win rate's even level.
    const auto wr = split_at_level(std::vector<Polyline>{{{0, 0.4F}, {1, 0.45F}}}, 0.5F);
    ASSERT_EQ(wr.size(), 1U);
    // The side is judged against the level given, not against zero: 0.4 and 0.45 are positive but
    // below 0.5.
    EXPECT_FALSE(wr[0].above);
}

TEST(ChartLevelSplit, SamplesPerMoveStayBetweenTwoAndSixteen) {
    // The results fit a third of the first number over the second: 600 / 20 / 3 is 10, while 600 /
    // 200 / 3 is 1 and is raised to 2.
    EXPECT_EQ(samples_per_move(600, 200), 2U);
    EXPECT_EQ(samples_per_move(600, 20), 10U);
    // A zero count takes the upper limit instead of dividing by it.
    EXPECT_EQ(samples_per_move(600, 0), 16U);
    EXPECT_EQ(samples_per_move(0, 10), 2U);
}

TEST(ChartAreas, PresentCountsOfARange) {
    const std::vector<std::optional<AreaCount>> areas{AreaCount{1, 2}, std::nullopt,
                                                      AreaCount{3, 4}, AreaCount{5, 6}};
    // An end past the list stops at its last entry. Index 1 is absent, so indices 2 and 3 remain,
    // each paired with its place on the line.
    const auto got = present_areas(areas, 1, 10);
    ASSERT_EQ(got.size(), 2U);
    EXPECT_EQ(got[0].first, 2U);
    EXPECT_EQ(got[1].second, (AreaCount{5, 6}));
    // Index 3 holds a count, yet the range is empty: the end is excluded.
    EXPECT_TRUE(present_areas(areas, 3, 3).empty());
}

TEST(ChartBars, ValuesAgainstABase) {
    // Drawn below on a line of 11 positions with base 10 and scale 10. Value 5 is half the scale
    // under the base, so it stands halfway up, at y 25; index 99 lies beyond the line.
    const std::pair<std::uint32_t, float> entries[] = {{0, 10}, {5, 0}, {10, 5}, {99, 10}};
    const auto pts = render::bar_points(0, 100, 11, 0, 10, 10, 10, 0, 50, entries);
    EXPECT_EQ(pts[0], (Vec2{0, 50}));  // at the base: on the bottom
    EXPECT_EQ(pts[1], (Vec2{50, 0}));  // the scale below the base: the top
    EXPECT_EQ(pts[2], (Vec2{100, 25}));
    EXPECT_EQ(pts[3].x, 100);  // past the line: its last index
    // A single position has no span to divide by and goes to the middle.
    EXPECT_EQ(render::bar_points(0, 100, 1, 0, 0, 0, 1, 0, 50, entries)[0].x, 50);
}

// Builds a series of n nodes whose three vectors share one index, so they must have equal length.
// Listed indices must be below n. The others keep a default ChartMark, which snapping passes over.
ChartSeries marked(std::size_t n, std::initializer_list<std::pair<std::size_t, ChartMark>> marks) {
    ChartSeries s;
    s.nodes.resize(n);
    s.marks.assign(n, ChartMark{});
    s.colors.assign(n, NO_PLAYER);
    for (const auto& [i, m] : marks) {
        s.marks[i] = m;
        s.colors[i] = m.player;
    }
    return s;
}

TEST(ChartStripMarks, PlacesSizesAndColours) {
    // 101 positions over 200 points: each index is 2 points wide, and the strip is 18 high.
    const render::PlotFrame strip{0, 100, 200, 118, 101, 0, 100};
    // Black's row is at y 105.04 and White's at 112.96, equally far from the strip's middle.
    EXPECT_EQ(render::mark_position(strip, 50, PLAYER_BLACK), (Vec2{100, 100 + 0.28F * 18}));
    EXPECT_EQ(render::mark_position(strip, 38, PLAYER_WHITE), (Vec2{76, 100 + 0.72F * 18}));
    // A line of one node puts everything in the middle.
    EXPECT_EQ(render::mark_position(render::PlotFrame{0, 100, 200, 118, 1, 0, 0}, 0, 0).x, 100);

    struct Case {
        ChartMark mark;
        float radius;
    };

    // The loss radii fit 5 less 0.6 per class: 4.4 for class 1, 2 for class 5. Class 9 would fall
    // below zero and is held at 2.
    const Case cases[] = {
        {{0, 0, MARK_LOSS, false, 0}, 5.0F},      {{0, 1, MARK_LOSS, false, 1}, 4.4F},
        {{0, 5, MARK_LOSS, false, 0}, 2.0F},      {{0, 9, MARK_LOSS, false, 0}, 2.0F},
        {{0, 0, MARK_HIGHLIGHT, false, 0}, 3.5F},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(render::mark_radius(c.mark), c.radius);

    // Each class has its own red value, so a result tells which entry was picked.
    const std::vector<Rgba> six{opaque(1, 0, 0), opaque(2, 0, 0), opaque(3, 0, 0),
                                opaque(4, 0, 0), opaque(5, 0, 0), opaque(6, 0, 0)};
    EXPECT_EQ(render::class_colour(six, 9), opaque(6, 0, 0));
    EXPECT_EQ(render::class_colour({}, 1), render::NO_CLASS_GRAY);
    // A highlight ignores its class, which would have given the third colour.
    EXPECT_EQ(render::mark_colour(ChartMark{0, 2, MARK_HIGHLIGHT, false, 0}, six),
              render::HIGHLIGHT_GOLD);
}

TEST(ChartStripMarks, SnappingAndTheGlow) {
    const render::PlotFrame strip{0, 100, 200, 118, 101, 0, 100};
    const ChartSeries s = marked(101, {{10, ChartMark{3, 2, MARK_LOSS, false, PLAYER_BLACK}},
                                       {38, ChartMark{6, 1, MARK_LOSS, true, PLAYER_WHITE}},
                                       {90, ChartMark{6, 1, MARK_LOSS, false, PLAYER_BLACK}}});
    // No maximum distance: far away still snaps to the nearest.
    EXPECT_EQ(render::mark_at(strip, s, Vec2{70, 400}), std::optional<std::size_t>(38));
    // The mark at 10 stands at x 20, ahead of those at 76 and 180.
    EXPECT_EQ(render::mark_at(strip, s, Vec2{0, 105}), std::optional<std::size_t>(10));
    // Equally near: the first in line order.
    const ChartSeries twins = marked(101, {{10, ChartMark{1, 2, MARK_LOSS, false, 0}},
                                           {14, ChartMark{1, 2, MARK_LOSS, false, 0}}});
    // The twins stand at x 20 and 28 in the same row, 4 points either side of the pointer.
    EXPECT_EQ(render::mark_at(strip, twins, Vec2{24, 105}), std::optional<std::size_t>(10));
    // A window showing no mark snaps to nothing.
    const render::PlotFrame zoomed{0, 100, 200, 118, 101, 40, 80};
    // The marks at 10, 38 and 90 all fall outside the window 40 to 80, even 38 by just two
    // positions.
    EXPECT_EQ(render::mark_at(zoomed, s, Vec2{70, 105}), std::nullopt);

    // The glow belongs to the mark one index further on, so 37 lights 38, and 38 lights nothing as
    // 39 has no mark.
    EXPECT_EQ(render::glow_position(strip, s, 37), render::mark_position(strip, 38, 1));
    EXPECT_EQ(render::glow_position(strip, s, 38), std::nullopt);
    EXPECT_EQ(render::glow_position(strip, s, 100), std::nullopt);  // the last position
    // Index 90 does have a mark, but the window ends at 80.
    EXPECT_EQ(render::glow_position(zoomed, s, 89), std::nullopt);  // out of view
}

TEST(ChartStripMarks, TheMarkNearThePointerIsTheNearestOfTheWholeLine) {
    // The nearest visible mark by a walk over every mark of the line, ties to the first.
    const auto nearest = [](const render::PlotFrame& strip, const ChartSeries& s, Vec2 p) {
        std::optional<std::size_t> best;
        float best_d2 = 0;
        for (std::size_t i = 0; i < s.marks.size(); ++i) {
            const ChartMark& m = s.marks[i];
            const auto fi = static_cast<float>(i);
            // Both window edges count as visible, so a mark exactly on start or end can be found.
            if (m.player == NO_PLAYER || fi < strip.start || fi > strip.end)
                continue;
            const Vec2 c = render::mark_position(strip, i, m.player);
            const float d2 = (c.x - p.x) * (c.x - p.x) + (c.y - p.y) * (c.y - p.y);
            // The strict comparison keeps the earlier mark on a tie. best_d2 is not read until a
            // first mark has set it.
            if (!best || d2 < best_d2) {
                best = i;
                best_d2 = d2;
            }
        }
        return best;
    };
    // Crowded marks on both sides, a few far apart, one alone, marks standing at the same
    // distance either side of a pointer, and none.
    ChartSeries crowded = marked(5'000, {});
    // The step depends on i, giving gaps of 4, 1 and 2 in turn: 3, 7, 8, 10, 14.
    for (std::size_t i = 3; i < 5'000; i += 1 + i % 7) {
        crowded.marks[i] =
            ChartMark{1, 2, MARK_LOSS, i % 3 == 0, i % 5 < 2 ? PLAYER_BLACK : PLAYER_WHITE};
    }
    const ChartSeries lines[] = {
        crowded,
        marked(5'000, {{40, ChartMark{1, 0, MARK_LOSS, false, PLAYER_BLACK}},
                       {2'600, ChartMark{1, 1, MARK_HIGHLIGHT, false, PLAYER_WHITE}},
                       {4'999, ChartMark{1, 1, MARK_LOSS, false, PLAYER_BLACK}}}),
        marked(5'000, {{1'234, ChartMark{1, 0, MARK_LOSS, true, PLAYER_WHITE}}}),
        marked(101, {{10, ChartMark{1, 2, MARK_LOSS, false, 0}},
                     {14, ChartMark{1, 2, MARK_LOSS, false, 0}}}),
        marked(5'000, {}),
    };
    for (const ChartSeries& s : lines) {
        const auto n = static_cast<std::uint32_t>(s.marks.size());
        const float end = static_cast<float>(n - 1);
        // The whole line, a middle window with fractional ends, the last five and a half
        // positions, and a one-position frame. On 5,000 nodes the first puts about eight positions
        // in each point of width.
        const render::PlotFrame frames[] = {
            {10, 100, 610, 118, n, 0, end},
            {10, 100, 610, 118, n, end * 0.3F + 0.4F, end * 0.55F},
            {10, 100, 610, 118, n, end - 5.5F, end},
            {10, 100, 610, 118, 1, 0, 0},  // a single position: every mark in the middle
        };
        for (const render::PlotFrame& f : frames) {
            // -400 and 900 lie beyond the strip's ends at 10 and 610.
            for (const float x : {-400.0F, 10.0F, 100.5F, 217.0F, 224.0F, 309.9F, 610.0F, 900.0F}) {
                // 105.04 is Black's row and 109 the middle between the rows, where marks of both
                // players are equally far vertically.
                for (const float y : {95.0F, 105.04F, 109.0F, 113.0F, 300.0F}) {
                    // Compares indices, not distances, so ties must be broken the same way too.
                    EXPECT_EQ(render::mark_at(f, s, Vec2{x, y}), nearest(f, s, Vec2{x, y}))
                        << n << " moves, window " << f.start << " … " << f.end << ", at " << x
                        << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace moriv::app::panels::chart
