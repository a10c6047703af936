// Gesture geometry: split direction, drop strips, edge bands, dock targets, window hits
// and stored window positions.
#include "moriv/docking/dock.h"

#include <gtest/gtest.h>

#include "moriv/docking/gesture.h"
#include "moriv/docking/window.h"

#include "support.h"

namespace moriv::docking {
namespace {

using testing::area;

TEST(SplitDirection, CentreOfASquareSplitsTopAndBottom) {
    auto d =
        gesture::split_direction({0, 0, 200, 200}, {100, 100}, gesture::SplitPreference::ByPointer);
    EXPECT_EQ(d.orientation, Orientation::Horizontal);
    EXPECT_FLOAT_EQ(d.fraction, 0.5f);
    EXPECT_TRUE(d.new_first);
}

TEST(SplitDirection, NearTheLeftSideSplitsLeftAndRight) {
    auto d =
        gesture::split_direction({0, 0, 300, 200}, {10, 100}, gesture::SplitPreference::ByPointer);
    EXPECT_EQ(d.orientation, Orientation::Vertical);
    EXPECT_TRUE(d.new_first);
    EXPECT_NEAR(d.fraction, 29.4f / 300, 1e-6f);
}

TEST(SplitDirection, PreferenceAndSmallRectangles) {
    auto h =
        gesture::split_direction({0, 0, 300, 200}, {10, 150}, gesture::SplitPreference::Horizontal);
    EXPECT_EQ(h.orientation, Orientation::Horizontal);
    EXPECT_FALSE(h.new_first);
    EXPECT_FLOAT_EQ(h.fraction, 0.75f);
    auto v = gesture::split_direction({0, 0, 50, 50}, {40, 25}, gesture::SplitPreference::Vertical);
    EXPECT_EQ(v.orientation, Orientation::Vertical);
    EXPECT_FLOAT_EQ(v.fraction, 0.5f);
    EXPECT_FALSE(v.new_first);
}

TEST(EdgeZone, StripFacesTheOtherRectangle) {
    Rect b{100, 0, 300, 100};
    EXPECT_EQ(dock::edge_zone({0, 0, 98, 100}, b),
              (Rect{100, 0, 140, 100}));  // right of a: left strip
    EXPECT_EQ(dock::edge_zone({400, 0, 500, 100}, b), (Rect{260, 0, 300, 100}));     // right strip
    EXPECT_EQ(dock::edge_zone({100, 200, 300, 300}, b), (Rect{100, 75, 300, 100}));  // bottom strip
    // Equal offsets on both axes pick a top or bottom strip.
    EXPECT_EQ(dock::edge_zone({0, -200, 0, -100}, {100, 0, 200, 100}), (Rect{100, 0, 200, 25}));
}

TEST(SpanIndex, BandsAcrossTheEdgeZone) {
    struct Case {
        std::size_t n;
        float s;
        std::size_t expected;
    };

    const Case cases[] = {{3, 0, 2},  {3, 14.99f, 2}, {3, 15, 1}, {3, 29.99f, 1},
                          {3, 30, 0}, {3, 500, 0},    {3, -5, 2}, {1, 0, 0},
                          {0, 0, 0},  {2, 29, 1},     {5, NAN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(dock::span_index(c.n, c.s, 100), c.expected);
    }
    EXPECT_EQ(dock::span_index(4, 10, 1000), 3u);  // band 60, steps of 20
    EXPECT_EQ(dock::span_index(4, 45, 1000), 1u);
}

TEST(DockFraction, KeepsThePanelSizeWithinBounds) {
    EXPECT_NEAR(dock::dock_fraction(98.6f, 1000, true), 0.1f, 1e-6f);
    EXPECT_NEAR(dock::dock_fraction(98.6f, 1000, false), 0.9f, 1e-6f);
    EXPECT_FLOAT_EQ(dock::dock_fraction(1, 1000, true), 0.05f);
    EXPECT_FLOAT_EQ(dock::dock_fraction(1, 1000, false), 0.95f);
    EXPECT_NEAR(ops::half_size({0, 0, 1000, 10}, Orientation::Vertical, 0.1f, true), 98.6f, 1e-4f);
    EXPECT_NEAR(ops::half_size({0, 0, 10, 500}, Orientation::Horizontal, 0.5f, false), 248.6f,
                1e-4f);
}

TEST(SideOf, TiesGoToTopOrBottom) {
    Rect a{0, 0, 100, 100};
    EXPECT_EQ(dock::side_of(a, {200, 0, 300, 100}), DockSide::Right);
    EXPECT_EQ(dock::side_of(a, {-200, 0, -100, 100}), DockSide::Left);
    EXPECT_EQ(dock::side_of(a, {0, 200, 100, 300}), DockSide::Bottom);
    EXPECT_EQ(dock::side_of(a, {100, 100, 200, 200}), DockSide::Bottom);
    EXPECT_EQ(dock::side_of(a, a), DockSide::Top);
}

TEST(SavedPosition, OnlyOnAScreen) {
    Screens screens{{{0, 0, 1920, 1080}}, std::nullopt};
    EXPECT_FALSE(window::saved_position(false, std::nullopt, screens, 1));
    EXPECT_FALSE(window::saved_position(false, Vec2{1900, 100}, screens, 1));  // 1924 is off
    auto on = window::saved_position(false, Vec2{200, 100}, screens, 2);
    ASSERT_TRUE(on);
    EXPECT_EQ(on->points, (Vec2{100, 50}));
    EXPECT_EQ(on->stored, (Vec2{200, 100}));
    auto anywhere = window::saved_position(false, Vec2{-5000, 9000}, Screens{}, 1);
    ASSERT_TRUE(anywhere);
    Screens scaled{{{0, 0, 4000, 4000}}, 2.0f};
    EXPECT_EQ(window::saved_position(true, Vec2{400, 400}, scaled, 1)->points, (Vec2{200, 200}));
    EXPECT_EQ(window::saved_position(false, Vec2{400, 400}, scaled, 1)->points, (Vec2{400, 400}));
    auto tiny = window::saved_position(false, Vec2{1, 1}, Screens{}, 0);
    ASSERT_TRUE(tiny);
    EXPECT_TRUE(std::isfinite(tiny->points.x));
}

TEST(WindowUnderPointer, ConvertsBetweenCoordinateSpaces) {
    std::map<Window, WindowGeometry> geo;
    geo[std::nullopt] = WindowGeometry{Window{std::nullopt}, true, {0, 0}, 1, {0, 0, 800, 600}};
    geo[Window{1}] = WindowGeometry{Window{1}, true, {1000, 0}, 2, {0, 0, 300, 300}};
    geo[Window{2}] = WindowGeometry{Window{2}, false, {0, 0}, 1, {0, 0, 5000, 5000}};
    std::vector<Window> order{std::nullopt, Window{2}, Window{1}};
    // From the main window at (1100, 100) points: the pop-out's (50, 50).
    auto hit = gesture::window_under_pointer(order, geo, geo[std::nullopt], {1100, 100});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->window, Window{1});
    EXPECT_EQ(hit->point, (Vec2{50, 50}));
    auto inside = gesture::window_under_pointer(order, geo, geo[std::nullopt], {10, 10});
    EXPECT_EQ(inside->window, Window{});
    EXPECT_FALSE(gesture::window_under_pointer(order, geo, geo[std::nullopt], {NAN, 10}));
    EXPECT_FALSE(gesture::window_under_pointer({Window{9}}, geo, geo[std::nullopt], {10, 10}));
}

// board | (chart / tree) in 1000 × 600.
struct DropTargets : ::testing::Test {
    DockTree t = tree::create(area("board"));
    DockNodeKey board = t.root;
    DockNodeKey chart =
        *tree::insert_beside(t, board, area("chart"), Orientation::Vertical, 0.6f, false);
    DockNodeKey tr =
        *tree::insert_beside(t, chart, area("tree"), Orientation::Horizontal, 0.5f, false);
    DockNodeKey right_split = tree::parent_split(t, tr)->first;
    Rect d{0, 0, 1000, 600};
};

TEST_F(DropTargets, NearASharedEdgeDocksBesideTheLargestSpan) {
    auto target = dock::drop_target(t, d, {990, 450}, std::nullopt, 200, 100);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->span_key, right_split);
    EXPECT_EQ(target->span_rect, (Rect{601.4f, 0, 1000, 600}));
    EXPECT_EQ(target->orientation, Orientation::Vertical);
    EXPECT_FALSE(target->new_first);
    EXPECT_NEAR(target->size, 199.3f, 1e-3f);  // half the room
    EXPECT_NEAR(target->fraction, (398.6f - 199.3f - 1.4f) / 398.6f, 1e-5f);
}

TEST_F(DropTargets, BeyondTheBandDocksBesideTheTargetAlone) {
    auto target = dock::drop_target(t, d, {900, 450}, std::nullopt, 100, 100);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->span_key, tr);
    EXPECT_NEAR(target->size, 100, 1e-3f);
    EXPECT_NEAR(ops::half_size(target->span_rect, target->orientation, target->fraction, false),
                100, 0.01f);
}

TEST_F(DropTargets, TopOfAnAreaAndTheMinimumSize) {
    auto target = dock::drop_target(t, d, {300, 5}, std::nullopt, 10, 10);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->orientation, Orientation::Horizontal);
    EXPECT_TRUE(target->new_first);
    // 28 points is a fraction below 0.05 of the 600-point room: the bound gives 28.6.
    EXPECT_NEAR(target->size, 28.6f, 1e-3f);
    EXPECT_FLOAT_EQ(target->fraction, 0.05f);
    // The board's top edge is the root's: the band picks the whole window.
    EXPECT_EQ(target->span_key, t.root);
}

TEST_F(DropTargets, TheSourceIsTakenOutFirst) {
    EXPECT_FALSE(dock::drop_target(t, d, {800, 100}, chart, 100, 100));  // over itself
    // Dragging the chart over the tree: without the chart the tree fills the right side,
    // its top edge moved, so the chain is the tree alone.
    auto target = dock::drop_target(t, d, {800, 320}, chart, 100, 100);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->span_key, tr);
    EXPECT_EQ(target->span_rect, (Rect{601.4f, 0, 1000, 600}));
    EXPECT_TRUE(target->new_first);
    EXPECT_EQ(target->orientation, Orientation::Horizontal);
}

TEST_F(DropTargets, NoneWhenMaximisedOrOutside) {
    EXPECT_FALSE(dock::drop_target(t, d, {2000, 50}, std::nullopt, 10, 10));
    tree::toggle_maximise(t, chart);
    EXPECT_FALSE(dock::drop_target(t, d, {100, 50}, std::nullopt, 10, 10));
}

}  // namespace
}  // namespace moriv::docking
