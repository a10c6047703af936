/*
 * Drives the text box menu through real toolkit frames, with no renderer, and checks what each
 * choice does to the box. A host draws one box and its popup per frame, and a test selects text,
 * right-clicks, clicks a row by its computed position and then runs more frames to see the result.
 * A choice is queued in the frame it is made and carried out in a later one, so the tests look at
 * the text, the clipboard and the queue at different moments. The queue outlives a single frame
 * and is visible while another window's context is current, which is why every helper that touches
 * input first makes its own context current.
 */
#include "input/text_edit_menu.h"

#include <functional>
#include <string>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

namespace moriv::app::text_edit_menu {
namespace {

// A toolkit context of its own for each window (the program gives every operating-system
// window one), with the keys the text boxes answer.
class Window {
public:
    Window() {
        ctx_ = ImGui::CreateContext();
        // Creating a context does not replace one that is already current, so without this a
        // second window would configure the first one's input below.
        ImGui::SetCurrentContext(ctx_);
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0F / 60;
        // Keeps the toolkit from reading or writing a settings file, so no layout carries over
        // between runs.
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        // Asking for the pixels builds the font atlas, which must exist before the first NewFrame;
        // the pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        // KeyMap holds indices into KeysDown, so the toolkit's shortcuts are looked up at the GLFW
        // key codes.
        io.KeyMap[ImGuiKey_A] = GLFW_KEY_A;
        io.KeyMap[ImGuiKey_C] = GLFW_KEY_C;
        io.KeyMap[ImGuiKey_V] = GLFW_KEY_V;
        io.KeyMap[ImGuiKey_X] = GLFW_KEY_X;
        io.KeyMap[ImGuiKey_Delete] = GLFW_KEY_DELETE;
        io.KeyMap[ImGuiKey_Enter] = GLFW_KEY_ENTER;
        io.KeyMap[ImGuiKey_Escape] = GLFW_KEY_ESCAPE;
    }

    ~Window() { ImGui::DestroyContext(ctx_); }

    // The destructor destroys the context, so a copy would destroy it a second time.
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    ImGuiContext* context() const { return ctx_; }

    void frame(const std::function<void()>& body) {
        ImGui::SetCurrentContext(ctx_);
        ImGui::NewFrame();
        body();
        ImGui::Render();
    }

private:
    ImGuiContext* ctx_ = nullptr;
};

// A window with one text box and the menu, run as an area host runs it: the replay and the
// right-click step before the box, the restoring step after it.
class MenuHost {
public:
    explicit MenuHost(std::string text, bool multiline = false)
        : text_(std::move(text)), multiline_(multiline), ctx_(window_.context()) {}

    void frame() {
        window_.frame([this] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({400, 300});
            ImGui::Begin("area", nullptr, ImGuiWindowFlags_NoDecoration);
            run_queued();
            keep_on_right_click();
            if (multiline_)
                ImGui::InputTextMultiline("##box", &text_, {300, 100});
            else
                ImGui::InputText("##box", &text_);
            note_box();
            // The item queries describe the last item submitted, so they must run before the popup
            // adds items of its own.
            box_ = ImGui::GetItemID();
            const ImVec2 lo = ImGui::GetItemRectMin();
            const ImVec2 hi = ImGui::GetItemRectMax();
            box_centre_ = ImVec2((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
            if (ImGui::IsMouseClicked(ImGuiMouseButton_Right) && hovered_text_box())
                ImGui::OpenPopup("menu");
            if (ImGui::BeginPopup("menu")) {
                // Set on each frame the menu is open and reset on each frame it is not, so this
                // also tells the tests whether the menu is showing.
                menu_pos_ = ImGui::GetWindowPos();
                // Written only while the menu is open, so the answer stays readable after the menu
                // closes.
                last_ = show(box_, bindings_, undo_enabled_);
                if (last_.any())
                    ImGui::CloseCurrentPopup();
                ImGui::EndPopup();
            } else {
                menu_pos_.reset();
            }
            restore_kept();
            ImGui::End();
        });
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // A press and release of `button` at `at`.
    void click(ImVec2 at, int button = 0) {
        // The toolkit finds clicks by comparing button state between frames, so the press and the
        // release each need a frame; both in one would go unseen.
        ImGui::SetCurrentContext(ctx_);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        io.MouseDown[button] = true;
        frame();
        io.MouseDown[button] = false;
        frame();
    }

    // Puts the box in editing with `range` selected.
    void select(int start, int end) {
        click(box_centre_);
        // The click has made the box active, so the context's single input state belongs to it and
        // its selection can be written directly. The closing frame lets the box run with the new
        // range.
        ImGuiInputTextState& state = ctx_->InputTextState;
        ASSERT_EQ(state.ID, box_);
        state.Stb.select_start = start;
        state.Stb.select_end = end;
        state.Stb.cursor = end;
        frame();
    }

    void right_click_box() {
        click(box_centre_, 1);
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(menu_pos_.has_value());
    }

    // Row 0 is Undo, rows 1 to 5 the choices.
    ImVec2 row_centre(int row) const {
        // Needs an open menu and evenly spaced rows one text line high. With the default style
        // (padding 8, spacing 4) and the 13-pixel font, row 2 is centred 8 + 2 * 17 + 6.5 = 48.5
        // below the menu's top.
        const ImGuiStyle& style = ImGui::GetStyle();
        const float line = ImGui::GetTextLineHeight();
        return {menu_pos_->x + style.WindowPadding.x + 10,
                menu_pos_->y + style.WindowPadding.y +
                    static_cast<float>(row) * (line + style.ItemSpacing.y) + line / 2};
    }

    // Clicks a row and checks that nothing happened to the box in that frame.
    void choose(int row) {
        ImGui::SetCurrentContext(ctx_);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = row_centre(row);
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        // Taken between press and release, because the row reports its choice in the release
        // frame.
        const std::string before = text_;
        frame();
        EXPECT_EQ(text_, before) << "a choice is never replayed in the frame it is made";
    }

    void move_away() {
        // Another window may have been current, or destroyed, since this host's last frame.
        ImGui::SetCurrentContext(ctx_);
        ImGui::GetIO().MousePos = {390, 290};
    }

    std::string text_;
    bool multiline_ = false;
    // Zero until the first frame has drawn the box, as is its centre, so tests run frames before
    // they click.
    ImGuiID box_ = 0;
    ImVec2 box_centre_{};
    std::optional<ImVec2> menu_pos_;
    Chosen last_;
    std::vector<input::keymap::KeyBinding> bindings_;
    bool undo_enabled_ = true;

private:
    // Must stay declared before ctx_, which the constructor initialises from it.
    Window window_;
    ImGuiContext* ctx_ = nullptr;
};

std::string clipboard() {
    const char* text = ImGui::GetClipboardText();
    return text == nullptr ? std::string() : std::string(text);
}

TEST(TextEditMenu, EachChoiceActsOnTheKeptSelectionAsItsKeyPressWould) {
    struct Case {
        const char* name;
        int row;
        bool multiline;
        const char* text_after;
        const char* clipboard_after;
    };

    // The clipboard starts as "there", so Delete, which must leave it alone, can be told from Cut,
    // which puts "world" in it.
    const Case cases[] = {
        {"cut", 1, false, "hello ", "world"},
        {"cut in a note", 1, true, "hello ", "world"},
        {"copy", 2, false, "hello world", "world"},
        {"paste over the selection", 3, false, "hello there", "there"},
        {"delete", 4, true, "hello ", "there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuHost host("hello world", c.multiline);
        ImGui::SetClipboardText("there");
        host.frames(2);
        host.select(6, 11);
        // The range is already kept while the box is being edited, before the right-click.
        ASSERT_EQ(kept_selection(host.box_), (CursorRange{6, 11, 11}));
        host.right_click_box();
        host.choose(c.row);
        EXPECT_TRUE(host.last_.edit.has_value());
        host.move_away();
        host.frames(3);
        EXPECT_EQ(host.text_, c.text_after);
        EXPECT_EQ(clipboard(), c.clipboard_after);
        EXPECT_FALSE(has_queued());
    }
}

TEST(TextEditMenu, SelectAllSelectsTheWholeTextAndAChoiceIsReplayedOnce) {
    MenuHost host("hello world");
    host.frames(2);
    // An empty range at 2, so Select All is shown to need no selection.
    host.select(2, 2);
    host.right_click_box();
    host.choose(5);
    host.move_away();
    host.frames(3);
    const ImGuiInputTextState& state = ImGui::GetCurrentContext()->InputTextState;
    EXPECT_EQ(state.Stb.select_start, 0);
    EXPECT_EQ(state.Stb.select_end, 11);
    // A later Cut by key press is the user's own; nothing is replayed a second time.
    host.frames(3);
    EXPECT_EQ(host.text_, "hello world");
}

TEST(TextEditMenu, WithoutASelectionCutCopyAndDeleteCannotBeChosen) {
    // Rows 1, 2 and 4 are Cut, Copy and Delete.
    for (int row : {1, 2, 4}) {
        SCOPED_TRACE(row);
        MenuHost host("hello world");
        host.frames(2);
        host.select(3, 3);
        host.right_click_box();
        host.choose(row);
        EXPECT_FALSE(host.last_.any());
        EXPECT_FALSE(has_queued());
        host.frames(2);
        EXPECT_EQ(host.text_, "hello world");
    }
    // A box never edited has no selection either; Paste stays.
    MenuHost host("abc");
    ImGui::SetClipboardText("z");
    host.frames(2);
    host.right_click_box();
    EXPECT_FALSE(kept_selection(host.box_).has_value());
    host.choose(3);
    ASSERT_TRUE(host.last_.edit.has_value());
    EXPECT_EQ(*host.last_.edit, Choice::Paste);
    host.move_away();
    host.frames(3);
    // Only the presence of the pasted letter is checked, not where in the text it lands.
    EXPECT_EQ(host.text_.find('z') != std::string::npos, true) << host.text_;
}

TEST(TextEditMenu, UndoIsTheCallersAndGreyedWhenUnavailable) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        MenuHost host("hello world");
        host.undo_enabled_ = enabled;
        host.frames(2);
        host.select(0, 5);
        host.right_click_box();
        host.choose(0);
        // Undo comes back to the caller as a flag and is not queued, so the text stays as it was
        // either way.
        EXPECT_EQ(host.last_.undo, enabled);
        EXPECT_FALSE(has_queued());
        host.frames(2);
        EXPECT_EQ(host.text_, "hello world");
    }
}

TEST(TextEditMenu, AChoiceWaitsForTheWindowItWasMadeIn) {
    MenuHost main("hello world");
    main.frames(2);
    main.select(0, 6);
    main.right_click_box();
    main.choose(1);
    ASSERT_TRUE(has_queued());
    {
        // A pop-out window with a box of the same name runs its frames meanwhile.
        MenuHost popout("other text");
        // Both windows use the same names, so their boxes have equal IDs and the ID alone cannot
        // tell which one the choice is for.
        popout.frames(2);
        popout.select(0, 5);
        popout.frames(3);
        EXPECT_EQ(popout.text_, "other text");
        EXPECT_TRUE(has_queued());
    }
    main.move_away();
    main.frames(3);
    // Cutting 0 to 6 takes "hello " with its space.
    EXPECT_EQ(main.text_, "world");
    EXPECT_EQ(clipboard(), "hello ");
}

TEST(TextEditMenu, ClosingTheMenuWithoutAChoiceDropsTheKeptSelection) {
    MenuHost host("hello world");
    host.frames(2);
    host.select(6, 11);
    host.right_click_box();
    // A click outside closes the menu; the next right-click elsewhere keeps nothing.
    host.click({390, 290});
    host.frames(1);
    // An empty position means the popup was no longer drawn in the last frame.
    EXPECT_FALSE(host.menu_pos_.has_value());
    EXPECT_FALSE(has_queued());
    host.frames(2);
    EXPECT_EQ(host.text_, "hello world");
}

}  // namespace
}  // namespace moriv::app::text_edit_menu
