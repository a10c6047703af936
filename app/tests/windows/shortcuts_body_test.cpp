// The Keyboard Shortcuts window's body: with more shortcuts than fit, only the listing
// scrolls, while the row with Customize… and the separator stay at the top.
#include <gtest/gtest.h>

#include "app/windows/settings_window.h"
#include "input/keymap.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::windows::settings_window {
namespace {

namespace km = input::keymap;

// Draws the shortcuts body in a headless window 440 pixels wide and reads positions back from the
// accessibility record. SetUp turns the recording on, frame() encloses one window between
// begin_frame and end_frame, and bounds_of() then searches the finished record, so a lookup
// describes the frame drawn last. The test compares positions taken before and after a turn of the
// wheel.
class ShortcutsBody : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    void frame(float height) {
        ui_.frame([&]() {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(440, height));
            ImGui::Begin("Keyboard Shortcuts", nullptr, ImGuiWindowFlags_NoSavedSettings);
            drawn_ = false;
            (void)shortcuts_content(keymap_, false, drawn_);
            ImGui::End();
            access::end_frame();
        });
    }

    std::optional<access::Bounds> bounds_of(access::Role role, std::size_t nth = 0) const {
        for (const access::Node& n : access::last_frame()) {
            // The order of the conditions matters: nth goes down only on nodes with the role and
            // with bounds. With nth = 1 the first such node lowers it to 0 and the second is
            // returned.
            if (n.role == role && n.bounds && nth-- == 0)
                return n.bounds;
        }
        return std::nullopt;
    }

    testing::HeadlessImgui ui_;
    km::Keymap keymap_ = km::keymap_for(km::KeyPreset::Katrain, {});
    bool drawn_ = false;
};

TEST_F(ShortcutsBody, OnlyTheListingScrolls) {
    frame(240);
    frame(240);
    EXPECT_TRUE(drawn_);
    const auto customize = bounds_of(access::Role::Button);
    const auto first_row = bounds_of(access::Role::Row);
    ASSERT_TRUE(customize && first_row);
    EXPECT_GT(first_row->y, customize->y + customize->height) << "the listing is under the row";
    // The wheel over the listing.
    ui_.pointer(ImVec2(200, 200), false);
    frame(240);
    // A negative value scrolls down, so the rows move to a smaller y. ImGui clears the wheel when
    // a frame ends, so the turn counts for one frame.
    ImGui::GetIO().MouseWheel = -5;
    frame(240);
    frame(240);
    const auto customize_after = bounds_of(access::Role::Button);
    const auto first_after = bounds_of(access::Role::Row);
    ASSERT_TRUE(customize_after && first_after);
    EXPECT_EQ(customize_after->y, customize->y) << "the top row stays";
    EXPECT_LT(first_after->y, first_row->y) << "the listing moved";
    EXPECT_TRUE(drawn_);
}

}  // namespace
}  // namespace moriv::app::windows::settings_window
