// The board figures' companions: a short line played out on a copy of a position, and the
// caption under a figure as it lands on the draw list.
#include "board/figure.h"

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/node.h"

#include "board/analysed_game.h"
#include "board/paint.h"
#include "fonts/fonts.h"
#include "support/draw_probe.h"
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

// The next-move ring's inner edge colour.
constexpr ImU32 RING = IM_COL32(50, 135, 245, 153);

// Whether any vertex of the colour lies within a cell of the point.
bool vertex_near(const ImDrawData& data, ImVec2 at, float cell, ImU32 colour) {
    for (int l = 0; l < data.CmdListsCount; ++l) {
        for (const ImDrawVert& v : data.CmdLists[l]->VtxBuffer) {
            if (v.col == colour && std::abs(v.pos.x - at.x) < cell &&
                std::abs(v.pos.y - at.y) < cell)
                return true;
        }
    }
    return false;
}

class BoardFigure : public ::testing::Test {
protected:
    BoardFigure() {
        style_.board.stone_look = StoneLook::Flat;
        style_.analysis.candidate_min_visits = 0;
    }

    BoardWidget widget() const { return BoardWidget(ag_.game, ag_.analyses, ag_.shown); }

    // Paints the figure in a 600 × 600 window for two frames; returns where the board went.
    std::optional<game::BoardGeometry> paint(const BoardWidget& w, ImVec2 size = {600, 600}) {
        std::optional<game::BoardGeometry> g;
        for (int i = 0; i < 2; ++i) {
            ui_.frame([&] {
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({600, 600});
                ImGui::Begin("figure", nullptr, ImGuiWindowFlags_NoDecoration);
                g = paint_board_widget(*ImGui::GetWindowDrawList(), ImVec2(0, 0), size, w, style_);
                ImGui::End();
            });
        }
        return g;
    }

    static const ImDrawData& drawn() { return *ImGui::GetDrawData(); }

    testing::AnalysedGame ag_;
    FigureStyle style_;
    moriv::app::testing::HeadlessImgui ui_{ImVec2(600, 600)};
};

TEST_F(BoardFigure, ShowsTheNodesCandidatesOwnershipAndPolicyOnTheirPoints) {
    using moriv::app::testing::colours_at;
    using moriv::app::testing::drawn_at;
    using A = testing::AnalysedGame;
    BoardWidget w = widget();
    w.candidates = true;
    w.ownership = true;
    w.policy = true;
    w.death_marks = true;
    const auto g = paint(w);
    ASSERT_TRUE(g);
    const ImU32 owned =
        colour::with_alpha(style_.board.black_owner, static_cast<int>(std::lround(0.9 * 130)));
    EXPECT_TRUE(drawn_at(drawn(), point_center(*g, A::BLACK_OWNED), owned));
    EXPECT_TRUE(drawn_at(drawn(), point_center(*g, A::POLICY),
                         colour::rgb_at_alpha(style_.board.policy, 190)));
    // The dead black stone is crossed in the other stone's colour.
    EXPECT_TRUE(drawn_at(drawn(), point_center(*g, A::DEAD_BLACK), style_.board.white_stone));
    // Every candidate has a marker; each stands on its own point.
    for (const game::Point p : {A::FIRST_CHOICE, A::SECOND, A::LOW, A::NEXT}) {
        const auto plain = colours_at(drawn(), point_center(*g, p));
        EXPECT_GE(plain.size(), 2U) << int(p.x) << "," << int(p.y);
    }
    const ImU32 first = colours_at(drawn(), point_center(*g, A::FIRST_CHOICE)).back();

    // Focused on the second candidate: only its marker is left.
    w.focus_move = game::Vertex::at(A::SECOND);
    const auto focused = paint(w);
    ASSERT_TRUE(focused);
    EXPECT_FALSE(drawn_at(drawn(), point_center(*focused, A::FIRST_CHOICE), first));
    EXPECT_GE(colours_at(drawn(), point_center(*focused, A::SECOND)).size(), 2U);

    // The record's next move is ringed 0.44 cell out in the mover's colour, but not while the
    // focus is on another move.
    BoardWidget next = widget();
    next.next_move = true;
    auto ring_at = [](const game::BoardGeometry& at) {
        ImVec2 p = point_center(at, A::NEXT);
        p.x += 0.44F * at.cell;
        return p;
    };
    auto shown = paint(next);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(drawn_at(drawn(), ring_at(*shown), style_.board.black_stone));
    next.focus_move = game::Vertex::at(A::SECOND);
    shown = paint(next);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(drawn_at(drawn(), ring_at(*shown), style_.board.black_stone));

    // Too small a rectangle: nothing is laid out.
    EXPECT_FALSE(paint(widget(), ImVec2(0, 0)));
}

TEST_F(BoardFigure, APlayedOutLineIsNumberedWithItsFirstMoveRingedInPlaceOfTheAnalysis) {
    using moriv::app::testing::drawn_at;
    using A = testing::AnalysedGame;
    const game::Point one{8, 8};
    const game::Point two{9, 9};
    BoardWidget w = widget();
    w.candidates = true;
    auto g = paint(w);
    ASSERT_TRUE(g);
    const ImU32 marker =
        moriv::app::testing::colours_at(drawn(), point_center(*g, A::FIRST_CHOICE)).back();
    w.moves = {play(one.x, one.y), play(two.x, two.y)};
    w.move_count = 2;
    g = paint(w);
    ASSERT_TRUE(g);
    // Black to play: 1 is a black stone with a number in white, 2 a white one in black.
    EXPECT_TRUE(drawn_at(drawn(), point_center(*g, one), style_.board.black_stone));
    EXPECT_TRUE(drawn_at(drawn(), point_center(*g, one), style_.board.white_stone));
    EXPECT_TRUE(drawn_at(drawn(), point_center(*g, two), style_.board.black_stone));
    EXPECT_TRUE(vertex_near(drawn(), point_center(*g, one), g->cell, RING));
    EXPECT_FALSE(vertex_near(drawn(), point_center(*g, two), g->cell * 0.5F, RING));
    // The line stands in for the analysis: the first choice's marker is not painted.
    EXPECT_FALSE(drawn_at(drawn(), point_center(*g, A::FIRST_CHOICE), marker));

    // A refused first move (onto a stone) numbers nothing and rings nothing.
    w.moves = {play(A::DEAD_BLACK.x, A::DEAD_BLACK.y), play(one.x, one.y)};
    g = paint(w);
    ASSERT_TRUE(g);
    EXPECT_FALSE(drawn_at(drawn(), point_center(*g, A::DEAD_BLACK), style_.board.white_stone));
    EXPECT_FALSE(drawn_at(drawn(), point_center(*g, one), style_.board.black_stone));
    for (std::uint8_t y = 0; y < 19; ++y)
        for (std::uint8_t x = 0; x < 19; ++x)
            ASSERT_FALSE(
                vertex_near(drawn(), point_center(*g, game::Point{x, y}), g->cell * 0.3F, RING));

    // A count of 0 shows the analysis picture again.
    w.move_count = 0;
    g = paint(w);
    ASSERT_TRUE(g);
    EXPECT_TRUE(drawn_at(drawn(), point_center(*g, A::FIRST_CHOICE), marker));
}

TEST(FigureCaption, SitsTwoPointsUnderTheFigureInTheWeakTextColour) {
    moriv::app::testing::HeadlessImgui ui(ImVec2(400, 300));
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
    moriv::app::testing::HeadlessImgui ui(ImVec2(400, 300));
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
