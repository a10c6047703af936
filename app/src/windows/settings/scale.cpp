#include "windows/settings/scale.h"

#include <cmath>

#include <fmt/format.h>
#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/literal_format.h"
#include "ui/ui_state.h"
#include "widgets/frame.h"

namespace moriv::app::windows::settings_window {
namespace {

constexpr float SCALE_SLIDER_WIDTH = 200;
// A pointer that moved less than this many points since the last frame did not move.
constexpr float STILL = 0.01F;

ui_state::Id pending_id() {
    return ui_state::id("settings_scale_pending");
}

ui_state::Id drag_id() {
    return ui_state::id("settings_scale_drag");
}

float pixels_per_point() {
    const float zoom = ImGui::GetIO().FontGlobalScale;
    return std::isfinite(zoom) && zoom > 0 ? zoom : 1;
}

// A value typed into the slider's box and not yet applied, in percent.
ui_state::Id typed_id() {
    return ui_state::id("settings_scale_typed");
}

// The slider over `value`. It runs in percent, so that its box (Ctrl+click, or Enter from the
// keyboard) takes the number it shows. A number typed there waits until the entry is done:
// Enter or leaving the box applies it, Escape takes it back. True in the frame the entry ends.
bool scale_slider(float& value, const std::string& name) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ImGuiID id = ImGui::GetID("##settings_scale");
    const bool was_typing = ImGui::TempInputIsActive(id);
    const std::optional<float> typed =
        was_typing ? ui_state::temp_f32(ctx, typed_id()) : std::nullopt;
    float percent = typed.value_or(shown_scale(value) * 100);
    ImGui::SetNextItemWidth(SCALE_SLIDER_WIDTH);
    const std::string text = ui::literal_format(scale_text(percent / 100));
    ImGui::SliderFloat("##settings_scale", &percent, SCALE_MIN * 100, SCALE_MAX * 100, text.c_str(),
                       ImGuiSliderFlags_AlwaysClamp);
    const bool typing = ImGui::TempInputIsActive(id);
    if (typing) {
        // Each key writes the number typed so far: held, and the scale stays meanwhile.
        ui_state::store<float>(ctx, typed_id(), percent);
        percent = shown_scale(value) * 100;
    } else if (was_typing) {
        ui_state::clear<float>(ctx, typed_id());
    }
    // Whole steps of 5%, so that a drag, the keyboard and a typed number land on the same values.
    const float v = shown_scale(std::round(percent / (SCALE_STEP * 100)) * SCALE_STEP);
    if (access::listening()) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        access::set_range(access::add(access::Role::Slider, name, scale_text(v),
                                      access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y}),
                          v, SCALE_MIN, SCALE_MAX);
    }
    value = v;
    return was_typing && !typing;
}

}  // namespace

float shown_scale(float stored) {
    if (std::isnan(stored))
        return 1;
    return std::clamp(stored, SCALE_MIN, SCALE_MAX);
}

std::string scale_text(float scale) {
    return fmt::format("{}%", static_cast<int>(std::lround(shown_scale(scale) * 100)));
}

bool settings_separate() {
    return frame::aux_windows_separate() && frame::viewports() != nullptr;
}

void scale_control(float& interface_scale, const std::string& name) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    if (frame::viewport_frame() != nullptr) {
        // In a window of its own the slider does not move under the pointer while the main
        // window rescales, but the window's own text would: the value waits for the release.
        float working =
            ui_state::temp_f32(ctx, pending_id()).value_or(shown_scale(interface_scale));
        scale_slider(working, name);
        if (ImGui::IsItemActive() && ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
            ui_state::store<float>(ctx, pending_id(), working);
        } else {
            ui_state::clear_settings_scale_pending(ctx, pending_id());
            if (working != interface_scale)
                interface_scale = working;
        }
        return;
    }
    const float previous = interface_scale;
    float v = interface_scale;
    const bool typed = scale_slider(v, name);
    if (v != interface_scale)
        interface_scale = v;
    if (typed)
        return;  // a number typed, not a drag: nothing of the rescaling to undo
    const bool held = ImGui::IsItemActive() && ImGui::IsMouseDown(ImGuiMouseButton_Left);
    if (!held && !ImGui::IsItemDeactivated())
        return;
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    const bool valid = ImGui::IsMousePosValid(&pointer);
    ScaleDrag drag = ui_state::read<ScaleDrag>(ctx, drag_id()).value_or([&] {
        ScaleDrag fresh;
        if (const ImGuiWindow* w = ImGui::GetCurrentWindow()->RootWindow)
            fresh.window_rect = ImVec4(w->Pos.x, w->Pos.y, w->Size.x, w->Size.y);
        fresh.press_pixels_per_point = pixels_per_point();
        return fresh;
    }());
    if (valid && drag.pointer_known && std::abs(pointer.x - drag.last_pointer.x) < STILL &&
        std::abs(pointer.y - drag.last_pointer.y) < STILL)
        interface_scale = previous;  // the change came from the rescaling, not from the user
    drag.pointer_known = valid;
    drag.last_pointer = pointer;
    ui_state::store<ScaleDrag>(ctx, drag_id(), drag);
}

ScaleCompensation scale_compensation(bool display_tab) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const bool pressed = display_tab && ImGui::IsMouseDown(ImGuiMouseButton_Left);
    if (!pressed)
        ui_state::clear<ScaleDrag>(ctx, drag_id());
    const std::optional<ScaleDrag> drag = ui_state::read<ScaleDrag>(ctx, drag_id());
    if (!drag)
        return {};
    const float now = pixels_per_point();
    ScaleCompensation out;
    out.draw_scale = drag->press_pixels_per_point / now;
    if (drag->window_rect) {
        // Laid out at the zoom in force and drawn at the zoom of the press, the window keeps
        // the rectangle it had at the press.
        const ImVec4 r = *drag->window_rect;
        out.pinned = ImVec4(r.x, r.y, r.z / out.draw_scale, r.w / out.draw_scale);
    }
    return out;
}

void scale_window_drawing(const char* window_name, float scale) {
    if (scale == 1 || !std::isfinite(scale))
        return;
    ImGuiWindow* root = ImGui::FindWindowByName(window_name);
    if (root == nullptr)
        return;
    const ImVec2 o = root->Pos;
    const auto at = [&](ImVec2 p) {
        return ImVec2(o.x + (p.x - o.x) * scale, o.y + (p.y - o.y) * scale);
    };
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
        if (w->RootWindow != root || !w->Active || w->DrawList == nullptr)
            continue;
        for (ImDrawVert& v : w->DrawList->VtxBuffer)
            v.pos = at(v.pos);
        for (ImDrawCmd& c : w->DrawList->CmdBuffer) {
            const ImVec2 lo = at(ImVec2(c.ClipRect.x, c.ClipRect.y));
            const ImVec2 hi = at(ImVec2(c.ClipRect.z, c.ClipRect.w));
            c.ClipRect = ImVec4(lo.x, lo.y, hi.x, hi.y);
        }
    }
}

}  // namespace moriv::app::windows::settings_window
