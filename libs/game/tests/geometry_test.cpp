/*
 * Pins down how a board is placed in a rectangle and how screen positions turn into board points
 * and back. Each test builds its own geometry, through geometry::fit or unit_grid, and may set its
 * cell, mirror or turns by hand before querying it, so no state passes between tests. Hits,
 * regions and strokes share one rule: a point owns the square reaching half a cell around it, so
 * the board extends that far beyond its outer lines.
 */
#include "moriv/game/geometry.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace moriv::game {
namespace {

// A geometry whose grid starts at the screen origin with one pixel per cell, so that screen
// positions read as grid positions.
BoardGeometry unit_grid(std::uint8_t columns,
                        std::uint8_t rows,
                        bool mirrored = false,
                        std::uint8_t turns = 0) {
    BoardGeometry g;
    // With 19 columns this spans -0.5 to 18.5, which takes in the half-cell border.
    g.rect = Rect{-0.5F, -0.5F, columns - 0.5F, rows - 0.5F};
    g.origin = Vec2{0.0F, 0.0F};
    g.cell = 1.0F;
    g.columns = columns;
    g.rows = rows;
    g.mirrored = mirrored;
    g.turns = turns;
    return g;
}

TEST(BoardGeometryFit, CentresASquareBoardWithAndWithoutMargin) {
    const Rect r{0.0F, 0.0F, 400.0F, 300.0F};
    auto with = geometry::fit(r, 19, 19, true);
    ASSERT_TRUE(with.has_value());
    // The margin adds one cell on each side, so the shorter side of 300 is shared by 19 + 2 = 21
    // cells. Half of the 100 left over in the width puts the left edge at 50.
    const float cell = 300.0F / 21.0F;
    EXPECT_FLOAT_EQ(with->cell, cell);
    EXPECT_FLOAT_EQ(with->rect.min_x, 50.0F);
    EXPECT_FLOAT_EQ(with->rect.max_x, 350.0F);
    EXPECT_FLOAT_EQ(with->rect.min_y, 0.0F);
    EXPECT_FLOAT_EQ(with->rect.max_y, 300.0F);
    // The origin is the centre of the first point, not a corner: one margin cell plus half a cell
    // in from the edge.
    EXPECT_FLOAT_EQ(with->origin.x, 50.0F + 1.5F * cell);
    EXPECT_FLOAT_EQ(with->origin.y, 1.5F * cell);
    EXPECT_FALSE(with->mirrored);
    EXPECT_EQ(with->turns, 0);

    auto without = geometry::fit(r, 19, 19, false);
    ASSERT_TRUE(without.has_value());
    const float plain = 300.0F / 19.0F;
    EXPECT_FLOAT_EQ(without->cell, plain);
    EXPECT_FLOAT_EQ(without->rect.min_x, 50.0F);
    EXPECT_FLOAT_EQ(without->origin.x, 50.0F + 0.5F * plain);
    EXPECT_FLOAT_EQ(without->origin.y, 0.5F * plain);
}

TEST(BoardGeometryFit, RefusesEmptyBoardsAndDegenerateRectangles) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    struct Case {
        const char* name;
        Rect r;
        std::uint8_t columns;
        std::uint8_t rows;
    };

    // NaN needs its own case because a check such as height <= 0 is false for it. With a margin, a
    // zero count has to be refused for itself, as 0 + 2 cells would still give a usable divisor.
    const Case cases[] = {
        {"zero width", {10, 0, 10, 100}, 19, 19},     {"negative height", {0, 100, 100, 0}, 19, 19},
        {"infinite width", {0, 0, inf, 100}, 19, 19}, {"nan height", {0, 0, 100, nan}, 19, 19},
        {"no columns", {0, 0, 100, 100}, 0, 19},      {"no rows", {0, 0, 100, 100}, 19, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(geometry::fit(c.r, c.columns, c.rows, true).has_value());
        EXPECT_FALSE(geometry::fit(c.r, c.columns, c.rows, false).has_value());
    }
}

// Every mirror and turn maps each point to a distinct cell and back, also on a board that is
// not square, and the edge labels find the point shown at each displayed position.
TEST(BoardGeometryTransforms, EveryOrientationMapsEachPointAndBack) {
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        for (std::uint8_t turns = 0; turns < 4; ++turns) {
            SCOPED_TRACE("mirrored " + std::to_string(mirrored) + " turns " +
                         std::to_string(turns));
            // fit takes no orientation, so mirror and turns are set afterwards on a copy. A
            // quarter turn shows this board as 5 columns by 7 rows, so mixing up the two counts
            // fails here but could pass on a square board.
            auto base = geometry::fit(Rect{10, 20, 410, 320}, 7, 5, true);
            ASSERT_TRUE(base.has_value());
            BoardGeometry g = *base;
            g.mirrored = mirrored != 0;
            g.turns = turns;
            for (std::uint8_t y = 0; y < 5; ++y) {
                for (std::uint8_t x = 0; x < 7; ++x) {
                    const Point p{x, y};
                    const Vec2 s = geometry::point_center(g, p);
                    EXPECT_EQ(geometry::point_at(g, s), p) << point::debug(p);
                    // Fractional offsets check that the continuous mapping does not snap to a
                    // point; the tolerance covers float rounding.
                    const Vec2 back =
                        geometry::from_screen(g, geometry::to_screen(g, {x + 0.25F, y - 0.4F}));
                    EXPECT_NEAR(back.x, x + 0.25F, 1e-4);
                    EXPECT_NEAR(back.y, y - 0.4F, 1e-4);
                    const float u = std::round((s.x - g.origin.x) / g.cell);
                    const float v = std::round((s.y - g.origin.y) / g.cell);
                    // Casting a negative float to an unsigned integer is undefined, so a wrong
                    // sign has to end the test before the casts below.
                    ASSERT_GE(u, 0.0F);
                    ASSERT_GE(v, 0.0F);
                    EXPECT_EQ(geometry::orient_point(g, static_cast<std::uint8_t>(u),
                                                     static_cast<std::uint8_t>(v)),
                              p);
                }
            }
        }
    }
}

TEST(BoardGeometryTransforms, AQuarterTurnPutsTheTopLeftPointTopRight) {
    BoardGeometry g = unit_grid(19, 19, false, 1);
    EXPECT_EQ(geometry::point_center(g, {0, 0}), (Vec2{18.0F, 0.0F}));
    EXPECT_EQ(geometry::from_screen(g, {18.0F, 0.0F}), (Vec2{0.0F, 0.0F}));
    g.mirrored = true;
    // This equals a left-right flip made before the clockwise turn: (0, 0) goes to (18, 0) and
    // then to (18, 18). With that flip last, the point would end at (0, 0).
    EXPECT_EQ(geometry::point_center(g, {0, 0}), (Vec2{18.0F, 18.0F}));
    // Only the low two bits of the turns count.
    g.mirrored = false;
    g.turns = 5;
    EXPECT_EQ(geometry::point_center(g, {0, 0}), (Vec2{18.0F, 0.0F}));
}

TEST(BoardGeometryPointAt, HalfACellAroundTheOuterLinesStillHits) {
    auto g = geometry::fit(Rect{0, 0, 190, 190}, 19, 19, false);
    ASSERT_TRUE(g.has_value());
    // Cells are 190 / 19 = 10 wide and the origin is at 5, so y is 35, the centre of row 3. The
    // left probes fall at 0.1 and -0.1, the right ones at 189.9 and 190.1.
    const float y = g->origin.y + 3 * g->cell;
    EXPECT_EQ(geometry::point_at(*g, {g->origin.x - 0.49F * g->cell, y}), (Point{0, 3}));
    EXPECT_EQ(geometry::point_at(*g, {g->origin.x - 0.51F * g->cell, y}), std::nullopt);
    const float right = g->origin.x + 18 * g->cell;
    EXPECT_EQ(geometry::point_at(*g, {right + 0.49F * g->cell, y}), (Point{18, 3}));
    EXPECT_EQ(geometry::point_at(*g, {right + 0.51F * g->cell, y}), std::nullopt);
    // Just either side of the edge between two cells.
    const float edge = g->origin.x + 4.5F * g->cell;
    EXPECT_EQ(geometry::point_at(*g, {edge - 0.01F, y}), (Point{4, 3}));
    EXPECT_EQ(geometry::point_at(*g, {edge + 0.01F, y}), (Point{5, 3}));
}

TEST(BoardGeometryRegionBetween, SnapsAnOutsideEndToTheEdge) {
    const BoardGeometry g = unit_grid(19, 19);
    // The outside end is clamped from (500, -80) to (18, 0), while (3.2, 4.1) rounds to (3, 4).
    // The region lists the low column and row before the high ones, whichever end came first.
    EXPECT_EQ(geometry::region_between(g, {3.2F, 4.1F}, {500.0F, -80.0F}), (Region{3, 0, 18, 4}));
    EXPECT_EQ(geometry::region_between(g, {5.0F, 5.0F}, {2.0F, 7.0F}), (Region{2, 5, 5, 7}));
    // Both ends outside, though the segment between them crosses the board.
    EXPECT_EQ(geometry::region_between(g, {-10.0F, 9.0F}, {40.0F, 9.0F}), std::nullopt);
    // The half-cell border counts as inside.
    EXPECT_EQ(geometry::region_between(g, {-0.5F, -0.5F}, {-3.0F, -3.0F}), (Region{0, 0, 0, 0}));
}

TEST(BoardGeometryPointsAlong, AClickGivesThePointUnderItOrNothing) {
    const BoardGeometry g = unit_grid(19, 19);
    EXPECT_EQ(geometry::points_along(g, {4.2F, 7.9F}, {4.2F, 7.9F}), (std::vector<Point>{{4, 8}}));
    EXPECT_TRUE(geometry::points_along(g, {-0.6F, 3.0F}, {-0.6F, 3.0F}).empty());
}

TEST(BoardGeometryPointsAlong, ADragVisitsEveryCellItCrossesAndMayComeBack) {
    const BoardGeometry g = unit_grid(19, 19);
    // 20 cells along row 2: the samples a quarter cell apart reach every column, and the part
    // beyond the half-cell border adds nothing.
    auto row = geometry::points_along(g, {0.0F, 2.0F}, {20.0F, 2.0F});
    ASSERT_EQ(row.size(), 19U);
    for (std::uint8_t x = 0; x < 19; ++x)
        EXPECT_EQ(row[x], (Point{x, 2}));

    // Points follow the direction of the stroke, and samples that stay in one cell add it once:
    // five samples from 0 to 1 give two points.
    auto there_and_back = geometry::points_along(g, {0.0F, 0.0F}, {1.0F, 0.0F});
    auto back = geometry::points_along(g, {1.0F, 0.0F}, {0.0F, 0.0F});
    EXPECT_EQ(there_and_back, (std::vector<Point>{{0, 0}, {1, 0}}));
    EXPECT_EQ(back, (std::vector<Point>{{1, 0}, {0, 0}}));
}

TEST(BoardGeometryPointsAlong, AVeryLongStrokeIsSampledAtMostTenThousandAndOneTimes) {
    const BoardGeometry g = unit_grid(19, 19);
    // 100000 cells in 10000 steps: one sample every 10 cells, so only columns 0 and 10 of the
    // board are met. Sampling every quarter cell would give all 19 columns.
    auto pts = geometry::points_along(g, {0.0F, 0.0F}, {100000.0F, 0.0F});
    EXPECT_EQ(pts, (std::vector<Point>{{0, 0}, {10, 0}}));
    // A stroke to infinity is bounded too and gives no point beyond the start.
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity times zero is NaN, so even the first sample may be lost; no point or one point is
    // accepted.
    auto wild = geometry::points_along(g, {0.0F, 0.0F}, {inf, 0.0F});
    EXPECT_LE(wild.size(), 1U);
}

TEST(BoardGeometryDecorations, CornerRadiusShadowAndStarPoints) {
    BoardGeometry g = unit_grid(19, 19);
    // The radius follows 0.3 of a cell between bounds of 2 and 6: a cell of 10 gives 3, while 5
    // would give 1.5 and 40 would give 12.
    g.cell = 5.0F;
    EXPECT_FLOAT_EQ(geometry::corner_radius(g), 2.0F);
    g.cell = 40.0F;
    EXPECT_FLOAT_EQ(geometry::corner_radius(g), 6.0F);
    g.cell = 10.0F;
    EXPECT_FLOAT_EQ(geometry::corner_radius(g), 3.0F);
    const StoneShadow small = geometry::stone_shadow(g);
    EXPECT_FLOAT_EQ(small.offset, 1.0F);  // 0.18 x 4.8 is below the least offset
    EXPECT_FLOAT_EQ(small.blur, 2.4F);
    g.cell = 30.0F;
    const StoneShadow mid = geometry::stone_shadow(g);
    EXPECT_FLOAT_EQ(mid.offset, 0.18F * 0.48F * 30.0F);
    EXPECT_FLOAT_EQ(mid.blur, 7.2F);
    g.cell = 200.0F;
    EXPECT_FLOAT_EQ(geometry::stone_shadow(g).offset, 6.0F);
    EXPECT_FLOAT_EQ(geometry::stone_shadow(g).blur, 16.0F);

    EXPECT_EQ(geometry::star_points(unit_grid(19, 19)).size(), 9U);
    EXPECT_EQ(geometry::star_points(unit_grid(13, 13)).size(), 9U);
    // Vectors compare in order, so this fixes the sequence too: the four corner points first, the
    // centre last.
    EXPECT_EQ(geometry::star_points(unit_grid(9, 9)),
              (std::vector<Point>{{6, 2}, {2, 6}, {6, 6}, {2, 2}, {4, 4}}));
    EXPECT_TRUE(geometry::star_points(unit_grid(19, 13)).empty());
    EXPECT_TRUE(geometry::star_points(unit_grid(15, 15)).empty());
}

}  // namespace
}  // namespace moriv::game
