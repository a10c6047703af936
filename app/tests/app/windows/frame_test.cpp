// The auxiliary-window frame in headless frames: first size and place, Escape closing only
// the frontmost window (and never one whose text field holds the keyboard), the lifetime of a
// close request, and the recency of the drawn list; which window holds the keyboard and Tab
// kept within it; separate windows in contexts of their own:
// their size, each way they close, the focused one closed by Close Window, and embedding when
// no OS window opens.
#include "widgets/frame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "i18n/glyph_demand.h"
#include "input/key_press.h"
#include "support/headless_imgui.h"
#include "support/headless_viewports.h"
#include "ui/ui_state.h"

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

    // A body of one text field, which takes the keyboard in the first frame it is drawn.
    std::function<void(const std::string&)> focused_field() {
        return [this](const std::string&) {
            if (focus_field_)
                ImGui::SetKeyboardFocusHere();
            focus_field_ = false;
            ImGui::InputText("##field", field_text_, sizeof field_text_);
        };
    }

    testing::HeadlessImgui ui_{ImVec2(1000, 800)};
    std::map<std::string, bool> open_{{"a", true}, {"b", true}};
    char field_text_[32] = "";
    bool focus_field_ = true;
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

// With the interface scaled, a window comes up larger by the scale as far as the main window
// has room (less the margin a window keeps from its edges), and never smaller than its size.
TEST_F(AuxFrame, AtAScaleAWindowComesUpGrownByItAsFarAsTheMainWindowHasRoom) {
    struct Case {
        const char* name;
        float scale;
        ImVec2 size;
    };

    const ImVec2 margin = ImGui::GetStyle().DisplayWindowPadding;
    for (const Case c :
         {Case{"100 %", 1.0F, {300, 200}}, Case{"150 %", 1.5F, {450, 300}},
          Case{"200 %", 2.0F, {600, 400}}, Case{"300 %, wider than the room", 3.0F, {900, 600}}}) {
        SCOPED_TRACE(c.name);
        // A window of its own for each case: a window's first size is given once.
        const std::string id = c.name;
        ImGui::GetIO().FontGlobalScale = c.scale;
        open_[id] = true;
        frame({id});
        frame({id});
        ImGuiWindow* w = ImGui::FindWindowByID(window_id(id.c_str()));
        ASSERT_NE(w, nullptr);
        EXPECT_FLOAT_EQ(w->Size.x, std::min(c.size.x, 1000 - 2 * margin.x));
        EXPECT_FLOAT_EQ(w->Size.y, std::min(c.size.y, 800 - 2 * margin.y));
    }
    // The pure rule: grown by the scale up to the room, never below the size itself.
    EXPECT_EQ(default_window_size({980, 680}, 2, {1800, 1000}).x, 1800);
    EXPECT_EQ(default_window_size({980, 680}, 2, {1800, 1000}).y, 1000);
    EXPECT_EQ(default_window_size({980, 680}, 2, {500, 500}).x, 980);
    EXPECT_EQ(default_window_size({980, 680}, 0.5F, {1800, 1000}).x, 980);
}

// A window the user has not sized comes up again at the size of the scale and the room of the
// moment (opened at 100 %, closed, opened at 200 % in a larger main window), inside the main
// window; one the user sized keeps the user's size.
TEST_F(AuxFrame, AWindowNotSizedByTheUserComesUpAgainAtTheScaleInForce) {
    const ImVec2 margin = ImGui::GetStyle().DisplayWindowPadding;
    open_["b"] = true;
    frame();
    frame();
    ImGuiWindow* a = ImGui::FindWindowByID(window_id("a"));
    ImGuiWindow* b = ImGui::FindWindowByID(window_id("b"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Size.x, 300);
    ImGui::SetWindowSize(b, ImVec2(340, 260));
    open_["a"] = open_["b"] = false;
    frame();
    ImGui::GetIO().FontGlobalScale = 2.0F;
    ImGui::GetIO().DisplaySize = ImVec2(1920, 1080);
    open_["a"] = open_["b"] = true;
    frame();
    frame();
    EXPECT_FLOAT_EQ(a->Size.x, 600);
    EXPECT_FLOAT_EQ(a->Size.y, 400);
    // Grown where it stood, then moved back inside the main window.
    open_["a"] = false;
    frame();
    ImGui::SetWindowPos(a, ImVec2(1500, 900));
    ImGui::GetIO().FontGlobalScale = 2.5F;
    open_["a"] = true;
    frame();
    frame();
    EXPECT_FLOAT_EQ(a->Size.x, 750);
    EXPECT_LE(a->Pos.x + a->Size.x, 1920 - margin.x);
    EXPECT_LE(a->Pos.y + a->Size.y, 1080 - margin.y);
    EXPECT_FLOAT_EQ(b->Size.x, 340);
    EXPECT_FLOAT_EQ(b->Size.y, 260);
    // Back at 100 % in a main window smaller than the grown size, it comes up at its own.
    open_["a"] = false;
    frame();
    ImGui::GetIO().FontGlobalScale = 1.0F;
    ImGui::GetIO().DisplaySize = ImVec2(1000, 800);
    open_["a"] = true;
    frame();
    EXPECT_FLOAT_EQ(a->Size.x, std::min(300.0F, 1000 - 2 * margin.x));
    EXPECT_FLOAT_EQ(a->Size.y, 200);
}

// The scroll area takes the window's inner area, below the title bar and inside the margins,
// so nothing at the bottom or the right of a body is cut off.
TEST_F(AuxFrame, TheContentTakesTheWindowsInnerAreaAndNoMore) {
    open_["b"] = false;
    ImRect content;
    for (int i = 0; i < 2; ++i)
        frame({"a"}, [&](const std::string&) { content = ImGui::GetCurrentWindow()->Rect(); });
    const ImGuiWindow* outer = ImGui::FindWindowByID(window_id("a"));
    ASSERT_NE(outer, nullptr);
    EXPECT_LE(content.Max.y, outer->InnerRect.Max.y + 0.5F);
    EXPECT_LE(content.Max.x, outer->InnerRect.Max.x + 0.5F);
    EXPECT_GT(content.GetHeight(), 200 - outer->TitleBarHeight() - 2 * outer->WindowPadding.y - 1);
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
    const auto field = focused_field();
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
        EXPECT_FALSE(close_focused());  // no OS windows are registered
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

// The whole frame as the program runs it: the main window's surface first, the keyboard
// step before the windows, and the keyboard-held note last.
class AuxKeyboard : public AuxFrame {
protected:
    void main_frame(const std::function<void(const std::string&)>& body = {},
                    const std::function<void()>& on_main = {}) {
        ui_.frame([&]() {
            track_keyboard();
            const ImGuiViewport* vp = ImGui::GetMainViewport();
            ImGui::SetNextWindowPos(vp->WorkPos);
            ImGui::SetNextWindowSize(vp->WorkSize);
            ImGui::Begin("##main", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBringToFrontOnFocus |
                             ImGuiWindowFlags_NoNav);
            if (on_main)
                on_main();
            ImGui::End();
            for (const std::string& id : {std::string("a"), std::string("b")}) {
                show_window(id.c_str(), "Window " + id, open_[id], 300, 200,
                            WindowPlacement::centred(), [&]() {
                                ImGui::TextUnformatted(id.c_str());
                                if (body)
                                    body(id);
                            });
            }
            ui_state::store_keyboard_held(ImGui::GetCurrentContext());
        });
    }

    void click(ImVec2 at,
               const std::function<void(const std::string&)>& body = {},
               const std::function<void()>& on_main = {}) {
        ui_.pointer(at, true);
        main_frame(body, on_main);
        ui_.pointer(at, false);
        main_frame(body, on_main);
    }

    void place(const char* id, ImVec2 at) {
        ImGui::SetWindowPos(ImGui::FindWindowByID(window_id(id)), at);
    }
};

TEST_F(AuxKeyboard, AClickGivesAWindowTheKeyboardAndAClickOnTheMainWindowTakesItBack) {
    main_frame();
    main_frame();
    place("a", ImVec2(20, 20));
    place("b", ImVec2(600, 500));
    main_frame();
    // The window that came up last holds the keyboard.
    EXPECT_EQ(keyboard_window(), window_id("b"));
    click(ImVec2(100, 100));
    EXPECT_EQ(keyboard_window(), window_id("a"));
    EXPECT_EQ(keyboard_window_drawn(), window_id("a"));
    click(ImVec2(900, 100));  // the main window's surface
    EXPECT_EQ(keyboard_window(), std::nullopt);
    click(ImVec2(700, 600));
    EXPECT_EQ(keyboard_window(), window_id("b"));
    // A click inside a menu or popup of the main window leaves the keyboard where it is.
    bool open_popup = true;
    const auto popup = [&]() {
        if (open_popup)
            ImGui::OpenPopup("menu");
        open_popup = false;
        if (ImGui::BeginPopup("menu")) {
            ImGui::Dummy(ImVec2(120, 80));
            ImGui::EndPopup();
        }
    };
    ui_.pointer(ImVec2(900, 100), false);
    main_frame({}, popup);
    main_frame({}, popup);
    ASSERT_TRUE(ImGui::IsPopupOpen("menu", ImGuiPopupFlags_AnyPopupId));
    click(ImVec2(930, 130), {}, popup);
    EXPECT_EQ(keyboard_window(), window_id("b"));
    // A window no longer drawn holds nothing, whatever the record says.
    open_["b"] = false;
    main_frame();
    main_frame();
    EXPECT_EQ(keyboard_window_drawn(), std::nullopt);
}

TEST_F(AuxKeyboard, TabStaysWithinTheWindowThatHoldsTheKeyboard) {
    open_["a"] = false;
    char text[3][16] = {"", "", ""};
    std::vector<bool> active(3, false);
    const auto fields = [&](const std::string&) {
        for (int i = 0; i < 3; ++i) {
            ImGui::InputText(("##f" + std::to_string(i)).c_str(), text[i], sizeof text[i]);
            active[i] = ImGui::IsItemActive();
        }
    };
    const auto tab = [&](bool shift) {
        ImGui::GetIO().KeyShift = shift;
        ui_.press(GLFW_KEY_TAB);
        main_frame(fields);
        ImGui::GetIO().KeyShift = false;
        main_frame(fields);
        for (int i = 0; i < 3; ++i) {
            if (active[i])
                return i;
        }
        return -1;
    };
    main_frame(fields);
    main_frame(fields);
    ASSERT_EQ(keyboard_window(), window_id("b"));
    // Nothing of the window has the focus: Tab goes to its first field, then on, and round
    // from the last to the first.
    EXPECT_EQ(tab(false), 0);
    EXPECT_EQ(tab(false), 1);
    EXPECT_EQ(tab(false), 2);
    EXPECT_EQ(tab(false), 0);
    EXPECT_EQ(tab(true), 2);
    // Focus on the main window; the window still holds the keyboard after a click on its
    // title: Shift+Tab goes to its last field.
    click(ImVec2(900, 60), fields);
    EXPECT_EQ(keyboard_window(), std::nullopt);
    EXPECT_EQ(tab(false), -1);  // the main window's own Tab: nothing of the window
    const ImGuiWindow* w = ImGui::FindWindowByID(window_id("b"));
    click(ImVec2(w->Pos.x + 40, w->Pos.y + 8), fields);
    EXPECT_EQ(keyboard_window(), window_id("b"));
    EXPECT_EQ(tab(true), 2);
}

TEST_F(AuxKeyboard, EscapeIsTheFieldsWhileItHeldTheKeyboardAsTheLastFrameEnded) {
    open_["a"] = false;
    const auto field = focused_field();
    for (int i = 0; i < 3; ++i)
        main_frame(field);
    EXPECT_TRUE(ui_state::keyboard_held(ImGui::GetCurrentContext()));
    // Something earlier in the frame takes the keyboard from the field before the window is
    // drawn: the note of the last frame still says the field held it, so this Escape is not
    // the window's.
    const auto let_go = []() {
        ImGui::ClearActiveID();
    };
    ui_.press(GLFW_KEY_ESCAPE);
    main_frame(field, let_go);
    EXPECT_TRUE(open_["b"]);
    EXPECT_FALSE(ui_state::keyboard_held(ImGui::GetCurrentContext()));
    main_frame(field);  // the key comes up
    ui_.press(GLFW_KEY_ESCAPE);
    main_frame(field);
    EXPECT_FALSE(open_["b"]);
}

// The same windows with "separate windows" on and OS windows to give them.
class SeparateFrame : public AuxFrame {
protected:
    SeparateFrame() {
        set_aux_windows_separate(true);
        set_viewports(&os_);
        set_close_chords({*input::keymap::parse_shortcut("Ctrl+W")});
    }

    ~SeparateFrame() override { set_viewports(nullptr); }

    // A main window's frame, after which the OS windows no window ran in close.
    void os_frame(const std::vector<std::string>& order = {"a"},
                  const std::function<void(const std::string&)>& body = {}) {
        frame(order, body);
        os_.end_frame();
    }

    const WindowId a_ = viewport_id("a");
    testing::HeadlessViewports os_;
};

TEST_F(SeparateFrame, AWindowOfItsOwnComesUpAtItsSizeAndNothingOfItIsInTheMainWindow) {
    os_frame();
    os_frame();
    ASSERT_TRUE(os_.is_open(a_));
    EXPECT_EQ(os_.size(a_).x, 300);
    EXPECT_EQ(os_.size(a_).y, 200);
    EXPECT_EQ(os_.title(a_), "Window a");
    EXPECT_GT(os_.vertices(a_), 0);
    EXPECT_EQ(ImGui::FindWindowByID(window_id("a")), nullptr);
    EXPECT_TRUE(windows_drawn().empty());
    EXPECT_FALSE(keyboard_window().has_value());
    // Escape in the main window is not its own.
    ui_.press(GLFW_KEY_ESCAPE);
    os_frame();
    EXPECT_TRUE(open_["a"]);
    // Its owner closes it: the OS window goes after that frame.
    open_["a"] = false;
    os_frame();
    EXPECT_FALSE(os_.is_open(a_));
}

TEST_F(SeparateFrame, TheOsCloseChordsAndEscapeCloseItAfterItsContentIsDrawn) {
    // A chord is read from the presses the window system reports (a synthetic key carries its
    // modifiers only there); Escape from the toolkit's input.
    const auto chord = [](bool ctrl, bool shift, bool alt) {
        return std::vector<KeyPress>{{GLFW_KEY_W, ctrl, alt, shift, false}};
    };
    const auto escape = [](bool ctrl) {
        return [=](ImGuiIO& io) {
            io.KeysDown[GLFW_KEY_ESCAPE] = true;
            io.KeyCtrl = ctrl;
        };
    };

    struct Case {
        const char* what;
        std::vector<KeyPress> keys;
        std::function<void(ImGuiIO&)> input;
        bool os_close;
        bool closes;
    };

    const std::vector<Case> cases{
        {"the OS asks", {}, nullptr, true, true},
        {"Ctrl+W", chord(true, false, false), nullptr, false, true},
        {"Ctrl+Shift+W", chord(true, true, false), nullptr, false, false},
        {"Ctrl+Alt+W", chord(true, false, true), nullptr, false, false},
        {"W", chord(false, false, false), nullptr, false, false},
        {"Escape", {}, escape(false), false, true},
        {"Ctrl+Escape", {}, escape(true), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_["a"] = true;
        os_frame();
        os_frame();
        os_.press(a_, c.keys);
        if (c.input)
            os_.give(a_, c.input);
        if (c.os_close)
            os_.ask_to_close(a_);
        bool drawn = false;
        os_frame({"a"}, [&](const std::string&) { drawn = true; });
        EXPECT_TRUE(drawn);
        EXPECT_EQ(open_["a"], !c.closes);
        os_frame();
        EXPECT_EQ(os_.is_open(a_), !c.closes);
    }
}

TEST_F(SeparateFrame, EscapeInItsTextFieldLeavesItOpen) {
    char text[32] = "";
    bool focus = true;
    const auto field = [&](const std::string&) {
        if (focus)
            ImGui::SetKeyboardFocusHere();
        focus = false;
        ImGui::InputText("##field", text, sizeof text);
    };
    for (int i = 0; i < 3; ++i)
        os_frame({"a"}, field);
    os_.give(a_, [](ImGuiIO& io) { io.KeysDown[GLFW_KEY_ESCAPE] = true; });
    os_frame({"a"}, field);
    EXPECT_TRUE(open_["a"]);
}

TEST_F(SeparateFrame, ItsOwnNoteOfAHeldKeyboardOwnsTheNextEscape) {
    char text[32] = "";
    bool focus = true;
    const auto field = [&](const std::string&) {
        if (focus)
            ImGui::SetKeyboardFocusHere();
        focus = false;
        ImGui::InputText("##field", text, sizeof text);
    };
    for (int i = 0; i < 3; ++i)
        os_frame({"a"}, field);
    // The note is the window's own, in its own context; the main window's says nothing.
    EXPECT_TRUE(ui_state::keyboard_held(os_.context(a_)));
    EXPECT_FALSE(ui_state::keyboard_held(ImGui::GetCurrentContext()));
    // The field lets go of the keyboard before the window's content is drawn: the note of the
    // last frame still says it held it, so this Escape is not the window's.
    os_.give(a_, [](ImGuiIO& io) {
        ImGui::ClearActiveID();
        io.KeysDown[GLFW_KEY_ESCAPE] = true;
    });
    os_frame({"a"}, field);
    EXPECT_TRUE(open_["a"]);
    EXPECT_FALSE(ui_state::keyboard_held(os_.context(a_)));
    os_frame({"a"}, field);
    os_.give(a_, [](ImGuiIO& io) { io.KeysDown[GLFW_KEY_ESCAPE] = true; });
    os_frame({"a"}, field);
    EXPECT_FALSE(open_["a"]);
}

TEST_F(SeparateFrame, ItsPointerShowsTheHandOverAButtonAndNotOverASlider) {
    ImVec2 button_at{0, 0};
    ImVec2 slider_at{0, 0};
    float value = 0.5F;
    const auto centre = []() {
        const ImVec2 lo = ImGui::GetItemRectMin();
        const ImVec2 hi = ImGui::GetItemRectMax();
        return ImVec2((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
    };
    const auto body = [&](const std::string&) {
        ImGui::Button("Press");
        button_at = centre();
        ui_state::senses_drags(ImGui::SliderFloat("##slide", &value, 0, 1));
        slider_at = centre();
    };
    os_frame({"a"}, body);
    os_frame({"a"}, body);
    const auto cursor_over = [&](ImVec2 at) {
        os_.give(a_, [=](ImGuiIO& io) { io.MousePos = at; });
        for (int i = 0; i < 3; ++i)
            os_frame({"a"}, body);
        return os_.context(a_)->MouseCursor;
    };
    EXPECT_EQ(cursor_over(button_at), ImGuiMouseCursor_Hand);
    EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Arrow);  // the main window's own
    EXPECT_EQ(cursor_over(slider_at), ImGuiMouseCursor_Arrow);
}

TEST_F(SeparateFrame, ACloseRequestHoldsForTwoFramesAfterItWasMade) {
    for (int late : {0, 1, 2, 3}) {
        SCOPED_TRACE(late);
        open_["a"] = true;
        os_frame();
        ui_.frame([&]() {
            request_close(a_);
            if (late == 0)
                show_window("a", "Window a", open_["a"], 300, 200, WindowPlacement::centred(),
                            []() {});
        });
        for (int i = 1; i < late; ++i)
            os_frame({});
        if (late > 0)
            os_frame();
        EXPECT_EQ(open_["a"], late == 3);
    }
}

TEST_F(SeparateFrame, CloseWindowClosesTheOneWithTheFocus) {
    // Close Window runs after the windows of its frame are drawn.
    const auto close_window = [&]() {
        bool found = false;
        ui_.frame([&]() {
            for (const char* id : {"a", "b"}) {
                show_window(id, std::string("Window ") + id, open_[id], 300, 200,
                            WindowPlacement::centred(), []() {});
            }
            found = close_focused();
        });
        os_.end_frame();
        return found;
    };
    os_frame({"a", "b"});
    EXPECT_FALSE(close_window());
    os_.focus = viewport_id("b");
    EXPECT_TRUE(close_window());
    os_frame({"a", "b"});
    EXPECT_TRUE(open_["a"]);
    EXPECT_FALSE(open_["b"]);
}

// The Settings window's case: a size of its own in an OS window, the embedded size inside the
// main window, and the content reading the presses of the window it is drawn in.
TEST_F(SeparateFrame, AnOwnSizeIsTheOneItComesUpAtAndItsContentReadsItsOwnPresses) {
    std::vector<std::vector<KeyPress>> seen;
    const auto window = [&]() {
        ui_.frame([&]() {
            show_window(
                "a", "Window a", open_["a"], 300, 200, WindowPlacement::centred(),
                [&]() {
                    const ViewportFrame* own = viewport_frame();
                    seen.push_back(own != nullptr ? own->keys : std::vector<KeyPress>{});
                    EXPECT_EQ(own != nullptr, os_.is_open(a_));
                },
                true, ImVec2(660, 620));
        });
        os_.end_frame();
    };
    window();
    ASSERT_TRUE(os_.is_open(a_));
    EXPECT_EQ(os_.size(a_).x, 660);
    EXPECT_EQ(os_.size(a_).y, 620);
    os_.press(a_, {{GLFW_KEY_X, false, false, false, false}});
    window();
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_EQ(seen.back().size(), 1u);
    EXPECT_EQ(seen.back().front().key, GLFW_KEY_X);
    // Outside the content there is no such window.
    EXPECT_EQ(viewport_frame(), nullptr);

    // Embedded, it takes the embedded size.
    open_["a"] = false;
    window();
    set_aux_windows_separate(false);
    open_["a"] = true;
    window();
    window();
    EXPECT_FALSE(os_.is_open(a_));
    const ImGuiWindow* w = ImGui::FindWindowByID(window_id("a"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Size.x, 300);
    EXPECT_EQ(w->Size.y, 200);
}

// A character typed in a window of its own that the shared atlas lacks is asked for, so that
// the atlas is built again with it before the next frame.
TEST_F(SeparateFrame, ACharacterTypedInItThatTheAtlasLacksIsAskedForItsRebuild) {
    // U+3402, a CJK character of extension A, is in no interface language's glyph set.
    constexpr std::uint16_t RARE = 0x3402;
    const auto asked = [&]() {
        const std::vector<std::uint16_t> extra = ui::glyph_demand().extra();
        return std::find(extra.begin(), extra.end(), RARE) != extra.end();
    };
    ASSERT_FALSE(asked());
    os_frame();
    ASSERT_TRUE(os_.is_open(a_));
    os_.give(a_, [](ImGuiIO& io) { io.AddInputCharactersUTF8("\xe3\x90\x82"); });
    os_frame();
    EXPECT_TRUE(asked());
    EXPECT_TRUE(ui::glyph_demand().pending());
    // As the window does once the atlas is built: nothing left pending for later tests.
    ui::glyph_demand().built({});
}

TEST_F(SeparateFrame, EveryWindowEmbedsWhenNoOsWindowOpens) {
    os_.refuse = true;
    os_frame();
    os_frame();
    EXPECT_FALSE(os_.is_open(a_));
    ImGuiWindow* w = ImGui::FindWindowByID(window_id("a"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Active);
    EXPECT_EQ(w->Size.x, 300);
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
