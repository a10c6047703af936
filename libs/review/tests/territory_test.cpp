/*
 * Checks dead stones found from an ownership map and the regional losses between two such maps. A
 * map holds one float per point, row by row, at y * width + x; positive values favour Black, so a
 * black stone dies on a low value and a white one on a high value. A map of the wrong length gives
 * no result, which differs from an empty one.
 */
#include "moriv/review/territory.h"

#include <gtest/gtest.h>

namespace moriv::review {
namespace {

game::Board board_with(std::initializer_list<std::pair<game::Point, std::uint8_t>> stones) {
    game::Board b = game::board::empty(9, 9);
    for (const auto& [p, v] : stones)
        b = game::board::set_point(b, p, v);
    return b;
}

TEST(Territory, DeadChainsByMeanOwnership) {
    std::vector<float> own(81, 0.0f);
    const game::Point lone{4, 4};
    own[4 * 9 + 4] = -0.6f;
    auto dead = territory::from_ownership(board_with({{lone, 1}}), own, 0.55f);
    ASSERT_TRUE(dead);
    EXPECT_EQ(*dead, std::vector<game::Point>{lone});
    // A mean exactly at the threshold still lives.
    own[4 * 9 + 4] = -0.55f;
    EXPECT_TRUE(territory::from_ownership(board_with({{lone, 1}}), own, 0.55f)->empty());

    // A White pair seen from White's side: -(0.9 + 0.1) / 2 = -0.5 lives, -(0.9 + 0.3) / 2 dies.
    const game::Point a{0, 0}, b{1, 0};
    std::vector<float> pair(81, 0.0f);
    pair[0] = 0.9f;
    pair[1] = 0.1f;
    const auto white = board_with({{a, 2}, {b, 2}});
    EXPECT_TRUE(territory::from_ownership(white, pair, 0.55f)->empty());
    pair[1] = 0.3f;
    // The chain is judged as a whole: the stone at 0.3 dies with its neighbour.
    EXPECT_EQ(territory::from_ownership(white, pair, 0.55f)->size(), 2u);

    EXPECT_FALSE(territory::from_ownership(white, std::vector<float>(80, 0.0f), 0.55f));
    EXPECT_TRUE(territory::from_ownership(game::board::empty(9, 9), own, 0.55f)->empty());
}

TEST(LossMap, RegionsByThirds) {
    // A region is the column third plus three times the row third: (18, 9) on 19 lines gives 2 + 3
    // * 1 = 5.
    EXPECT_EQ(lossmap::region_of(6, 6, 19, 19), 4);
    EXPECT_EQ(lossmap::region_of(5, 5, 19, 19), 0);
    EXPECT_EQ(lossmap::region_of(18, 9, 19, 19), 5);
    EXPECT_EQ(lossmap::region_of(12, 13, 13, 13), 8);
    EXPECT_EQ(lossmap::region_of(4, 3, 13, 13), 1);
    EXPECT_EQ(lossmap::region_of(1, 1, 2, 2), 0);  // no thirds on two lines
}

TEST(LossMap, DeltasSumsAndOrder) {
    std::vector<float> first(81, 0.0f), second(81, 0.0f);
    first[0] = 0.8f;
    second[0] = -0.2f;
    // A delta is first minus second, 0.8 - (-0.2) = 1.0; the flag turns its sign.
    auto plain = lossmap::build(first, second, 9, 9, false, 1.0);
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain->deltas[0], 1.0f);
    auto flipped = lossmap::build(first, second, 9, 9, true, 1.0);
    EXPECT_FLOAT_EQ(flipped->deltas[0], -1.0f);

    std::vector<float> a(81, 0.0f), z(81, 0.0f);
    a[0] = 0.6f;  // region 0: 1.2
    a[1] = 0.6f;
    a[4 * 9 + 4] = -1.0f;  // region 4: -2.5
    a[4 * 9 + 3] = -1.0f;
    a[3 * 9 + 4] = -0.5f;
    a[8 * 9 + 8] = 0.9f;  // region 8: 0.9, left out
    auto m = lossmap::build(a, z, 9, 9, false, 1.0);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->regions.size(), 2u);
    // Regions are ordered by size regardless of sign, so -2.5 comes before 1.2.
    EXPECT_EQ(m->regions[0].second, 4);
    EXPECT_NEAR(m->regions[0].first, -2.5, 1e-6);
    EXPECT_EQ(m->regions[1].second, 0);
    // The total still counts the region left out of the list: 1.2 - 2.5 + 0.9 = -0.4.
    EXPECT_NEAR(m->total, -0.4, 1e-6);
    EXPECT_FALSE(lossmap::build(std::vector<float>(80), z, 9, 9, false, 1.0));
}

}  // namespace
}  // namespace moriv::review
