// The board figures' companions: a short line played out on a copy of a position, and the
// caption under a figure as it lands on the draw list.
#include "board/figure.h"

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/node.h"

#include "fonts/fonts.h"
#include "support/headless_imgui.h"

namespace moriv::app::board {
namespace {

constexpr FigureMove play(std::uint8_t column, std::uint8_t row) {
    return {1, column, row};
}

constexpr FigureMove PASS{0, 0, 0};

TEST(PositionAfterMoves, PlaysTheLineUntilARefusalCountingPasses) {
    game::Game g = game::new_game(9, 9, game::Rules(), 6.5);
    // White to play at the node, a black stone on (4, 4).
    const game::NodeKey node =
        g.insert_child(g.root(), 0, sgf::PropertyList{sgf::Property{"B", sgf::ValueList{"ee"}}});

    struct Case {
        const char* name;
        std::vector<FigureMove> moves;
        std::size_t count;
        std::vector<NumberedMove> numbered;
        std::uint8_t at_0_0;  // what the copy holds on (0, 0)
    };

    const Case cases[] = {
        {"white first, then black", {play(0, 0), play(1, 0)}, 2, {{0, 0, 1}, {1, 0, 2}}, 2},
        {"a pass hands on the turn and is counted", {PASS, play(0, 0)}, 2, {{0, 0, 2}}, 1},
        {"at most count moves", {play(0, 0), play(1, 0)}, 1, {{0, 0, 1}}, 2},
        {"a count of 0 plays nothing", {play(0, 0)}, 0, {}, 0},
        {"a refused first move ends the line", {play(4, 4), play(0, 0)}, 2, {}, 0},
        {"a refusal keeps what came before",
         {play(0, 0), play(0, 0), play(1, 1)},
         3,
         {{0, 0, 1}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayedOut out = position_after_moves(g, node, c.moves, c.count);
        EXPECT_EQ(out.numbered, c.numbered);
        EXPECT_EQ(out.board.at(game::Point{0, 0}), c.at_0_0);
        EXPECT_EQ(out.board.at(game::Point{4, 4}), 1);
    }
    // The record's own position is left alone.
    EXPECT_EQ(g.position(node)->at(game::Point{0, 0}), 0);
}

TEST(FigureCaption, SitsTwoPointsUnderTheFigureInTheWeakTextColour) {
    testing::HeadlessImgui ui(ImVec2(400, 300));
    float figure_bottom = 0;
    ImU32 weak = 0;
    ImDrawList* list = nullptr;
    int first_vertex = 0;
    for (int i = 0; i < 2; ++i) {
        ui.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({400, 300});
            ImGui::Begin("figure", nullptr, ImGuiWindowFlags_NoDecoration);
            ImGui::Dummy(ImVec2(100, 100));  // the figure
            figure_bottom = ImGui::GetItemRectMax().y;
            list = ImGui::GetWindowDrawList();
            first_vertex = list->VtxBuffer.Size;
            figure_caption("Black takes the corner");
            weak = ImGui::GetColorU32(ImGuiCol_TextDisabled);
            ImGui::End();
        });
    }
    ASSERT_GT(list->VtxBuffer.Size, first_vertex) << "the caption was drawn";
    float top = 1e9F;
    for (int v = first_vertex; v < list->VtxBuffer.Size; ++v) {
        EXPECT_EQ(list->VtxBuffer[v].col, weak);
        top = std::min(top, list->VtxBuffer[v].pos.y);
    }
    EXPECT_GE(top, figure_bottom + 2.0F);
    EXPECT_LT(top, figure_bottom + 2.0F + ImGui::GetFontSize());
}

// Where the atlas has Noto Sans Italic the caption is set in it: its line is as wide as the
// italic face lays the text out, not as the upright face does.
TEST(FigureCaption, IsSetInTheItalicFaceWhereTheAtlasHasIt) {
    testing::HeadlessImgui ui(ImVec2(400, 300));
    ImGuiIO& io = ImGui::GetIO();
    fonts::install(io, "en", 17);
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImFont* slanted = fonts::italic(io);
    if (slanted == nullptr)
        GTEST_SKIP() << "Noto Sans Italic is not installed";
    const char* text = "White's marvellous wedge";
    float width = 0;
    for (int i = 0; i < 2; ++i) {
        ui.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({400, 300});
            ImGui::Begin("figure", nullptr, ImGuiWindowFlags_NoDecoration);
            ImGui::Dummy(ImVec2(100, 100));
            figure_caption(text);
            width = ImGui::GetItemRectSize().x;
            ImGui::End();
        });
    }
    const float italic_width = slanted->CalcTextSizeA(slanted->FontSize, 1e9F, 0, text).x;
    ImFont* upright = io.Fonts->Fonts[0];
    const float upright_width = upright->CalcTextSizeA(upright->FontSize, 1e9F, 0, text).x;
    ASSERT_NE(italic_width, upright_width);
    EXPECT_FLOAT_EQ(width, italic_width);
}

}  // namespace
}  // namespace moriv::app::board
