// What a copy of a board region takes, and where its regions land when it is pasted turned,
// mirrored or unchanged.
#include "board/region_paste.h"

#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/board.h"

namespace moriv::app::board {
namespace {

game::Board sample() {
    // . B . .
    // W . . B
    // . . W .
    game::Board b(4, 3);
    b.put({1, 0}, 1);
    b.put({0, 1}, 2);
    b.put({3, 1}, 1);
    b.put({2, 2}, 2);
    return b;
}

TEST(RegionPaste, ACopyTakesTheStonesItsRegionsAllowInPointOrder) {
    const game::Board b = sample();
    const std::vector<game::Region> none;
    const std::vector<game::Region> left{{0, 0, 1, 2}};
    const std::vector<game::Region> corner{{3, 1, 3, 1}};
    const std::vector<PlacedStone> all{{1, 0, false}, {0, 1, true}, {3, 1, false}, {2, 2, true}};

    EXPECT_EQ(region_stones(b, none, none, true), all);
    EXPECT_TRUE(region_stones(b, none, none, false).empty());
    EXPECT_EQ(region_stones(b, left, none, false),
              (std::vector<PlacedStone>{{1, 0, false}, {0, 1, true}}));
    // Only exclusions: every stone outside them.
    EXPECT_EQ(region_stones(b, none, corner, false),
              (std::vector<PlacedStone>{{1, 0, false}, {0, 1, true}, {2, 2, true}}));
    EXPECT_EQ(region_stones(b, left, left, false), std::vector<PlacedStone>{});
}

TEST(RegionPaste, RegionsLandTurnedOrMirroredAtTheTargetCorner) {
    // A 3 × 2 box at (2, 5) holding a region over its left column and one on its last point.
    const CopiedBox box{2, 5, 3, 2};
    const std::vector<game::Region> copied{{2, 5, 2, 6}, {4, 6, 4, 6}};

    const struct {
        PasteTransform transform;
        std::vector<game::Region> placed;
    } cases[] = {
        // Turned, the 3 × 2 box is 2 × 3 and its left column its top row.
        {PasteTransform::QuarterTurn, {{10, 1, 11, 1}, {10, 3, 10, 3}}},
        {PasteTransform::MirrorLeftRight, {{12, 1, 12, 2}, {10, 2, 10, 2}}},
        {PasteTransform::MirrorTopBottom, {{10, 1, 10, 2}, {12, 1, 12, 1}}},
        {PasteTransform::Transpose, {{10, 1, 11, 1}, {11, 3, 11, 3}}},
        {PasteTransform::Unchanged, {{10, 1, 10, 2}, {12, 2, 12, 2}}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.transform));
        EXPECT_EQ(placed_regions(copied, box, c.transform, 10, 1), c.placed);
    }
    // The box's top-left point, turned, goes to the turned box's top-right point.
    const std::vector<game::Region> top_left{{2, 5, 2, 5}};
    EXPECT_EQ(placed_regions(top_left, box, PasteTransform::QuarterTurn, 10, 1),
              (std::vector<game::Region>{{11, 1, 11, 1}}));
}

}  // namespace
}  // namespace moriv::app::board
