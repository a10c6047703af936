#include <gtest/gtest.h>

#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "widgets/area_fill.h"
#include "widgets/hints.h"

namespace moriv::app::panels::widgets {
namespace {

TEST(FeatheredAreaFill, AFlatCurveFeathersVerticallyAroundTheCurve) {
    Mesh mesh;
    const std::vector<ImVec2> flat{{0, 50}, {10, 50}, {20, 50}};
    const Colour grey = rgba(150, 150, 150, 150);
    feathered_area_fill(mesh, flat, 10.0F, grey, 2.0F, false);
    ASSERT_EQ(mesh.vertices.size(), 9u);
    ASSERT_EQ(mesh.indices.size(), 24u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const MeshVertex& base = mesh.vertices[3 * i];
        const MeshVertex& inner = mesh.vertices[3 * i + 1];
        const MeshVertex& outer = mesh.vertices[3 * i + 2];
        EXPECT_EQ(base.pos.y, 10.0F);
        EXPECT_EQ(base.colour, grey);
        // E = 0: the band is the curve's point ± half the width, straight up and down.
        EXPECT_EQ(inner.pos.x, flat[i].x);
        EXPECT_EQ(outer.pos.x, flat[i].x);
        EXPECT_EQ(inner.pos.y, 49.0F);
        EXPECT_EQ(outer.pos.y, 51.0F);
        EXPECT_EQ(inner.colour, grey);
        EXPECT_EQ(outer.colour, TRANSPARENT);
    }
    // The solid part, then the feather, between the first two points.
    const std::vector<std::uint32_t> first(mesh.indices.begin(), mesh.indices.begin() + 12);
    EXPECT_EQ(first, (std::vector<std::uint32_t>{0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}));
}

TEST(FeatheredAreaFill, AVerticalTangentFeathersSideways) {
    Mesh mesh;
    mesh.vertices.push_back({ImVec2(0, 0), TRANSPARENT});  // indices continue after these
    const std::vector<ImVec2> steep{{5, 0}, {5, 20}};
    feathered_area_fill(mesh, steep, 40.0F, rgb(0, 0, 0), 4.0F, true);
    ASSERT_EQ(mesh.vertices.size(), 7u);
    EXPECT_EQ(mesh.indices.front(), 1u);
    const MeshVertex& inner = mesh.vertices[2];
    const MeshVertex& outer = mesh.vertices[3];
    // B = 0: the inner and outer vertices lie at the point's height, 2 either side.
    EXPECT_EQ(inner.pos.y, 0.0F);
    EXPECT_EQ(outer.pos.y, 0.0F);
    EXPECT_EQ(std::fabs(inner.pos.x - outer.pos.x), 4.0F);
    EXPECT_EQ((inner.pos.x + outer.pos.x) * 0.5F, 5.0F);
}

TEST(FeatheredAreaFill, FewerThanTwoPointsAddNothing) {
    Mesh mesh;
    const std::vector<ImVec2> one{{1, 1}};
    feathered_area_fill(mesh, one, 0.0F, rgb(1, 1, 1), 1.0F, false);
    feathered_area_fill(mesh, {}, 0.0F, rgb(1, 1, 1), 1.0F, false);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.indices.empty());
}

TEST(FeatheredAreaFill, TheMeshIsDrawnInStraightColours) {
    Mesh mesh;
    const std::vector<ImVec2> curve{{10, 60}, {100, 60}, {200, 60}};
    // Above the curve up to the baseline, in a translucent premultiplied red.
    feathered_area_fill(mesh, curve, 10.0F, rgba(100, 0, 0, 128), 2.0F, false);
    moriv::app::testing::HeadlessImgui ui;
    for (int i = 0; i < 2; ++i) {
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("fill", nullptr, ImGuiWindowFlags_NoSavedSettings);
            draw_mesh(*ImGui::GetWindowDrawList(), mesh);
            ImGui::End();
        });
    }
    const ImDrawData& data = *ImGui::GetDrawData();
    EXPECT_TRUE(moriv::app::testing::drawn_at(data, ImVec2(100, 30), IM_COL32(199, 0, 0, 128)));
    EXPECT_FALSE(moriv::app::testing::drawn_at(data, ImVec2(100, 80), IM_COL32(199, 0, 0, 128)));
}

TEST(CommandHints, TheFirstBindingOfTheCommandNamesItsShortcut) {
    using input::actions::Action;
    input::keymap::KeyChord first;
    first.key = *input::keymap::key_from_name("Right");
    input::keymap::KeyChord second = first;
    second.ctrl = true;
    const std::vector<input::keymap::KeyBinding> bindings{
        {second, Action::StepBack}, {first, Action::StepForward}, {second, Action::StepForward}};
    EXPECT_EQ(shortcut_text(bindings, Action::StepForward, false),
              input::keymap::format_shortcut(first, false));
    EXPECT_FALSE(shortcut_text(bindings, Action::GoEnd, false));
}

}  // namespace
}  // namespace moriv::app::panels::widgets
