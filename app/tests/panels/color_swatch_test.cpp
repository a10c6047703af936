/*
 * Drives the colour swatch through a headless window and checks what it tells a screen reader and
 * how a click toggles its picker. Each frame redraws the swatch and replaces `last_`, and the
 * checks look nodes up by name in the accessibility record, which needs listening switched on.
 */
#include "panels/tool_shelf/color_swatch.h"

#include <gtest/gtest.h>

#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::widgets {
namespace {

class ColorSwatch : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        access::begin_frame();
        ui_.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({300, 300});
            ImGui::Begin("w", nullptr, ImGuiWindowFlags_NoDecoration);
            last_ = color_swatch("swatch", colour_, "Board colour");
            ImGui::End();
        });
        access::end_frame();
    }

    const access::Node* named(std::string_view name) const {
        for (const access::Node& n : access::last_frame()) {
            if (n.name == name)
                return &n;
        }
        // Null means that the last frame had no such node, which is how the tests see that the
        // picker is closed.
        return nullptr;
    }

    void click() {
        const access::Node* swatch = named("Board colour");
        ASSERT_NE(swatch, nullptr);
        ASSERT_TRUE(swatch->bounds);
        // The position is copied before any new frame replaces the record that `swatch` points
        // into.
        const ImVec2 at{swatch->bounds->x + 4, swatch->bounds->y + 4};
        ui_.pointer(at, true);
        frame();
        ui_.pointer(at, false);
        frame();
        // Taken right after the release, because the next frame overwrites `last_`. That extra
        // frame lets the picker's change show in the record.
        clicked_ = last_.clicked;
        frame();
    }

    testing::HeadlessImgui ui_;
    game::Rgb colour_{224, 64, 64};
    SwatchResponse last_;
    bool clicked_ = false;
};

TEST_F(ColorSwatch, ReadsAsWhatItIsForNotItsCodeAndAClickOpensOrClosesThePicker) {
    frame();
    frame();
    ASSERT_NE(named("Board colour"), nullptr);
    EXPECT_EQ(named("Board colour")->value, "Red") << "the colour itself, in words";
    EXPECT_EQ(named("#e04040"), nullptr) << "a colour is not read as its code";
    EXPECT_EQ(named("Color picker"), nullptr);
    click();
    EXPECT_TRUE(clicked_);
    EXPECT_NE(named("Color picker"), nullptr);
    // The second press lands outside the open popup, which closes it; it opens nothing anew.
    click();
    EXPECT_EQ(named("Color picker"), nullptr);
    EXPECT_FALSE(last_.changed);
    // Opening and closing the picker must leave the caller's colour alone.
    EXPECT_EQ(colour_, (game::Rgb{224, 64, 64}));
}

}  // namespace
}  // namespace moriv::app::panels::widgets
