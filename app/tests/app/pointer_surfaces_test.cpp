// What the pointer shows over a frame's widgets (the pointing hand over what can be clicked,
// never over a canvas, a dragged widget or a widget that chose its own cursor) and the
// backdrop laid under an open context menu, in headless frames; then the main window's frame,
// whose cursor the window layer applies to the OS window.
#include "ui/pointer_surfaces.h"

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "app/app.h"
#include "app/frame.h"
#include "support/headless_imgui.h"
#include "ui/ui_state.h"

namespace moriv::app {
namespace {

// Draws small windows in headless frames and checks two things ImGui keeps afterwards: the cursor
// it ends a frame with, and whether a backdrop window was submitted. An item's middle is known
// only once it is drawn, so each widget callback answers its point and cursor_over rests the
// pointer there in the following frame. The backdrop tests find that window by name and compare
// its place in ImGui's window list with the panel and the menu. Everything acts on the current
// ImGui context, so code that switches contexts puts the earlier one back. The last test runs the
// whole frame::update on an App instead of single widgets.
ImVec2 item_centre() {
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    return ImVec2((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
}

// Frames of one window at the top-left corner holding what `widget` draws; the pointer rests
// on the point `widget` answers. Answers the cursor chosen in the last frame.
ImGuiMouseCursor cursor_over(testing::HeadlessImgui& ui,
                             const std::function<ImVec2(int frame)>& widget) {
    // Outside the window, so nothing is hovered until the widget has been drawn once and its point
    // is known.
    ImVec2 at{-1, -1};
    // Frame 0 only finds the point. A widget that needs a second frame to show, as the scroll bar
    // does, answers its point in frame 1 and still has frames 2 and 3 under the pointer.
    for (int frame = 0; frame < 4; ++frame) {
        ui.pointer(at, false);
        ui.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("surface", nullptr, ImGuiWindowFlags_NoDecoration);
            at = widget(frame);
            ImGui::End();
            // Runs after the widgets, so a cursor they set and a canvas they registered in this
            // frame are already known to it.
            frame::apply_pointer_surfaces(ImGui::GetCurrentContext());
        });
    }
    // ImGui resets the cursor when a new frame starts, so the last frame's choice can still be
    // read here.
    return ImGui::GetMouseCursor();
}

TEST(PointerSurfaces, TheHandShowsOnlyOverAnEnabledWidgetThatIsClickedAndNotDragged) {
    struct Case {
        const char* what;
        std::function<ImVec2(int)> widget;
        ImGuiMouseCursor cursor;
    };

    float value = 0.5F;
    const Case cases[] = {
        {"a button",
         [](int) {
             ImGui::Button("Press");
             return item_centre();
         },
         ImGuiMouseCursor_Hand},
        {"a check box",
         [](int) {
             static bool on = false;
             ImGui::Checkbox("On", &on);
             return item_centre();
         },
         ImGuiMouseCursor_Hand},
        {"a disabled button",
         [](int) {
             ImGui::BeginDisabled();
             ImGui::Button("Press");
             ImGui::EndDisabled();
             return item_centre();
         },
         ImGuiMouseCursor_Arrow},
        {"a slider",
         [&](int) {
             // The slider is drawn as the argument, so it is already the last item when
             // senses_drags runs.
             ui_state::senses_drags(ImGui::SliderFloat("##slide", &value, 0, 1));
             return item_centre();
         },
         ImGuiMouseCursor_Arrow},
        {"a canvas that chooses its own cursor",
         [](int) {
             ImGui::InvisibleButton("canvas", ImVec2(120, 80));
             // An invisible button can be clicked and would get the hand; this call, repeated each
             // frame, is what keeps the arrow.
             ui_state::keep_own_cursor(ImGui::GetCurrentContext());
             return item_centre();
         },
         ImGuiMouseCursor_Arrow},
        {"a canvas registered in an earlier frame only",
         [](int frame) {
             ImGui::InvisibleButton("canvas", ImVec2(120, 80));
             // Registered in frame 0 alone: by frame 3 the registration no longer counts and the
             // hand is back, so a canvas must register in each frame it is drawn.
             if (frame == 0)
                 ui_state::keep_own_cursor(ImGui::GetCurrentContext());
             return item_centre();
         },
         ImGuiMouseCursor_Hand},
        {"a button that chose another cursor",
         [](int) {
             ImGui::Button("Resize");
             // The hand must not replace this cursor, although the button is enabled and hovered.
             if (ImGui::IsItemHovered())
                 ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
             return item_centre();
         },
         ImGuiMouseCursor_ResizeEW},
        {"text",
         [](int) {
             ImGui::TextUnformatted("Only words");
             return item_centre();
         },
         ImGuiMouseCursor_Arrow},
        {"a scroll bar",
         [](int) {
             ImGui::BeginChild("list", ImVec2(200, 100));
             for (int i = 0; i < 40; ++i)
                 ImGui::Text("Row %d", i);
             // Read before EndChild, while the child is still the current window.
             ImGuiWindow* w = ImGui::GetCurrentWindow();
             ImVec2 at{-1, -1};
             // ImGui decides on the bar from the content size of the frame before, so it is absent
             // in frame 0 and the pointer stays outside for one frame more.
             if (w->ScrollbarY) {
                 const ImRect bar = ImGui::GetWindowScrollbarRect(w, ImGuiAxis_Y);
                 at = ImVec2((bar.Min.x + bar.Max.x) / 2, bar.Min.y + 8);
             }
             ImGui::EndChild();
             return at;
         },
         ImGuiMouseCursor_Arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh context for each case, so no window, hover or registration carries over from the
        // one before.
        testing::HeadlessImgui ui;
        EXPECT_EQ(cursor_over(ui, c.widget), c.cursor);
    }
}

// The toolkit window the backdrop of `ctx`'s main viewport is, when it was laid in the last
// frame.
ImGuiWindow* backdrop_of(ImGuiContext* ctx) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(ctx);
    ImGuiWindow* w = ImGui::FindWindowByName("##context_menu_backdrop0");
    // ImGui keeps a window in its list after it is no longer submitted, so finding the name is not
    // enough: it must have been active in the context's latest frame.
    const bool laid = w != nullptr && w->LastFrameActive == ctx->FrameCount;
    ImGui::SetCurrentContext(previous);
    return laid ? w : nullptr;
}

int display_order(const ImGuiWindow* w) {
    // ImGui lists windows from back to front, so a larger index is drawn on top. A window not in
    // the list gives the list's size, above every real index.
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const auto it = std::find(g.Windows.begin(), g.Windows.end(), w);
    return static_cast<int>(it - g.Windows.begin());
}

TEST(ContextMenuBackdrop, AnOpenContextMenuLiesOverABackdropOverTheWholeWindow) {
    testing::HeadlessImgui ui;
    bool open_menu = false;
    ImVec2 button_at{0, 0};
    const auto frame = [&]() {
        ui.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(400, 300));
            ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration);
            ImGui::Button("Count");
            button_at = item_centre();
            // The flag is used up by one frame. Asking for the popup in each frame would open it
            // again after the click that closes it.
            if (std::exchange(open_menu, false))
                ImGui::OpenPopup("row menu");
            // Puts the menu away from the button, which must stay uncovered for the click beside
            // the menu.
            ImGui::SetNextWindowPos(ImVec2(200, 150));
            if (ImGui::BeginPopup("row menu")) {
                ImGui::MenuItem("Copy");
                ImGui::EndPopup();
            }
            ImGui::End();
            frame::context_menu_backdrop(ImGui::GetCurrentContext());
            // Once a frame: a second call lays nothing more.
            frame::context_menu_backdrop(ImGui::GetCurrentContext());
        });
    };
    frame();
    frame();
    EXPECT_EQ(backdrop_of(ImGui::GetCurrentContext()), nullptr);
    open_menu = true;
    // Two frames, since ImGui keeps a new auto-sized popup hidden for its first frame while it
    // measures it.
    frame();
    frame();
    const ImGuiWindow* backdrop = backdrop_of(ImGui::GetCurrentContext());
    ASSERT_NE(backdrop, nullptr);
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    EXPECT_EQ(backdrop->Pos.x, vp->WorkPos.x);
    EXPECT_EQ(backdrop->Size.x, vp->WorkSize.x);
    EXPECT_EQ(backdrop->Size.y, vp->WorkSize.y);
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    // Also guards the index 0 used below, where the order from back to front must be panel,
    // backdrop, menu.
    ASSERT_EQ(g.OpenPopupStack.Size, 1);
    EXPECT_GT(display_order(backdrop), display_order(ImGui::FindWindowByName("panel")));
    EXPECT_LT(display_order(backdrop), display_order(g.OpenPopupStack[0].Window));
    // It takes no pointer: the button under it is still the toolkit's hovered window's.
    EXPECT_TRUE(backdrop->Flags & ImGuiWindowFlags_NoInputs);
    // A click beside the menu closes it, and the backdrop goes with it.
    ui.pointer(button_at, false);
    frame();
    // The press follows a frame that only hovers, so ImGui already knows the panel is under the
    // pointer when the button goes down.
    ui.pointer(button_at, true);
    frame();
    ui.pointer(button_at, false);
    frame();
    frame();
    EXPECT_EQ(ImGui::GetCurrentContext()->OpenPopupStack.Size, 0);
    EXPECT_EQ(backdrop_of(ImGui::GetCurrentContext()), nullptr);
}

// A second OS window's toolkit context, on the first one's font atlas.
struct OtherWindow {
    ImGuiContext* ctx;

    OtherWindow() {
        // CreateContext leaves an existing current context in place, so the new one is made
        // current by hand for its settings and the earlier one restored.
        ImGuiContext* previous = ImGui::GetCurrentContext();
        // A context given an atlas does not own it: the context it came from must outlive this
        // one.
        ctx = ImGui::CreateContext(ImGui::GetIO().Fonts);
        ImGui::SetCurrentContext(ctx);
        ImGuiIO& io = ImGui::GetIO();
        // ImGui needs a valid display size and time step before a frame can start; without an ini
        // name it writes no settings file.
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0F / 60;
        io.IniFilename = nullptr;
        ImGui::SetCurrentContext(previous);
    }

    ~OtherWindow() {
        ImGuiContext* previous = ImGui::GetCurrentContext();
        ImGui::DestroyContext(ctx);
        // If the destroyed context was the current one, none is left current rather than a
        // dangling pointer.
        ImGui::SetCurrentContext(previous == ctx ? nullptr : previous);
    }

    // A copy would destroy the same context twice.
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
};

TEST(ContextMenuBackdrop, EachWindowLaysItsOwnAndTheMenuBarsMenusLayNone) {
    testing::HeadlessImgui ui;
    ImGuiContext* one = ImGui::GetCurrentContext();
    // Declared after the headless context, so both are destroyed before the one whose fonts they
    // share.
    const OtherWindow second;
    const OtherWindow third;
    ImGuiContext* two = second.ctx;
    ImGuiContext* bar = third.ctx;
    int bar_menus_open = 0;
    const auto frames = [&](ImGuiContext* ctx, bool context_menu, bool bar_menu, int count = 3) {
        ImGui::SetCurrentContext(ctx);
        for (int i = 0; i < count; ++i) {
            ui.frame([&]() {
                if (ImGui::BeginMainMenuBar()) {
                    // Opened inside the menu bar, so the id matches the one BeginMenu looks up
                    // there, and no mouse is needed.
                    if (bar_menu && i == 0)
                        ImGui::OpenPopup("File");
                    if (ImGui::BeginMenu("File")) {
                        ImGui::MenuItem("Open");
                        ImGui::EndMenu();
                    }
                    ImGui::EndMainMenuBar();
                }
                // Counted before the panel can open its own popup, so only the bar's menus are in
                // it.
                bar_menus_open = ImGui::GetCurrentContext()->OpenPopupStack.Size;
                ImGui::Begin("panel");
                if (context_menu && i == 0)
                    ImGui::OpenPopup("menu");
                if (ImGui::BeginPopup("menu")) {
                    ImGui::MenuItem("Copy");
                    ImGui::EndPopup();
                }
                ImGui::End();
                frame::context_menu_backdrop(ctx);
            });
        }
        ImGui::SetCurrentContext(one);
    };
    frames(one, true, false);
    // Each context counts its own frames: running the second leaves the first one's count alone,
    // so its backdrop still reads as laid.
    frames(two, false, false);
    EXPECT_NE(backdrop_of(one), nullptr);
    EXPECT_EQ(backdrop_of(two), nullptr);
    frames(two, true, false);
    EXPECT_NE(backdrop_of(two), nullptr);
    frames(bar, false, false, 2);
    frames(bar, false, true, 1);
    // Shows that the bar's menu really was open, so the missing backdrop below is not just for
    // want of a menu.
    EXPECT_EQ(bar_menus_open, 1);
    EXPECT_EQ(backdrop_of(bar), nullptr);
}

// The main window's frame: the pointer on the board keeps the arrow (the board chooses its
// own), on a menu of the menu bar it shows the hand.
TEST(PointerSurfaces, TheMainWindowsFrameShowsTheHandOverTheMenuBarAndNotOverTheBoard) {
    testing::HeadlessImgui ui;
    App app;
    const auto frames = [&](ImVec2 at) {
        ui.pointer(at, false);
        for (int i = 0; i < 3; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
        }
        return ImGui::GetMouseCursor();
    };
    // Lays out the window with the pointer outside, so the menu bar exists and has a size before a
    // point on it is computed.
    frames(ImVec2(-1, -1));
    const ImGuiWindow* bar = ImGui::FindWindowByName("##MainMenuBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frames(ImVec2(bar->Pos.x + 14, bar->Pos.y + bar->Size.y / 2)), ImGuiMouseCursor_Hand);
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    // The middle of the area left beside the menu bar: an area at (0, 20) of 800 by 580 would give
    // (400, 310).
    EXPECT_EQ(
        frames(ImVec2(vp->WorkPos.x + vp->WorkSize.x / 2, vp->WorkPos.y + vp->WorkSize.y / 2)),
        ImGuiMouseCursor_Arrow);
}

}  // namespace
}  // namespace moriv::app
