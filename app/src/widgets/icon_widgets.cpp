#include "widgets/icon_widgets.h"

#include <imgui_internal.h>

#include "ui/access.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::widgets {
namespace {

ui::Rgba style_colour(ImGuiCol c) {
    return ui::from_style(ImGui::GetStyleColorVec4(c));
}

bool disabled_now() {
    return (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) != 0;
}

access::Bounds item_bounds() {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    return access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y};
}

void hover_text(const std::string& label) {
    if (!label.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", label.c_str());
}

}  // namespace

bool icon_button(ui::Icon icon, const std::string& label) {
    const ImVec2 pad = ImGui::GetStyle().FramePadding;
    const ImVec2 size(ICON_SLOT + 2 * pad.x, ICON_SLOT + 2 * pad.y);
    ImGui::PushID(label.c_str());
    const bool clicked = ImGui::InvisibleButton("icon_button", size);
    ImGui::PopID();
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    const bool disabled = disabled_now();
    const bool hovered = !disabled && ImGui::IsItemHovered();
    const bool held = !disabled && ImGui::IsItemActive();
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    if (hovered || held) {
        dl.AddRectFilled(
            lo, hi,
            ui::to_draw(style_colour(held ? ImGuiCol_ButtonActive : ImGuiCol_ButtonHovered)),
            ImGui::GetStyle().FrameRounding);
    }
    const ImVec2 slot(lo.x + pad.x, lo.y + pad.y);
    ui::paint(dl, slot, ImVec2(slot.x + ICON_SLOT, slot.y + ICON_SLOT), icon,
              style_colour(disabled ? ImGuiCol_TextDisabled : ImGuiCol_Text));
    hover_text(label);
    const access::NodeId node = access::add(access::Role::Button, label, {}, item_bounds());
    if (access::Node* n = access::node(node); n != nullptr && disabled)
        n->disabled = true;
    return clicked && !disabled;
}

bool icon_toggle(ui::Icon icon, const std::string& label, bool selected, float side) {
    ImGui::PushID(label.c_str());
    const bool clicked = ImGui::InvisibleButton("icon_toggle", ImVec2(side, side));
    ImGui::PopID();
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    const access::NodeId node = access::add(access::Role::Button, label, {}, item_bounds());
    const bool disabled = disabled_now();
    if (access::Node* n = access::node(node)) {
        n->selected = selected;
        if (disabled)
            n->disabled = true;
    }
    const bool hovered = !disabled && ImGui::IsItemHovered();
    const bool held = !disabled && ImGui::IsItemActive();
    if (ImGui::IsRectVisible(lo, hi)) {
        ImDrawList& dl = *ImGui::GetWindowDrawList();
        if (selected || hovered) {
            const ImGuiCol fill = held      ? ImGuiCol_HeaderActive
                                  : hovered ? ImGuiCol_HeaderHovered
                                            : ImGuiCol_Header;
            dl.AddRectFilled(lo, hi, ui::to_draw(style_colour(fill)), TOGGLE_ROUNDING);
        }
        const float icon_side = side * TOGGLE_ICON_SHARE;
        const ImVec2 c((lo.x + hi.x) * 0.5F, (lo.y + hi.y) * 0.5F);
        ui::paint(dl, ImVec2(c.x - icon_side / 2, c.y - icon_side / 2),
                  ImVec2(c.x + icon_side / 2, c.y + icon_side / 2), icon,
                  style_colour(disabled ? ImGuiCol_TextDisabled : ImGuiCol_Text));
    }
    return clicked && !disabled;
}

}  // namespace moriv::app::panels::widgets
