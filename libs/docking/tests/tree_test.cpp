/*
 * Checks the area tree on its own: the slot map that holds its nodes, the edits on leaves and
 * splits, maximising, fixed sizes, revisions and the carrying over of state between trees. Most
 * tests start from three areas and name nodes by the keys returned when those were inserted. Leaf
 * order is compared through shape, and the JSON form serves as a fingerprint to show that a
 * refused edit changed nothing. Keys must be used with care, since a removed leaf's slot is soon
 * taken again under a new version.
 */
#include "moriv/docking/tree.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support.h"

namespace moriv::docking {
namespace {

using testing::area;
using testing::editor_of;
using testing::shape;
using testing::TestArea;

// board | chart, then the chart split into chart / tree below it.
struct ThreeAreas : ::testing::Test {
    // The members build on each other from top to bottom. The board's key is taken while the tree
    // is one leaf, and after the first insertion t.root is a split. The finished tree has five
    // nodes, three leaves and two splits.
    DockTree t = tree::create(area("board"));
    DockNodeKey board = t.root;
    DockNodeKey chart =
        *tree::insert_beside(t, board, area("chart"), Orientation::Vertical, 0.6f, false);
    DockNodeKey tree_area =
        *tree::insert_beside(t, chart, area("tree"), Orientation::Horizontal, 0.5f, false);
};

TEST(SlotMap, FreedSlotsAreReusedLastInFirstOutWithNewVersions) {
    SlotMap m;
    DockNodeKey a = m.insert(DockNode(area("a")));
    DockNodeKey b = m.insert(DockNode(area("b")));
    // Slots are counted from 1, so the key {0, 0} names nothing.
    EXPECT_EQ(a.index, 1u);
    EXPECT_EQ(a.version, 1u);
    EXPECT_EQ(b.index, 2u);
    ASSERT_TRUE(m.remove(a));
    ASSERT_TRUE(m.remove(b));
    EXPECT_FALSE(m.remove(b));
    DockNodeKey c = m.insert(DockNode(area("c")));
    EXPECT_EQ(c.index, 2u);  // the most recently freed slot
    // The slot had version 1 when it held b. Its removal and reuse together raise that to 3, so
    // the old key b no longer matches although the index is the same.
    EXPECT_EQ(c.version, 3u);
    EXPECT_FALSE(m.contains(b));
    EXPECT_FALSE(m.contains(DockNodeKey{0, 0}));
    EXPECT_FALSE(m.contains(DockNodeKey{99, 1}));
    DockNodeKey d = m.insert(DockNode(area("d")));
    // The free slots form a stack: a was freed first, so its slot comes back after b's.
    EXPECT_EQ(d.index, 1u);
    EXPECT_FALSE(m.contains(a));
}

// Every way of changing a tree moves its revision, and equal revisions only ever name equal
// layout-file forms: the settings skip writing a tree whose revision stands.
TEST_F(ThreeAreas, EveryEditMovesTheRevisionAndReadsDoNot) {
    struct Edit {
        const char* name;
        std::function<void(DockTree&)> apply;
    };

    // The edits run in this order on one tree, so each needs its keys to have survived those
    // before it. Removing tree_area comes after the edit that fixes its size, and the new root
    // comes last because it invalidates every key.
    const std::vector<Edit> edits = {
        {"insert",
         [&](DockTree& d) {
             tree::insert_beside(d, board, area("moves"), Orientation::Horizontal, 0.3f, true);
         }},
        {"option through the area",
         [&](DockTree& d) {
             // This write goes through a pointer and not through a tree function, and it must move
             // the revision all the same. A non-zero option is used because zero is left out of
             // the JSON.
             d.area(chart)->as<TestArea>()->option = 7;
         }},
        {"drag",
         [&](DockTree& d) {
             tree::drag_split(d, tree::parent_of(d, chart)->first, 400, 100);
         }},
        {"fixed size",
         [&](DockTree& d) {
             tree::set_parent_split(d, tree_area, 80);
         }},
        {"swap",
         [&](DockTree& d) {
             tree::swap_leaves(d, board, chart);
         }},
        {"replace",
         [&](DockTree& d) {
             tree::replace_area(d, chart, area("graph"));
         }},
        {"remove",
         [&](DockTree& d) {
             tree::remove_leaf(d, tree_area);
         }},
        {"split through the node",
         [&](DockTree& d) {
             std::get<Split>(*d.nodes.get(d.root)).size.fraction = 0.2f;
         }},
        {"new root",
         [&](DockTree& d) {
             d = tree::create(area("blank"));
         }},
    };
    std::vector<std::pair<TreeRevision, std::string>> seen{{tree::revision(t), tree::to_json(t)}};
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const TreeRevision before = tree::revision(t);
        const std::string form = tree::to_json(t);
        edit.apply(t);
        // Proves that the edit took effect. Without this, an edit that was refused would say
        // nothing about the revision.
        EXPECT_NE(tree::to_json(t), form);
        EXPECT_NE(tree::revision(t), before);
        // Reading, laying out and copying leave it.
        const TreeRevision after = tree::revision(t);
        // The const reference selects the read-only access to areas and splits. The edits above
        // use the mutable access, which has to count as a change.
        const DockTree& read = t;
        for (const DockNodeKey leaf : tree::leaves(read))
            EXPECT_NE(read.area(leaf), nullptr);
        (void)read.split(read.root);
        (void)tree::layout(t, Rect{0, 0, 800, 600});
        (void)tree::leaves(t);
        const DockTree copy = t;
        EXPECT_EQ(tree::revision(copy), after);
        EXPECT_EQ(tree::revision(t), after);
        seen.emplace_back(after, tree::to_json(t));
    }
    // Compares every pair of the ten recorded states, the starting one included. The rule runs one
    // way: equal revisions need equal forms, while equal forms may have different revisions.
    for (const auto& [revision, form] : seen) {
        for (const auto& [other_revision, other_form] : seen) {
            if (revision == other_revision) {
                EXPECT_EQ(form, other_form);
            }
        }
    }
    // A copy edited apart from its original takes a revision of its own; a tree moved from
    // is no longer taken for what it held.
    DockTree copy = t;
    // The last edit left a single blank leaf, so the root is itself an area here.
    copy.area(copy.root)->as<TestArea>()->option = 3;
    EXPECT_NE(tree::revision(copy), tree::revision(t));
    const TreeRevision held = tree::revision(copy);
    DockTree moved = std::move(copy);
    EXPECT_EQ(tree::revision(moved), held);
    // The revision travels with the contents, so the emptied tree must not keep it. Otherwise a
    // writer comparing revisions would take it for the tree it used to hold.
    EXPECT_NE(tree::revision(copy), held);  // NOLINT(bugprone-use-after-move): on purpose
}

// A lone leaf has no split above it, so there is no sibling to take its place and nothing to move
// it beside. Each call must refuse and leave the leaf where it is.
TEST(AreaTree, SingleLeafRefusesRemovalMoveAndSibling) {
    DockTree t = tree::create(area("board"));
    EXPECT_FALSE(tree::remove_leaf(t, t.root));
    EXPECT_FALSE(tree::move_leaf(t, t.root, t.root, Orientation::Vertical, 0.5f, true));
    EXPECT_FALSE(tree::sibling_leaf(t, t.root));
    EXPECT_FALSE(tree::parent_split(t, t.root));
    EXPECT_EQ(tree::visible_leaves(t), std::vector<DockNodeKey>{t.root});
    EXPECT_EQ(shape(t), "board");
}

// The identity tells whether two trees come from the same original, which keep_area_state relies
// on. Equal contents do not make equal identities, but a copy keeps the one it was made from.
TEST(AreaTree, NewTreesHaveDistinctIdentities) {
    DockTree a = tree::create(area("board"));
    DockTree b = tree::create(area("board"));
    EXPECT_NE(a.identity, b.identity);
    DockTree copy = a;
    EXPECT_EQ(copy.identity, a.identity);
}

TEST_F(ThreeAreas, BuildsLeafOrderAndParents) {
    EXPECT_EQ(shape(t), "board chart tree");
    EXPECT_EQ(tree::sibling_leaf(t, chart), tree_area);
    EXPECT_EQ(tree::sibling_leaf(t, board), std::nullopt);  // its sibling is a split
    // The result pairs the key of the split with the half of it that the leaf occupies.
    auto p = tree::parent_split(t, tree_area);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->second, Half::Second);
    EXPECT_EQ(t.split(p->first)->orientation, Orientation::Horizontal);
    EXPECT_EQ(tree::leaf_count(t), 3u);
}

TEST_F(ThreeAreas, InsertTakesTheFreedSlotForTheLeafBeforeTheSplit) {
    ASSERT_TRUE(tree::remove_leaf(t, tree_area));  // frees the split's slot, then the leaf's
    DockNodeKey fresh =
        *tree::insert_beside(t, chart, area("moves"), Orientation::Horizontal, 0.5f, true);
    // Slots are reused last in, first out. The leaf's slot was freed last and the insertion places
    // its leaf first, so the new leaf gets the old leaf's index under a new version.
    EXPECT_EQ(fresh.index, tree_area.index);
    EXPECT_NE(fresh.version, tree_area.version);
    EXPECT_EQ(shape(t), "board moves chart");
}

TEST_F(ThreeAreas, StaleAndForeignKeysAreRefusedEverywhere) {
    ASSERT_TRUE(tree::remove_leaf(t, tree_area));
    DockNodeKey reused =
        *tree::insert_beside(t, chart, area("moves"), Orientation::Horizontal, 0.5f, false);
    // This makes the first bad key a hard case: its index points at a live leaf, and the version
    // alone shows that it is stale. The other bad key, index 7, lies beyond the five slots in use.
    ASSERT_EQ(reused.index, tree_area.index);
    DockTree other = tree::create(area("x"));
    (void)tree::insert_beside(other, other.root, area("y"), Orientation::Vertical, 0.5f, false);
    DockNodeKey foreign{7, 1};  // names nothing here
    for (DockNodeKey bad : {tree_area, foreign}) {
        SCOPED_TRACE(bad.index);
        // Taken anew for each key, so the comparison at the end of the loop catches a call that
        // returns false after having already changed something.
        std::string before = tree::to_json(t);
        EXPECT_FALSE(tree::remove_leaf(t, bad));
        EXPECT_FALSE(tree::insert_beside(t, bad, area("x"), Orientation::Vertical, 0.5f, true));
        EXPECT_FALSE(tree::split_duplicate(t, bad, Orientation::Vertical, 0.5f, true));
        EXPECT_FALSE(tree::move_leaf(t, bad, board, Orientation::Vertical, 0.5f, true));
        EXPECT_FALSE(tree::move_leaf(t, chart, bad, Orientation::Vertical, 0.5f, true));
        EXPECT_FALSE(tree::move_leaf_keep(t, bad, board, Orientation::Vertical, 0.5f, true));
        EXPECT_FALSE(tree::swap_leaves(t, bad, board));
        EXPECT_FALSE(tree::replace_area(t, bad, area("x")));
        EXPECT_FALSE(tree::leaf_content(t, bad));
        EXPECT_FALSE(tree::sibling_leaf(t, bad));
        EXPECT_FALSE(tree::set_parent_split(t, bad, 50));
        // The toggles return nothing to check, so the absence of a mark shows that they ignored
        // the key.
        tree::toggle_maximise(t, bad);
        tree::toggle_focus(t, bad);
        EXPECT_FALSE(t.maximised);
        EXPECT_EQ(tree::to_json(t), before);
    }
}

TEST_F(ThreeAreas, MaximisedTreeRefusesStructureButDuplicatesAndAddsEdges) {
    tree::toggle_focus(t, chart);
    ASSERT_EQ(t.maximised, chart);
    EXPECT_FALSE(tree::remove_leaf(t, tree_area));
    EXPECT_FALSE(tree::insert_beside(t, board, area("x"), Orientation::Vertical, 0.5f, true));
    EXPECT_FALSE(tree::move_leaf(t, tree_area, board, Orientation::Vertical, 0.5f, true));
    EXPECT_FALSE(tree::move_leaf_keep(t, tree_area, board, Orientation::Vertical, 0.5f, true));
    EXPECT_FALSE(tree::swap_leaves(t, tree_area, board));
    EXPECT_EQ(shape(t), "board chart tree");
    // Duplicating is allowed while an area is maximised. The copy goes in behind it, and the mark
    // and the visible leaf stay the same.
    EXPECT_TRUE(tree::split_duplicate(t, board, Orientation::Horizontal, 0.5f, true));
    EXPECT_EQ(shape(t), "board board chart tree");
    EXPECT_EQ(t.maximised, chart);
    EXPECT_EQ(tree::visible_leaves(t), std::vector<DockNodeKey>{chart});
    // An edge area would be hidden behind the maximised one, so adding it clears the mark and
    // Focus Mode.
    EXPECT_TRUE(tree::add_edge_area(t, DockSide::Left, area("blank")));
    EXPECT_FALSE(t.maximised);
    EXPECT_FALSE(t.focus);
    EXPECT_EQ(shape(t), "blank board board chart tree");
}

TEST_F(ThreeAreas, MoveOntoOwnParentSplitDocksBesideTheFormerSibling) {
    // The target is the split that holds tree_area itself. Taking the leaf out dissolves that
    // split and the chart moves up into its place, so the drop has to land beside the chart and
    // not on a key that is gone.
    DockNodeKey parent = tree::parent_split(t, tree_area)->first;
    auto moved = tree::move_leaf(t, tree_area, parent, Orientation::Vertical, 0.5f, true);
    ASSERT_TRUE(moved);
    EXPECT_EQ(shape(t), "board tree chart");
    EXPECT_EQ(tree::sibling_leaf(t, *moved), chart);
    EXPECT_EQ(t.split(tree::parent_split(t, chart)->first)->orientation, Orientation::Vertical);
}

TEST_F(ThreeAreas, MoveKeepInsertsBeforeRemoving) {
    auto moved = tree::move_leaf_keep(t, board, tree_area, Orientation::Vertical, 0.5f, false);
    ASSERT_TRUE(moved);
    EXPECT_EQ(shape(t), "chart tree board");
    // The area arrives under a new key, and the old one is dead once the insertion has succeeded.
    // Callers must go on with the returned key.
    EXPECT_FALSE(t.nodes.contains(board));
    // A leaf cannot be docked beside itself, as the target would be removed along with the source.
    EXPECT_FALSE(tree::move_leaf_keep(t, chart, chart, Orientation::Vertical, 0.5f, false));
}

TEST_F(ThreeAreas, SwapTradesAreasAndKeepsEverySize) {
    DockNodeKey top = t.root;
    // Fixes the first half of the root split at 200 points and keeps the fraction 0.6 underneath.
    // Both belong to the split, so they must stay in place when the board moves elsewhere.
    ASSERT_TRUE(tree::set_parent_split(t, board, 200));
    std::string sizes_before = tree::to_json(t);
    ASSERT_TRUE(tree::swap_leaves(t, board, tree_area));
    EXPECT_EQ(shape(t), "tree chart board");
    EXPECT_EQ(t.split(top)->size.fixed, (FixedHalf{Half::First, 200}));
    EXPECT_FLOAT_EQ(t.split(top)->size.fraction, 0.6f);
    EXPECT_FALSE(tree::swap_leaves(t, board, board));
}

TEST_F(ThreeAreas, JoinOnlyWithALeafSibling) {
    // The board's sibling is the split holding the chart and the tree area, so there is no single
    // leaf to join with.
    EXPECT_FALSE(tree::join_into_sibling(t, board, chart));
    // The first key survives and the second one's area goes: joining chart with tree_area leaves
    // the chart.
    EXPECT_TRUE(tree::join_into_sibling(t, chart, tree_area));
    EXPECT_EQ(shape(t), "board chart");
}

// The fraction measures the first half. A blank area on the left or top is that half and gets
// 0.25; on the right or bottom it is the second half, so the split sits at 0.75 to leave it the
// same quarter.
TEST(AreaTree, EdgeAreasGoToTheirSide) {
    struct Case {
        DockSide side;
        const char* shape;
        Orientation orientation;
        float fraction;
    };

    const Case cases[] = {
        {DockSide::Left, "blank board", Orientation::Vertical, 0.25f},
        {DockSide::Right, "board blank", Orientation::Vertical, 0.75f},
        {DockSide::Top, "blank board", Orientation::Horizontal, 0.25f},
        {DockSide::Bottom, "board blank", Orientation::Horizontal, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        DockTree t = tree::create(area("board"));
        auto leaf = tree::add_edge_area(t, c.side, area("blank"));
        ASSERT_TRUE(leaf);
        EXPECT_EQ(shape(t), c.shape);
        const Split* s = t.split(t.root);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->orientation, c.orientation);
        EXPECT_FLOAT_EQ(s->size.fraction, c.fraction);
        EXPECT_FALSE(s->size.fixed);
    }
}

TEST_F(ThreeAreas, MaximiseAndFocusToggle) {
    tree::toggle_focus(t, chart);
    EXPECT_EQ(t.maximised, chart);
    EXPECT_TRUE(t.focus);
    tree::toggle_maximise(t, board);  // moves the mark, keeps Focus Mode
    EXPECT_EQ(t.maximised, board);
    EXPECT_TRUE(t.focus);
    tree::toggle_maximise(t, board);  // clears both
    EXPECT_FALSE(t.maximised);
    EXPECT_FALSE(t.focus);
    // From a cleared tree, maximising alone does not turn Focus Mode on.
    tree::toggle_maximise(t, chart);
    EXPECT_FALSE(t.focus);
    tree::toggle_focus(t, chart);  // maximised but not in focus: goes into Focus Mode
    EXPECT_TRUE(t.focus);
    tree::toggle_focus(t, chart);
    EXPECT_FALSE(t.maximised);
}

TEST_F(ThreeAreas, FindLeafOfKindTellsGraphArrangementsApart) {
    (void)tree::replace_area(t, tree_area, area("graph", 0, "columns"));
    EXPECT_EQ(tree::find_leaf_of_kind(t, area("graph", 0, "columns")), tree_area);
    EXPECT_EQ(tree::find_leaf_of_kind(t, area("graph", 0, "rows")), std::nullopt);
    // The option plays no part in the kind, so a chart with option 5 finds the chart with option
    // 0.
    EXPECT_EQ(tree::find_leaf_of_kind(t, area("chart", 5)), chart);
}

TEST_F(ThreeAreas, FixedSizesOfLeaves) {
    // The last argument, 9, is not used as long as the leaf's half is not fixed.
    EXPECT_FALSE(tree::fixed_size_of(t, tree_area, Orientation::Horizontal, 9).fixed);
    ASSERT_TRUE(tree::set_parent_split(t, tree_area, 80));
    auto same = tree::fixed_size_of(t, tree_area, Orientation::Horizontal, 9);
    EXPECT_TRUE(same.fixed);
    EXPECT_FLOAT_EQ(same.size, 80);
    // Asked about the other direction, a leaf with a fixed half answers with the size passed in,
    // 9, and not with its 80 points.
    auto across = tree::fixed_size_of(t, tree_area, Orientation::Vertical, 9);
    EXPECT_TRUE(across.fixed);
    EXPECT_FLOAT_EQ(across.size, 9);
    // The chart shares the split, but the other half is the fixed one, so the chart itself counts
    // as free.
    EXPECT_FALSE(tree::fixed_size_of(t, chart, Orientation::Horizontal, 9).fixed);
    // Fixing the other half frees this one.
    ASSERT_TRUE(tree::set_parent_split(t, chart, 50));
    EXPECT_FALSE(tree::fixed_size_of(t, tree_area, Orientation::Horizontal, 9).fixed);
}

TEST_F(ThreeAreas, SizesThatCouldNotBeWrittenBackAreRefused) {
    // A fixed size has to be finite and greater than zero.
    for (float bad : {0.0f, -3.0f, INFINITY, NAN}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(tree::set_parent_split(t, chart, bad));
    }
    // A fraction must lie strictly between 0 and 1, since either end would leave one half with no
    // room. NaN needs its own case because it fails every ordinary comparison.
    for (float bad : {0.0f, 1.0f, NAN, INFINITY, -0.5f}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(tree::insert_beside(t, board, area("x"), Orientation::Vertical, bad, true));
    }
    EXPECT_EQ(shape(t), "board chart tree");
}

TEST_F(ThreeAreas, FixedSizeCommandFixesAndFreesAHalf) {
    DockNodeKey split = tree::parent_split(t, tree_area)->first;
    // The first call fixes the second half at the measured 120 points and leaves the fraction at
    // 0.5.
    ASSERT_TRUE(tree::adjust_parent_split(t, tree_area, 120, 500));
    EXPECT_EQ(t.split(split)->size.fixed, (FixedHalf{Half::Second, 120}));
    EXPECT_FLOAT_EQ(t.split(split)->size.fraction, 0.5f);
    // The half is already fixed, so this call frees it. The measured 999 is ignored and the stored
    // 120 gives the fraction: 1 − 121.4 / 500 = 0.7572.
    ASSERT_TRUE(tree::adjust_parent_split(t, tree_area, 999, 500));
    EXPECT_FALSE(t.split(split)->size.fixed);
    // The fraction at which the second half measured 120 of 500 points.
    EXPECT_FLOAT_EQ(t.split(split)->size.fraction, 1.0f - (120 + 1.4f) / 500);
}

TEST(AreaTreeKeepState, SameIdentityKeepsLiveOptionsAndMaximised) {
    DockTree live = tree::create(area("board", 1));
    DockNodeKey board = live.root;
    DockNodeKey chart =
        *tree::insert_beside(live, live.root, area("chart", 1), Orientation::Vertical, 0.5f, false);
    // A copy, so it shares live's identity and its keys name the same leaves in both trees.
    DockTree restored = live;
    (void)tree::replace_area(live, board, area("board", 7));  // an option changed since
    (void)tree::replace_area(live, chart, area("tree", 7));   // another kind of panel
    tree::toggle_focus(live, chart);
    // Areas are matched by key and then by kind. The board is a board in both trees, so live's
    // option 7 is kept. The chart's leaf now holds a tree area in live, so the restored chart and
    // its option 1 stand.
    tree::keep_area_state(restored, live);
    EXPECT_EQ(restored.area(board)->as<testing::TestArea>()->option, 7);
    EXPECT_EQ(editor_of(restored, chart), "chart");
    EXPECT_EQ(restored.area(chart)->as<testing::TestArea>()->option, 1);
    // The mark and Focus Mode come from the live tree, whose maximised key also exists in the
    // restored one.
    EXPECT_EQ(restored.maximised, chart);
    EXPECT_TRUE(restored.focus);
}

TEST(AreaTreeKeepState, DifferentIdentityKeepsRestoredAreasAndClearsMaximised) {
    DockTree restored = tree::create(area("board", 1));
    (void)tree::insert_beside(restored, restored.root, area("chart"), Orientation::Vertical, 0.5f,
                              false);
    tree::toggle_maximise(restored, restored.root);
    DockTree live = tree::create(area("board", 9));
    // Both boards were the first node of their tree, so their keys may look alike. The differing
    // identities stop option 9 from being copied onto an unrelated board, and a mark set in the
    // restored tree is dropped.
    tree::keep_area_state(restored, live);
    EXPECT_EQ(restored.area(tree::leaves(restored)[0])->as<testing::TestArea>()->option, 1);
    EXPECT_FALSE(restored.maximised);
}

TEST(AreaTreeDeep, ThousandsOfNestedSplitsAreWalkedWithoutRecursion) {
    DockTree t = tree::create(area("board"));
    DockNodeKey last = t.root;
    for (int i = 0; i < 1200; ++i) {
        // Always splitting the newest leaf gives a chain in which every split has a leaf and the
        // next split as its halves. That makes 1200 levels for 1201 leaves, where a balanced tree
        // would need about eleven.
        last = *tree::insert_beside(t, last, area("chart"),
                                    i % 2 ? Orientation::Vertical : Orientation::Horizontal, 0.5f,
                                    false);
    }
    EXPECT_EQ(tree::leaves(t).size(), 1201u);
    Layout l = tree::layout(t, Rect{0, 0, 1000, 1000});
    EXPECT_EQ(l.leaves.size(), 1201u);
    // Every split keeps its handle and every leaf its entry, however little room is left that far
    // down.
    EXPECT_EQ(l.handles.size(), 1200u);
    std::string text = tree::to_json(t);
    EXPECT_GT(text.size(), 1200u * 50);
    // Deeper than a layout file may nest: refused as such, not by a crash.
    auto back = tree::from_json(text, testing::read_test_area);
    ASSERT_FALSE(back);
    EXPECT_TRUE(std::holds_alternative<error::Json>(back.error()));
    DockTree copy = t;
    // Copying and comparing the trees are put through the same depth, as is destroying them when
    // the test ends.
    EXPECT_TRUE(tree::layout_eq(copy, t));
}

}  // namespace
}  // namespace moriv::docking
