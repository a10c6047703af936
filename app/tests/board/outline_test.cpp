// Outlines of point sets: the loops around their cells and their corners, and the count of
// the chains a list of points touches.
#include "board/outline.h"

#include <gtest/gtest.h>

#include "moriv/game/board.h"

namespace moriv::app::board {
namespace {

using outline::Loop;
using outline::Vertex;

TEST(Outline, LoopsKeepTheirCornersAndCellsMeetingAtACornerStayApart) {
    struct Case {
        const char* name;
        std::vector<game::Point> points;
        // The length is also the expected number of loops, so an empty list means no loop at all.
        std::vector<std::size_t> corners;  // per loop, in tracing order
    };

    // The eight neighbours of (2, 2) without that point itself: the hole they leave is what gives
    // the second loop.
    const std::vector<game::Point> ring{{1, 1}, {2, 1}, {3, 1}, {1, 2},
                                        {3, 2}, {1, 3}, {2, 3}, {3, 3}};
    const Case cases[] = {
        {"a single point is a square", {{4, 4}}, {4}},
        {"a point listed twice is one square", {{4, 4}, {4, 4}}, {4}},
        {"two points touching at a corner are two squares", {{0, 0}, {1, 1}}, {4, 4}},
        {"a ring of eight has an outer and an inner loop", ring, {4, 4}},
        {"an L of three has six corners", {{0, 0}, {0, 1}, {1, 1}}, {6}},
        {"a straight run of three is a long rectangle", {{2, 0}, {3, 0}, {4, 0}}, {4}},
        {"nothing gives no loop", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Loop> loops = outline::build(c.points);
        // Ends the test on a wrong count, because c.corners[i] below could otherwise be read past
        // its end.
        ASSERT_EQ(loops.size(), c.corners.size());
        for (std::size_t i = 0; i < loops.size(); ++i) {
            EXPECT_EQ(loops[i].size(), c.corners[i]) << "loop " << i;
            // The size alone could hide a mid-edge vertex standing in for a lost corner. The run
            // over cells 2 to 4 keeps just (2, 0), (5, 0), (5, 1) and (2, 1).
            for (std::size_t k = 0; k < loops[i].size(); ++k)
                EXPECT_TRUE(outline::is_corner(loops[i], k));
        }
    }
}

TEST(Outline, ASquareRunsClockwiseOnScreenAroundItsCell) {
    const std::vector<Loop> loops = outline::build({{4, 4}});
    ASSERT_EQ(loops.size(), 1u);
    // The cell spans 4 to 5 on both axes with y growing downwards. Comparing whole loops also pins
    // the starting vertex, the top-left one.
    EXPECT_EQ(loops[0], (Loop{{4, 4}, {5, 4}, {5, 5}, {4, 5}}));
    // The straight run's middle vertex is no corner.
    const Loop run{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}};
    // The path enters and leaves (1, 0) heading right, while at (2, 0) it turns down.
    EXPECT_FALSE(outline::is_corner(run, 1));
    EXPECT_TRUE(outline::is_corner(run, 2));
}

TEST(ChainSet, StonesOfOneChainCountOnce) {
    game::Board b = game::board::empty(9, 9);
    b = game::board::set_point(b, {1, 1}, 1);
    b = game::board::set_point(b, {1, 2}, 1);
    b = game::board::set_point(b, {5, 5}, 2);
    EXPECT_EQ(chain_set(b, {}), 0u);
    EXPECT_EQ(chain_set(b, {{1, 1}, {1, 2}}), 1u);
    // The other chain's stone sits between the two that belong together, so dropping only
    // neighbouring repeats would give 3.
    EXPECT_EQ(chain_set(b, {{1, 2}, {5, 5}, {1, 1}}), 2u);
    EXPECT_EQ(chain_set(b, {{0, 0}}), 0u);  // an empty point is no chain
}

}  // namespace
}  // namespace moriv::app::board
