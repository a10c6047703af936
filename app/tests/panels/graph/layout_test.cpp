// The fixed arrangements and the force layout, without a window.
#include <cmath>
#include <cstring>
#include <numbers>

#include <gtest/gtest.h>

#include "panels/graph/arrange.h"
#include "panels/graph/fixture.h"
#include "panels/graph/physics.h"

namespace moriv::app::panels::graph {
namespace {

using testing::analysis;
using testing::at;
using testing::Store;

GraphTree root_only(std::uint8_t mover, PathMove move) {
    GraphParams p = testing::params({}, 0);
    p.root_mover = mover;
    p.root_move = move;
    return tree::merge(tree::build(p, {}));
}

// A map of 5 first-level candidates, 3 replies each and a line stone after each: 36 nodes.
GraphTree fixed_tree(Store& store, review::NodeAnalysis& root) {
    root = analysis(0.0, {{at(3, 3), 0.0, 100, {}},
                          {at(15, 3), 0.0, 90, {}},
                          {at(3, 15), 0.0, 80, {}},
                          {at(15, 15), 0.0, 70, {}},
                          {at(9, 9), 0.0, 60, {}}});
    const int firsts[5][2] = {{3, 3}, {15, 3}, {3, 15}, {15, 15}, {9, 9}};
    for (int i = 0; i < 5; ++i) {
        const int x = firsts[i][0];
        const int y = firsts[i][1];
        store.put({at(x, y)}, analysis(0.0, {{at(x + 1, y), 0.0, 50, {at(x + 1, y + 1)}},
                                             {at(x, y + 1), 0.0, 40, {at(x + 2, y)}},
                                             {at(x - 1, y), 0.0, 30, {at(x, y + 2)}}}));
    }
    GraphParams p = testing::params({5, 3}, 1);
    p.root_analysis = &root;
    return tree::merge(tree::build(p, store.resolver()));
}

std::vector<float> radii_of(const GraphTree& t) {
    return std::vector<float>(t.nodes.size(), 10.0F);
}

TEST(GraphArrange, RootAloneSitsAtTheOriginOrItsMove) {
    const GraphTree start = root_only(NO_MOVER, {});
    const std::vector<float> r{18.0F};
    EXPECT_EQ(arrange::layered(start, r), std::vector<Vec2>{Vec2{}});
    EXPECT_EQ(arrange::radial(start, r), std::vector<Vec2>{Vec2{}});
    EXPECT_EQ(arrange::board(start, 19, 19), std::vector<Vec2>{Vec2{}});
    const GraphTree after = root_only(0, PathMove{1, 3, 15});
    EXPECT_EQ(arrange::board(after, 19, 19),
              (std::vector<Vec2>{Vec2{(3.0F - 9.0F) * 44.0F, (15.0F - 9.0F) * 44.0F}}));
}

TEST(GraphArrange, LayersKeepTheirGapAndTheSmallerColumn) {
    // Two nodes that want the same y end up r1 + r2 + 8 apart, centred on it.
    std::vector<float> y{5.0F, 0.0F, 0.0F};
    const std::vector<float> radii{18.0F, 10.0F, 14.0F};
    const std::vector<std::vector<std::size_t>> up{{}, {0}, {0}};
    arrange::place_layer(radii, {1, 2}, up, y);
    EXPECT_FLOAT_EQ(y[2] - y[1], 10.0F + 14.0F + 8.0F);
    EXPECT_FLOAT_EQ((y[1] + y[2]) / 2.0F, 5.0F);

    Store store;
    review::NodeAnalysis root;
    GraphTree t = fixed_tree(store, root);
    // A link from a deeper node does not move a node to a later column.
    const std::size_t last = t.nodes.size() - 1;
    t.links.emplace_back(last, 1);
    const auto col = arrange::columns(t);
    EXPECT_EQ(col[0], 0U);
    EXPECT_EQ(col[1], 1U);
    EXPECT_EQ(col[last], 3U);
    const auto points = arrange::layered(t, radii_of(t));
    EXPECT_EQ(points[0], Vec2{});
    EXPECT_FLOAT_EQ(points[last].x, 240.0F);
    // Rings lie at least 60 apart.
    const auto ring = arrange::radial(t, radii_of(t));
    const float r1 = std::hypot(ring[1].x, ring[1].y);
    const float r2 = std::hypot(ring[6].x, ring[6].y);
    EXPECT_GE(r1, 60.0F - 1e-3F);
    EXPECT_GE(r2 - r1, 60.0F - 1e-3F);
}

TEST(GraphArrange, BoardSpiralsSharedPointsAndHangsPassesBelow) {
    GraphTree t;
    t.depth = 3;
    GraphNode root;
    root.mover = NO_MOVER;
    t.nodes.push_back(root);
    GraphNode black;
    black.parent = 0;
    black.mover = 0;
    black.move = PathMove{1, 3, 3};
    black.path = {black.move};
    t.nodes.push_back(black);
    GraphNode white = black;
    white.mover = 1;
    white.path = {black.move, black.move};
    white.parent = 1;
    t.nodes.push_back(white);
    GraphNode pass;
    pass.parent = 2;
    pass.mover = 0;
    pass.path = {black.move, black.move, PathMove{}};
    t.nodes.push_back(pass);
    const auto p = arrange::board(t, 19, 19);
    const Vec2 point{-6.0F * 44.0F, -6.0F * 44.0F};
    EXPECT_EQ(p[1], point);
    // White on the same point: the second at that base point, 9.68 away at 2.4 radians.
    EXPECT_FLOAT_EQ(std::hypot(p[2].x - point.x, p[2].y - point.y), 9.68F);
    EXPECT_NEAR(std::atan2(p[2].y - point.y, p[2].x - point.x), 2.4F, 1e-5F);
    EXPECT_FLOAT_EQ(p[3].x, p[2].x);
    EXPECT_FLOAT_EQ(p[3].y, p[2].y + 22.0F);
}

TEST(GraphArrange, CurveEndsAndPaintOrders) {
    const std::array<Vec2, 4> c{Vec2{0, 0}, Vec2{10, 0}, Vec2{20, 10}, Vec2{30, 10}};
    const auto pts = curve_points(c, 0, 16, Vec2{40, 10});
    ASSERT_EQ(pts.size(), 18U);
    EXPECT_EQ(pts.front(), c[0]);
    EXPECT_EQ(pts[16], c[3]);
    EXPECT_EQ(pts[17], (Vec2{40, 10}));
    EXPECT_EQ(link_order({2, 0, 1, 0, 2}), (std::vector<std::size_t>{1, 3, 2, 0, 4}));
}

bool bit_identical(const std::vector<Body>& a, const std::vector<Body>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const float va[4] = {a[i].pos.x, a[i].pos.y, a[i].vel.x, a[i].vel.y};
        const float vb[4] = {b[i].pos.x, b[i].pos.y, b[i].vel.x, b[i].vel.y};
        if (std::memcmp(va, vb, sizeof va) != 0)
            return false;
    }
    return true;
}

TEST(GraphPhysics, DeterministicBoundedAndComesToRest) {
    Store store;
    review::NodeAnalysis root;
    const GraphTree t = fixed_tree(store, root);
    const auto radii = radii_of(t);
    for (const bool coincident : {false, true}) {
        SCOPED_TRACE(coincident);
        Bodies a;
        physics::sync(a, t.nodes);
        a.alpha = 1.0F;
        if (coincident) {
            for (Body& b : a.bodies)
                b.pos = Vec2{};
        }
        Bodies b = a;
        for (int s = 0; s < 300; ++s) {
            physics::step(a, t, radii, {});
            physics::step(b, t, radii, {});
            ASSERT_TRUE(bit_identical(a.bodies, b.bodies)) << "step " << s;
            for (const Body& body : a.bodies)
                ASSERT_TRUE(std::isfinite(body.pos.x) && std::isfinite(body.pos.y)) << s;
        }
        EXPECT_TRUE(physics::at_rest(a));
        // Coincident bodies were pushed apart.
        EXPECT_GT(std::hypot(a.bodies[1].pos.x - a.bodies[2].pos.x,
                             a.bodies[1].pos.y - a.bodies[2].pos.y),
                  1.0F);
    }
}

TEST(GraphPhysics, SyncSpawnsAroundTheParentAndKeepsKnownBodies) {
    Store store;
    review::NodeAnalysis root;
    const GraphTree t = fixed_tree(store, root);
    Bodies s;
    physics::sync(s, t.nodes);
    ASSERT_EQ(s.bodies.size(), t.nodes.size());
    // The first-level node 1 lies at (70, −…) from the root; its three replies spawn 70 away
    // at a − 0.5, a and a + 0.5 around the direction a from the root to it.
    const Vec2 p = s.bodies[1].pos;
    const float a = std::atan2(p.y, p.x);
    std::vector<float> angles;
    for (std::size_t i = 0; i < t.nodes.size(); ++i) {
        if (t.nodes[i].parent == std::optional<std::size_t>(1)) {
            const Vec2 q = s.bodies[i].pos;
            EXPECT_NEAR(std::hypot(q.x - p.x, q.y - p.y), 70.0F, 1e-3F);
            angles.push_back(std::atan2(q.y - p.y, q.x - p.x) - a);
        }
    }
    ASSERT_EQ(angles.size(), 3U);
    EXPECT_NEAR(angles[0], -0.5F, 1e-5F);
    EXPECT_NEAR(angles[1], 0.0F, 1e-5F);
    EXPECT_NEAR(angles[2], 0.5F, 1e-5F);
    // Unchanged paths leave bodies and alpha alone.
    s.alpha = 0.01F;
    s.bodies[3].pos = Vec2{123, 456};
    physics::sync(s, t.nodes);
    EXPECT_EQ(s.alpha, 0.01F);
    EXPECT_EQ(s.bodies[3].pos, (Vec2{123, 456}));
}

TEST(GraphPhysics, PinnedBodiesHoldAndTheRootReturns) {
    Store store;
    review::NodeAnalysis root;
    const GraphTree t = fixed_tree(store, root);
    Bodies s;
    physics::sync(s, t.nodes);
    s.bodies[2].pinned = true;
    const Vec2 held = s.bodies[2].pos;
    const Vec2 before = s.bodies[1].pos;
    physics::step(s, t, radii_of(t), {});
    EXPECT_EQ(s.bodies[2].pos, held);
    EXPECT_EQ(s.bodies[2].vel, Vec2{});
    EXPECT_NE(s.bodies[1].pos, before);

    const GraphTree alone = root_only(NO_MOVER, {});
    Bodies r;
    physics::sync(r, alone.nodes);
    r.bodies[0].pos = Vec2{10, 5};
    r.alpha = 0.0F;
    physics::step(r, alone, {18.0F}, {});
    EXPECT_EQ(r.bodies[0].pos, (Vec2{8, 4}));
}

TEST(GraphPhysics, RebaseKeepsTheSubtreeShifted) {
    Bodies old;
    old.paths = {
        {}, {PathMove{1, 3, 3}}, {PathMove{1, 3, 3}, PathMove{1, 4, 4}}, {PathMove{1, 5, 5}}};
    old.bodies = {Body{{0, 0}, {}, false}, Body{{70, 0}, {1, 1}, true}, Body{{140, 0}, {}, false},
                  Body{{0, 70}, {}, false}};
    const Bodies out = physics::rebase(old, {PathMove{1, 3, 3}}, Vec2{70, 0});
    ASSERT_EQ(out.paths.size(), 2U);
    EXPECT_TRUE(out.paths[0].empty());
    EXPECT_EQ(out.bodies[0].pos, Vec2{});
    EXPECT_TRUE(out.bodies[0].pinned);
    EXPECT_EQ(out.paths[1], (MovePath{PathMove{1, 4, 4}}));
    EXPECT_EQ(out.bodies[1].pos, (Vec2{70, 0}));
}

}  // namespace
}  // namespace moriv::app::panels::graph
