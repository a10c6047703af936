// Keyboard navigation among a window's controls in headless frames: Tab and Shift+Tab through
// every control with the focus mark, Space and Enter pressing the focused one, and the arrows
// left to the program's commands while no control has the keyboard.
#include "ui/keyboard_nav.h"

#include <string>
#include <utility>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "support/headless_imgui.h"

namespace moriv::app::keyboard_nav {
namespace {

// Headless frames with keyboard navigation on, each fixture drawing its own window: `key`
// presses a key and answers the control with the focus mark once the toolkit has moved it.
class KeyFrames : public ::testing::Test {
protected:
    void SetUp() override { ui_.keyboard_navigation(); }

    virtual std::string frame() = 0;

    // Notes `name` as the focused control when the item just drawn has the focus mark.
    void note(const std::string& name) {
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        if (last_item_focused() && !g.NavDisableHighlight)
            focused_ = name;
    }

    std::string key(int glfw_key, bool shift = false) {
        if (shift) {
            ui_.press_shifted(glfw_key);
        } else {
            ui_.press(glfw_key);
        }
        frame();
        return frame();
    }

    testing::HeadlessImgui ui_;
    std::string focused_;
    std::vector<std::string> pressed_;
};

class KeyboardNav : public KeyFrames {
protected:
    // A window of three buttons, a check box and a text field, without a title bar as the
    // program's windows keep their controls in a surface below it; answers the control with
    // the focus mark ("" for none).
    std::string frame() override {
        focused_.clear();
        ui_.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(20, 20));
            ImGui::SetNextWindowSize(ImVec2(400, 300));
            ImGui::Begin("Window", nullptr, ImGuiWindowFlags_NoTitleBar);
            for (const char* name : {"A", "B", "C"}) {
                if (ImGui::Button(name))
                    pressed_.emplace_back(name);
                note(name);
                ImGui::SameLine();
            }
            ImGui::NewLine();
            if (ImGui::Checkbox("Box", &box_))
                pressed_.emplace_back("Box");
            note("Box");
            ImGui::InputText("Field", text_, sizeof text_);
            note("Field");
            arrows_seen_ = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_RightArrow));
            ImGui::End();
        });
        return focused_;
    }

    bool box_ = false;
    char text_[16] = "";
    bool arrows_seen_ = false;
};

TEST_F(KeyboardNav, TabVisitsEveryControlAndWrapsBothWays) {
    frame();
    frame();
    ImGui::FocusWindow(ImGui::FindWindowByName("Window"));
    EXPECT_EQ(frame(), "");
    // Forward through every control, the field's typing with it, and round to the first.
    std::vector<std::string> seen;
    seen.reserve(6);
    for (int i = 0; i < 6; ++i)
        seen.push_back(key(GLFW_KEY_TAB));
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "Box", "Field", "A"}));
    // Back again, round past the first to the last.
    seen.clear();
    for (int i = 0; i < 3; ++i)
        seen.push_back(key(GLFW_KEY_TAB, true));
    EXPECT_EQ(seen, (std::vector<std::string>{"Field", "Box", "C"}));
    // Tab never pressed anything on its way.
    EXPECT_TRUE(pressed_.empty());
    EXPECT_FALSE(box_);
}

TEST_F(KeyboardNav, SpaceAndEnterPressTheFocusedControl) {
    struct Case {
        const char* name;
        int tabs;
        int key;
        const char* pressed;
    };

    for (const Case& c :
         {Case{"Space on B", 2, GLFW_KEY_SPACE, "B"}, Case{"Enter on C", 3, GLFW_KEY_ENTER, "C"},
          Case{"Enter on the box", 4, GLFW_KEY_ENTER, "Box"}}) {
        SCOPED_TRACE(c.name);
        pressed_.clear();
        ImGui::GetCurrentContext()->NavId = 0;
        frame();
        ImGui::FocusWindow(ImGui::FindWindowByName("Window"));
        frame();
        for (int i = 0; i < c.tabs; ++i)
            key(GLFW_KEY_TAB);
        key(c.key);
        EXPECT_EQ(pressed_, std::vector<std::string>{c.pressed});
    }
    EXPECT_TRUE(box_);
}

TEST_F(KeyboardNav, TheArrowsAreTheProgramsUntilAControlHasTheKeyboard) {
    frame();
    ImGui::FocusWindow(ImGui::FindWindowByName("Window"));
    frame();
    // Nothing has the focus mark: an arrow moves no focus and shows no mark, and the frame
    // says the keys are the program's.
    ui_.press(GLFW_KEY_RIGHT);
    EXPECT_EQ(frame(), "");
    EXPECT_FALSE(controls_have_keys(*ImGui::GetCurrentContext()));
    EXPECT_EQ(frame(), "");
    // The program's own reading of the key still sees it.
    ui_.press(GLFW_KEY_RIGHT);
    frame();
    EXPECT_TRUE(arrows_seen_);
    // Once Tab took the keyboard to a control, the arrows move among the controls and are
    // theirs; Escape takes the focus off and gives them back.
    EXPECT_EQ(key(GLFW_KEY_TAB), "A");
    ui_.press(GLFW_KEY_RIGHT);
    EXPECT_EQ(frame(), "A");
    EXPECT_TRUE(controls_have_keys(*ImGui::GetCurrentContext()));
    EXPECT_EQ(frame(), "B");
    EXPECT_EQ(key(GLFW_KEY_ESCAPE), "");
    frame();
    EXPECT_FALSE(controls_have_keys(*ImGui::GetCurrentContext()));
}

// A surface like a docked area: a button, a scrolling list of rows inside (a surface of its
// own, part of the area for the keyboard), and a button after it.
class KeyboardNavList : public KeyFrames {
protected:
    static constexpr int ROWS = 40;
    static constexpr int CURRENT = 3;

    std::string frame() override {
        focused_.clear();
        ui_.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(20, 20));
            ImGui::SetNextWindowSize(ImVec2(400, 300));
            ImGui::Begin("Area", nullptr, ImGuiWindowFlags_NoTitleBar);
            button("Before");
            ImGui::BeginChild("list", ImVec2(0, 150), false, ImGuiWindowFlags_NavFlattened);
            {
                ListRows rows(ImGui::GetID("rows"));
                for (int i = 0; i < ROWS; ++i) {
                    const std::string name = "Row " + std::to_string(i);
                    ImGui::PushID(i);
                    rows.begin_row(ImGui::GetID("row"), i == CURRENT);
                    if (ImGui::Button("row", ImVec2(200, 20)))
                        pressed_.push_back(name);
                    rows.end_row();
                    ImGui::PopID();
                    note(name);
                }
            }
            ImGui::EndChild();
            button("After");
            ImGui::End();
        });
        return focused_;
    }

    void button(const char* name) {
        if (ImGui::Button(name))
            pressed_.emplace_back(name);
        note(name);
    }
};

TEST_F(KeyboardNavList, TabEntersAListOnItsChosenRowAndTheNextTabLeavesIt) {
    frame();
    frame();
    ImGui::FocusWindow(ImGui::FindWindowByName("Area"));
    frame();
    // The list is one stop among the area's controls, reached on its chosen row; the tour
    // goes round.
    std::vector<std::string> seen;
    seen.reserve(4);
    for (int i = 0; i < 4; ++i)
        seen.push_back(key(GLFW_KEY_TAB));
    EXPECT_EQ(seen, (std::vector<std::string>{"Before", "Row 3", "After", "Before"}));
    // Back from the button after the list: into the list on the same row.
    EXPECT_EQ(key(GLFW_KEY_TAB, true), "After");
    EXPECT_EQ(key(GLFW_KEY_TAB, true), "Row 3");
    // The arrows move from row to row inside it, and Enter presses the row reached.
    EXPECT_EQ(key(GLFW_KEY_DOWN), "Row 4");
    EXPECT_EQ(key(GLFW_KEY_DOWN), "Row 5");
    EXPECT_EQ(key(GLFW_KEY_UP), "Row 4");
    key(GLFW_KEY_ENTER);
    EXPECT_EQ(pressed_, std::vector<std::string>{"Row 4"});
    // Tab from a row the arrows reached leaves the list rather than going to the row below;
    // Shift+Tab from a row leaves it backwards.
    EXPECT_EQ(key(GLFW_KEY_TAB), "After");
    EXPECT_EQ(key(GLFW_KEY_TAB, true), "Row 3");
    EXPECT_EQ(key(GLFW_KEY_TAB, true), "Before");
}

TEST_F(KeyboardNavList, EscapeOnARowTakesTheKeyboardOffAndGivesTheArrowsBack) {
    frame();
    frame();
    ImGui::FocusWindow(ImGui::FindWindowByName("Area"));
    frame();
    key(GLFW_KEY_TAB);
    ASSERT_EQ(key(GLFW_KEY_TAB), "Row 3");
    ASSERT_EQ(key(GLFW_KEY_DOWN), "Row 4");
    // Not the list itself taking the focus mark in the area around it: no control has it, and
    // the arrows are the program's again.
    EXPECT_EQ(key(GLFW_KEY_ESCAPE), "");
    EXPECT_EQ(ImGui::GetCurrentContext()->NavId, 0U);
    EXPECT_FALSE(controls_have_keys(*ImGui::GetCurrentContext()));
    EXPECT_EQ(key(GLFW_KEY_DOWN), "");
    EXPECT_FALSE(controls_have_keys(*ImGui::GetCurrentContext()));
    // Tab comes back into the area at its first control.
    EXPECT_EQ(key(GLFW_KEY_TAB), "Before");
}

TEST_F(KeyboardNavList, TheArrowsScrollTheListToTheRowTheyReach) {
    frame();
    frame();
    ImGui::FocusWindow(ImGui::FindWindowByName("Area"));
    frame();
    key(GLFW_KEY_TAB);
    ASSERT_EQ(key(GLFW_KEY_TAB), "Row 3");
    // Rows far below the list's view come into it as the arrows reach them.
    std::string reached;
    for (int i = 0; i < 20; ++i)
        reached = key(GLFW_KEY_DOWN);
    EXPECT_EQ(reached, "Row 23");
    const ImGuiWindow* list = nullptr;
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
        if (w->ParentWindow != nullptr && std::string(w->Name).find("list") != std::string::npos)
            list = w;
    }
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->Scroll.y, 0.0F);
}

TEST(KeyboardNavWindows, CtrlTabHeldMovesTheKeyboardToTheNextWindow) {
    testing::HeadlessImgui ui;
    ui.keyboard_navigation();
    const auto frame = [&ui]() {
        ui.frame([]() {
            for (const char* name : {"First", "Second"}) {
                ImGui::Begin(name);
                ImGui::Button("Go");
                ImGui::End();
            }
        });
    };
    frame();
    frame();
    ImGui::FocusWindow(ImGui::FindWindowByName("First"));
    frame();
    ImGuiIO& io = ImGui::GetIO();
    io.KeyCtrl = true;
    ui.press(GLFW_KEY_TAB);
    frame();
    frame();
    io.KeyCtrl = false;
    frame();
    frame();
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    ASSERT_NE(g.NavWindow, nullptr);
    EXPECT_STREQ(g.NavWindow->Name, "Second");
}

// A popup asked open in one frame comes up in the next (a menu of the bar clicked while another
// one is open); Escape pressed at that next frame's start leaves it to come up, the
// frame still sees the key, and the next Escape closes it. (The toolkit's frame start read
// the popup's missing window: the program ended on a null pointer.)
TEST(KeyboardNavPopup, EscapeWhileAPopupIsAskedOpenButNotShownLetsItComeUp) {
    testing::HeadlessImgui ui;
    ui.keyboard_navigation();
    bool ask = false;
    bool shown = false;
    bool escape_seen = false;
    const auto frame = [&] {
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(20, 20));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("Window");
            if (std::exchange(ask, false))
                ImGui::OpenPopup("popup");
            escape_seen = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
            // The popup is drawn from the frame after the asking on.
            shown = false;
            ImGui::End();
        });
    };
    const auto frame_with_popup = [&] {
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(20, 20));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("Window");
            escape_seen = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
            shown = ImGui::BeginPopup("popup");
            if (shown) {
                ImGui::TextUnformatted("inside");
                ImGui::EndPopup();
            }
            ImGui::End();
        });
    };
    frame();
    frame();
    ask = true;
    frame();
    ASSERT_EQ(ImGui::GetCurrentContext()->OpenPopupStack.size(), 1);
    EXPECT_EQ(ImGui::GetCurrentContext()->OpenPopupStack.back().Window, nullptr);
    ui.press(GLFW_KEY_ESCAPE);
    frame_with_popup();
    EXPECT_TRUE(escape_seen) << "the frame sees the key";
    EXPECT_TRUE(shown) << "the popup comes up";
    EXPECT_EQ(ImGui::GetIO().KeyMap[ImGuiKey_Escape], GLFW_KEY_ESCAPE) << "Escape mapped again";
    frame_with_popup();
    EXPECT_TRUE(shown);
    ui.press(GLFW_KEY_ESCAPE);
    frame_with_popup();
    frame_with_popup();
    EXPECT_FALSE(shown) << "the next Escape closes it";
}

}  // namespace
}  // namespace moriv::app::keyboard_nav
