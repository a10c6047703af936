#include "widgets/text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "fonts/fonts.h"
#include "ui/access.h"

namespace moriv::app::panels::widgets {

Measure font_measure() {
    return [](std::string_view text, float size) {
        ImFont* font = fonts::for_size(ImGui::GetIO(), size);
        return font->CalcTextSizeA(size, 1e9F, 0.0F, text.data(), text.data() + text.size()).x;
    };
}

void anchored_text(
    ImDrawList& list, float size, ImVec2 at, Anchor anchor, Colour colour, std::string_view text) {
    ImFont* font = fonts::for_size(ImGui::GetIO(), size);
    const ImVec2 extent =
        font->CalcTextSizeA(size, 1e9F, 0.0F, text.data(), text.data() + text.size());
    float x = at.x;
    switch (anchor) {
        case Anchor::LeftCentre:
            break;
        case Anchor::RightCentre:
            x -= extent.x;
            break;
    }
    list.AddText(font, size, ImVec2(x, at.y - extent.y * 0.5F), to_draw(colour), text.data(),
                 text.data() + text.size());
}

TableColours table_colours() {
    const ImGuiStyle& style = ImGui::GetStyle();
    return TableColours{from_style(style.Colors[ImGuiCol_Text]),
                        from_style(style.Colors[ImGuiCol_Text]),
                        from_style(style.Colors[ImGuiCol_TextDisabled]),
                        from_style(style.Colors[ImGuiCol_TableRowBgAlt])};
}

void item_tooltip(std::string_view text) {
    if (!ImGui::IsItemHovered())
        return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 24.0F);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

bool option_checkbox(const std::string& label, const std::string& tooltip, bool& value) {
    const bool changed = ImGui::Checkbox(label.c_str(), &value);
    if (access::listening()) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        const access::NodeId node =
            access::add(access::Role::CheckBox, label, {},
                        access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
        if (access::Node* n = access::node(node))
            n->toggled = value;
    }
    item_tooltip(tooltip);
    return changed;
}

std::string_view fitting(std::string_view text, float size, float width) {
    ImFont* font = fonts::for_size(ImGui::GetIO(), size);
    const char* end = text.data() + text.size();
    if (font->CalcTextSizeA(size, 1e9F, 0.0F, text.data(), end).x <= width)
        return text;
    const char* cut = font->CalcWordWrapPositionA(size / font->FontSize, text.data(), end, width);
    return text.substr(0, static_cast<std::size_t>(cut - text.data()));
}

void cell_name(ImDrawList& list,
               ImVec2 min,
               ImVec2 max,
               float size,
               Colour colour,
               std::string_view text,
               bool link,
               bool hovered) {
    const float mid = (min.y + max.y) * 0.5F;
    list.PushClipRect(min, max, true);
    const std::string_view shown = fitting(text, size, max.x - min.x);
    anchored_text(list, size, ImVec2(min.x, mid), Anchor::LeftCentre, colour, shown);
    if (link && hovered) {
        const float w = font_measure()(shown, size);
        list.AddLine(ImVec2(min.x, mid + 7.0F), ImVec2(min.x + w, mid + 7.0F), to_draw(colour),
                     1.0F);
    }
    list.PopClipRect();
    if (hovered && shown.size() < text.size()) {
        ImGui::BeginTooltip();
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::EndTooltip();
    }
}

float text_column_width(std::string_view text, ImFont* font, float size, float minimum) {
    const float width =
        font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).x + 16;
    return std::isnan(minimum) ? width : std::max(width, minimum);
}

}  // namespace moriv::app::panels::widgets
