#include "panels/chart/activity.h"

#include <cmath>

#include <gtest/gtest.h>

namespace moriv::app::panels::chart::activity {
namespace {

TEST(ChartActivity, CellsAreAtMostTenPointsASide) {
    WashMesh mesh;
    color_at(mesh, Rect{100, 50, 125, 58}, 0, Style::SolidGray, 1);
    EXPECT_EQ(mesh.vertices.size(), 12U);
    EXPECT_EQ(mesh.indices.size(), 18U);
    EXPECT_FLOAT_EQ(mesh.vertices[0].pos.x, 100);
    EXPECT_FLOAT_EQ(mesh.vertices[1].pos.x, 100 + 25.0F / 3);
    EXPECT_FLOAT_EQ(mesh.vertices[2].pos.y, 58);
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.indices.begin() + 6, mesh.indices.begin() + 12),
              (std::vector<std::uint32_t>{4, 5, 6, 4, 6, 7}));
    const auto rows = grid_rows(Rect{100, 50, 125, 58}, 0, Style::SolidGray, 1);
    ASSERT_EQ(rows.size(), 2U);
    ASSERT_EQ(rows[0].size(), 4U);
    EXPECT_FLOAT_EQ(rows[0][3].pos.x, 125);

    // An empty or inverted rectangle is still one cell; a second wash appends after the first.
    color_at(mesh, Rect{10, 10, 5, 5}, 0, Style::SolidGray, 1);
    EXPECT_EQ(mesh.vertices.size(), 16U);
    EXPECT_EQ(mesh.indices.back(), 15U);
    EXPECT_EQ(cells_across(std::nanf("")), 1U);
    EXPECT_EQ(cells_across(600), 60U);
}

TEST(ChartActivity, ColoursArePremultiplied) {
    EXPECT_EQ(hue_color(0, 0, 0, Style::SolidGray, 1), opaque(150, 150, 150));
    EXPECT_EQ(hue_color(0, 0, 0, Style::SolidGreen, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(hue_color(0, 0, 0, Style::SolidGray, 0.4F), (Rgba{60, 60, 60, 102}));
    // Solid blue is the blue family at 70 %.
    EXPECT_EQ(hue_color(7, 9, 3, Style::Solid, 1), opaque(58, 151, 235));
    // Frozen at time 0 a pulse sits at half brightness and a wave keeps its stripes.
    EXPECT_EQ(hue_color(0, 0, 0, Style::GrayPulse, 1), opaque(130, 130, 130));
    EXPECT_NE(hue_color(0, 0, 0, Style::GrayWave, 1), hue_color(20, 0, 0, Style::GrayWave, 1));
    EXPECT_EQ(hue_color(0, 0, 0, Style::GrayWave, 1), hue_color(80, 0, 0, Style::GrayWave, 1));
    // The rainbow moves with time; its light is scaled by the opacity before encoding.
    const Rgba r = hue_color(33, 21, 0.5, Style::Rainbow, 0.4F);
    const Rgba full = hue_color(33, 21, 0.5, Style::Rainbow, 1);
    EXPECT_EQ(r.a, 102);
    EXPECT_EQ(full.a, 255);
    EXPECT_LT(r.r + r.g + r.b, full.r + full.g + full.b);
    EXPECT_EQ(hue_color(33, 21, 0.5, Style::Rainbow, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_NE(hue_color(33, 21, 0.5, Style::Rainbow, 1), hue_color(33, 21, 1.7, Style::Rainbow, 1));
}

TEST(ChartActivity, StillStylesAndLabels) {
    for (std::size_t v = 0; v < STYLE_COUNT; ++v) {
        const auto style = static_cast<Style>(v);
        // The bit mask 52 over the values 0 … 5.
        EXPECT_EQ(is_still(style), v < 6 && ((52U >> v) & 1U) != 0) << v;
        EXPECT_NE(style_label(style).front(), '[') << v;
    }
    EXPECT_EQ(style_label(Style::Solid), "Solid blue");
    for (const double t : {0.0, 1.0, 2.5}) {
        const double n = gradient_noise(0.3, 4.7, t);
        EXPECT_GE(n, -1.0);
        EXPECT_LE(n, 1.0);
    }
    EXPECT_DOUBLE_EQ(gradient_noise(2, 3, 4), 0.0);
}

}  // namespace
}  // namespace moriv::app::panels::chart::activity
