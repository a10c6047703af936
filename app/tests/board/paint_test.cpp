// The board painted on the game model's geometry: every point's centre maps back to the point
// under every orientation, the body answers the point clicked, and the labels and fit.
#include "board/paint.h"

#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"

#include "app/bodies/board.h"
#include "open_document.h"
#include "support/headless_imgui.h"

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

class BoardBody : public ::testing::Test {
protected:
    // Runs frames with the board body in a window covering the display; returns the last
    // response.
    BoardResponse frames(int count, const BoardView& view) {
        BoardResponse response;
        for (int i = 0; i < count; ++i) {
            vertices_ = ui_.frame([&]() {
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(800, 600));
                ImGui::Begin("board", nullptr, ImGuiWindowFlags_NoDecoration);
                response = board_area::show(view, region_);
                ImGui::End();
            });
        }
        return response;
    }

    const board_area::Region region_{ImVec2(0, 0), ImVec2(800, 600)};
    moriv::app::testing::HeadlessImgui ui_;
    OpenDocument doc_;
    int vertices_ = 0;
};

TEST_F(BoardBody, PaintsThePositionAndAnswersThePointClicked) {
    const BoardView view = board_area::view_of(doc_, ViewOptions{});
    EXPECT_FALSE(view.last_move);
    const auto req = board_area::build_paint(view, region_);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->geometry.columns, 19);
    EXPECT_LE(req->geometry.rect.max_x, 800.0F);
    EXPECT_LE(req->geometry.rect.max_y, 600.0F);
    EXPECT_EQ(game::geometry::star_points(req->geometry).size(), 9u);

    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(-100, -100);
    EXPECT_EQ(frames(2, view), BoardResponse{});
    EXPECT_GT(vertices_, 500);  // the board with its grid and coordinates

    for (const game::Point p : {game::Point{3, 15}, game::Point{0, 0}, game::Point{18, 18}}) {
        SCOPED_TRACE(game::point::debug(p));
        io.MousePos = point_center(req->geometry, p);
        const BoardResponse hovered = frames(1, view);
        EXPECT_EQ(hovered.hovered, p);
        EXPECT_FALSE(hovered.clicked);
        io.MouseDown[0] = true;
        const BoardResponse clicked = frames(1, view);
        io.MouseDown[0] = false;
        EXPECT_EQ(clicked.clicked, p);
        frames(1, view);
    }
}

TEST_F(BoardBody, TheClickFollowsTheBoardWhenItIsTurned) {
    const ViewOptions turned{true, true, 1};
    const BoardView view = board_area::view_of(doc_, turned);
    const auto req = board_area::build_paint(view, region_);
    ASSERT_TRUE(req);
    frames(2, view);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = point_center(req->geometry, game::Point{2, 5});
    io.MouseDown[0] = true;
    EXPECT_EQ(frames(1, view).clicked, (game::Point{2, 5}));
    io.MouseDown[0] = false;
}

}  // namespace
}  // namespace moriv::app::board
