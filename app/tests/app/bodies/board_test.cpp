// The board area's body: it paints the open document's position and answers the point clicked
// however the board is turned, puts and takes setup stones as one undoable edit, keeps the
// area's overlay per game, and gives the active board to the board under the pointer.
#include "app/bodies/board.h"

#include <memory>

#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/game/rules.h"
#include "moriv/review/review.h"

#include "board/analysed_game.h"
#include "notices.h"
#include "open_document.h"
#include "support/headless_imgui.h"

namespace moriv::app::board {
namespace {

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
    // Nothing pointed at or clicked; the answer says where the board was laid out.
    BoardResponse laid_out;
    laid_out.board = req->geometry.rect;
    EXPECT_EQ(frames(2, view), laid_out);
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

TEST(SetupStone, TogglesAndReplacesAsOneUndoableEdit) {
    OpenDocument doc;
    Notices notices;
    const game::Point p{4, 4};
    board_area::toggle_setup_stone(doc, notices, p, 1);
    EXPECT_EQ(doc.game().position(doc.current)->at(p), 1);
    EXPECT_TRUE(doc.document.unsaved_edits);
    board_area::toggle_setup_stone(doc, notices, p, 2);  // white replaces black
    EXPECT_EQ(doc.game().position(doc.current)->at(p), 2);
    board_area::toggle_setup_stone(doc, notices, p, 2);  // the same colour erases
    EXPECT_EQ(doc.game().position(doc.current)->at(p), 0);
    EXPECT_TRUE(notices.items().empty());
    EXPECT_EQ(doc.change_counter, 3u);
}

TEST(OverlayCache, OpeningAnotherGameEmptiesIt) {
    // The keys of one game's nodes name other nodes in the next game: nothing may carry over.
    testing::AnalysedGame ag;
    OpenDocument doc;
    doc.replace_review(std::make_unique<review::Review>(review::make(ag.game, nullptr, {})));
    const AnalysisInput input{ag.analyses, ag.classes, 1, true};
    ViewOptions view;
    view.ownership = true;
    board_area::view_of(doc, view, &input, AnalysisDisplay{}, BoardStyle{}, 5);
    doc.current = ag.shown;
    const BoardView shown =
        board_area::view_of(doc, view, &input, AnalysisDisplay{}, BoardStyle{}, 5);
    EXPECT_TRUE(shown.overlay);
    EXPECT_EQ(doc.board_overlays.size(), 1u);
    doc.replace_review(std::make_unique<review::Review>(
        review::make(game::new_game(19, 19, game::Rules(), 6.5), nullptr, {})));
    EXPECT_EQ(doc.board_overlays.size(), 0u);
}

TEST(ActiveBoard, TheBoardUnderThePointerClaimsItAndAnswersItsCandidate) {
    testing::AnalysedGame ag;
    for (auto& [mv, c] : ag.analyses[ag.shown].candidates) {
        c.pv = {mv};
        if (mv == game::Vertex::at(testing::AnalysedGame::NEXT))
            c.visits = 3;  // low on visits, but the record's next move
    }
    AnalysisDisplay display;
    display.candidate_threshold.reset();
    display.candidate_min_visits = 0;
    const AnalysisInput input{ag.analyses, ag.classes, 1, true};
    const BoardView view =
        build_view(ag.game, ag.shown, ViewOptions{}, &input, display, BoardStyle{}, std::nullopt);
    moriv::app::testing::HeadlessImgui ui;
    ActiveBoard active;
    const board_area::Region left{ImVec2(0, 0), ImVec2(600, 600)};
    const board_area::Region right{ImVec2(600, 0), ImVec2(1200, 600)};
    const auto g = board_area::build_paint(view, right)->geometry;
    BoardResponse answer;
    auto frame = [&](ImVec2 pointer) {
        ImGui::GetIO().MousePos = pointer;
        ui.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(1200, 600));
            ImGui::Begin("areas", nullptr, ImGuiWindowFlags_NoDecoration);
            board_area::frame_step(active, 1, view, left);
            answer = board_area::frame_step(active, 2, view, right);
            ImGui::End();
        });
    };
    frame(ImVec2(-10, -10));
    frame(ImVec2(-10, -10));
    EXPECT_EQ(active.area, std::optional<std::uint64_t>(1));  // the first drawn
    frame(point_center(g, testing::AnalysedGame::FIRST_CHOICE));
    EXPECT_EQ(active.area, std::optional<std::uint64_t>(2));  // the one under the pointer
    EXPECT_EQ(answer.hovered_candidate,
              std::optional(game::Vertex::at(testing::AnalysedGame::FIRST_CHOICE)));
    EXPECT_EQ(active.hovered_candidate, answer.hovered_candidate);
    frame(point_center(g, testing::AnalysedGame::LOW));  // low on visits: no preview
    EXPECT_FALSE(answer.hovered_candidate);
    frame(point_center(g, testing::AnalysedGame::NEXT));  // the next move always counts
    EXPECT_EQ(answer.hovered_candidate,
              std::optional(game::Vertex::at(testing::AnalysedGame::NEXT)));
}

}  // namespace
}  // namespace moriv::app::board
