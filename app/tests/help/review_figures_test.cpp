// The review chapter's accuracy curve: its ends, its fall and its shape in the plot.
#include <cmath>

#include <gtest/gtest.h>

#include "help/examples/review.h"

namespace moriv::app::help::examples::review {
namespace {

TEST(ReviewFigures, TheAccuracyCurveFallsFromTheTopLeftCornerToTheRightEdge) {
    const std::vector<ImVec2> curve = accuracy_curve(10, 20, 130, 220);
    ASSERT_EQ(curve.size(), 121u);
    EXPECT_FLOAT_EQ(curve.front().x, 10);
    EXPECT_FLOAT_EQ(curve.front().y, 20);
    EXPECT_FLOAT_EQ(curve.back().x, 130);
    // 0.75^6 of the height above the bottom: about 17.8 %.
    EXPECT_NEAR(curve.back().y, 220 - std::pow(0.75, 6) * 200, 1e-3);
    // Half-way along (a loss of 3 points) the accuracy is 0.75^3.
    EXPECT_FLOAT_EQ(curve[60].x, 70);
    EXPECT_NEAR(curve[60].y, 220 - std::pow(0.75, 3) * 200, 1e-3);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_GT(curve[i].x, curve[i - 1].x);
        EXPECT_GT(curve[i].y, curve[i - 1].y);
    }
}

}  // namespace
}  // namespace moriv::app::help::examples::review
