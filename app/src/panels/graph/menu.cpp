#include "panels/graph/menu.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/ui_state.h"

namespace moriv::app::panels::graph {

namespace {

void tooltip(const char* id) {
    if (ImGui::IsItemHovered()) {
        const std::string key = std::string(id) + ".tooltip";
        ImGui::SetTooltip("%s", i18n::tr(key).c_str());
    }
}

void count_slider(const char* id, std::uint8_t& value, CountLimits limits) {
    const int lo = limits.lowest;
    const int hi = limits.highest;
    int v = std::clamp(static_cast<int>(value), lo, hi);
    const std::string label = i18n::tr(id);
    ImGui::PushID(id);
    if (ui_state::senses_drags(
            ImGui::SliderInt(label.c_str(), &v, lo, hi, "%d", ImGuiSliderFlags_AlwaysClamp)))
        value = static_cast<std::uint8_t>(std::clamp(v, lo, hi));
    ImGui::PopID();
    tooltip(id);
    if (access::listening()) {
        const int shown = std::clamp(static_cast<int>(value), lo, hi);
        access::set_range(access::add(access::Role::Slider, label, std::to_string(shown)), shown,
                          lo, hi);
    }
}

void check(const char* id, bool& value) {
    const std::string label = i18n::tr(id);
    ImGui::PushID(id);
    ImGui::Checkbox(label.c_str(), &value);
    ImGui::PopID();
    tooltip(id);
    if (access::listening()) {
        const access::NodeId n = access::add(access::Role::CheckBox, label);
        if (access::Node* rec = access::node(n))
            rec->toggled = value;
    }
}

}  // namespace

bool settings_menu(areas::ForceView& view, GraphLayout layout) {
    count_slider("board-graph-first-level", view.first, FIRST_LEVEL_LIMITS);
    count_slider("board-graph-second-level", view.second, SECOND_LEVEL_LIMITS);
    count_slider("board-graph-third-level", view.third, THIRD_LEVEL_LIMITS);
    {
        const char* id = "board-graph-threshold";
        const std::string label = i18n::tr(id);
        float loss = std::clamp(view.loss, THRESHOLD_LOWEST, THRESHOLD_HIGHEST);
        ImGui::PushID(id);
        if (ui_state::senses_drags(ImGui::SliderFloat(label.c_str(), &loss, THRESHOLD_LOWEST,
                                                      THRESHOLD_HIGHEST, "%.1f",
                                                      ImGuiSliderFlags_AlwaysClamp))) {
            // Steps of 0.1.
            view.loss =
                std::clamp(std::round(loss * 10.0F) / 10.0F, THRESHOLD_LOWEST, THRESHOLD_HIGHEST);
        }
        ImGui::PopID();
        tooltip(id);
    }
    count_slider("board-graph-line-length", view.line, LINE_LENGTH_LIMITS);
    switch (layout) {
        case GraphLayout::Force:
            check("board-graph-board-pull", view.board_pull);
            break;
        case GraphLayout::Board:
            check("board-graph-board-stones", view.board_stones);
            check("board-graph-zoom-to-fit", view.zoom_to_fit);
            break;
        case GraphLayout::Layered:
        case GraphLayout::Radial:
            break;
    }
    const std::string reset = i18n::tr("board-graph-reset-view");
    const bool clicked = ImGui::Button(reset.c_str());
    tooltip("board-graph-reset-view");
    if (access::listening())
        access::add(access::Role::Button, reset);
    if (clicked)
        ImGui::CloseCurrentPopup();
    return clicked;
}

std::optional<std::string> note_text(Visibility visibility,
                                     bool root_only,
                                     const std::optional<std::string>& reason) {
    switch (visibility) {
        case Visibility::HiddenGuess:
            return i18n::tr("board-graph-note-hidden");
        case Visibility::HiddenPlay:
            return i18n::tr("board-graph-note-hidden-play");
        case Visibility::Shown:
            break;
    }
    if (!root_only)
        return std::nullopt;
    if (reason)
        return reason;
    return i18n::tr("board-graph-note-waiting");
}

}  // namespace moriv::app::panels::graph
