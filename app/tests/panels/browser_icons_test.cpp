// The file browser's pictograms: every code draws inside its square (plus half a stroke), the
// folder keeps its own colours, arrowheads keep their size as the icon grows, and the refresh
// arc opens at the lower left.
#include "ui/browser_icons.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/draw_probe.h"
#include "support/headless_imgui.h"

namespace moriv::app::panels::widgets::browser_icons {
namespace {

constexpr ui::Rgba INK{200, 40, 40, 255};

// The bounds start inside out, so the first vertex sets all four. With no vertices they stay that
// way and would pass any "inside the square" check, so look at the count first.
struct Extent {
    int vertices = 0;
    float min_x = 1e9F, min_y = 1e9F, max_x = -1e9F, max_y = -1e9F;
};

// Runs the check while the headless context is still alive, since ImGui owns the draw data it is
// handed. A check that needs vertices later must copy them out.
template <typename Check>
void paint_one(ui::Icon icon, ImVec2 c, float h, ui::Rgba colour, Check check) {
    testing::HeadlessImgui ui(ImVec2(400, 400));
    ui.frame([] {});
    // The background list belongs to no window, so no window's own vertices join the icon's; the
    // zero-vertex checks depend on that.
    ui.frame([&] { paint(*ImGui::GetBackgroundDrawList(), c, h, icon, colour); });
    check(*ImGui::GetDrawData());
}

// Counts every vertex in the buffers, the antialiased fringe included, so the box comes out
// slightly larger than the nominal shape.
Extent extent_of(const ImDrawData& d) {
    Extent e;
    for (int l = 0; l < d.CmdListsCount; ++l) {
        for (const ImDrawVert& v : d.CmdLists[l]->VtxBuffer) {
            ++e.vertices;
            e.min_x = std::min(e.min_x, v.pos.x);
            e.min_y = std::min(e.min_y, v.pos.y);
            e.max_x = std::max(e.max_x, v.pos.x);
            e.max_y = std::max(e.max_y, v.pos.y);
        }
    }
    return e;
}

// Copies by value in drawing order, so two paintings can be compared index by index after their
// contexts are gone.
std::vector<ImDrawVert> vertices_of(const ImDrawData& d) {
    std::vector<ImDrawVert> out;
    for (int l = 0; l < d.CmdListsCount; ++l)
        out.insert(out.end(), d.CmdLists[l]->VtxBuffer.begin(), d.CmdLists[l]->VtxBuffer.end());
    return out;
}

TEST(BrowserIcons, EveryCodeDrawsInsideItsSquareAndOthersDrawNothing) {
    const ImVec2 c(200, 200);
    for (int code = 120; code <= 134; ++code) {
        for (const float h : {16.0F, 32.0F}) {
            SCOPED_TRACE(code);
            SCOPED_TRACE(h);
            paint_one(static_cast<ui::Icon>(code), c, h, INK, [&](const ImDrawData& d) {
                const Extent e = extent_of(d);
                // Without this an icon that drew nothing would pass the four bounds below.
                EXPECT_GT(e.vertices, 0);
                // Half the widest stroke, and the toolkit's one-point antialiased fringe.
                const float slack = 0.75F + 1.0F;
                // With h 16 the allowed x runs from 182.25 to 217.75.
                EXPECT_GE(e.min_x, c.x - h - slack);
                EXPECT_LE(e.max_x, c.x + h + slack);
                EXPECT_GE(e.min_y, c.y - h - slack);
                EXPECT_LE(e.max_y, c.y + h + slack);
            });
        }
    }
    // 119 and 135 stand just outside the drawn range, one on either side.
    for (const int code : {0, 67, 119, 135, 136, 255}) {
        SCOPED_TRACE(code);
        paint_one(static_cast<ui::Icon>(code), c, 16, INK,
                  [](const ImDrawData& d) { EXPECT_EQ(extent_of(d).vertices, 0); });
    }
}

TEST(BrowserIcons, TheFolderKeepsItsColoursWhateverTheColourGiven) {
    std::vector<ImDrawVert> inked;
    std::vector<ImDrawVert> grey;
    paint_one(ui::Icon::Folder, {200, 200}, 16, INK,
              [&](const ImDrawData& d) { inked = vertices_of(d); });
    // The alpha differs as well as the hue, so a folder faded by the given colour would fail too.
    paint_one(ui::Icon::Folder, {200, 200}, 16, ui::Rgba{60, 60, 60, 120},
              [&](const ImDrawData& d) { grey = vertices_of(d); });
    // Must stop the test on a mismatch: the loop indexes both vectors by the first one's size.
    ASSERT_EQ(inked.size(), grey.size());
    for (std::size_t i = 0; i < inked.size(); ++i) {
        EXPECT_EQ(inked[i].col, grey[i].col) << i;
        EXPECT_FLOAT_EQ(inked[i].pos.x, grey[i].pos.x) << i;
    }
    paint_one(ui::Icon::Folder, {200, 200}, 16, INK, [](const ImDrawData& d) {
        EXPECT_TRUE(testing::drawn_at(d, {200, 203}, ui::to_draw(FOLDER_BODY)));
        EXPECT_TRUE(testing::drawn_at(d, {200, 190}, ui::to_draw(FOLDER_BACK)));
        EXPECT_FALSE(testing::drawn_at(d, {200, 203}, ui::to_draw(INK)));
    });
}

TEST(BrowserIcons, ArrowheadsKeepTheirSizeWhileShaftsScale) {
    // Back is a horizontal shaft: its height is the head's, whatever h.
    for (const ui::Icon icon : {ui::Icon::Back, ui::Icon::Forward}) {
        Extent small;
        Extent large;
        paint_one(icon, {200, 200}, 16, INK, [&](const ImDrawData& d) { small = extent_of(d); });
        paint_one(icon, {200, 200}, 32, INK, [&](const ImDrawData& d) { large = extent_of(d); });
        EXPECT_NEAR(small.max_y - small.min_y, large.max_y - large.min_y, 0.01F);
        // Subtracting the two widths cancels the head and the fringe, leaving the shaft's growth:
        // 0.7 of h to each side, 22.4 points from h 16 to 32.
        EXPECT_NEAR((large.max_x - large.min_x) - (small.max_x - small.min_x), 0.7F * 2 * 16,
                    0.01F);
        EXPECT_LT(small.max_y - small.min_y, 2 * (2 + 1.5F) + 2);
    }
    // The same for the vertical shaft of Downloads, across its width only at the head.
    Extent small;
    Extent large;
    paint_one(ui::Icon::Downloads, {200, 200}, 16, INK,
              [&](const ImDrawData& d) { small = extent_of(d); });
    paint_one(ui::Icon::Downloads, {200, 200}, 32, INK,
              [&](const ImDrawData& d) { large = extent_of(d); });
    // The height runs along this shaft, so it must grow with h.
    EXPECT_GT(large.max_y - large.min_y, small.max_y - small.min_y);
}

TEST(BrowserIcons, TheRefreshArcOpensAtTheLowerLeft) {
    // Starts at 180° and sweeps 300° in 20 steps of 15°, which takes 21 points. With y pointing
    // down, growing angles turn clockwise on screen.
    const std::vector<ImVec2> pts = arc_points({100, 100}, 10, 180, 300, 20);
    ASSERT_EQ(pts.size(), 21u);
    EXPECT_NEAR(pts[0].x, 90, 1e-4);
    EXPECT_NEAR(pts[0].y, 100, 1e-4);
    // Six steps on from 180° is 270°.
    EXPECT_NEAR(pts[6].x, 100, 1e-4);  // 270°: the top
    EXPECT_NEAR(pts[6].y, 90, 1e-4);
    // 180° + 300° is 480°, the same direction as 120°: half the radius left of the centre and 8.66
    // below it.
    EXPECT_NEAR(pts[20].x, 95, 1e-4);  // 120°: below and left of the centre
    EXPECT_NEAR(pts[20].y, 100 + 5 * std::sqrt(3.0F), 1e-4);
    // Zero steps give no points at all, not even the start.
    EXPECT_TRUE(arc_points({0, 0}, 1, 0, 90, 0).empty());
    // Nothing is drawn in the opening between 120° and 180°.
    paint_one(ui::Icon::Refresh, {200, 200}, 32, INK, [](const ImDrawData& d) {
        // 150° is the middle of the opening; the probe lands near (182, 210.4).
        const float a = 150.0F * 3.14159265F / 180.0F;
        const ImVec2 gap(200 + 0.65F * 32 * std::cos(a), 200 + 0.65F * 32 * std::sin(a));
        EXPECT_FALSE(testing::drawn_at(d, gap, ui::to_draw(INK)));
        // The same radius at the top must hit ink; otherwise the probe in the gap could pass just
        // by missing the ring.
        const float b = 270.0F * 3.14159265F / 180.0F;
        const ImVec2 top(200 + 0.65F * 32 * std::cos(b), 200 + 0.65F * 32 * std::sin(b));
        EXPECT_TRUE(testing::drawn_at(d, top, ui::to_draw(INK)));
    });
}

}  // namespace
}  // namespace moriv::app::panels::widgets::browser_icons
