// Keys, characters and the pointer across frames, as the window delivers them to the toolkit:
// a chord pressed and let go between two frames is seen, characters typed after it are not
// read as typed with its modifier held, characters that come with the click that gives a text
// field the keyboard land in it, and a turn of the wheel scrolls what was under the pointer
// when it turned (the program's own frame under a burst of input is
// app/key_order_frame_test.cpp's).
#include "key_order.h"

#include <cstring>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "support/headless_imgui.h"
#include "support/queued_input.h"

namespace {

using moriv::app::window::KeyOrder;
using moriv::app::window::RawButton;
using moriv::app::window::RawChar;
using moriv::app::window::RawEvent;
using moriv::app::window::RawKey;
using moriv::app::window::RawMove;

// What the window system's backend does with an event: the key table and the modifiers
// worked out from it, or the character queued.
// The pointer reaches the toolkit when its frame starts (KeyOrder::show_pointer).
void deliver(const RawEvent& e) {
    ImGuiIO& io = ImGui::GetIO();
    if (const auto* c = std::get_if<RawChar>(&e)) {
        io.AddInputCharacter(c->codepoint);
        return;
    }
    if (!std::holds_alternative<RawKey>(e))
        return;
    const RawKey& k = std::get<RawKey>(e);
    if (k.action == GLFW_PRESS)
        io.KeysDown[k.key] = true;
    if (k.action == GLFW_RELEASE)
        io.KeysDown[k.key] = false;
    io.KeyCtrl = io.KeysDown[GLFW_KEY_LEFT_CONTROL];
    io.KeyShift = io.KeysDown[GLFW_KEY_LEFT_SHIFT];
}

RawKey press(int key) {
    return {key, 0, GLFW_PRESS, 0};
}

RawKey release(int key) {
    return {key, 0, GLFW_RELEASE, 0};
}

// Plain keys pressed and let go between two frames, with their characters.
std::vector<RawEvent> typed(const std::string& word) {
    std::vector<RawEvent> out;
    for (char c : word) {
        const int key = GLFW_KEY_A + (c | 0x20) - 'a';
        out.push_back(press(key));
        out.push_back(RawChar{static_cast<unsigned char>(c)});
        out.push_back(release(key));
    }
    return out;
}

// Ctrl+A, then a word typed key by key, all before the next frame (a slow frame, or a
// script's keys).
std::vector<RawEvent> select_all_and_type(const std::string& word) {
    std::vector<RawEvent> out{press(GLFW_KEY_LEFT_CONTROL), RawKey{GLFW_KEY_A, 0, GLFW_PRESS, 2},
                              RawKey{GLFW_KEY_A, 0, GLFW_RELEASE, 2},
                              release(GLFW_KEY_LEFT_CONTROL)};
    for (const RawEvent& e : typed(word))
        out.push_back(e);
    return out;
}

class KeyOrderFrames : public ::testing::Test {
protected:
    KeyOrderFrames() {
        ImGui::GetIO().KeyMap[ImGuiKey_A] = GLFW_KEY_A;
        std::strcpy(text_, "Old");
    }

    // One frame of a window with one text field, as the window's loop runs it.
    void frame(bool focus = false) {
        order_.frame_started();
        ui_.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(400, 200));
            ImGui::Begin("Game Info");
            if (focus)
                ImGui::SetKeyboardFocusHere();
            ImGui::InputText("White", text_, sizeof text_);
            field_min_ = ImGui::GetItemRectMin();
            field_max_ = ImGui::GetItemRectMax();
            ImGui::End();
        });
        for (const RawEvent& e : order_.frame_drawn())
            deliver(e);
    }

    // The window system's events between two frames.
    void arrive(const std::vector<RawEvent>& events) {
        for (const RawEvent& e : events) {
            if (order_.arrive(e))
                deliver(e);
        }
    }

    // Frames until nothing waits (bounded).
    void settle() {
        for (int i = 0; i < 20 && (order_.waiting() || i < 3); ++i)
            frame();
    }

    moriv::app::testing::HeadlessImgui ui_;
    KeyOrder order_;
    char text_[64] = {};
    ImVec2 field_min_;
    ImVec2 field_max_;
};

TEST_F(KeyOrderFrames, WordsTypedAfterCtrlAInOneFrameReplaceTheFieldsText) {
    frame(true);
    frame();
    // A burst of plain typing reaches the next frame whole (over the text the focus
    // selected).
    arrive(typed("xy"));
    frame();
    EXPECT_STREQ(text_, "xy");
    arrive(select_all_and_type("Ben"));
    settle();
    EXPECT_STREQ(text_, "Ben");
    // Each key still reaches a frame as pressed: a second word typed the same way replaces
    // the first.
    arrive(select_all_and_type("Cho"));
    settle();
    EXPECT_STREQ(text_, "Cho");
}

TEST_F(KeyOrderFrames, CharactersArrivingWithTheClickOnTheFieldLandInIt) {
    frame();
    frame();
    const ImVec2 centre((field_min_.x + field_max_.x) / 2, (field_min_.y + field_max_.y) / 2);
    ui_.pointer(centre, false);
    frame();
    // The press, the release and the typing all come before the frame that sees the click.
    ui_.pointer(centre, true);
    arrive(typed("Ben"));
    frame();
    ui_.pointer(centre, false);
    settle();
    EXPECT_STREQ(text_, "OldBen");
}

// A whole application's window: a board area with a blank one on its left, and a text field
// in a toolkit window over the board, its input through the window's road.
class TwoLists {
public:
    static constexpr float LEFT = 100;
    static constexpr float RIGHT = 500;

    TwoLists() {
        input_.arrive(moriv::app::window::RawMove{LEFT, 100});
        settle();
    }

    void arrive(const RawEvent& e) { input_.arrive(e); }

    // Frames until nothing waits (bounded), and a few more.
    void settle() {
        for (int i = 0; i < 20 && (input_.waiting() || i < 3); ++i)
            frame();
    }

    // How far each list is scrolled.
    float scroll(int list) const { return scroll_[list]; }

private:
    void frame() {
        input_.before_frame();
        ui_.frame([&] {
            input_.frame_started();
            for (int i = 0; i < 2; ++i) {
                ImGui::SetNextWindowPos(ImVec2(i == 0 ? 0.0F : 400.0F, 0));
                ImGui::SetNextWindowSize(ImVec2(300, 200));
                ImGui::Begin(i == 0 ? "Left" : "Right");
                for (int row = 0; row < 100; ++row)
                    ImGui::Text("Row %d", row);
                scroll_[i] = ImGui::GetScrollY();
                ImGui::End();
            }
        });
        input_.frame_drawn();
    }

    moriv::app::testing::HeadlessImgui ui_;
    moriv::app::testing::QueuedInput input_;
    float scroll_[2] = {0, 0};
};

// A turn of the wheel scrolls the list the pointer was over when it turned, whatever else came
// in the same frame before or after it.
TEST(WheelInOneFrame, TheWheelScrollsTheListUnderThePointerWhenItTurned) {
    using moriv::app::window::RawScroll;
    const RawButton press{GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0};
    const RawButton let_go{GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0};
    const RawMove to_right{TwoLists::RIGHT, 100};

    const struct {
        const char* name;
        std::vector<RawEvent> events;
        bool left_scrolls;
        bool right_scrolls;
    } cases[] = {
        {"a click on the left, a move to the right, the wheel",
         {press, let_go, to_right, RawScroll{0, -3}},
         false,
         true},
        {"the wheel on the left, then a move to the right",
         {RawScroll{0, -3}, to_right},
         true,
         false},
        {"the wheel on each side in turn",
         {RawScroll{0, -3}, to_right, RawScroll{0, -3}},
         true,
         true},
        {"a press on the left, the wheel, a drag to the right, the release",
         {press, RawScroll{0, -3}, to_right, let_go},
         true,
         false},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TwoLists lists;
        ASSERT_EQ(lists.scroll(0), 0);
        ASSERT_EQ(lists.scroll(1), 0);
        // Everything arrives before the next frame (a slow frame, or a script's events).
        for (const RawEvent& e : c.events)
            lists.arrive(e);
        lists.settle();
        EXPECT_EQ(lists.scroll(0) > 0, c.left_scrolls) << lists.scroll(0);
        EXPECT_EQ(lists.scroll(1) > 0, c.right_scrolls) << lists.scroll(1);
    }
}

}  // namespace
