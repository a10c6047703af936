// The layout chapter's miniature windows: where the menu bar, the accent mark and the areas of
// the standard layout are painted, and the areas laid out at full size and brought back.
#include "help/examples/mock_window.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "areas.h"
#include "help/examples/demo.h"
#include "i18n/i18n.h"
#include "support/headless_imgui.h"
#include "ui/area_draw.h"

namespace moriv::app::help::examples::layout {
namespace {

// Shapes are told apart by exact vertex colour, so these three differ from one another in every
// channel.
constexpr ImU32 ACCENT = IM_COL32(1, 200, 3, 255);
constexpr ImU32 MENU_BAR = IM_COL32(4, 5, 200, 255);
constexpr ImU32 SHADE = IM_COL32(200, 7, 8, 255);

// Starts inside out, so the first point added becomes both corners and no separate flag is needed.
// A box of one point has min equal to max and does not count as empty.
struct Box {
    ImVec2 min{1e9F, 1e9F};
    ImVec2 max{-1e9F, -1e9F};

    bool empty() const { return min.x > max.x; }

    void add(ImVec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

// Where the painter put vertices of exactly this colour.
Box painted(const ImDrawList& painter, int from, ImU32 colour) {
    Box b;
    // Starting at from leaves out whatever was put in the same draw list earlier.
    for (int i = from; i < painter.VtxBuffer.Size; ++i) {
        if (painter.VtxBuffer[i].col == colour)
            b.add(painter.VtxBuffer[i].pos);
    }
    return b;
}

void expect_box(const Box& b, ImVec2 lo, ImVec2 hi, const char* what) {
    // Fatal, because an empty box still holds its 1e9 starting corners and comparing those would
    // only add noise. ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_FALSE(b.empty()) << what << ": nothing painted";
    EXPECT_NEAR(b.min.x, lo.x, 0.01) << what;
    EXPECT_NEAR(b.min.y, lo.y, 0.01) << what;
    EXPECT_NEAR(b.max.x, hi.x, 0.01) << what;
    EXPECT_NEAR(b.max.y, hi.y, 0.01) << what;
}

class MockWindows : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::set_locales({"en"});
        // Without the anti-aliased fringe a filled shape's vertices lie on its outline.
        ImGui::GetStyle().AntiAliasedFill = false;
    }

    // The paint callback has run by the time this returns, so a test can collect results in
    // captured locals and read them afterwards.
    void frame(const std::function<void(ImDrawList&)>& paint) {
        ui_.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({400, 300});
            ImGui::Begin("figure", nullptr, ImGuiWindowFlags_NoDecoration);
            paint(*ImGui::GetWindowDrawList());
            ImGui::End();
        });
    }

    // Starts from the real mock palette and replaces just the three entries the tests look for, so
    // the other shapes keep their usual colours.
    static MockPalette palette() {
        MockPalette p = mock_palette();
        p.chrome[1] = ACCENT;
        p.chrome[2] = MENU_BAR;
        p.chrome[6] = SHADE;
        return p;
    }

    testing::HeadlessImgui ui_{{400, 300}};
};

TEST_F(MockWindows, TheSmallWindowPaintsItsBarItsAccentMarkAndTheStandardAreas) {
    const demo::Demo d = demo::Demo::create();
    const FigureEnv env;
    const MockRect outer{{20, 20}, {260, 180}};
    frame([&](ImDrawList& painter) {
        const int from = painter.VtxBuffer.Size;
        const SmallWindow w = mock_window_small({painter, env, d}, palette(), outer, nullptr);
        // The bar lies one unit inside the outer rectangle on the left, right and top: 20 to 260
        // across becomes 21 to 259.
        expect_box(painted(painter, from, MENU_BAR), {21, 21}, {259, 30}, "menu bar");
        // 8 × 8, centred across the window and 5.5 below its top.
        expect_box(painted(painter, from, ACCENT), {136, 21.5F}, {144, 29.5F}, "accent mark");

        EXPECT_FLOAT_EQ(w.window.scale, 0.26F);
        expect_box({w.window.content.min, w.window.content.max}, {22, 33}, {258, 178}, "content");
        // Two areas at least, or there would be no gap between areas to measure further down.
        ASSERT_GE(w.areas.leaves.size(), 2u);
        Box leaves;
        for (const MockLeaf& leaf : w.areas.leaves) {
            EXPECT_GE(leaf.rect.min.x, 22 - 0.01);
            EXPECT_GE(leaf.rect.min.y, 33 - 0.01);
            EXPECT_LE(leaf.rect.max.x, 258 + 0.01);
            EXPECT_LE(leaf.rect.max.y, 178 + 0.01);
            // Both corners of each leaf go in, so the box ends up as the outline of all the areas
            // together. The painted panels are compared with that outline, not leaf by leaf.
            leaves.add(leaf.rect.min);
            leaves.add(leaf.rect.max);
        }
        // Every area's panel, at three quarters' opacity of the shade, and nothing else in it.
        app::settings::Background panel;
        panel.opacity = 0.75F;
        // The expected colour comes from the same opacity rule that area_draw offers, so the test
        // does not repeat the blending by hand.
        const ImU32 fill = *area_draw::fill_colour(panel, SHADE);
        expect_box(painted(painter, from, fill), leaves.min, leaves.max, "panels");
        // The gaps keep the full-size width, times the scale.
        ASSERT_FALSE(w.areas.gaps.empty());
        // A gap may run down or across, so its shorter side is taken as its thickness.
        for (const MockGap& gap : w.areas.gaps) {
            const float thin =
                std::min(gap.rect.max.x - gap.rect.min.x, gap.rect.max.y - gap.rect.min.y);
            EXPECT_NEAR(thin, 2 * moriv::docking::HALF_GAP * 0.26F, 0.01);
        }
    });
}

TEST_F(MockWindows, TitlesGoLeftToRightFromTheBarsStartAndABarlessWindowPaintsNoBar) {
    frame([&](ImDrawList& painter) {
        const MockWindow w =
            mock_menu_bar(painter, palette(), {{0, 0}, {600, 200}}, 16, true, 0.58F);
        ASSERT_EQ(w.titles.size(), 9u);
        EXPECT_EQ(w.titles.front().first, input::menus::MenuTitle::File);
        EXPECT_FLOAT_EQ(w.titles.front().second.min.x, 3);  // 7 in, grown by 4
        // Each title's rectangle is grown by 4 on both sides, so two neighbours may overlap by up
        // to 4 + 4 = 8 and still be in order.
        for (std::size_t i = 1; i < w.titles.size(); ++i)
            EXPECT_GT(w.titles[i].second.min.x, w.titles[i - 1].second.max.x - 8);
        // Two below the 16 given as the bar's height.
        EXPECT_FLOAT_EQ(w.content.min.y, 18);

        // Taken afresh, since the first window's bar is already in this draw list in the same
        // colour and would be found again.
        const int from = painter.VtxBuffer.Size;
        const MockWindow bare =
            mock_menu_bar(painter, palette(), {{0, 0}, {100, 80}}, 0.5F, true, 1);
        EXPECT_TRUE(bare.titles.empty());
        EXPECT_TRUE(painted(painter, from, MENU_BAR).empty());
    });
}

TEST_F(MockWindows, ABlankAreaNamesItsHintWhereItFitsItsNameWhereThatFitsAndNothingElse) {
    const demo::Demo d = demo::Demo::create();
    const FigureEnv env;
    // A tree of one blank area, so the area's rectangle follows the content's width and the width
    // alone decides which text fits.
    const moriv::docking::DockTree tree =
        moriv::docking::tree::create(areas::make_area(areas::Editor::Blank));
    MockAreaStyle style;
    style.palette = palette();
    style.palette.weak_text = IM_COL32(9, 250, 9, 255);
    style.name_size = 11;
    // The number of glyph corners painted in the names' colour in an area this wide.
    const auto name_vertices = [&](float width) {
        int count = 0;
        frame([&](ImDrawList& painter) {
            const MockRect content{{10, 10}, {10 + width, 60}};
            const MockAreaRects rects = area_rects(content, 1, tree);
            const int from = painter.VtxBuffer.Size;
            mock_area({painter, env, d}, nullptr, style, tree, rects.leaves, content);
            for (int i = from; i < painter.VtxBuffer.Size; ++i)
                count += painter.VtxBuffer[i].col == style.palette.weak_text ? 1 : 0;
        });
        return count;
    };
    const int hint = name_vertices(360);
    const int name = name_vertices(60);
    // Text is counted by its vertices: the hint is the longer text and so leaves more of them than
    // the name. The test needs no knowledge of either wording.
    EXPECT_GT(hint, name);
    EXPECT_GT(name, 0);
    EXPECT_EQ(name_vertices(12), 0);
}

}  // namespace
}  // namespace moriv::app::help::examples::layout
