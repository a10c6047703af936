/*
 * Paints single icons in headless ImGui frames and probes the resulting draw data: which colour
 * covers a point, how far the vertices reach, whether there are any. The drawing tests go through
 * paint_one, which hands the finished draw data to a check. Colours are held premultiplied and
 * compared in the packed straight form that to_draw gives; the first test covers that arithmetic
 * without drawing.
 */
#include "ui/icons.h"

#include <gtest/gtest.h>

#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/premul_colour.h"

namespace moriv::app::ui {
namespace {

// Fully opaque, so its premultiplied and straight channels are the same numbers.
constexpr Rgba ICON_INK{200, 40, 40, 255};

// Paints one icon into the background list of a frame and hands the draw data to `check`.
template <typename Check>
void paint_one(Icon icon, ImVec2 min, ImVec2 max, Rgba colour, Check check) {
    testing::HeadlessImgui ui(ImVec2(400, 400));
    ui.frame([] {});
    ui.frame([&] { paint(*ImGui::GetBackgroundDrawList(), min, max, icon, colour); });
    // The draw data belongs to the ImGui context of `ui`, so the check has to run before this
    // function returns and must not keep a reference to it.
    check(*ImGui::GetDrawData());
}

// The icon is all that paint_one paints, so a count of 0 means that the painter added nothing.
int vertex_count(const ImDrawData& d) {
    return d.TotalVtxCount;
}

TEST(PremultipliedColour, ScalesEveryChannelAndBecomesStraightOnlyAtTheDrawCall) {
    // Alpha is scaled along with the colour, and results round to nearest: 255 × 0.45 = 114.75
    // gives 115.
    EXPECT_EQ(scaled(Rgba{255, 255, 255, 255}, 0.45F), (Rgba{115, 115, 115, 115}));
    EXPECT_EQ(scaled(Rgba{71, 114, 179, 255}, 0.55F), (Rgba{39, 63, 98, 140}));
    // 10 × 40 = 400 is held at 255 instead of wrapping round.
    EXPECT_EQ(scaled(Rgba{10, 10, 10, 10}, 40.0F), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(to_draw(Rgba{115, 115, 115, 115}), IM_COL32(255, 255, 255, 115));
    // With alpha 0 there is nothing to divide by, and the result is plain 0.
    EXPECT_EQ(to_draw(Rgba{0, 0, 0, 0}), 0u);
    EXPECT_EQ(to_draw(from_straight(IM_COL32(71, 114, 179, 255))), IM_COL32(71, 114, 179, 255));
    // Multiplying by alpha: 200 × 128 / 255 = 100.4 gives 100, and 100 × 128 / 255 = 50.2 gives
    // 50.
    EXPECT_EQ(from_straight(IM_COL32(200, 100, 0, 128)), (Rgba{100, 50, 0, 128}));
}

// Each pair is drawn as one drawing and its mirror about the vertical axis through the
// centre: whatever one covers, the other covers at the mirrored point.
TEST(IconPainter, MirroredPairsCoverMirroredPoints) {
    const std::pair<Icon, Icon> pairs[] = {{Icon::StepBack, Icon::StepForward},
                                           {Icon::GoStart, Icon::GoEnd},
                                           {Icon::StepBack10, Icon::StepForward10},
                                           {Icon::NextMistake, Icon::PrevMistake}};
    const ImVec2 min{100, 100};
    const ImVec2 max{164, 164};
    const ImU32 ink = to_draw(ICON_INK);
    for (const auto& [left, right] : pairs) {
        SCOPED_TRACE(static_cast<int>(left));
        std::vector<bool> a;
        std::vector<bool> b;
        const auto sample = [&](std::vector<bool>& out, bool mirrored) {
            // `mirrored` and `ink` are captured by value because the parameter is gone once sample
            // returns; `out` refers to the caller's vector, which outlives the check.
            return [&out, mirrored, ink](const ImDrawData& d) {
                for (float y = 100.75F; y < 164; y += 1.5F)
                    for (float x = 100.75F; x < 164; x += 1.5F)
                        out.push_back(testing::drawn_at(d, {mirrored ? 264 - x : x, y}, ink));
            };
        };
        paint_one(left, min, max, ICON_INK, sample(a, false));
        paint_one(right, min, max, ICON_INK, sample(b, true));
        EXPECT_EQ(a, b);
        // Two blank drawings would also compare equal, so something must be covered.
        EXPECT_NE(std::count(a.begin(), a.end(), true), 0);
    }
}

TEST(IconPainter, AWideRectangleOnlyAddsMargin) {
    // 64 by 32: the icon fills the centred 32-point square (h = 16).
    for (const Icon icon : {Icon::Square, Icon::Stop, Icon::Palette, Icon::Layout}) {
        SCOPED_TRACE(static_cast<int>(icon));
        paint_one(icon, {100, 100}, {164, 132}, ICON_INK, [](const ImDrawData& d) {
            // Without this an icon that drew nothing would pass, as the loops below would have no
            // vertex to look at.
            ASSERT_GT(vertex_count(d), 0);
            for (int l = 0; l < d.CmdListsCount; ++l) {
                for (const ImDrawVert& v : d.CmdLists[l]->VtxBuffer) {
                    // The centred square runs from x = 116 to 148; one more point on each side
                    // leaves room for the anti-aliased fringe.
                    EXPECT_GE(v.pos.x, 115.0F);
                    EXPECT_LE(v.pos.x, 149.0F);
                }
            }
        });
    }
    // The grid pattern alone stretches with the rectangle: its third column sits at the right.
    paint_one(Icon::GridCells, {100, 100}, {190, 130}, ICON_INK, [](const ImDrawData& d) {
        // A centred 30-point square would span x = 130 to 160 and leave 110 uncovered, so a hit
        // here shows the stretching.
        EXPECT_TRUE(testing::drawn_at(d, {110, 105}, to_draw(ICON_INK)));   // cell (0, 0), filled
        EXPECT_FALSE(testing::drawn_at(d, {175, 105}, to_draw(ICON_INK)));  // cell (2, 0), empty
    });
}

TEST(IconPainter, ShadeTintsWithTheScaledColourAndStonesKeepTheirOwn) {
    paint_one(Icon::Shade, {100, 100}, {132, 132}, Rgba{255, 255, 255, 255},
              [](const ImDrawData& d) {
                  // Opaque white scaled by 0.45 is 115 in all four channels, which as a straight
                  // colour is white at alpha 115.
                  EXPECT_TRUE(testing::drawn_at(d, {116, 116}, IM_COL32(255, 255, 255, 115)));
              });
    paint_one(Icon::Shade, {100, 100}, {132, 132}, Rgba{}, [](const ImDrawData& d) {
        // Either outcome passes: no triangle at the centre, or one whose packed colour is 0.
        EXPECT_TRUE(testing::colours_at(d, {116, 116}) == std::vector<ImU32>{} ||
                    testing::drawn_at(d, {116, 116}, 0u));
    });
    paint_one(Icon::BlackStone, {100, 100}, {132, 132}, ICON_INK, [](const ImDrawData& d) {
        // The ink passed in is red, yet the centre is the stone's own near-black.
        EXPECT_TRUE(testing::drawn_at(d, {116, 116}, IM_COL32(18, 18, 18, 255)));
    });
}

TEST(IconPainter, CodesWithoutADrawingAddNothing) {
    for (const int code : {13, 136, 255}) {
        SCOPED_TRACE(code);
        // 136 comes directly after 135, which does draw, so this also pins the end of the
        // file-browser codes.
        paint_one(static_cast<Icon>(code), {100, 100}, {132, 132}, ICON_INK,
                  [](const ImDrawData& d) { EXPECT_EQ(vertex_count(d), 0); });
    }
    // The file-browser codes go to their own painter.
    for (const int code : {120, 134, 135}) {
        SCOPED_TRACE(code);
        paint_one(static_cast<Icon>(code), {100, 100}, {132, 132}, ICON_INK,
                  [](const ImDrawData& d) { EXPECT_GT(vertex_count(d), 0); });
    }
}

}  // namespace
}  // namespace moriv::app::ui
