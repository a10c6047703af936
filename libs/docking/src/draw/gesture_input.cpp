// The gesture's per-frame step in a window: its input layer, the frame's input read
// from the toolkit, and the preview.
#include <cstdio>

#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/docking/draw.h"

namespace moriv::docking::draw {

void paint_preview(Dock& dock, Window window, Rect dock_rect, Rgba colour) {
    if (!dock.ui.preview)
        return;
    const Preview& pv = *dock.ui.preview;
    ImDrawList& painter = preview_painter(window);
    if (pv.window == window) {
        paint_gesture_preview(painter, pv.outcome, colour, pv.pointer, dock_rect);
    }
    const auto* swap = std::get_if<outcome::Swap>(&pv.outcome);
    if (swap != nullptr && !swap->same_window && dock.ui.gesture_source &&
        dock.ui.gesture_source->area.window == window) {
        if (auto r = gesture::stored_area_rect(dock, dock.ui.gesture_source->area)) {
            outline_rect(painter, *r, colour);
        }
    }
}

void gesture_frame(Dock& dock, Window window) {
    if (!dock.ui.gesture_source) {
        dock.ui.preview.reset();
        return;
    }
    const AreaRects* rects = ops::last_layout(dock.ui.area_rects, window);
    if (rects == nullptr)
        return;
    Rect d = rects->dock_rect;
    bool in_source = dock.ui.gesture_source->area.window == window;

    // The gesture layer: in the source window above the areas, so that they take no
    // pointer input while it is aimed; elsewhere behind them.
    char name[48];
    std::snprintf(name, sizeof name, "##area_gesture_%08x",
                  static_cast<unsigned>(area_id(window, DockNodeKey{})));
    ImGui::SetNextWindowPos(ImVec2(d.min_x, d.min_y));
    ImGui::SetNextWindowSize(ImVec2(std::max(d.width(), 1.0f), std::max(d.height(), 1.0f)));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoFocusOnAppearing |
                             ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove;
    if (!in_source)
        flags |= ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin(name, nullptr, flags);
    if (in_source)
        ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    else
        ImGui::BringWindowToDisplayBack(ImGui::GetCurrentWindow());
    ImGui::SetCursorScreenPos(ImVec2(d.min_x, d.min_y));
    bool clicked = ImGui::InvisibleButton(
        "layer", ImVec2(std::max(d.width(), 1.0f), std::max(d.height(), 1.0f)));
    bool cancelled = ImGui::IsItemHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Right);
    ImGui::End();
    ImGui::PopStyleVar(2);

    const ImGuiIO& io = ImGui::GetIO();
    gesture::GestureFrame frame;
    frame.modifiers.shift = io.KeyShift;
    frame.modifiers.command = io.ConfigMacOSXBehaviors ? io.KeySuper : io.KeyCtrl;
    if (ImGui::IsMousePosValid())
        frame.pointer = Vec2{io.MousePos.x, io.MousePos.y};
    frame.primary_released = ImGui::IsMouseReleased(ImGuiMouseButton_Left);
    frame.primary_down = ImGui::IsMouseDown(ImGuiMouseButton_Left);
    frame.escape = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
    frame.layer_clicked = clicked;
    // A click that lands outside the source window's areas (in another window, or
    // outside every window) ends an aimed gesture: the other windows' layers lie behind
    // their areas and would not see it.
    bool outside_click = in_source && ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
                         frame.pointer && !d.contains(*frame.pointer);
    frame.layer_cancelled = cancelled || outside_click;
    frame.click_distance = io.MouseDragThreshold;

    Rgba colour = dock.host.accent_colour().value_or(DEFAULT_PREVIEW_COLOUR);
    gesture::StepResult r =
        gesture::step(dock, window, frame, [&] { paint_preview(dock, window, d, colour); });
    if (r.crosshair)
        ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeAll);
}

}  // namespace moriv::docking::draw
