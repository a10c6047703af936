// The program's own frame under a burst of input, as the window delivers it through a
// KeyOrder: twenty-one keys and a drag that all come before one frame each take effect, every
// repeat of a key does and a held modifier stays down, and a double click between two slow
// frames is still one.
#include <cstring>
#include <optional>
#include <utility>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/frame.h"
#include "areas.h"
#include "key_order.h"
#include "support/headless_imgui.h"
#include "support/queued_input.h"

namespace {

using moriv::app::window::RawButton;
using moriv::app::window::RawEvent;
using moriv::app::window::RawKey;
using moriv::app::window::RawMove;

class OneFrameOfInput : public ::testing::Test {
protected:
    OneFrameOfInput() {
        ImGuiIO& io = ImGui::GetIO();
        for (const auto& [toolkit, glfw] : {std::pair{ImGuiKey_LeftArrow, GLFW_KEY_LEFT},
                                            {ImGuiKey_RightArrow, GLFW_KEY_RIGHT},
                                            {ImGuiKey_Home, GLFW_KEY_HOME},
                                            {ImGuiKey_End, GLFW_KEY_END},
                                            {ImGuiKey_Delete, GLFW_KEY_DELETE},
                                            {ImGuiKey_Backspace, GLFW_KEY_BACKSPACE},
                                            {ImGuiKey_A, GLFW_KEY_A}}) {
            io.KeyMap[toolkit] = glfw;
        }
        blank_ = moriv::docking::tree::insert_beside(
            app_.docking.layout, app_.docking.layout.root,
            moriv::app::areas::make_area(moriv::app::areas::Editor::Blank),
            moriv::docking::Orientation::Vertical, 0.4F, true);
        std::strcpy(text_, "0123456789ABCDEFGHIJ");
    }

    void frame(bool focus = false) {
        input_.before_frame();
        ui_.frame([&] {
            input_.frame_started();
            moriv::app::FrameIo io;
            moriv::app::frame::update(app_, io);
            ImGui::SetNextWindowPos(ImVec2(800, 300));
            ImGui::SetNextWindowSize(ImVec2(400, 100));
            ImGui::Begin("Game Info");
            if (focus)
                ImGui::SetKeyboardFocusHere();
            ImGui::InputText("Event", text_, sizeof text_);
            ImGui::End();
            double_clicked_ = double_clicked_ || ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
        });
        input_.frame_drawn();
    }

    void arrive(const RawEvent& e) { input_.arrive(e); }

    void tap(int key) { input_.tap(key); }

    // The right edge of the blank area on the left.
    float split_at() {
        const auto* rects =
            moriv::docking::ops::last_layout(app_.docking.ui.area_rects, std::nullopt);
        EXPECT_NE(rects, nullptr);
        for (const auto& leaf : rects->layout.leaves) {
            if (leaf.key == *blank_)
                return leaf.rect.max_x;
        }
        ADD_FAILURE() << "no blank area";
        return 0;
    }

    moriv::app::testing::HeadlessImgui ui_;
    moriv::app::App app_;
    moriv::app::testing::QueuedInput input_;
    std::optional<moriv::docking::DockNodeKey> blank_;
    char text_[64] = {};
    bool double_clicked_ = false;
};

TEST_F(OneFrameOfInput, TwentyOneKeysAndADragAllComeBeforeOneFrameAndEachTakesEffect) {
    ASSERT_TRUE(blank_);
    arrive(RawMove{1000, 330});
    frame(true);
    frame();
    frame();
    const float split = split_at();
    const double y = 500;
    // Everything below arrives before the next frame, as from a script with a millisecond
    // between events, or on a slow frame.
    tap(GLFW_KEY_END);
    for (int i = 0; i < 10; ++i)
        tap(GLFW_KEY_BACKSPACE);
    for (int i = 0; i < 5; ++i)
        tap(GLFW_KEY_LEFT);
    tap(GLFW_KEY_BACKSPACE);
    tap(GLFW_KEY_X);
    tap(GLFW_KEY_HOME);
    tap(GLFW_KEY_DELETE);
    // Enter lets the field go: a border takes no press while a field holds the keyboard.
    tap(GLFW_KEY_ENTER);
    arrive(RawMove{split + 2, y});
    arrive(RawButton{GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0});
    for (int step = 1; step <= 6; ++step)
        arrive(RawMove{split + 2 - 10.0 * step, y});
    arrive(RawButton{GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0});
    for (int i = 0; i < 200 && input_.waiting(); ++i)
        frame();
    EXPECT_FALSE(input_.waiting());
    frame();
    frame();
    // End, ten BackSpaces, five Lefts and a BackSpace, "x", Home and Delete, in that order.
    EXPECT_FALSE(ImGui::IsAnyItemActive());
    EXPECT_STREQ(text_, "123x56789");
    EXPECT_NEAR(split_at(), split - 60, 1.5F) << "the split follows the drag";
}

// The window system reports a press of a key that is already down as a repeat: a held key's
// auto-repeat, and on X11 also a release followed at once by another press of the same key
// (ten quick BackSpaces read in one batch arrive as a press, nine repeats and a release). Each
// repeat takes effect in the field as a press of its own, in order; a held modifier's
// repeats leave the modifier down.
TEST_F(OneFrameOfInput, EveryRepeatOfAKeyTakesEffectAndAHeldModifierStaysDown) {
    arrive(RawMove{1000, 330});
    frame(true);
    frame();
    // Everything below arrives before the next frame.
    const auto held = [&](int key, int repeats) {
        arrive(RawKey{key, 0, GLFW_PRESS, 0});
        for (int i = 0; i < repeats; ++i)
            arrive(RawKey{key, 0, GLFW_REPEAT, 0});
        arrive(RawKey{key, 0, GLFW_RELEASE, 0});
    };
    tap(GLFW_KEY_END);
    held(GLFW_KEY_BACKSPACE, 9);
    held(GLFW_KEY_LEFT, 4);
    tap(GLFW_KEY_BACKSPACE);
    for (int i = 0; i < 200 && input_.waiting(); ++i)
        frame();
    EXPECT_FALSE(input_.waiting());
    frame();
    EXPECT_STREQ(text_, "012356789") << "ten BackSpaces, five Lefts and a BackSpace";

    // Ctrl held (repeating) over A: the whole text is selected, and "x" replaces it.
    arrive(RawKey{GLFW_KEY_LEFT_CONTROL, 0, GLFW_PRESS, GLFW_MOD_CONTROL});
    for (int i = 0; i < 3; ++i)
        arrive(RawKey{GLFW_KEY_LEFT_CONTROL, 0, GLFW_REPEAT, GLFW_MOD_CONTROL});
    arrive(RawKey{GLFW_KEY_A, 0, GLFW_PRESS, GLFW_MOD_CONTROL});
    arrive(RawKey{GLFW_KEY_LEFT_CONTROL, 0, GLFW_REPEAT, GLFW_MOD_CONTROL});
    arrive(RawKey{GLFW_KEY_A, 0, GLFW_RELEASE, GLFW_MOD_CONTROL});
    arrive(RawKey{GLFW_KEY_LEFT_CONTROL, 0, GLFW_RELEASE, 0});
    tap(GLFW_KEY_X);
    for (int i = 0; i < 200 && input_.waiting(); ++i)
        frame();
    frame();
    EXPECT_STREQ(text_, "x");
}

// Both clicks of a double click fall between two frames (a slow frame): each reaches a frame
// of its own, and the toolkit still reads them as a double click, however long the frames
// that show them take.
TEST_F(OneFrameOfInput, ADoubleClickBetweenTwoSlowFramesIsStillADoubleClick) {
    arrive(RawMove{1000, 500});
    frame();
    frame();
    for (int click = 0; click < 2; ++click) {
        arrive(RawButton{GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0});
        arrive(RawButton{GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0});
    }
    // Each frame takes half a second, longer than a double click may last.
    input_.frame_time(0.5F);
    for (int i = 0; i < 20 && input_.waiting(); ++i)
        frame();
    frame();
    EXPECT_TRUE(double_clicked_);
}

// Two scrolling lists side by side, the pointer's events through the window's road.

}  // namespace
