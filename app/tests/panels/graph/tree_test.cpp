#include "panels/graph/tree.h"

#include <gtest/gtest.h>

#include "panels/graph/fixture.h"

namespace moriv::app::panels::graph {
namespace {

using testing::analysis;
using testing::at;
using testing::Cand;
using testing::params;
using testing::Store;

MovePath path_of(std::initializer_list<game::Vertex> moves) {
    MovePath p;
    for (const auto& v : moves)
        p.push_back(path_move(v));
    return p;
}

std::size_t index_of(const GraphTree& t, const MovePath& p) {
    for (std::size_t i = 0; i < t.nodes.size(); ++i) {
        if (t.nodes[i].path == p)
            return i;
    }
    ADD_FAILURE() << "no node with that path";
    return 0;
}

TEST(GraphTree, RootAloneWithoutLevelsOrWithoutAnalysis) {
    const review::NodeAnalysis a = analysis(0.0, {{at(3, 3), 0.0, 100, {}}});
    // No levels: nothing branches and the root has no expected line.
    GraphParams none = params({}, 3);
    none.root_analysis = &a;
    const GraphTree hidden = tree::merge(tree::build(none, {}));
    EXPECT_EQ(hidden.nodes.size(), 1U);
    EXPECT_FALSE(hidden.waiting);
    EXPECT_TRUE(hidden.requests.empty());
    // A level but no analysis of the root: waiting, and the root itself is not requested.
    const GraphTree waiting = tree::merge(tree::build(params({5}, 2), {}));
    EXPECT_EQ(waiting.nodes.size(), 1U);
    EXPECT_TRUE(waiting.waiting);
    EXPECT_TRUE(waiting.requests.empty());
}

TEST(GraphTree, ThresholdWidthAndLineStonesOfUnansweredCandidates) {
    // Black to move; losses from Black's side are root lead minus candidate lead.
    const review::NodeAnalysis root = analysis(
        0.0, {{at(3, 3), -5.0, 300, {at(15, 15), at(2, 2)}},  // the first: loss 5, still shown
              {at(15, 3), -1.0, 100, {at(4, 4)}},             // loss 1 ≤ 1.2: taken
              {at(9, 9), -2.0, 100, {}},                      // loss 2: dropped
              {at(3, 15), 0.5, 50, {}}});                     // a gain: taken but over width
    GraphParams p = params({2, 3}, 2);
    p.root_analysis = &root;
    const GraphTree t = tree::merge(tree::build(p, {}));
    ASSERT_EQ(t.nodes.size(), 6U);  // root, two candidates, two line stones each
    EXPECT_EQ(t.depth, 4U);
    EXPECT_TRUE(t.waiting);
    ASSERT_EQ(t.requests.size(), 2U);
    EXPECT_EQ(t.requests[0], path_of({at(3, 3)}));
    EXPECT_EQ(t.requests[1], path_of({at(15, 3)}));
    const GraphNode& first = t.nodes[index_of(t, path_of({at(3, 3)}))];
    EXPECT_EQ(first.kind, GraphNodeKind::Candidate);
    EXPECT_TRUE(first.engine_first);
    EXPECT_FLOAT_EQ(first.visit_share, 300.0F / 550.0F);
    EXPECT_DOUBLE_EQ(first.loss, 5.0);
    const GraphNode& stone = t.nodes[index_of(t, path_of({at(3, 3), at(15, 15)}))];
    EXPECT_EQ(stone.kind, GraphNodeKind::LineStone);
    EXPECT_EQ(stone.mover, 1);  // White answers
    // Three levels and line 3: no tail, so an unanswered candidate gets no line stones.
    GraphParams deep = params({2, 3, 2}, 0);
    deep.root_analysis = &root;
    EXPECT_EQ(tree::merge(tree::build(deep, {})).nodes.size(), 3U);
}

TEST(GraphTree, MergingOneStoneOnOnePoint) {
    Store store;
    // Black D4 (3,15) first; under Q16 (15,3) White answers R (9,9) expecting Black D4 again.
    const review::NodeAnalysis root =
        analysis(0.0, {{at(3, 15), 0.0, 200, {at(3, 3)}}, {at(15, 3), 0.0, 100, {}}});
    store.put({at(15, 3)},
              analysis(0.0, {{at(9, 9), 0.0, 50, {at(3, 15)}}, {at(3, 15), 0.0, 40, {at(2, 2)}}}));
    GraphParams p = params({2, 2}, 1);
    p.root_analysis = &root;
    const GraphTree t = tree::merge(tree::build(p, store.resolver()));
    const std::size_t d4 = index_of(t, path_of({at(3, 15)}));
    const std::size_t r = index_of(t, path_of({at(15, 3), at(9, 9)}));
    // Black D4 at depth 3 folds into the depth-1 node with a link from R.
    EXPECT_EQ(t.path_index.at(path_of({at(15, 3), at(9, 9), at(3, 15)})), d4);
    EXPECT_NE(std::find(t.links.begin(), t.links.end(), std::pair{r, d4}), t.links.end());
    // White at D4 is another stone: its own node.
    const std::size_t white_d4 = t.path_index.at(path_of({at(15, 3), at(3, 15)}));
    EXPECT_NE(white_d4, d4);
    EXPECT_EQ(t.nodes[white_d4].mover, 1);
    // Merged nodes come in order of depth; a link up from a later node adds no count.
    for (std::size_t i = 1; i < t.nodes.size(); ++i)
        EXPECT_LE(t.nodes[i - 1].path.size(), t.nodes[i].path.size());
    EXPECT_EQ(tree::line_counts(t)[d4], 1U);
    // The line through that link stops where it meets its own line again.
    const auto line = tree::line_through_link(t, r, d4);
    EXPECT_EQ(line.back(), d4);
    EXPECT_EQ(line.size(), 4U);
}

TEST(GraphTree, SharedReplyCountsEveryRouteBelowIt) {
    Store store;
    const review::NodeAnalysis root =
        analysis(0.0, {{at(3, 3), 0.0, 100, {}}, {at(15, 3), 0.0, 100, {}}});
    store.put({at(3, 3)}, analysis(0.0, {{at(9, 9), 0.0, 100, {at(5, 5)}}}));
    store.put({at(15, 3)}, analysis(0.0, {{at(9, 9), 0.0, 100, {at(6, 6)}}}));
    GraphParams p = params({2, 1}, 1);
    p.root_analysis = &root;
    const GraphTree t = tree::merge(tree::build(p, store.resolver()));
    EXPECT_FALSE(t.waiting);
    EXPECT_TRUE(t.requests.empty());
    const std::size_t x = t.path_index.at(path_of({at(3, 3), at(9, 9)}));
    EXPECT_EQ(t.path_index.at(path_of({at(15, 3), at(9, 9)})), x);
    const auto counts = tree::line_counts(t);
    EXPECT_EQ(counts[x], 2U);
    EXPECT_EQ(counts[t.path_index.at(path_of({at(3, 3), at(9, 9), at(5, 5)}))], 2U);
    EXPECT_EQ(counts[t.path_index.at(path_of({at(15, 3), at(9, 9), at(6, 6)}))], 2U);
    // Steps up from the shared reply reach both first-level candidates and the root.
    const auto up = tree::steps_up(t, x);
    EXPECT_EQ(up[x], 0U);
    EXPECT_EQ(up[t.path_index.at(path_of({at(3, 3)}))], 1U);
    EXPECT_EQ(up[t.path_index.at(path_of({at(15, 3)}))], 1U);
    EXPECT_EQ(up[0], 2U);
    // The line of the reply runs from the root through the first route and on down its line.
    const auto line = tree::line_of(t, x);
    EXPECT_EQ(tree::moves_of(t, line), path_of({at(3, 3), at(9, 9), at(5, 5)}));
}

TEST(GraphTree, LinkBackIntoTheLineDoesNotLoop) {
    // Hand-made: a chain 0-1-2-3 with a link from 3 back up to 1.
    GraphTree t;
    t.depth = 5;
    for (std::size_t i = 0; i < 4; ++i) {
        GraphNode n;
        if (i > 0)
            n.parent = i - 1;
        if (i < 3)
            n.first_child = i + 1;
        for (std::size_t k = 0; k < i; ++k)
            n.path.push_back(PathMove{1, static_cast<std::uint8_t>(k), 0});
        t.nodes.push_back(n);
    }
    t.links.emplace_back(3, 1);
    EXPECT_EQ(tree::line_through_link(t, 3, 1), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(tree::continuation(t, 1, 5), (std::vector<std::size_t>{1}));
    EXPECT_EQ(tree::continuation(t, 1, 1), (std::vector<std::size_t>{1, 2, 3}));
}

TEST(GraphTree, AreaOptionsBecomeBoundedLevels) {
    struct Case {
        areas::ForceView view;
        std::vector<unsigned> widths;
        std::size_t tail;
    };

    const Case cases[] = {
        {areas::ForceView{}, {5, 3, 2}, 0},
        {areas::ForceView{255, 255, 255, -1.2F, 255}, {10, 5, 5}, 2},
        {areas::ForceView{5, 0, 2, -1.2F, 4}, {5}, 3},
        {areas::ForceView{0, 3, 2, -1.2F, 0}, {}, 3},
        {areas::ForceView{2, 2, 0, -1.2F, 9}, {2, 2}, 3},
    };
    for (const Case& c : cases) {
        GraphParams p;
        apply_view(p, c.view);
        std::vector<unsigned> widths;
        for (const auto& l : p.levels) {
            widths.push_back(l.width);
            EXPECT_DOUBLE_EQ(l.threshold, static_cast<double>(c.view.loss));
        }
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(p.tail, c.tail);
    }
}

}  // namespace
}  // namespace moriv::app::panels::graph
