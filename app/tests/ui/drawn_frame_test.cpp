#include "ui/drawn_frame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/headless_imgui.h"
#include "ui/kept_geometry.h"

namespace moriv::app::drawn_frame {
namespace {

// What one frame shows: a window with a text and a picture, on a framebuffer of a size,
// cleared to a colour.
struct Scene {
    std::string text = "Black to play";
    ImVec2 corner{40, 30};
    std::uintptr_t picture = 7;
    int width = 1280;
    int height = 820;
    std::array<float, 4> clear{0.1F, 0.1F, 0.1F, 1};
    bool own_callback = false;
    std::uint64_t kept = 0;  // the kept geometry the window names, if any
};

// Runs a frame of `scene` and answers whether `drawn` finds it a repeat.
bool drawn_again(testing::HeadlessImgui& imgui, DrawnFrame& drawn, const Scene& scene) {
    imgui.frame([&]() {
        ImGui::SetNextWindowPos(scene.corner);
        ImGui::SetNextWindowSize(ImVec2(300, 200));
        ImGui::Begin("Board");
        ImGui::TextUnformatted(scene.text.c_str());
        ImGui::Image(reinterpret_cast<ImTextureID>(scene.picture), ImVec2(64, 64));
        if (scene.own_callback)
            ImGui::GetWindowDrawList()->AddCallback([](const ImDrawList*, const ImDrawCmd*) {},
                                                    nullptr);
        if (scene.kept != 0)
            ui::kept_geometry::add_command(*ImGui::GetWindowDrawList(), scene.kept);
        ImGui::End();
    });
    return drawn.repeats(*ImGui::GetDrawData(), scene.width, scene.height, scene.clear);
}

struct Change {
    const char* name;
    std::function<void(Scene&, DrawnFrame&)> make;
};

TEST(DrawnFrame, AFrameIsARepeatOnlyWhenNothingItsPixelsHangOnChanged) {
    const std::vector<Change> changes = {
        {"another text",
         [](Scene& s, DrawnFrame&) {
             s.text = "White to play";
         }},
        {"the window moved",
         [](Scene& s, DrawnFrame&) {
             s.corner.x += 1;
         }},
        {"another texture",
         [](Scene& s, DrawnFrame&) {
             s.picture = 8;
         }},
        {"the framebuffer resized",
         [](Scene& s, DrawnFrame&) {
             s.height -= 1;
         }},
        {"another clear colour",
         [](Scene& s, DrawnFrame&) {
             s.clear[2] = 0.2F;
         }},
        // The same id with new pixels: a texture freed and its id given to the next one.
        {"a texture's pixels changed",
         [](Scene&, DrawnFrame&) {
             textures_changed();
         }},
        {"the window's pixels lost",
         [](Scene&, DrawnFrame& d) {
             d.forget();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        testing::HeadlessImgui imgui;
        DrawnFrame drawn;
        Scene scene;
        // The toolkit's first frames place the window: from the third on nothing moves.
        EXPECT_FALSE(drawn_again(imgui, drawn, scene));
        drawn_again(imgui, drawn, scene);
        ASSERT_TRUE(drawn_again(imgui, drawn, scene));
        change.make(scene, drawn);
        EXPECT_FALSE(drawn_again(imgui, drawn, scene));
        // The changed frame is now the one the window shows.
        EXPECT_TRUE(drawn_again(imgui, drawn, scene));
        EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    }
}

TEST(DrawnFrame, AFrameThatDrawsThroughItsOwnCallbackIsAlwaysDrawn) {
    testing::HeadlessImgui imgui;
    DrawnFrame drawn;
    Scene scene;
    scene.own_callback = true;
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(drawn_again(imgui, drawn, scene)) << "frame " << i;
    // Without it the frame repeats again once it was drawn.
    scene.own_callback = false;
    EXPECT_FALSE(drawn_again(imgui, drawn, scene));
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
}

TEST(DrawnFrame, KeptGeometryRepeatsUntilItsGenerationChanges) {
    // A triangle the renderer keeps.
    const auto triangle = [](ImU32 colour) {
        auto g = std::make_shared<ui::KeptGeometry>();
        for (const ImVec2 p : {ImVec2(50, 50), ImVec2(90, 50), ImVec2(70, 80)})
            g->vertices.push_back(ImDrawVert{p, ImVec2(0, 0), colour});
        g->indices = {0, 1, 2};
        g->pieces.push_back(ui::KeptPiece{0, 3, 0, 3, nullptr, ImVec4(0, 0, 1280, 820)});
        return g;
    };
    testing::HeadlessImgui imgui;
    DrawnFrame drawn;
    Scene scene;
    const std::uint64_t first = ui::kept_geometry::new_id();
    scene.kept = first;
    ui::kept_geometry::publish(first, triangle(IM_COL32(200, 0, 0, 255)));
    drawn_again(imgui, drawn, scene);
    drawn_again(imgui, drawn, scene);
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    // The same id naming new triangles is another frame, drawn once.
    ui::kept_geometry::publish(scene.kept, triangle(IM_COL32(0, 200, 0, 255)));
    EXPECT_FALSE(drawn_again(imgui, drawn, scene));
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    // So is another geometry in its place, and the frame without it.
    const std::uint64_t other = ui::kept_geometry::new_id();
    ui::kept_geometry::publish(other, triangle(IM_COL32(0, 200, 0, 255)));
    scene.kept = other;
    EXPECT_FALSE(drawn_again(imgui, drawn, scene));
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    scene.kept = 0;
    EXPECT_FALSE(drawn_again(imgui, drawn, scene));
    ui::kept_geometry::remove(first);
    ui::kept_geometry::remove(other);
}

}  // namespace
}  // namespace moriv::app::drawn_frame
