// Rectangles of a tree: splits, gaps, minimum sizes, fixed halves and border drags.
#include <functional>

#include <gtest/gtest.h>

#include "moriv/docking/tree.h"

#include "support.h"

namespace moriv::docking {
namespace {

using testing::area;

void expect_rect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.min_x, expected.min_x, 1e-4f);
    EXPECT_NEAR(actual.min_y, expected.min_y, 1e-4f);
    EXPECT_NEAR(actual.max_x, expected.max_x, 1e-4f);
    EXPECT_NEAR(actual.max_y, expected.max_y, 1e-4f);
}

// The board is the first half (left or top) and the chart the second, so `leaves(t)[0]` is the
// board and `leaves(t)[1]` the chart in the tests below.
DockTree two(Orientation o, float fraction) {
    DockTree t = tree::create(area("board"));
    (void)tree::insert_beside(t, t.root, area("chart"), o, fraction, false);
    return t;
}

TEST(AreaRectangles, SingleLeafFillsTheRectangle) {
    DockTree t = tree::create(area("board"));
    Layout l = tree::layout(t, {10, 20, 300, 200});
    ASSERT_EQ(l.leaves.size(), 1u);
    expect_rect(l.leaves[0].rect, {10, 20, 300, 200});
    EXPECT_TRUE(l.handles.empty());
}

// The split stays in the tree while a leaf is maximised, but the layout gives no border for it, so
// there is nothing to drag.
TEST(AreaRectangles, MaximisedLeafAloneFillsTheRectangle) {
    DockTree t = two(Orientation::Vertical, 0.5f);
    DockNodeKey chart = tree::leaves(t)[1];
    tree::toggle_maximise(t, chart);
    Layout l = tree::layout(t, {0, 0, 100, 100});
    ASSERT_EQ(l.leaves.size(), 1u);
    EXPECT_EQ(l.leaves[0].key, chart);
    expect_rect(l.leaves[0].rect, {0, 0, 100, 100});
    EXPECT_TRUE(l.handles.empty());
}

// The dividing line lies at 0.5 * 100 = 50, and each half gives up 1.4 on its side of it, hence
// 48.6 and 51.4. The handle is exactly the gap between the two areas.
TEST(AreaRectangles, HalfSplitLeavesAGapOf2Point8) {
    DockTree t = two(Orientation::Vertical, 0.5f);
    Layout l = tree::layout(t, {0, 0, 100, 80});
    ASSERT_EQ(l.leaves.size(), 2u);
    expect_rect(l.leaves[0].rect, {0, 0, 48.6f, 80});
    expect_rect(l.leaves[1].rect, {51.4f, 0, 100, 80});
    ASSERT_EQ(l.handles.size(), 1u);
    expect_rect(l.handles[0].handle, {48.6f, 0, 51.4f, 80});
    expect_rect(l.handles[0].split, {0, 0, 100, 80});
    EXPECT_EQ(l.handles[0].orientation, Orientation::Vertical);
}

// The rectangle starts at 100, so the offset must be added to the share: 100 + 0.25 * 200 = 150,
// then 1.4 to either side.
TEST(AreaRectangles, HorizontalSplitsDivideTheHeight) {
    DockTree t = two(Orientation::Horizontal, 0.25f);
    Layout l = tree::layout(t, {0, 100, 200, 300});
    expect_rect(l.leaves[0].rect, {0, 100, 200, 148.6f});
    expect_rect(l.leaves[1].rect, {0, 151.4f, 200, 300});
}

// The smallest half is a 28 point area plus its 1.4 half gap, 29.4 in all. Over a length of 1000
// that bounds the fraction to 0.0294 and 1 - 0.0294. At 58.8, twice 29.4, both bounds meet at 0.5.
// Shorter lengths, zero included, also give 0.5, so no inverted range or division by zero gets
// through.
TEST(AreaRectangles, FractionsAreBoundedByTheMinimumArea) {
    EXPECT_NEAR(tree::clamp_fraction(1000, 0.01f), 0.0294f, 1e-6f);
    EXPECT_NEAR(tree::clamp_fraction(1000, 0.99f), 1 - 0.0294f, 1e-6f);
    EXPECT_FLOAT_EQ(tree::clamp_fraction(1000, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(tree::clamp_fraction(50, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(tree::clamp_fraction(58.8f, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(tree::clamp_fraction(0, 0.1f), 0.5f);
    DockTree t = two(Orientation::Vertical, 0.01f);
    Layout l = tree::layout(t, {0, 0, 1000, 10});
    // The stored fraction of 0.01 would leave 8.6. The bounded line lies at 29.4, and taking off
    // the half gap leaves 28.
    EXPECT_NEAR(l.leaves[0].rect.width(), 28, 1e-3f);
}

// The expected value is the first area's width whichever half is fixed. For a fixed second half it
// is therefore the remainder: 500 - 32 - 2.8 = 465.2.
TEST(AreaRectangles, FixedHalvesKeepTheirSizeWithinBounds) {
    struct Case {
        const char* name;
        float length;
        float size;
        Half half;
        float first_width;
    };

    // A fixed size gives way at both ends. Below 28 it is raised to 28, and above what the other
    // half can spare it is cut: 100 - 28 - 2.8 = 69.2 instead of 90. When the length cannot hold
    // two minimum areas and the gap, both halves get the same, 23.6 each at 50.
    const Case cases[] = {
        {"first fixed at 32", 500, 32, Half::First, 32},
        {"second fixed at 32", 500, 32, Half::Second, 500 - 32 - 2.8f},
        {"too small a split shares equally", 50, 32, Half::First, (50 - 2.8f) / 2},
        {"below the minimum shows 28", 500, 5, Half::First, 28},
        {"above the room shows the room", 100, 90, Half::First, 100 - 28 - 2.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockTree t = two(Orientation::Vertical, 0.05f);
        // `set_parent_split` fixes the half that contains the leaf it is given, so choosing the
        // leaf chooses the half.
        DockNodeKey leaf = tree::leaves(t)[c.half == Half::First ? 0 : 1];
        ASSERT_TRUE(tree::set_parent_split(t, leaf, c.size));
        Layout l = tree::layout(t, {0, 0, c.length, 40});
        EXPECT_NEAR(l.leaves[0].rect.width(), c.first_width, 1e-3f);
        EXPECT_FLOAT_EQ(t.split(t.root)->size.fraction, 0.05f);  // never changed by layout
    }
}

// The bottom bar of a window fixed at 28 points: at a larger interface scale it takes as many
// more pixels, the fraction of the other splits stays, and a drag stores points again.
TEST(AreaRectangles, FixedHalvesGrowWithThePointsPerPixel) {
    struct Case {
        // Pixels per point. Stored fixed sizes are in points, while the rectangle passed to the
        // layout is in pixels.
        const char* name;
        float points;
        float bar_height;
    };

    // The bar shows 28 times the scale, so 1.25 gives 35. A scale that is not a number or is zero
    // counts as 1. Used as it stands, it would spread into the rectangles or flatten the bar.
    const Case cases[] = {
        {"100 %", 1.0f, 28},
        {"125 %", 1.25f, 35},
        {"150 %", 1.5f, 42},
        {"not a number lays out at 100 %", std::numeric_limits<float>::quiet_NaN(), 28},
        {"zero lays out at 100 %", 0.0f, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockTree t = two(Orientation::Horizontal, 0.95f);
        DockNodeKey bar = tree::leaves(t)[1];
        ASSERT_TRUE(tree::set_parent_split(t, bar, 28));
        Layout l = tree::layout(t, {0, 0, 1280, 820}, c.points);
        ASSERT_EQ(l.leaves.size(), 2u);
        EXPECT_NEAR(l.leaves[1].rect.height(), c.bar_height, 1e-3f);
        EXPECT_FLOAT_EQ(l.leaves[1].rect.max_y, 820);
        EXPECT_FLOAT_EQ(t.split(t.root)->size.fixed->size, 28);  // never changed by layout
    }
    // A border position is the dividing line, so the second half's extent is the length less the
    // position less the half gap. Dragging and the command both take pixels and must divide by the
    // scale before storing a size.
    DockTree t = two(Orientation::Horizontal, 0.95f);
    ASSERT_TRUE(tree::set_parent_split(t, tree::leaves(t)[1], 28));
    // The border dragged to leave the bar 60 pixels at 150 %: 40 points.
    EXPECT_TRUE(tree::drag_split(t, t.root, 820, 820 - 60 - 1.4f, 1.5f));
    EXPECT_FLOAT_EQ(t.split(t.root)->size.fixed->size, 40);
    // Less than a pixel of movement changes nothing.
    EXPECT_FALSE(tree::drag_split(t, t.root, 820, 820 - 60.6f - 1.4f, 1.5f));
    // The Fixed Size command on the bar frees it at the share it showed, and fixes it again at
    // its extent in points.
    ASSERT_TRUE(tree::adjust_parent_split(t, tree::leaves(t)[1], 60, 820, 1.5f));
    EXPECT_FALSE(t.split(t.root)->size.fixed);
    // The line sits one half gap above the bar's 60 pixels, so the free fraction is 1 - 61.4 /
    // 820, about 0.925. Leaving out the half gap would make the border jump when the bar is freed.
    EXPECT_NEAR(t.split(t.root)->size.fraction, 1.0f - (60 + 1.4f) / 820, 1e-5f);
    ASSERT_TRUE(tree::adjust_parent_split(t, tree::leaves(t)[1], 60, 820, 1.5f));
    EXPECT_FLOAT_EQ(t.split(t.root)->size.fixed->size, 40);
}

// The upper limit is the length less the other area's 28 and the 2.8 gap, 469.2 for 500. At length
// 1 an equal share would be (1 - 2.8) / 2, which is negative, so the result stops at 0.
TEST(AreaRectangles, ClampFixedSize) {
    EXPECT_FLOAT_EQ(tree::clamp_fixed_size(500, 10), 28);
    EXPECT_FLOAT_EQ(tree::clamp_fixed_size(500, 480), 500 - 30.8f);
    EXPECT_FLOAT_EQ(tree::clamp_fixed_size(500, 100), 100);
    EXPECT_FLOAT_EQ(tree::clamp_fixed_size(50, 40), (50 - 2.8f) / 2);
    EXPECT_FLOAT_EQ(tree::clamp_fixed_size(1, 40), 0);
}

TEST(AreaRectangles, NestedTreeGivesLeafOrderAndPreOrderHandles) {
    // board | (chart / tree)
    DockTree t = tree::create(area("board"));
    DockNodeKey chart =
        *tree::insert_beside(t, t.root, area("chart"), Orientation::Vertical, 0.6f, false);
    // Inserting beside the chart, not beside the root, splits the chart's half alone and leaves
    // the board at its full height.
    DockNodeKey tr =
        *tree::insert_beside(t, chart, area("tree"), Orientation::Horizontal, 0.5f, false);
    Layout l = tree::layout(t, {0, 0, 1000, 600});
    ASSERT_EQ(l.leaves.size(), 3u);
    expect_rect(l.leaves[0].rect, {0, 0, 598.6f, 600});
    expect_rect(l.leaves[1].rect, {601.4f, 0, 1000, 298.6f});
    EXPECT_EQ(l.leaves[2].key, tr);
    expect_rect(l.leaves[2].rect, {601.4f, 301.4f, 1000, 600});
    ASSERT_EQ(l.handles.size(), 2u);
    // The outer split comes before the one inside it. The inner handle carries the rectangle of
    // its own split, which starts at 601.4, because a drag is measured against that extent and not
    // against the window.
    EXPECT_EQ(l.handles[0].key, t.root);
    expect_rect(l.handles[1].split, {601.4f, 0, 1000, 600});
    expect_rect(l.handles[1].handle, {601.4f, 298.6f, 1000, 301.4f});
}

TEST(AreaRectangles, TinyRectanglesGoToTheMiddleAndMayInvert) {
    DockTree t = two(Orientation::Vertical, 0.9f);
    Layout l = tree::layout(t, {0, 0, 2, 10});
    expect_rect(l.leaves[0].rect, {0, 0, -0.4f, 10});
    expect_rect(l.leaves[1].rect, {2.4f, 0, 2, 10});
}

// board | (chart / (table / blank)): the chart asks for 100 points of height, the table for
// 200 x 120 points, the board and the blank for nothing.
struct Column {
    DockTree tree;
    // Keys into `tree`, which they need in order to mean anything. They are recorded while
    // building, because the leaf order alone does not say which area is which.
    DockNodeKey board, chart, table, blank;
};

Column column() {
    Column c{tree::create(testing::sized("board", {0, 0})), {}, {}, {}, {}};
    // Must be read before the first insertion. After it the root is a split and no longer the
    // board.
    c.board = c.tree.root;
    c.chart = *tree::insert_beside(c.tree, c.board, testing::sized("chart", {0, 100}),
                                   Orientation::Vertical, 0.5f, false);
    c.table = *tree::insert_beside(c.tree, c.chart, testing::sized("table", {200, 120}),
                                   Orientation::Horizontal, 0.15f, false);
    c.blank =
        *tree::insert_beside(c.tree, c.table, area("blank"), Orientation::Horizontal, 0.2f, false);
    return c;
}

// The areas' minimum sizes grow with the points per pixel and bound the splits' lines: the
// room goes to the areas that ask for it, from those that have it to spare, and is shared in
// proportion to the need where the window is too small for all; the stored sizes never change.
TEST(AreaRectangles, AreasKeepTheirMinimumSizesAtEveryScale) {
    // `minimums` chooses between the sizes the areas ask for and the common floor of 28. A
    // negative `table_height` means that the case does not check it.
    struct Case {
        const char* name;
        float points;
        Rect rect;
        tree::Minimums minimums;
        float chart_height;
        float table_height;
        float board_width;
    };

    // At 1.5 the needs are 150 for the chart, 180 for the table and the unscaled floor of 28 for
    // the blank, plus two gaps made of four half gaps: 363.6 in a height of 300. The chart's side
    // of the line needs 151.4, so the line falls at 300 * 151.4 / 363.6, about 124.9, and the
    // chart gets about 123.5.
    const float share = 300 * (150 + 1.4f) / (150 + 180 + 28 + 4 * 1.4f) - 1.4f;
    // At 1.5 the fractions would give the chart 118.6, so the line moves until it has 150, and the
    // table is raised to 180 in the same way. At 3 the table needs 600 of width, which leaves the
    // board 397.2 instead of 498.6. With the floor alone the fractions decide again, even at 1.5.
    const Case cases[] = {
        // 0.15 of 800 less the half gap, 0.2 of the rest less the half gap: both enough.
        {"100 %: the fractions already give enough",
         1.0f,
         {0, 0, 1000, 800},
         tree::Minimums::Areas,
         118.6f,
         0.2f * (800 - 121.4f) - 1.4f,
         498.6f},
        {"150 %: the chart and the table grow, the blank gives",
         1.5f,
         {0, 0, 1000, 800},
         tree::Minimums::Areas,
         150,
         180,
         498.6f},
        {"300 %: the table's width comes from the board",
         3.0f,
         {0, 0, 1000, 800},
         tree::Minimums::Areas,
         300,
         360,
         1000 - 600 - 2.8f},
        {"too low for all: shares in proportion to the need",
         1.5f,
         {0, 0, 1000, 300},
         tree::Minimums::Areas,
         share,
         -1,
         498.6f},
        {"a figure in miniature keeps the floor alone",
         1.5f,
         {0, 0, 1000, 800},
         tree::Minimums::Floor,
         118.6f,
         0.2f * (800 - 121.4f) - 1.4f,
         498.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Column col = column();
        // Taken before the layout and compared afterwards. Moving a line to satisfy a minimum must
        // not be saved as the user's own proportions.
        const std::string before = tree::to_json(col.tree);
        const Layout l = tree::layout(col.tree, c.rect, c.points, c.minimums);
        ASSERT_EQ(l.leaves.size(), 4u);
        // Looks a leaf up by key, so the checks do not depend on the order of the layout. It
        // returns a value, where a fatal assertion cannot be used, so a missing leaf records a
        // failure and yields an empty rectangle.
        const auto rect_of = [&](DockNodeKey k) {
            for (const LeafRect& leaf : l.leaves) {
                if (leaf.key == k)
                    return leaf.rect;
            }
            ADD_FAILURE() << "no leaf";
            return Rect{};
        };
        EXPECT_NEAR(rect_of(col.chart).height(), c.chart_height, 1e-3f);
        if (c.table_height >= 0) {
            EXPECT_NEAR(rect_of(col.table).height(), c.table_height, 1e-3f);
        }
        EXPECT_NEAR(rect_of(col.board).width(), c.board_width, 1e-3f);
        // The areas fill the column to its bottom, the gaps between them kept.
        EXPECT_NEAR(rect_of(col.blank).max_y, c.rect.max_y, 1e-3f);
        EXPECT_NEAR(rect_of(col.table).min_y - rect_of(col.chart).max_y, 2 * HALF_GAP, 1e-3f);
        EXPECT_EQ(tree::to_json(col.tree), before);
    }
    // What the whole tree needs: side by side, the board's floor, the gap and the table's width;
    // one above the other, the column's three areas and two gaps.
    const Column col = column();
    // Along a split's own direction the needs and the gap add up, and across it the larger need
    // counts. The width is thus 28 + 2.8 + 300 = 330.8, and the height is the column's 363.6,
    // since the board beside it needs just 28.
    const Vec2 need = tree::minimum_extent(col.tree, col.tree.root, 1.5f);
    EXPECT_FLOAT_EQ(need.x, 28 + 2.8f + 300);
    EXPECT_FLOAT_EQ(need.y, 150 + 180 + 28 + 2 * 2.8f);

    // A half fixed below its area's minimum shows the minimum; the fixed size stays.
    DockTree t = tree::create(area("board"));
    const DockNodeKey bar = *tree::insert_beside(t, t.root, testing::sized("bar", {0, 30}),
                                                 Orientation::Horizontal, 0.05f, true);
    // At 1.5 the stored 20 points are 30 pixels, while the area's minimum of 30 points is 45. With
    // the areas' minimums the bar shows 45. Without that argument it shows 30, which is already
    // above the floor of 28.
    ASSERT_TRUE(tree::set_parent_split(t, bar, 20));
    const Layout fixed = tree::layout(t, {0, 0, 1000, 800}, 1.5f, tree::Minimums::Areas);
    EXPECT_NEAR(fixed.leaves[0].rect.height(), 45, 1e-3f);
    EXPECT_FLOAT_EQ(t.split(t.root)->size.fixed->size, 20);
    EXPECT_NEAR(tree::layout(t, {0, 0, 1000, 800}, 1.5f).leaves[0].rect.height(), 30, 1e-3f);
}

// A bar fixed under the panels and a shelf fixed beside them keep their sizes at every scale:
// where the window cannot give the panels their minimums as well, the panels give way (down to
// the floor every area keeps), never the bar or the shelf.
TEST(AreaRectangles, FixedBarsAndShelvesStayWholeBeforeThePanels) {
    struct Case {
        const char* name;
        float points;
        Rect rect;
        float bar_height;
        float shelf_width;
    };

    // The bar is 28 points and the shelf 70, so at 3 they take 84 and 210 pixels. In the 640 x 480
    // window that leaves the panels 480 - 84 - 2.8 = 393.2 of height, although they ask for 1500.
    const Case cases[] = {
        {"100 %: room for all", 1.0f, {0, 0, 1280, 800}, 28, 70},
        {"150 % on a 1280 x 800 screen", 1.5f, {0, 0, 1280, 800}, 42, 105},
        {"200 % on a 1920 x 1080 screen", 2.0f, {0, 0, 1920, 1080}, 56, 140},
        {"300 % in a small window", 3.0f, {0, 0, 640, 480}, 84, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // shelf | (panels / bar), the panels asking for more than any of the windows has.
        DockTree t = tree::create(testing::sized("panels", {400, 500}));
        const DockNodeKey panels = t.root;
        const DockNodeKey bar = *tree::insert_beside(t, panels, testing::sized("bar", {0, 0}),
                                                     Orientation::Horizontal, 0.95f, false);
        ASSERT_TRUE(tree::set_parent_split(t, bar, 28));
        // The target is the root, by now the split of panels and bar, so the shelf goes beside
        // both and runs the full height. The bar's parent is still the horizontal split, so its
        // fixed size is untouched.
        const DockNodeKey shelf = *tree::insert_beside(t, t.root, testing::sized("shelf", {0, 0}),
                                                       Orientation::Vertical, 0.05f, true);
        ASSERT_TRUE(tree::set_parent_split(t, shelf, 70));
        const Layout l = tree::layout(t, c.rect, c.points, tree::Minimums::Areas);
        ASSERT_EQ(l.leaves.size(), 3u);
        const auto rect_of = [&](DockNodeKey k) {
            for (const LeafRect& leaf : l.leaves) {
                if (leaf.key == k)
                    return leaf.rect;
            }
            ADD_FAILURE() << "no leaf";
            return Rect{};
        };
        EXPECT_NEAR(rect_of(bar).height(), c.bar_height, 1e-3f);
        EXPECT_NEAR(rect_of(bar).max_y, c.rect.max_y, 1e-3f);
        EXPECT_NEAR(rect_of(shelf).width(), c.shelf_width, 1e-3f);
        // The panels may fall short of what they ask for, but not below the floor. The small
        // allowance covers float rounding.
        EXPECT_GE(rect_of(panels).height(), MIN_AREA - 1e-3f);
        EXPECT_NEAR(rect_of(panels).max_y + 2 * HALF_GAP, rect_of(bar).min_y, 1e-3f);
    }
}

TEST(AreaRectangles, EveryOperationToThePixel) {
    // Listed in leaf order, because the comparison goes index by index.
    struct Expected {
        const char* editor;
        Rect rect;
    };

    struct Case {
        const char* name;
        // Gets the keys of the two original leaves. A fatal assertion inside an operation leaves
        // that operation alone, and the rectangles are still compared afterwards.
        std::function<void(DockTree&, DockNodeKey board, DockNodeKey chart)> op;
        std::vector<Expected> leaves;
    };

    // Named because the join case needs the same split as its starting point.
    auto split_chart = [](DockTree& t, DockNodeKey, DockNodeKey chart) {
        (void)tree::insert_beside(t, chart, area("tree"), Orientation::Horizontal, 0.5f, false);
    };
    // The starting line is at 600 of 1000. In the duplicate case the board's own 598.6 is halved
    // at 299.3, giving 297.9 and 300.7. In the edge case the new area takes a quarter of the
    // width, and the old split then applies its 0.6 to the remaining 748.6, not to the full 1000.
    const Case cases[] = {
        {"as built",
         [](DockTree&, DockNodeKey, DockNodeKey) {},
         {{"board", {0, 0, 598.6f, 600}}, {"chart", {601.4f, 0, 1000, 600}}}},
        {"split",
         split_chart,
         {{"board", {0, 0, 598.6f, 600}},
          {"chart", {601.4f, 0, 1000, 298.6f}},
          {"tree", {601.4f, 301.4f, 1000, 600}}}},
        {"join",
         [&](DockTree& t, DockNodeKey b, DockNodeKey c) {
             split_chart(t, b, c);
             // Index 2 is the area just added below the chart. The chart takes over its sibling's
             // room, so the result equals the layout before the split.
             ASSERT_TRUE(tree::join_into_sibling(t, c, tree::leaves(t)[2]));
         },
         {{"board", {0, 0, 598.6f, 600}}, {"chart", {601.4f, 0, 1000, 600}}}},
        {"move",
         [](DockTree& t, DockNodeKey b, DockNodeKey c) {
             // Taking the board out dissolves the old vertical split, and the chart then fills the
             // window. The new split divides that full area: 0.25 * 600 = 150, less the half gap.
             ASSERT_TRUE(tree::move_leaf(t, b, c, Orientation::Horizontal, 0.25f, true));
         },
         {{"board", {0, 0, 1000, 148.6f}}, {"chart", {0, 151.4f, 1000, 600}}}},
        {"swap",
         [](DockTree& t, DockNodeKey b, DockNodeKey c) { ASSERT_TRUE(tree::swap_leaves(t, b, c)); },
         {{"chart", {0, 0, 598.6f, 600}}, {"board", {601.4f, 0, 1000, 600}}}},
        {"duplicate",
         [](DockTree& t, DockNodeKey b, DockNodeKey) {
             ASSERT_TRUE(tree::split_duplicate(t, b, Orientation::Vertical, 0.5f, true));
         },
         {{"board", {0, 0, 297.9f, 600}},
          {"board", {300.7f, 0, 598.6f, 600}},
          {"chart", {601.4f, 0, 1000, 600}}}},
        {"close",
         [](DockTree& t, DockNodeKey, DockNodeKey c) { ASSERT_TRUE(tree::remove_leaf(t, c)); },
         {{"board", {0, 0, 1000, 600}}}},
        {"maximise",
         [](DockTree& t, DockNodeKey, DockNodeKey c) { tree::toggle_maximise(t, c); },
         {{"chart", {0, 0, 1000, 600}}}},
        {"fixed size",
         [](DockTree& t, DockNodeKey, DockNodeKey c) {
             ASSERT_TRUE(tree::set_parent_split(t, c, 100));
         },
         {{"board", {0, 0, 897.2f, 600}}, {"chart", {900, 0, 1000, 600}}}},
        {"fixed size below the minimum",
         [](DockTree& t, DockNodeKey, DockNodeKey c) {
             // The stored 10 is shown as 28, so the chart starts at 972 and the board ends one gap
             // earlier, at 969.2.
             ASSERT_TRUE(tree::set_parent_split(t, c, 10));
         },
         {{"board", {0, 0, 969.2f, 600}}, {"chart", {972, 0, 1000, 600}}}},
        {"edge area",
         [](DockTree& t, DockNodeKey, DockNodeKey) {
             (void)tree::add_edge_area(t, DockSide::Left, area("blank"));
         },
         {{"blank", {0, 0, 248.6f, 600}},
          {"board", {251.4f, 0, 251.4f + 0.6f * 748.6f - 1.4f, 600}},
          {"chart", {251.4f + 0.6f * 748.6f + 1.4f, 0, 1000, 600}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockTree t = tree::create(area("board"));
        DockNodeKey board = t.root;
        DockNodeKey chart =
            *tree::insert_beside(t, board, area("chart"), Orientation::Vertical, 0.6f, false);
        c.op(t, board, chart);
        Layout l = tree::layout(t, {0, 0, 1000, 600});
        // Stops the test on a wrong count, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(l.leaves.size(), c.leaves.size());
        for (std::size_t i = 0; i < c.leaves.size(); ++i) {
            SCOPED_TRACE(i);
            // Compared by editor name and not by key, because a duplicated area has a key that the
            // table cannot know.
            EXPECT_EQ(testing::editor_of(t, l.leaves[i].key), c.leaves[i].editor);
            expect_rect(l.leaves[i].rect, c.leaves[i].rect);
        }
    }
}

// The line starts at 200, so a drag to 200.9 moves it by 0.9 and is ignored. The return value
// tells whether anything was stored. A position of 1 is accepted but bounded to 29.4 / 400, while
// a position that is not a number and the key of a leaf are both refused.
TEST(BorderDrag, FractionMovesOnlyBeyondOnePoint) {
    DockTree t = two(Orientation::Vertical, 0.5f);
    EXPECT_FALSE(tree::drag_split(t, t.root, 400, 200.9f));
    EXPECT_FLOAT_EQ(t.split(t.root)->size.fraction, 0.5f);
    EXPECT_TRUE(tree::drag_split(t, t.root, 400, 300));
    EXPECT_FLOAT_EQ(t.split(t.root)->size.fraction, 0.75f);
    EXPECT_TRUE(tree::drag_split(t, t.root, 400, 1));  // bounded by the minimum area
    EXPECT_FLOAT_EQ(t.split(t.root)->size.fraction, 29.4f / 400);
    EXPECT_FALSE(tree::drag_split(t, t.root, 400, NAN));
    EXPECT_FALSE(tree::drag_split(t, tree::leaves(t)[0], 400, 100));  // not a split
}

TEST(BorderDrag, FixedHalfChangesItsSizeAndKeepsTheFraction) {
    DockTree t = two(Orientation::Horizontal, 0.05f);
    // Fixes the top half, whose size is the border position less the half gap: 101.4 stands for
    // 100. The movement is measured in that size, so 33.9 means 32.5 against the stored 32.
    ASSERT_TRUE(tree::set_parent_split(t, tree::leaves(t)[0], 32));
    EXPECT_FALSE(tree::drag_split(t, t.root, 500, 33.9f));  // 32.5 points: under one point
    EXPECT_TRUE(tree::drag_split(t, t.root, 500, 101.4f));
    EXPECT_FLOAT_EQ(t.split(t.root)->size.fixed->size, 100);
    EXPECT_FLOAT_EQ(t.split(t.root)->size.fraction, 0.05f);
    // Fixing the other half replaces the fixed half, since a split holds a single one. Its size is
    // then counted from the far end: 500 - 300 - 1.4 = 198.6.
    ASSERT_TRUE(tree::set_parent_split(t, tree::leaves(t)[1], 100));
    EXPECT_TRUE(tree::drag_split(t, t.root, 500, 300));
    EXPECT_FLOAT_EQ(t.split(t.root)->size.fixed->size, 500 - 300 - 1.4f);
}

}  // namespace
}  // namespace moriv::docking
