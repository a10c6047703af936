#include "ui/access_plugins.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/generation.h"
#include "i18n/i18n.h"

namespace moriv::app::accessibility {
namespace {

bool popup_open(const ImGuiContext& g, std::uint32_t popup) {
    for (const ImGuiPopupData& p : g.OpenPopupStack) {
        if (p.PopupId == popup)
            return true;
    }
    return false;
}

// What a window shows as its title: its name up to a "##" or "###".
std::string_view shown_title(const char* name) {
    const std::string_view all(name);
    return all.substr(0, all.find("##"));
}

struct Placed {
    WindowPart part;
    access::Bounds bounds;
};

constexpr float EDGE = 4.0F;

// The nine parts of a resizable window with a close button, where the toolkit puts them.
std::array<Placed, 9> parts_of(const ImGuiWindow& w, float font_size) {
    const ImVec2 lo = w.Pos;
    const ImVec2 size = w.Size;
    const ImVec2 hi{lo.x + size.x, lo.y + size.y};
    const float grip =
        std::floor(std::max(font_size * 1.35F, w.WindowRounding + 1.0F + font_size * 0.2F));
    const float pad = ImGui::GetStyle().FramePadding.x;
    const ImRect bar = w.TitleBarRect();
    return {{
        {WindowPart::Close,
         {bar.Max.x - pad - font_size, bar.Min.y, font_size, std::max(bar.GetHeight(), 1.0F)}},
        {WindowPart::ResizeLeft, {lo.x - EDGE, lo.y + grip, 2 * EDGE, size.y - 2 * grip}},
        {WindowPart::ResizeRight, {hi.x - EDGE, lo.y + grip, 2 * EDGE, size.y - 2 * grip}},
        {WindowPart::ResizeTop, {lo.x + grip, lo.y - EDGE, size.x - 2 * grip, 2 * EDGE}},
        {WindowPart::ResizeBottom, {lo.x + grip, hi.y - EDGE, size.x - 2 * grip, 2 * EDGE}},
        {WindowPart::ResizeTopLeft, {lo.x, lo.y, grip, grip}},
        {WindowPart::ResizeTopRight, {hi.x - grip, lo.y, grip, grip}},
        {WindowPart::ResizeBottomLeft, {lo.x, hi.y - grip, grip, grip}},
        {WindowPart::ResizeBottomRight, {hi.x - grip, hi.y - grip, grip, grip}},
    }};
}

// The parts' names in the language in use, looked up again only when the catalogue changed:
// the step runs every frame and would otherwise translate every name anew.
const std::string& part_name(WindowPart part) {
    constexpr std::size_t PARTS = static_cast<std::size_t>(WindowPart::PanelResize) + 1;
    static std::optional<std::uint64_t> generation;
    static std::array<std::string, PARTS> names;
    const std::uint64_t now = i18n::catalogue_generation();
    if (generation != now) {
        for (std::size_t i = 0; i < PARTS; ++i)
            names[i] = i18n::tr(accessible_name(static_cast<WindowPart>(i)));
        generation = now;
    }
    return names[static_cast<std::size_t>(part)];
}

}  // namespace

const char* accessible_name(WindowPart part) {
    switch (part) {
        case WindowPart::Close:
            return "areas-window-close";
        case WindowPart::ResizeLeft:
            return "areas-window-resize-left";
        case WindowPart::ResizeRight:
            return "areas-window-resize-right";
        case WindowPart::ResizeTop:
            return "areas-window-resize-top";
        case WindowPart::ResizeBottom:
            return "areas-window-resize-bottom";
        case WindowPart::ResizeTopLeft:
            return "areas-window-resize-top-left";
        case WindowPart::ResizeTopRight:
            return "areas-window-resize-top-right";
        case WindowPart::ResizeBottomLeft:
            return "areas-window-resize-bottom-left";
        case WindowPart::ResizeBottomRight:
            return "areas-window-resize-bottom-right";
        case WindowPart::PanelResize:
            return "areas-panel-resize";
    }
    return "areas-panel-resize";
}

std::uint32_t drop_down_popup(const char* label) {
    // The toolkit names a drop-down's list after the drop-down's own id.
    return ImHashStr("##ComboPopup", 0, ImGui::GetID(label));
}

void mark_drop_down(access::NodeId node, const char* label) {
    if (node != 0)
        access::mark_drop_down(node, drop_down_popup(label));
}

void combo_states_pass(std::span<access::Node> nodes) {
    const ImGuiContext* g = ImGui::GetCurrentContext();
    if (g == nullptr)
        return;
    for (access::Node& n : nodes) {
        if (n.list_popup)
            n.expanded = popup_open(*g, n.popup);
    }
}

void widget_names_pass(std::span<access::Node> /*nodes*/) {
    const ImGuiContext* g = ImGui::GetCurrentContext();
    if (g == nullptr)
        return;
    constexpr ImGuiWindowFlags NOT_FLOATING = ImGuiWindowFlags_ChildWindow |
                                              ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip |
                                              ImGuiWindowFlags_NoTitleBar;
    for (const ImGuiWindow* w : g->Windows) {
        if (!w->Active || w->Hidden || w->IsFallbackWindow || (w->Flags & NOT_FLOATING) != 0)
            continue;
        const bool resizable =
            (w->Flags & (ImGuiWindowFlags_NoResize | ImGuiWindowFlags_AlwaysAutoResize)) == 0 &&
            !w->Collapsed;
        if (!resizable && !w->HasCloseButton)
            continue;
        const std::string_view title = shown_title(w->Name);
        for (const Placed& p : parts_of(*w, g->FontSize)) {
            const bool close = p.part == WindowPart::Close;
            if (close ? !w->HasCloseButton : !resizable)
                continue;
            access::add(access::Role::Button, part_name(p.part), title, p.bounds);
        }
    }
}

void add_panel_resize(access::Bounds bounds, const std::optional<std::string>& name) {
    if (access::listening())
        access::add(access::Role::Button, name ? *name : part_name(WindowPart::PanelResize), {},
                    bounds);
}

namespace {

bool is_control(access::Role role) {
    switch (role) {
        case access::Role::MenuItem:
        case access::Role::Button:
        case access::Role::CheckBox:
        case access::Role::RadioButton:
        case access::Role::TextInput:
        case access::Role::ListItem:
        case access::Role::Slider:
            return true;
        default:
            return false;
    }
}

bool carries_value(access::Role role) {
    return role == access::Role::CheckBox || role == access::Role::RadioButton ||
           role == access::Role::TextInput || role == access::Role::Slider;
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

bool needs_row_name(const access::Node& node) {
    if (!is_control(node.role) || node.labelled_by != 0)
        return false;
    if (blank(node.name))
        return true;
    return carries_value(node.role) && node.name == node.value;
}

void label_row(access::NodeId label, access::NodeId first) {
    if (label == 0 || first == 0)
        return;
    for (access::NodeId id = first; access::Node* n = access::node(id); ++id) {
        if (id != label && needs_row_name(*n))
            n->labelled_by = label;
    }
}

bool named(const access::Node& node) {
    return !is_control(node.role) || !blank(node.name) || node.labelled_by != 0;
}

void register_plugins() {
    access::add_end_pass(combo_states_pass);
    access::add_end_pass(widget_names_pass);
}

void unregister_plugins() {
    access::remove_end_pass(combo_states_pass);
    access::remove_end_pass(widget_names_pass);
}

}  // namespace moriv::app::accessibility
