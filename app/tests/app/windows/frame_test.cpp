// The auxiliary-window frame in headless frames: first size and place, Escape closing only
// the frontmost window (and never one whose text field holds the keyboard), the lifetime of a
// close request, and the recency of the drawn list.
#include "app/windows/frame.h"

#include <cmath>
#include <map>
#include <string>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "support/headless_imgui.h"

namespace moriv::app::windows::frame {
namespace {

class AuxFrame : public ::testing::Test {
protected:
    // One frame that draws every window whose flag is set, in the order given.
    void frame(const std::vector<std::string>& order = {"a", "b"},
               const std::function<void(const std::string&)>& body = {}) {
        ui_.frame([&]() {
            for (const std::string& id : order) {
                show_window(id.c_str(), "Window " + id, open_[id], 300, 200,
                            WindowPlacement::centred(), [&]() {
                                ImGui::TextUnformatted(id.c_str());
                                if (body)
                                    body(id);
                            });
            }
        });
    }

    testing::HeadlessImgui ui_{ImVec2(1000, 800)};
    std::map<std::string, bool> open_{{"a", true}, {"b", true}};
};

TEST_F(AuxFrame, AWindowComesUpCentredAtItsSizeAndKeepsWhereItWasLeft) {
    open_["b"] = false;
    frame();
    frame();
    ImGuiWindow* w = ImGui::FindWindowByID(window_id("a"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Size.x, 300);
    EXPECT_EQ(w->Size.y, 200);
    EXPECT_FLOAT_EQ(w->Pos.x + w->Size.x / 2, 500);
    EXPECT_FLOAT_EQ(w->Pos.y + w->Size.y / 2, 400);
    // Moved, closed and opened again, it comes back where it was.
    ImGui::SetWindowPos(w, ImVec2(20, 30));
    open_["a"] = false;
    frame();
    open_["a"] = true;
    frame();
    EXPECT_EQ(w->Pos.x, 20);
    EXPECT_EQ(w->Pos.y, 30);
}

TEST_F(AuxFrame, EscapeClosesOnlyTheFrontmostWindow) {
    frame();
    frame();
    // b came up last and lies in front.
    EXPECT_TRUE(open_["a"] && open_["b"]);
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_TRUE(open_["a"]);
    EXPECT_FALSE(open_["b"]);
    frame();
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_FALSE(open_["a"]);
    // Ctrl+Escape is not Escape.
    open_["a"] = true;
    frame();
    frame();
    ImGui::GetIO().KeyCtrl = true;
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    ImGui::GetIO().KeyCtrl = false;
    EXPECT_TRUE(open_["a"]);
}

TEST_F(AuxFrame, EscapeInATextFieldLeavesTheWindowOpen) {
    open_["a"] = false;
    char text[32] = "";
    bool focus = true;
    const auto field = [&](const std::string&) {
        if (focus)
            ImGui::SetKeyboardFocusHere();
        focus = false;
        ImGui::InputText("##field", text, sizeof text);
    };
    for (int i = 0; i < 3; ++i)
        frame({"b"}, field);
    ui_.press(GLFW_KEY_ESCAPE);
    frame({"b"}, field);
    EXPECT_TRUE(open_["b"]);
    // The field let go of the keyboard: the next Escape closes the window.
    frame({"b"}, field);
    ui_.press(GLFW_KEY_ESCAPE);
    frame({"b"}, field);
    EXPECT_FALSE(open_["b"]);
}

TEST_F(AuxFrame, ACloseRequestHoldsForTwoFramesAfterItWasMade) {
    for (int late : {0, 1, 2, 3}) {
        SCOPED_TRACE(late);
        open_["a"] = true;
        frame({"a"});
        // Made in frame n; the window is drawn next in frame n + late.
        ui_.frame([&]() {
            request_close(window_id("a"));
            if (late == 0)
                show_window("a", "Window a", open_["a"], 300, 200, WindowPlacement::centred(),
                            []() {});
        });
        for (int i = 1; i < late; ++i)
            frame({});
        if (late > 0)
            frame({"a"});
        EXPECT_EQ(open_["a"], late == 3);
        // A request too old closes nothing, and stays until a new one replaces it.
        frame({"a"});
        EXPECT_EQ(open_["a"], late == 3);
    }
}

TEST_F(AuxFrame, AWindowCountsAsDrawnInItsFrameAndTheNextOnly) {
    open_["b"] = false;
    frame();
    const auto drawn = [&]() {
        std::vector<WindowStamp> out;
        ui_.frame([&]() { out = windows_drawn(); });
        return out;
    };
    ASSERT_EQ(drawn().size(), 1u);  // the frame after
    EXPECT_TRUE(drawn().empty());   // two frames after
    // A closed window draws nothing and runs no body.
    bool ran = true;
    ui_.frame([&]() {
        ran =
            show_window("b", "Window b", open_["b"], 300, 200, WindowPlacement::centred(), []() {});
    });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(AuxFrame, CloseFrontmostClosesTheWindowInFrontInTheNextFrame) {
    frame();
    frame();
    ui_.frame([&]() {
        EXPECT_FALSE(close_focused());  // no window of its own in this build
        close_frontmost();
    });
    frame();
    EXPECT_TRUE(open_["a"]);
    EXPECT_FALSE(open_["b"]);
    // With the other one gone, a later request finds a.
    frame();
    ui_.frame([&]() { close_frontmost(); });
    frame({"a"});
    EXPECT_FALSE(open_["a"]);
}

TEST_F(AuxFrame, SeparateWindowsEmbedWhileTheFrameworkCannotOpenThem) {
    set_aux_windows_separate(true);
    open_["b"] = false;
    frame();
    frame();
    EXPECT_TRUE(aux_windows_separate());
    ImGuiWindow* w = ImGui::FindWindowByID(window_id("a"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Active);
}

TEST(CloseChords, TheChordsOfCloseWindowAreTheOnesPublished) {
    input::keymap::Keymap keymap;
    input::keymap::KeyChord w;
    w.key = 87;
    w.ctrl = true;
    keymap.bindings.push_back({w, input::actions::Action::CloseWindow});
    keymap.bindings.push_back({input::keymap::KeyChord{}, input::actions::Action::StepForward});
    testing::HeadlessImgui ui;
    ui.frame([&]() {
        set_close_chords(close_chords_for(keymap));
        EXPECT_EQ(close_chords(), std::vector<input::keymap::KeyChord>{w});
    });
}

}  // namespace
}  // namespace moriv::app::windows::frame
