// The board painted on the game model's geometry: every point's centre maps back to the point
// under every orientation, and the labels and fit.
#include "board/paint.h"

#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"

namespace moriv::app::board {
namespace {

struct Size {
    std::uint8_t columns;
    std::uint8_t rows;
};

TEST(BoardGeometry, EveryPointsCentreMapsBackUnderAllEightOrientations) {
    for (const Size size : {Size{19, 19}, Size{9, 9}, Size{13, 7}}) {
        for (const bool mirrored : {false, true}) {
            for (std::uint8_t turns = 0; turns < 4; ++turns) {
                SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows) +
                             (mirrored ? " mirrored" : "") + " turns " + std::to_string(turns));
                for (const bool coordinates : {true, false}) {
                    const ViewOptions options{coordinates, mirrored, turns};
                    const auto g = fit_board(ImVec2(10, 30), ImVec2(810, 530), size.columns,
                                             size.rows, options);
                    ASSERT_TRUE(g);
                    // The board stays inside the area however it is turned.
                    constexpr float SLACK = 1e-3F;  // centring rounds the last bit
                    EXPECT_GE(g->rect.min_x, 10.0F - SLACK);
                    EXPECT_GE(g->rect.min_y, 30.0F - SLACK);
                    EXPECT_LE(g->rect.max_x, 810.0F + SLACK);
                    EXPECT_LE(g->rect.max_y, 530.0F + SLACK);
                    for (std::uint8_t y = 0; y < size.rows; ++y) {
                        for (std::uint8_t x = 0; x < size.columns; ++x) {
                            const game::Point p{x, y};
                            const ImVec2 c = point_center(*g, p);
                            ASSERT_EQ(point_at(*g, c), p) << c.x << ", " << c.y;
                            EXPECT_GE(c.x, g->rect.min_x);
                            EXPECT_LE(c.x, g->rect.max_x);
                        }
                    }
                }
            }
        }
    }
}

TEST(BoardGeometry, NoRoomGivesNoBoardAndLabelsUseTheModelsLetters) {
    EXPECT_FALSE(fit_board(ImVec2(0, 0), ImVec2(0, 400), 19, 19, ViewOptions{}));
    EXPECT_FALSE(fit_board(ImVec2(0, 0), ImVec2(400, 400), 0, 19, ViewOptions{}));
    EXPECT_EQ(column_label(7), "H");
    EXPECT_EQ(column_label(8), "J");  // the letter I is skipped
    EXPECT_EQ(column_label(24), "Z");
    EXPECT_EQ(row_label(0, 19), "19");
    EXPECT_EQ(row_label(18, 19), "1");
}

}  // namespace
}  // namespace moriv::app::board
